// Layout of the payment-gateway data record: one record without type code or control number.
// One row per field, in line order: name, type, width, decimals, first and last column
// (1-based, inclusive) and whether it is a key field.
#include "files/LayoutsFamilias.hpp"

namespace orva {
namespace {

// The payment-gateway data record.
constexpr CampoLayout kDadosPagamento[] = {
    {"NR_CPF",       'C',  11, 0,   1,  11, false},
    {"VR_IMP_PAGAR", 'N',  13, 2,  12,  24, false},
    {"NR_QUOTAS",    'N',   1, 0,  25,  25, false},
    {"CRC_DECL",     'C',  10, 0,  26,  35, false},
    {"UF",           'C',   2, 0,  36,  37, false},
    {"A",            'C',   8, 0,  38,  45, false},
};

constexpr LayoutRegistro kLayoutsFamilia9[] = {
    {9, "", kDadosPagamento},
};

}  // namespace

std::span<const LayoutRegistro> layoutsFamilia9() { return kLayoutsFamilia9; }

}  // namespace orva
