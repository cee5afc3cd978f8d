// Record layouts of the delivery receipt file (".REC") that the transmission program leaves beside
// a transmitted declaration: "HC", "RC" and "TC", in that order.
// One row per field, in line order: name, type, width, decimals, first and last column
// (1-based, inclusive) and whether it is a key field.
#include "files/LayoutsFamilias.hpp"

namespace orva {
namespace {

// Record "HC": receipt header.
constexpr CampoLayout kRegistroHC[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"FILLER",      'C',   3, 0,  14,  16, false},
    {"NR_CONTROLE", 'N',  10, 0,  17,  26, true},
};

// Record "RC": reception data.
constexpr CampoLayout kRegistroRC[] = {
    {"NR_REG",             'C',   2, 0,   1,   2, true},
    {"NR_CPF",             'C',  11, 0,   3,  13, true},
    {"FILLER1",            'C',   3, 0,  14,  16, false},
    {"DIAREC",             'N',   2, 0,  17,  18, false},
    {"MESREC",             'N',   2, 0,  19,  20, false},
    {"ANOREC",             'N',   4, 0,  21,  24, false},
    {"HORAREC",            'N',   2, 0,  25,  26, false},
    {"MINREC",             'N',   2, 0,  27,  28, false},
    {"SEGREC",             'N',   2, 0,  29,  30, false},
    {"LOCALREC",           'C',  25, 0,  31,  55, false},
    {"NR_REMESSA",         'C',   4, 0,  56,  59, false},
    {"ASSINATURA",         'C',  10, 0,  60,  69, false},
    {"GATEWAY",            'C',   1, 0,  70,  70, false},
    {"FILLER2",            'C',   1, 0,  71,  71, false},
    {"IN_APLIC_TRANSM",    'N',   1, 0,  72,  72, false},
    {"APLIC_TRANSMISSAO",  'C',   2, 0,  73,  74, false},
    {"COD_AG_TRANSMISSOR", 'C',   3, 0,  75,  77, false},
    {"NI_ASSINATURA_DECL", 'C',  12, 0,  78,  89, false},
    {"NR_CONTROLE",        'N',  10, 0,  90,  99, true},
};

// Record "TC": receipt trailer.
constexpr CampoLayout kRegistroTC[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"FILLER",      'C',   3, 0,  14,  16, false},
    {"MD5",         'C',  32, 0,  17,  48, false},
    {"NR_CONTROLE", 'N',  10, 0,  49,  58, true},
};

constexpr LayoutRegistro kLayoutsFamilia6[] = {
    {6, "HC", kRegistroHC},
    {6, "RC", kRegistroRC},
    {6, "TC", kRegistroTC},
};

}  // namespace

std::span<const LayoutRegistro> layoutsFamilia6() { return kLayoutsFamilia6; }

}  // namespace orva
