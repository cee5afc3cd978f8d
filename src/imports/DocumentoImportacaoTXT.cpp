/*
 * Turns records into text lines and lines into records, one to one and in the order given.
 */
#include "imports/DocumentoImportacaoTXT.hpp"

#include <memory>

#include "imports/TRegistroImportacaoTXT.hpp"

namespace orva {

std::vector<std::string> DocumentoImportacaoTXT::registrosParaLinhas(ListaRegistros registros) {
    std::vector<std::string> linhas;
    // Each record gives its line back through Linha(), and the order of the records is kept.
    for (const auto& registro : registros) linhas.push_back(registro->Linha());
    return linhas;
}

DocumentoTXT::ListaRegistros DocumentoImportacaoTXT::linhasParaRegistros(const std::vector<std::string>& linhas,
                                                                         int familia, const std::string& tipo) {
    ListaRegistros registros;
    for (const std::string& linha : linhas) {
        // Each line gets a new record of the caller's family and type, so the type is fixed before
        // LeLinha parses the line.
        auto registro = std::make_unique<TRegistroImportacaoTXT>(familia, tipo);
        registro->LeLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

}  // namespace orva
