#pragma once
// The layouts of the files the companion programs export for this program, as
// data, by family:
//   2  monthly tax (carnê-leão, extension le3): one layout for every line
//   4  capital gains (Lucrino, ge3): the header and the records "16", "60" to "66"
//   7  foreign-currency gains (Lucrino Cambial, me3): the header; its records
//      "70" to "78" are those of the declaration file (CatalogoLayouts, family 1)
//   8  rural cash book (Ruralino, ae3): one layout for every line
#include <string_view>

#include "files/LayoutRegistro.hpp"

namespace orva {

class LayoutsImportacao {
public:
    static constexpr int kFamiliaCarneLeao = 2;
    static constexpr int kFamiliaGanhoCapital = 4;
    static constexpr int kFamiliaVariacaoCambial = 7;
    static constexpr int kFamiliaAtividadeRural = 8;
    // The header's type code: the first two characters of the system words
    // "HLTQ2003" and "HLTM2003".
    static constexpr std::string_view kTipoHeader = "HL";

    // The layout of that type in that family, or nullptr when the family does
    // not list it. Families 2 and 8 answer their one layout whatever the type.
    static const LayoutRegistro* procurar(int familia, std::string_view tipo);
};

}  // namespace orva
