// Record layouts of the companion programs' export files. One row per field, in
// line order: name, type, width, decimals, first and last column (1-based,
// inclusive) and whether it is a key field. None of these files has key fields.
#include "imports/LayoutsImportacao.hpp"

#include <algorithm>
#include <span>

namespace orva {
namespace {

// Monthly tax (carnê-leão): one line per item and month.
constexpr CampoLayout kCarneLeao[] = {
    {"CL_ID",    'C',  4, 0,  1,  4, false},
    {"CL_MES",   'C',  2, 0,  5,  6, false},
    {"CL_DESCR", 'C', 30, 0,  7, 36, false},
    {"CL_VALOR", 'C', 14, 0, 37, 50, false},
    {"CL_HASH",  'C',  5, 0, 51, 55, false},
};

// Rural cash book: one line per item, month and country.
constexpr CampoLayout kAtividadeRural[] = {
    {"AR_REG",      'C',  2, 0,  1,  2, false},
    {"AR_COD_PAIS", 'C',  3, 0,  3,  5, false},
    {"AR_ID",       'C',  2, 0,  6,  7, false},
    {"AR_MES",      'C',  2, 0,  8,  9, false},
    {"AR_DESCR",    'C', 30, 0, 10, 39, false},
    {"AR_VALOR",    'C', 14, 0, 40, 53, false},
    {"AR_HASH",     'C',  5, 0, 54, 58, false},
};

// Capital gains: header, the line that begins with the system word.
constexpr CampoLayout kHeaderGanhoCapital[] = {
    {"SISTEMA",       'C',  8, 0,   1,   8, false},
    {"ANO",           'C',  4, 0,   9,  12, false},
    {"FILLER1",       'C',  2, 0,  13,  14, false},
    {"SITESP",        'N',  1, 0,  15,  15, false},
    {"NR_CPF",        'N', 11, 0,  16,  26, false},
    {"FILLER2",       'C',  3, 0,  27,  29, false},
    {"NM_NOME",       'C', 60, 0,  30,  89, false},
    {"CGCSW",         'N', 14, 0,  90, 103, false},
    {"NR_VERSAO",     'N',  3, 0, 104, 106, false},
    {"NR_INSTALACAO", 'C', 28, 0, 107, 134, false},
    {"CD_FINALIDADE", 'C',  2, 0, 135, 136, false},
    {"NR_ERROS",      'N',  3, 0, 137, 139, false},
    {"NR_AVISOS",     'N',  3, 0, 140, 142, false},
    {"FILLER3",       'C', 67, 0, 143, 209, false},
    {"NR_CONTROLE",   'N', 10, 0, 210, 219, false},
};

// Capital gains, record "16": totals carried to the return.
constexpr CampoLayout kGanhoCapital16[] = {
    {"NR_REG",         'C',  2, 0,   1,   2, false},
    {"NR_CPF",         'C', 11, 0,   3,  13, false},
    {"NM_NOME",        'C', 60, 0,  14,  73, false},
    {"VR_EXCLUSIVO",   'N', 13, 2,  74,  86, false},
    {"VR_PEQUENO",     'N', 13, 2,  87,  99, false},
    {"VR_UNICOIMOVEL", 'N', 13, 2, 100, 112, false},
    {"VR_REDUCAO",     'N', 13, 2, 113, 125, false},
    {"VR_IMPOSTOPAGO", 'N', 13, 2, 126, 138, false},
    {"NR_CONTROLE",    'N', 10, 0, 139, 148, false},
};

// Capital gains, record "60": real estate.
constexpr CampoLayout kGanhoCapital60[] = {
    {"NR_REG",            'C',   2, 0,   1,   2, false},
    {"NR_CPF",            'C',  11, 0,   3,  13, false},
    {"NR_ITEM",           'N',   2, 0,  14,  15, false},
    {"NR_ADQUIR",         'C',  14, 0,  16,  29, false},
    {"NM_ADQUIR",         'C',  60, 0,  30,  89, false},
    {"TX_BEM",            'C', 152, 0,  90, 241, false},
    {"TX_OPER",           'C',  43, 0, 242, 284, false},
    {"NM_LOGRA",          'C',  40, 0, 285, 324, false},
    {"NR_NUMERO",         'C',   6, 0, 325, 330, false},
    {"NM_COMPLEM",        'C',  21, 0, 331, 351, false},
    {"NM_BAIRRO",         'C',  20, 0, 352, 371, false},
    {"NR_CEP",            'C',   8, 0, 372, 379, false},
    {"NM_MUNICIP",        'C',  20, 0, 380, 399, false},
    {"SG_UF",             'C',   2, 0, 400, 401, false},
    {"VR_CUSTO",          'N',  13, 2, 402, 414, false},
    {"VR_RESULTVISTA",    'N',  13, 2, 415, 427, false},
    {"IN_PERCENTUNICO",   'I',   1, 0, 428, 428, false},
    {"VR_REDUNICO",       'N',   5, 2, 429, 433, false},
    {"VR_REDUCAO",        'N',  13, 2, 434, 446, false},
    {"VR_RESULTREDUZIDO", 'N',  13, 2, 447, 459, false},
    {"IN_PRAZO",          'I',   1, 0, 460, 460, false},
    {"VR_RESULTPRAZO",    'N',  13, 2, 461, 473, false},
    {"VR_GANHODECAPITAL", 'N',  13, 2, 474, 486, false},
    {"VR_IMPOSTODEVIDO",  'N',  13, 2, 487, 499, false},
    {"VR_ISENTO",         'N',  13, 2, 500, 512, false},
    {"VR_EXCLUSIVO",      'N',  13, 2, 513, 525, false},
    {"VR_IMPOSTOPAGO",    'N',  13, 2, 526, 538, false},
    {"IN_P1",             'I',   1, 0, 539, 539, false},
    {"IN_P2",             'I',   1, 0, 540, 540, false},
    {"IN_BAIXO",          'I',   1, 0, 541, 541, false},
    {"IN_OUTRIMO",        'I',   1, 0, 542, 542, false},
    {"IN_OUTRALI",        'I',   1, 0, 543, 543, false},
    {"IN_PEQUENOVALOR",   'I',   1, 0, 544, 544, false},
    {"IN_UNICOIMOVEL",    'I',   1, 0, 545, 545, false},
    {"IN_FICHAIDENT",     'I',   1, 0, 546, 546, false},
    {"IN_FICHAAPURACAO",  'I',   1, 0, 547, 547, false},
    {"IN_FICHAREDUCAO",   'I',   1, 0, 548, 548, false},
    {"IN_FICHAPRAZO",     'I',   1, 0, 549, 549, false},
    {"IN_FICHACALCULO",   'I',   1, 0, 550, 550, false},
    {"NR_CONTROLE",       'N',  10, 0, 551, 560, false},
};

// Capital gains, record "61": movable assets.
constexpr CampoLayout kGanhoCapital61[] = {
    {"NR_REG",            'C',   2, 0,   1,   2, false},
    {"NR_CPF",            'C',  11, 0,   3,  13, false},
    {"NR_ITEM",           'N',   2, 0,  14,  15, false},
    {"NR_ADQUIR",         'C',  14, 0,  16,  29, false},
    {"NM_ADQUIR",         'C',  60, 0,  30,  89, false},
    {"TX_BEM",            'C', 152, 0,  90, 241, false},
    {"TX_OPER",           'C',  20, 0, 242, 261, false},
    {"VR_CUSTO",          'N',  13, 2, 262, 274, false},
    {"VR_RESULTVISTA",    'N',  13, 2, 275, 287, false},
    {"IN_PRAZO",          'I',   1, 0, 288, 288, false},
    {"VR_RESULTPRAZO",    'N',  13, 2, 289, 301, false},
    {"VR_GANHODECAPITAL", 'N',  13, 2, 302, 314, false},
    {"VR_IMPOSTODEVIDO",  'N',  13, 2, 315, 327, false},
    {"VR_ISENTO",         'N',  13, 2, 328, 340, false},
    {"VR_EXCLUSIVO",      'N',  13, 2, 341, 353, false},
    {"VR_IMPOSTOPAGO",    'N',  13, 2, 354, 366, false},
    {"IN_BAIXO",          'I',   1, 0, 367, 367, false},
    {"IN_PEQUENOVALOR",   'I',   1, 0, 368, 368, false},
    {"IN_FICHAIDENT",     'I',   1, 0, 369, 369, false},
    {"IN_FICHAAPURACAO",  'I',   1, 0, 370, 370, false},
    {"IN_FICHAPRAZO",     'I',   1, 0, 371, 371, false},
    {"IN_FICHACALCULO",   'I',   1, 0, 372, 372, false},
    {"NR_CONTROLE",       'N',  10, 0, 373, 382, false},
};

// Capital gains, record "62": shareholdings.
constexpr CampoLayout kGanhoCapital62[] = {
    {"NR_REG",            'C',  2, 0,   1,   2, false},
    {"NR_CPF",            'C', 11, 0,   3,  13, false},
    {"NR_ITEM",           'N',  2, 0,  14,  15, false},
    {"NR_ADQUIR",         'C', 14, 0,  16,  29, false},
    {"NM_ADQUIR",         'C', 60, 0,  30,  89, false},
    {"NR_SOC",            'N', 14, 0,  90, 103, false},
    {"NM_SOC",            'C', 60, 0, 104, 163, false},
    {"NM_CIDADE",         'C', 20, 0, 164, 183, false},
    {"SG_UF",             'C',  2, 0, 184, 185, false},
    {"DT_ALIEN",          'N',  8, 0, 186, 193, false},
    {"VR_ALIEN",          'N', 13, 2, 194, 206, false},
    {"VR_IMPOSTO",        'N', 13, 2, 207, 219, false},
    {"VR_CUSTO",          'N', 13, 2, 220, 232, false},
    {"VR_RESULTVISTA",    'N', 13, 2, 233, 245, false},
    {"IN_PRAZO",          'I',  1, 0, 246, 246, false},
    {"VR_RESULTPRAZO",    'N', 13, 2, 247, 259, false},
    {"VR_GANHODECAPITAL", 'N', 13, 2, 260, 272, false},
    {"VR_IMPOSTODEVIDO",  'N', 13, 2, 273, 285, false},
    {"VR_ISENTO",         'N', 13, 2, 286, 298, false},
    {"VR_EXCLUSIVO",      'N', 13, 2, 299, 311, false},
    {"VR_IMPOSTOPAGO",    'N', 13, 2, 312, 324, false},
    {"IN_BAIXO",          'I',  1, 0, 325, 325, false},
    {"IN_PEQUENOVALOR",   'I',  1, 0, 326, 326, false},
    {"IN_FICHAIDENT",     'I',  1, 0, 327, 327, false},
    {"IN_FICHACUSTO",     'I',  1, 0, 328, 328, false},
    {"IN_FICHAAPURACAO",  'I',  1, 0, 329, 329, false},
    {"IN_FICHAPRAZO",     'I',  1, 0, 330, 330, false},
    {"IN_FICHACALCULO",   'I',  1, 0, 331, 331, false},
    {"NR_CONTROLE",       'N', 10, 0, 332, 341, false},
};

// Capital gains, record "63": disposal of a property or a movable asset.
constexpr CampoLayout kGanhoCapital63[] = {
    {"NR_REG",         'C',  2, 0,  1,  2, false},
    {"NR_CPF",         'C', 11, 0,  3, 13, false},
    {"CD_NATUR",       'N',  1, 0, 14, 14, false},
    {"NR_ITEM",        'N',  2, 0, 15, 16, false},
    {"DT_AQUIS",       'N',  8, 0, 17, 24, false},
    {"DT_ALIEN",       'N',  8, 0, 25, 32, false},
    {"VR_ALIEN",       'N', 13, 2, 33, 45, false},
    {"VR_PAGO",        'N', 13, 2, 46, 58, false},
    {"VR_IMPOSTO",     'N', 13, 2, 59, 71, false},
    {"VR_CUSTPERMUTA", 'N', 13, 2, 72, 84, false},
    {"NR_CONTROLE",    'N', 10, 0, 85, 94, false},
};

// Capital gains, record "64": instalment receipts by month (in the declaration
// file this code holds the reductions by year).
constexpr CampoLayout kGanhoCapital64[] = {
    {"NR_REG",      'C',  2, 0,  1,  2, false},
    {"NR_CPF",      'C', 11, 0,  3, 13, false},
    {"CD_NATUR",    'N',  1, 0, 14, 14, false},
    {"NR_ITEM",     'N',  2, 0, 15, 16, false},
    {"NR_MES",      'N',  2, 0, 17, 18, false},
    {"VR_RECEB",    'N', 13, 2, 19, 31, false},
    {"PC_DIFER",    'N',  5, 2, 32, 36, false},
    {"VR_GANHO",    'N', 13, 2, 37, 49, false},
    {"VR_IMPDEV",   'N', 13, 2, 50, 62, false},
    {"VR_IMPPAGO",  'N', 13, 2, 63, 75, false},
    {"NR_CONTROLE", 'N', 10, 0, 76, 85, false},
};

// Capital gains, record "65": weighted average cost by kind of share.
constexpr CampoLayout kGanhoCapital65[] = {
    {"NR_REG",      'C',  2, 0,  1,  2, false},
    {"NR_CPF",      'C', 11, 0,  3, 13, false},
    {"NR_ITEM",     'N',  2, 0, 14, 15, false},
    {"CD_ESPECIE",  'N',  1, 0, 16, 16, false},
    {"QT_ALIEN",    'N', 10, 0, 17, 26, false},
    {"VR_PONDER",   'N', 13, 4, 27, 39, false},
    {"VR_CUSTO",    'N', 13, 2, 40, 52, false},
    {"NR_CONTROLE", 'N', 10, 0, 53, 62, false},
};

// Capital gains, record "66": reduction by year (in the declaration file this
// code holds the instalments by month).
constexpr CampoLayout kGanhoCapital66[] = {
    {"NR_REG",      'C',  2, 0,  1,  2, false},
    {"NR_CPF",      'C', 11, 0,  3, 13, false},
    {"NR_ITEM",     'N',  2, 0, 14, 15, false},
    {"NR_ANO",      'N',  4, 0, 16, 19, false},
    {"VR_PARCELA",  'N', 13, 2, 20, 32, false},
    {"PC_COEF",     'N',  5, 2, 33, 37, false},
    {"VR_PASRED",   'N', 13, 2, 38, 50, false},
    {"PC_REDUC",    'N',  5, 2, 51, 55, false},
    {"VR_REDUC",    'N', 13, 2, 56, 68, false},
    {"NR_CONTROLE", 'N', 10, 0, 69, 78, false},
};

// Foreign-currency gains: header, when the file has one.
constexpr CampoLayout kHeaderVariacaoCambial[] = {
    {"SISTEMA",         'C',  8, 0,   1,   8, false},
    {"ANO",             'N',  4, 0,   9,  12, false},
    {"IN_COMPLETA",     'C',  1, 0,  13,  13, false},
    {"IN_RETIFICADORA", 'C',  1, 0,  14,  14, false},
    {"CD_SITESP",       'C',  1, 0,  15,  15, false},
    {"NR_CPF",          'N', 11, 0,  16,  26, false},
    {"FILLER1",         'C',  3, 0,  27,  29, false},
    {"NM_NOME",         'C', 60, 0,  30,  89, false},
    {"FILLER2",         'C',  4, 0,  90,  93, false},
    {"CGC_SW",          'N', 14, 0,  94, 107, false},
    {"NR_VERSAO",       'N',  3, 0, 108, 110, false},
    {"NR_INSTALACAO",   'C', 28, 0, 111, 138, false},
    {"IN_MULT_VOL",     'C',  1, 0, 139, 139, false},
    {"IN_MIDIA",        'C',  1, 0, 140, 140, false},
    {"IN_TIPO_CONT",    'C',  1, 0, 141, 141, false},
    {"NR_HASH",         'N', 10, 0, 142, 151, false},
    {"FILLER3",         'C',  6, 0, 152, 157, false},
    {"VERSAO_WINDOWS",  'N',  1, 0, 158, 158, false},
    {"FILLER4",         'C', 53, 0, 159, 211, false},
    {"NR_CONTROLE",     'N', 10, 0, 212, 221, false},
};

// The lookup table of procurar, searched in this order. Each entry pairs a family and a record
// type with its field rows. Carne-leão and rural entries have an empty type because layoutUnico
// ignores the type for them. Capital gains has a header entry under kTipoHeader and one entry for
// each record code from "16" to "66". Foreign-currency gains has only a header entry. In every
// field row, width equals last minus first column plus one, and each field begins one column after
// the previous ends. For example, CL_DESCR ends at 36 and CL_VALOR spans 37..50, fourteen wide, so
// a carne-leão line is 55 columns.
constexpr LayoutRegistro kLayouts[] = {
    {LayoutsImportacao::kFamiliaCarneLeao, "", kCarneLeao},
    {LayoutsImportacao::kFamiliaAtividadeRural, "", kAtividadeRural},
    {LayoutsImportacao::kFamiliaGanhoCapital, LayoutsImportacao::kTipoHeader, kHeaderGanhoCapital},
    {LayoutsImportacao::kFamiliaGanhoCapital, "16", kGanhoCapital16},
    {LayoutsImportacao::kFamiliaGanhoCapital, "60", kGanhoCapital60},
    {LayoutsImportacao::kFamiliaGanhoCapital, "61", kGanhoCapital61},
    {LayoutsImportacao::kFamiliaGanhoCapital, "62", kGanhoCapital62},
    {LayoutsImportacao::kFamiliaGanhoCapital, "63", kGanhoCapital63},
    {LayoutsImportacao::kFamiliaGanhoCapital, "64", kGanhoCapital64},
    {LayoutsImportacao::kFamiliaGanhoCapital, "65", kGanhoCapital65},
    {LayoutsImportacao::kFamiliaGanhoCapital, "66", kGanhoCapital66},
    {LayoutsImportacao::kFamiliaVariacaoCambial, LayoutsImportacao::kTipoHeader, kHeaderVariacaoCambial},
};

// The families whose one layout serves every line.
bool layoutUnico(int familia) {
    // For these two families the type argument is never compared. Any type, including an empty one
    // or a record code, gets the family's single layout. Carne-leão lines (55 columns) and rural
    // lines (58 columns) each end with a five-column hash. The capital-gains records and both
    // headers end with a ten-column NR_CONTROLE instead. Examples are record 16 at 139..148,
    // record 60 at 551..560 and the foreign-currency header at 212..221, which is why those
    // families need a type to choose among their entries.
    return familia == LayoutsImportacao::kFamiliaCarneLeao || familia == LayoutsImportacao::kFamiliaAtividadeRural;
}

}  // namespace

// Returns the first entry whose family matches and, outside the single-layout families, whose type
// equals tipo. The search is linear and stops at the first hit. For example,
// (kFamiliaGanhoCapital, "16") yields the record-16 layout, and (kFamiliaCarneLeao, "anything")
// yields the carne-leão layout. A family absent from the table gives nullptr. So does a
// capital-gains type outside the header and "16".."66", or any foreign-currency type other than
// kTipoHeader, so callers must check the result before use.
const LayoutRegistro* LayoutsImportacao::procurar(int familia, std::string_view tipo) {
    // The array is viewed as a span so that begin and end can be passed to find_if.
    const std::span<const LayoutRegistro> layouts = kLayouts;
    // Because the table holds a family's entries together and no family and type pair appears
    // twice, the first match is also the only one. The single-layout families rely on having
    // exactly one entry, since any of their entries would match.
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const LayoutRegistro& l) {
        return l.familia == familia && (layoutUnico(familia) || l.tipo == tipo);
    });
    // The pointer refers to an element of a namespace-scope constexpr array with static storage,
    // so it stays valid for the whole run. The caller must not free it. A nullptr result means no
    // layout was found.
    return it == layouts.end() ? nullptr : &*it;
}

}  // namespace orva
