/*
 * Test document that maps records to lines one for one. Each record's Linha goes out as a line,
 * and each line is read into a new TRegistroORVATXT of the requested family and type.
 */
#pragma once
// A plain document of declaration-file records: one record per line, as they come.
#include <memory>
#include <string>
#include <vector>

#include "files/DocumentoTXT.hpp"
#include "files/TRegistroORVATXT.hpp"

namespace orva::teste {

class DocumentoTeste : public DocumentoTXT {
public:
    using DocumentoTXT::DocumentoTXT;

    std::vector<std::string> registrosParaLinhas(ListaRegistros registros) override {
        std::vector<std::string> linhas;
        for (const auto& r : registros) linhas.push_back(r->Linha());
        return linhas;
    }

    ListaRegistros linhasParaRegistros(const std::vector<std::string>& linhas, int familia,
                                       const std::string& tipo) override {
        ListaRegistros registros;
        for (const std::string& linha : linhas) {
            auto registro = std::make_unique<TRegistroORVATXT>(familia, tipo);
            // If reading a line throws, the records built so far go with the local list and the
            // exception reaches the caller of Registros.
            registro->LeLinha(linha);
            registros.push_back(std::move(registro));
        }
        return registros;
    }
};

}  // namespace orva::teste
