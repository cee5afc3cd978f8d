/*
 * Extends the return list for transmission: rows come from file entries, and a map from each
 * return's key to its entry's position lets selected rows be traced back to the files they came
 * from.
 */
#include "ui/dialogos/TfrListaId.hpp"

namespace orva {

TfrListaId::TfrListaId(QWidget* pai) : TfrListaIdDeclaracoes(pai) {
    setObjectName(QStringLiteral("TfrListaId"));
    setSelecaoMultipla(true);
}

// The key is the CPF followed by "R" when retificadora is kSim, else "O"; for example an original
// return with CPF 12345678901 gives "12345678901O".
std::string TfrListaId::chave(const IdDeclaracao& id) { return id.cpf() + (id.retificadora() == kSim ? "R" : "O"); }

void TfrListaId::preencherDeArquivos(const std::vector<EntradaTransmissao>& entradas) {
    indices_.clear();
    std::vector<IdDeclaracao> ids;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        const IdDeclaracao& id = entradas[i].repositorio->identidade();
        // emplace keeps the first index when two entries share a key, so a later file with the
        // same key maps back to the earlier entry.
        indices_.emplace(chave(id), i);
        ids.push_back(id);
    }
    preencher(ids);
}

void TfrListaId::limpar() {
    indices_.clear();
    preencher(std::vector<IdDeclaracao>{});
}

std::optional<std::size_t> TfrListaId::indice(const IdDeclaracao& id) const {
    const auto achado = indices_.find(chave(id));
    if (achado == indices_.end()) return std::nullopt;
    return achado->second;
}

std::vector<std::size_t> TfrListaId::indicesSelecionados() const {
    std::vector<std::size_t> indices;
    for (const IdDeclaracao* id : selecionadas())
        if (const auto i = indice(*id)) indices.push_back(*i);
    return indices;
}

}  // namespace orva
