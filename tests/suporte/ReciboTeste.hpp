#pragma once
// The receipt the transmission leaves beside a delivered file: its three
// records for the CPF, each with its control number. A folder holding a
// delivery file and this receipt beside it holds a delivered return.
#include <string>

#include "files/CatalogoLayouts.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/TRegistroORVATXT.hpp"

namespace orva::teste {

inline std::string reciboDeEntrega(const std::string& cpf) {
    std::string linhas;
    for (const char* tipo : {"HC", "RC", "TC"}) {
        TRegistroORVATXT r(CatalogoLayouts::kFamiliaRecibo, tipo);
        r.Campo("NR_REG").SetConteudo(tipo);
        r.Campo("NR_CPF").SetConteudo(cpf);
        r.Campo("NR_CONTROLE").SetConteudo(DocumentoAjusteTXT::controleRegistro(r.Linha()));
        linhas += r.Linha() + "\r\n";
    }
    return linhas;
}

}  // namespace orva::teste
