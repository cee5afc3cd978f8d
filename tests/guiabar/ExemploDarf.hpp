#pragma once
// Slips the tests start from. The common DARF is the first quota of a return: total
// 1.234,56 due 30/04/2004, CPF 123.456.789-09, code 0211, period 31/12/2003.
#include <array>
#include <string>
#include <utility>

#include "guiabar/DadosDarf.hpp"

namespace orva::teste {

using TextosDarf = std::array<std::string, DadosDarf::kArgumentos>;

inline TextosDarf textosPreto() {
    return {"JOSE DA SILVA",
            "61  33334444",
            "31/12/2003",
            "123.456.789-09",
            "0211",
            "",
            "30/04/2004",
            "1.234,56",
            "0,00",
            "0,00",
            "1.234,56",
            "ORVA 2004",
            "Quota 1",
            "30/04/2004",
            " ",
            " ",
            "1"};
}

// A small company's slip: CNPJ 12.345.678/0001-95, gross revenue 123.456,78 at 5,40 %,
// total 1.000,00 due 15/04/2004.
inline TextosDarf textosVerde() {
    return {"EMPRESA MODELO LTDA",
            "11  55556666",
            "31/03/2004",
            "12.345.678/0001-95",
            "6106",
            "123.456,78",
            "5,40",
            "1.000,00",
            "0,00",
            "0,00",
            "1.000,00",
            "SIMPLES",
            "Competencia 03/2004",
            "15/04/2004",
            "Rodape",
            "Brasilia",
            ""};
}

// The slip with argument n replaced.
inline DadosDarf com(ModeloDarf modelo, TextosDarf textos, int n, std::string valor) {
    textos.at(static_cast<std::size_t>(n - 1)) = std::move(valor);
    return DadosDarf(modelo, std::move(textos));
}

inline DadosDarf exemploPreto() {
    return DadosDarf(ModeloDarf::Preto, textosPreto());
}
inline DadosDarf exemploVerde() {
    return DadosDarf(ModeloDarf::Verde, textosVerde());
}

}  // namespace orva::teste
