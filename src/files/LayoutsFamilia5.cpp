// Record layouts of the previous exercise's declaration file, read when a return is started from
// last year's delivery or backup file. Only the records that are carried over are laid out.
// One row per field, in line order: name, type, width, decimals, first and last column
// (1-based, inclusive) and whether it is a key field.
#include "files/LayoutsFamilias.hpp"

namespace orva {
namespace {

// Header: the line that begins with the system word.
constexpr CampoLayout kHeaderFamilia5[] = {
    {"SISTEMA",         'C',   8, 0,   1,   8, false},
    {"EXERCICIO",       'N',   4, 0,   9,  12, false},
    {"ANO",             'N',   4, 0,  13,  16, false},
    {"CODIGO_VOLPEX",   'N',   4, 0,  17,  20, false},
    {"IN_RETIFICADORA", 'C',   1, 0,  21,  21, false},
    {"NR_CPF",          'C',  11, 0,  22,  32, false},
    {"FILLER1",         'C',   3, 0,  33,  35, false},
    {"TIPO_NI",         'N',   1, 0,  36,  36, false},
    {"NR_VERSAO",       'N',   3, 0,  37,  39, false},
    {"NM_NOME",         'C',  60, 0,  40,  99, false},
    {"SG_UF",           'C',   2, 0, 100, 101, false},
    {"NR_HASH",         'N',  10, 0, 102, 111, false},
    {"DT_NASCIM",       'N',   8, 0, 112, 119, false},
    {"IN_COMPLETA",     'C',   1, 0, 120, 120, false},
    {"IN_IAP",          'C',   1, 0, 121, 121, false},
    {"IN_GERADA",       'C',   1, 0, 122, 122, false},
    {"NR_RECIBO_ORIG",  'C',  10, 0, 123, 132, false},
    {"FILLER2",         'C', 106, 0, 133, 238, false},
    {"NR_CONTROLE",     'N',  10, 0, 239, 248, true},
};

// Record "16": identification.
constexpr CampoLayout kRegistro16Familia5[] = {
    {"NR_REG",          'C',   2, 0,   1,   2, true},
    {"NR_CPF",          'C',  11, 0,   3,  13, true},
    {"IDENT_NM_NOME",   'C',  60, 0,  14,  73, false},
    {"NM_LOGRA",        'C',  40, 0,  74, 113, false},
    {"NR_NUMERO",       'C',   6, 0, 114, 119, false},
    {"NM_COMPLEM",      'C',  21, 0, 120, 140, false},
    {"NM_BAIRRO",       'C',  19, 0, 141, 159, false},
    {"NR_CEP",          'C',   9, 0, 160, 168, false},
    {"NM_MUNICIP",      'C',  40, 0, 169, 208, false},
    {"SG_UF",           'C',   2, 0, 209, 210, false},
    {"CD_EX",           'C',   3, 0, 211, 213, false},
    {"NM_EMAIL",        'C',  40, 0, 214, 253, false},
    {"NR_DDD_FAX",      'C',   4, 0, 254, 257, false},
    {"NR_FAX",          'C',   8, 0, 258, 265, false},
    {"NR_DDD_TELEFONE", 'C',   4, 0, 266, 269, false},
    {"NR_TELEFONE",     'C',   8, 0, 270, 277, false},
    {"DT_NASCIM",       'C',   8, 0, 278, 285, false},
    {"NR_TITELEITOR",   'C',  13, 0, 286, 298, false},
    {"CD_OCUP",         'C',   3, 0, 299, 301, false},
    {"CD_NATUR",        'C',   2, 0, 302, 303, false},
    {"NR_QUOTAS",       'C',   1, 0, 304, 304, false},
    {"IN_COMPLETA",     'I',   1, 0, 305, 305, false},
    {"IN_RETIFICADORA", 'I',   1, 0, 306, 306, false},
    {"IN_CONJUGE",      'I',   1, 0, 307, 307, false},
    {"IN_GERADO",       'I',   1, 0, 308, 308, false},
    {"IN_ENDERECO",     'I',   1, 0, 309, 309, false},
    {"NR_RECIBO_ORIG",  'C',  12, 0, 310, 321, false},
    {"NR_BANCO",        'C',   3, 0, 322, 324, false},
    {"NR_AGENCIA",      'C',   5, 0, 325, 329, false},
    {"NR_DV_AGENCIA",   'C',   1, 0, 330, 330, false},
    {"NR_CONTA",        'C',  13, 0, 331, 343, false},
    {"NR_DV_CONTA",     'C',   2, 0, 344, 345, false},
    {"NR_CONTROLE",     'N',  10, 0, 346, 355, true},
};

// Record "25": dependents.
constexpr CampoLayout kRegistro25Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_DEPEND",   'C',   2, 0,  14,  15, false},
    {"NM_DEPEND",   'C',  60, 0,  16,  75, false},
    {"DT_NASCIM",   'N',   8, 0,  76,  83, false},
    {"NR_CONTROLE", 'N',  10, 0,  84,  93, true},
};

// Record "27": assets and rights.
constexpr CampoLayout kRegistro27Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_BEM",      'N',   2, 0,  14,  15, false},
    {"IN_EXTERIOR", 'N',   1, 0,  16,  16, false},
    {"CD_PAIS",     'N',   3, 0,  17,  19, false},
    {"TX_BEM",      'C', 512, 0,  20, 531, false},
    {"VR_ANTER",    'N',  13, 2, 532, 544, false},
    {"VR_ATUAL",    'N',  13, 2, 545, 557, false},
    {"NR_CONTROLE", 'N',  10, 0, 558, 567, true},
};

// Record "28": debts and real charges.
constexpr CampoLayout kRegistro28Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_DIV",      'N',   2, 0,  14,  15, false},
    {"TX_DIV",      'C', 250, 0,  16, 265, false},
    {"VR_ANTER",    'N',  13, 2, 266, 278, false},
    {"VR_ATUAL",    'N',  13, 2, 279, 291, false},
    {"NR_CONTROLE", 'N',  10, 0, 292, 301, true},
};

// Record "29": spouse.
constexpr CampoLayout kRegistro29Familia5[] = {
    {"NR_REG",         'C',   2, 0,   1,   2, true},
    {"NR_CPF",         'C',  11, 0,   3,  13, true},
    {"NR_CONJ",        'C',  11, 0,  14,  24, false},
    {"VR_BASE",        'N',  13, 2,  25,  37, false},
    {"VR_RETIDO_S",    'N',  13, 2,  38,  50, false},
    {"VR_LEAO_S",      'N',  13, 2,  51,  63, false},
    {"VR_IMPOSTO_C",   'N',  13, 2,  64,  76, false},
    {"VR_ISENTO_C",    'N',  13, 2,  77,  89, false},
    {"VR_EXCLUSIVO_C", 'N',  13, 2,  90, 102, false},
    {"VR_TOTALCONJ",   'N',  13, 2, 103, 115, false},
    {"BENS_COMUNS",    'C',   1, 0, 116, 116, false},
    {"IN_TIPO",        'C',   1, 0, 117, 117, false},
    {"NR_CONTROLE",    'N',  10, 0, 118, 127, true},
};

// Record "50": rural activity: property.
constexpr CampoLayout kRegistro50Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'C',   1, 0,  14,  14, false},
    {"NR_INCRA",    'C',   8, 0,  15,  22, false},
    {"NM_IMOVEL",   'C',  60, 0,  23,  82, false},
    {"NM_LOCAL",    'C',  55, 0,  83, 137, false},
    {"QT_AREA",     'N',  10, 1, 138, 147, false},
    {"PC_PARTIC",   'N',   5, 2, 148, 152, false},
    {"CD_EXPLOR",   'C',   1, 0, 153, 153, false},
    {"CD_ATIV",     'N',   2, 0, 154, 155, false},
    {"NR_CONTROLE", 'N',  10, 0, 156, 165, true},
};

// Record "53": rural activity: herd movement.
constexpr CampoLayout kRegistro53Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, false},
    {"CD_ESPEC",    'N',   1, 0,  15,  15, false},
    {"QT_INIC",     'N',  10, 2,  16,  25, false},
    {"QT_COMPRA",   'N',  10, 2,  26,  35, false},
    {"QT_NASCIM ",  'N',  10, 2,  36,  45, false},
    {"QT_PERDA",    'N',  10, 2,  46,  55, false},
    {"QT_VENDA",    'N',  10, 2,  56,  65, false},
    {"QT_ESTFINAL", 'N',  10, 2,  66,  75, false},
    {"NR_CONTROLE", 'N',  10, 0,  76,  85, true},
};

// Record "54": rural activity: assets.
constexpr CampoLayout kRegistro54Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'C',   1, 0,  14,  14, false},
    {"CD_PAIS",     'N',   3, 0,  15,  17, false},
    {"CD_BEMAR",    'N',   2, 0,  18,  19, false},
    {"TX_BEM",      'C', 512, 0,  20, 531, false},
    {"VR_BEM",      'N',  13, 2, 532, 544, false},
    {"NR_CONTROLE", 'N',  10, 0, 545, 554, true},
};

// Record "55": rural activity: debts.
constexpr CampoLayout kRegistro55Familia5[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"TX_DIVIDA",   'C', 250, 0,  15, 264, false},
    {"VR_DIVATE",   'N',  13, 2, 265, 277, false},
    {"VR_DIVATU",   'N',  13, 2, 278, 290, false},
    {"VR_DIVPAG",   'N',  13, 2, 291, 303, false},
    {"NR_CONTROLE", 'N',  10, 0, 304, 313, true},
};

// Each entry pairs family number 5 with a two-character record code and that record's field table,
// and a record whose code is not listed here has no layout in this family. Every numbered record
// starts with NR_REG in columns 1 to 2 and NR_CPF in columns 3 to 13, and all of them are marked
// as key fields. The header is the only entry without NR_REG and gets the code "OR" instead. Every
// table ends with a ten-column NR_CONTROLE key field. In each row the width equals last column
// minus first column plus one, e.g. record 27's VR_ANTER gives 544 - 532 + 1 = 13. The last column
// of NR_CONTROLE is the record length, e.g. 248 for the header and 567 for record 27.
constexpr LayoutRegistro kLayoutsFamilia5[] = {
    {5, "OR", kHeaderFamilia5},
    {5, "16", kRegistro16Familia5},
    {5, "25", kRegistro25Familia5},
    {5, "27", kRegistro27Familia5},
    {5, "28", kRegistro28Familia5},
    {5, "29", kRegistro29Familia5},
    {5, "50", kRegistro50Familia5},
    {5, "53", kRegistro53Familia5},
    {5, "54", kRegistro54Familia5},
    {5, "55", kRegistro55Familia5},
};

}  // namespace

// The array converts implicitly to a span of its ten entries, in the order listed above, with no
// copy made. The array is constexpr at namespace scope, so it has static storage. The returned
// span therefore stays valid for the whole run, and callers may keep it without owning or freeing
// anything.
std::span<const LayoutRegistro> layoutsFamilia5() { return kLayoutsFamilia5; }

}  // namespace orva
