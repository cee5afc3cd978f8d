// Layout of the reception record: one record without type code.
// One row per field, in line order: name, type, width, decimals, first and last column
// (1-based, inclusive) and whether it is a key field.
#include "files/LayoutsFamilias.hpp"

namespace orva {
namespace {

// The reception record.
constexpr CampoLayout kRecepcao[] = {
    {"RECEPTOR",      'C',   8, 0,   1,   8, false},
    {"NR_LOTE",       'C',  28, 0,   9,  36, false},
    {"DATA_RECEPCAO", 'C',  10, 0,  37,  46, false},
    {"HORA_RECEPCAO", 'C',   8, 0,  47,  54, false},
    {"ASSINATURA",    'C',  10, 0,  55,  64, false},
    {"NR_CONTROLE",   'N',  10, 0,  65,  74, true},
};

constexpr LayoutRegistro kLayoutsFamilia10[] = {
    {10, "", kRecepcao},
};

}  // namespace

std::span<const LayoutRegistro> layoutsFamilia10() { return kLayoutsFamilia10; }

}  // namespace orva
