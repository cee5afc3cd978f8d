#pragma once
// What the fuzz targets of the fixed-width files ask of every record they read:
// each field gives back exactly its width, and what it is read as (a number, a
// flag, a date) is answered or refused with one of the program's messages.
#include <cstddef>
#include <cstdlib>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "files/TRegistroTXT.hpp"

namespace orva::teste_fuzz {

// A broken promise of the readers ends the run, so that the fuzzer keeps the input.
inline void exigir(bool condicao) {
    if (!condicao) std::abort();
}

inline void lerCampos(const TRegistroTXT& registro) {
    exigir(Cp1252::deUtf8(registro.Linha()).size() == static_cast<std::size_t>(registro.Tamanho()));
    for (const TCampoReg& c : registro.campos()) {
        const TCampoTXT& campo = c.campo();
        exigir(Cp1252::deUtf8(campo.GetConteudoFormatado()).size() == static_cast<std::size_t>(campo.largura()));
        try {
            campo.GetDecimal();
        } catch (const Exception&) {
            // Content that is not a number is refused with a message: fine here.
        }
        try {
            campo.GetBooleano();
        } catch (const Exception&) {
            // Likewise for content that is not a flag.
        }
        campo.GetData();
        campo.GetIndicador();
    }
    registro.TemDados();
}

}  // namespace orva::teste_fuzz
