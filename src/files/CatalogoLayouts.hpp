#pragma once
// Where a record class finds its layout: every layout of the declaration files,
// looked up by family and record type code.
//   1  declaration file of this exercise (".DEC", ".DBK")
//   5  previous exercise's declaration file
//   6  delivery receipt file (".REC")
//   9  payment-gateway data record (one layout, no type code)
//   10 reception record (one layout, no type code)
#include <span>
#include <string_view>

#include "files/LayoutRegistro.hpp"

namespace orva {

class CatalogoLayouts {
public:
    // The header's type code: the first two characters of the system word "ORVA".
    static constexpr std::string_view kTipoHeader = "OR";
    static constexpr int kFamiliaDeclaracao = 1;
    static constexpr int kFamiliaAnterior = 5;
    static constexpr int kFamiliaRecibo = 6;
    static constexpr int kFamiliaPagamento = 9;
    static constexpr int kFamiliaRecepcao = 10;

    // The layout of that type in that family, or nullptr when the family does not
    // list the type. Families 9 and 10 answer their one layout whatever the type.
    static const LayoutRegistro* procurar(int familia, std::string_view tipo);
    // Every layout of a family, in the printed order; empty for an unknown family.
    static std::span<const LayoutRegistro> daFamilia(int familia);
    // The families that have layouts here.
    static std::span<const int> familias();
};

}  // namespace orva
