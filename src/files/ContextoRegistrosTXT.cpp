/*
 * Keeps one model record per type and flag, with family, type and CPF already set, and hands out
 * copies of it. doTipo finds one type among the records read from a file.
 */
#include "files/ContextoRegistrosTXT.hpp"

#include "model/IdDeclaracao.hpp"

namespace orva {

ContextoRegistrosTXT::ContextoRegistrosTXT(IFachadaORVA& fachada, IdDeclaracao& id, int familia)
    : fachada_(fachada), id_(id), familia_(familia) {}

const TRegistroORVATXT& ContextoRegistrosTXT::modelo(std::string_view tipo, bool somenteComDados) const {
    // Slot 1 holds the models of records written only with data, and slot 0 the others.
    auto& modelos = modelos_[somenteComDados ? 1 : 0];
    auto modelo = modelos.find(tipo);
    if (modelo == modelos.end()) {
        auto novoModelo = std::make_unique<TRegistroORVATXT>(familia_, std::string(tipo), somenteComDados);
        // The CPF is read when the model is first made, and later copies keep that value.
        novoModelo->Campo("NR_CPF").SetConteudo(id_.cpf());
        modelo = modelos.emplace(std::string(tipo), std::move(novoModelo)).first;
    }
    return *modelo->second;
}

std::unique_ptr<TRegistroORVATXT> ContextoRegistrosTXT::novo(std::string_view tipo, bool somenteComDados) const {
    return std::make_unique<TRegistroORVATXT>(modelo(tipo, somenteComDados));
}

const DocumentoTXT::ListaRegistros& ContextoRegistrosTXT::doTipo(const RegistrosPorTipo& registros,
                                                                 std::string_view tipo) {
    // A static empty list, so the reference returned for a missing type stays valid.
    static const DocumentoTXT::ListaRegistros kNenhum;
    const auto it = registros.find(tipo);
    return it == registros.end() ? kNenhum : it->second;
}

}  // namespace orva
