#pragma once
// A companion program's export file as its lines: its records are
// TRegistroImportacaoTXT of the document's family. These files carry no
// control number of this program, so lines become records and back as they are.
#include <string>
#include <vector>

#include "files/DocumentoTXT.hpp"

namespace orva {

class DocumentoImportacaoTXT : public DocumentoTXT {
public:
    DocumentoImportacaoTXT(int familia, std::string nomeArquivo) : DocumentoTXT(familia, {}, std::move(nomeArquivo)) {}

    std::vector<std::string> registrosParaLinhas(ListaRegistros registros) override;
    // Each line parsed whole, with the engine's checks and messages.
    ListaRegistros linhasParaRegistros(const std::vector<std::string>& linhas, int familia,
                                       const std::string& tipo) override;
};

}  // namespace orva
