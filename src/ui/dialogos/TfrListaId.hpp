#pragma once
// The list of returns of the transmission dialog: filled from the declaration
// files found in a folder instead of the catalogue, each row standing for the
// file it came from.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/TransmissorTXT.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"

namespace orva {

class TfrListaId : public TfrListaIdDeclaracoes {
    Q_OBJECT
public:
    explicit TfrListaId(QWidget* pai = nullptr);

    // The identities of the files, the entries' order kept as their numbers.
    void preencherDeArquivos(const std::vector<EntradaTransmissao>& entradas);
    void limpar();
    // The number of the file a row stands for.
    std::optional<std::size_t> indice(const IdDeclaracao& id) const;
    // The numbers of the files of the selected rows, in list order.
    std::vector<std::size_t> indicesSelecionados() const;
    // A file is known by its CPF and whether it is a rectifying return: one
    // folder holds one file of each.
    static std::string chave(const IdDeclaracao& id);

private:
    std::map<std::string, std::size_t> indices_;
};

}  // namespace orva
