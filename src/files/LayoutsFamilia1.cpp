// Record layouts of the declaration file of this exercise (".DEC" delivery file and ".DBK" backup copy).
// The foreign-currency gain records "70" to "78" are laid out as the companion program writes them:
// their record type, CPF and control number are ordinary fields, not key fields.
// One row per field, in line order: name, type, width, decimals, first and last column
// (1-based, inclusive) and whether it is a key field.
#include "files/LayoutsFamilias.hpp"

namespace orva {
namespace {

// Header: the line that begins with the system word.
constexpr CampoLayout kHeader[] = {
    {"SISTEMA",           'C',   8, 0,   1,   8, false},
    {"EXERCICIO",         'N',   4, 0,   9,  12, false},
    {"ANO_BASE",          'N',   4, 0,  13,  16, false},
    {"CODIGO_VOLPEX",     'N',   4, 0,  17,  20, false},
    {"IN_RETIFICADORA",   'C',   1, 0,  21,  21, false},
    {"NR_CPF",            'C',  11, 0,  22,  32, false},
    {"FILLER1",           'C',   3, 0,  33,  35, false},
    {"TIPO_NI",           'N',   1, 0,  36,  36, false},
    {"NR_VERSAO",         'N',   3, 0,  37,  39, false},
    {"NM_NOME",           'C',  60, 0,  40,  99, false},
    {"SG_UF",             'C',   2, 0, 100, 101, false},
    {"NR_HASH",           'N',  10, 0, 102, 111, false},
    {"DT_NASCIM",         'N',   8, 0, 112, 119, false},
    {"IN_COMPLETA",       'C',   1, 0, 120, 120, false},
    {"IN_IAP",            'C',   1, 0, 121, 121, false},
    {"IN_GERADA",         'C',   1, 0, 122, 122, false},
    {"NR_RECIBO_ORIG",    'C',  10, 0, 123, 132, false},
    {"IN_PLATAFORMAKVT ", 'C',   1, 0, 133, 133, false},
    {"NOME_SO",           'C',  20, 0, 134, 153, false},
    {"VERSAO_SO",         'C',  10, 0, 154, 163, false},
    {"NR_RECIBO_ANT",     'C',  10, 0, 164, 173, false},
    {"FILLER2",           'C',  62, 0, 174, 235, false},
    {"VERSAOTESTEKVT",    'C',   3, 0, 236, 238, false},
    {"NR_CONTROLE",       'N',  10, 0, 239, 248, true},
};

// Record "16": identification of the taxpayer.
constexpr CampoLayout kRegistro16[] = {
    {"NR_REG",               'C',   2, 0,   1,   2, true},
    {"NR_CPF",               'C',  11, 0,   3,  13, true},
    {"IDENT_NM_NOME",        'C',  60, 0,  14,  73, false},
    {"NM_LOGRA",             'C',  40, 0,  74, 113, false},
    {"NR_NUMERO",            'C',   6, 0, 114, 119, false},
    {"NM_COMPLEM",           'C',  21, 0, 120, 140, false},
    {"NM_BAIRRO",            'C',  19, 0, 141, 159, false},
    {"NR_CEP",               'C',   9, 0, 160, 168, false},
    {"NM_MUNICIP",           'C',  40, 0, 169, 208, false},
    {"SG_UF",                'C',   2, 0, 209, 210, false},
    {"CD_EX",                'C',   3, 0, 211, 213, false},
    {"CD_PAIS",              'C',   3, 0, 214, 216, false},
    {"NM_EMAIL",             'C', 100, 0, 217, 316, false},
    {"NR_DDD_FAX",           'C',   4, 0, 317, 320, false},
    {"NR_FAX",               'C',   8, 0, 321, 328, false},
    {"NR_DDD_TELEFONE",      'C',   4, 0, 329, 332, false},
    {"NR_TELEFONE",          'C',   8, 0, 333, 340, false},
    {"DT_NASCIM",            'C',   8, 0, 341, 348, false},
    {"NR_TITELEITOR",        'C',  13, 0, 349, 361, false},
    {"CD_OCUP",              'C',   3, 0, 362, 364, false},
    {"CD_NATUR",             'C',   2, 0, 365, 366, false},
    {"NR_QUOTAS",            'N',   1, 0, 367, 367, false},
    {"IN_COMPLETA",          'I',   1, 0, 368, 368, false},
    {"IN_RETIFICADORA",      'I',   1, 0, 369, 369, false},
    {"IN_CONJUGE",           'I',   1, 0, 370, 370, false},
    {"IN_GERADO",            'I',   1, 0, 371, 371, false},
    {"IN_ENDERECO",          'I',   1, 0, 372, 372, false},
    {"NR_RECIBO_ORIG",       'C',  12, 0, 373, 384, false},
    {"NR_BANCO",             'C',   3, 0, 385, 387, false},
    {"NR_AGENCIA",           'C',   5, 0, 388, 392, false},
    {"NR_DV_AGENCIA",        'C',   1, 0, 393, 393, false},
    {"NR_CONTA",             'C',  13, 0, 394, 406, false},
    {"NR_DV_CONTA",          'C',   2, 0, 407, 408, false},
    {"IN_CONTACTARVIAEMAIL", 'C',   1, 0, 409, 409, false},
    {"NR_CONTROLE",          'N',  10, 0, 410, 419, true},
};

// Record "17": income of the simplified model.
constexpr CampoLayout kRegistro17[] = {
    {"NR_REG",              'C',   2, 0,   1,   2, true},
    {"NR_CPF",              'C',  11, 0,   3,  13, true},
    {"VR_RENDPFEXT",        'N',  13, 2,  14,  26, false},
    {"VR_LEAO",             'N',  13, 2,  27,  39, false},
    {"VR_ISENTOS",          'N',  13, 2,  40,  52, false},
    {"VR_EXCLUSIVOS",       'N',  13, 2,  53,  65, false},
    {"VR_TOTAL13",          'N',  13, 2,  66,  78, false},
    {"VR_TOTAL13DEPEND",    'N',  13, 2,  79,  91, false},
    {"VR_ISENTOSDEPEND",    'N',  13, 2,  92, 104, false},
    {"VR_EXCLUSIVOSDEPEND", 'N',  13, 2, 105, 117, false},
    {"VR_RENDPFEXTDEPEND",  'N',  13, 2, 118, 130, false},
    {"VR_LEAODEPEND",       'N',  13, 2, 131, 143, false},
    {"NR_CONTROLE",         'N',  10, 0, 144, 153, true},
};

// Record "18": summary of the simplified model.
constexpr CampoLayout kRegistro18[] = {
    {"NR_REG",                         'C',   2, 0,   1,   2, true},
    {"NR_CPF",                         'C',  11, 0,   3,  13, true},
    {"VR_RENDTRIB",                    'N',  13, 2,  14,  26, false},
    {"VR_DESCSIMP",                    'N',  13, 2,  27,  39, false},
    {"VR_BASECALC",                    'N',  13, 2,  40,  52, false},
    {"VR_IMPDEVIDO",                   'N',  13, 2,  53,  65, false},
    {"VR_IMPOSTO",                     'N',  13, 2,  66,  78, false},
    {"VR_LEAO",                        'N',  13, 2,  79,  91, false},
    {"VR_IMPRESTIT",                   'N',  13, 2,  92, 104, false},
    {"VR_IMPPAGAR",                    'N',  13, 2, 105, 117, false},
    {"NR_QUOTAS",                      'N',   1, 0, 118, 118, false},
    {"VR_QUOTA",                       'N',  13, 2, 119, 131, false},
    {"VR_TOTISENTO",                   'N',  13, 2, 132, 144, false},
    {"VR_TOTEXCLUSIVO",                'N',  13, 2, 145, 157, false},
    {"VR_CONJUGE",                     'N',  13, 2, 158, 170, false},
    {"VR_RENDTRIBDEPENDENTE",          'N',  13, 2, 171, 183, false},
    {"VR_IMPOSTODEPENDENTE",           'N',  13, 2, 184, 196, false},
    {"VR_IMPPAGOESPECIE",              'N',  13, 2, 197, 209, false},
    {"VR_RENDPJTITULAR",               'N',  13, 2, 210, 222, false},
    {"VR_RENDTRIBAR",                  'N',  13, 2, 223, 235, false},
    {"VR_IMPFONTETITILAR",             'N',  13, 2, 236, 248, false},
    {"VR_TOTBENSANOBASEANT",           'N',  13, 2, 249, 261, false},
    {"VR_TOTBENSANOBASE",              'N',  13, 2, 262, 274, false},
    {"VR_RENDISENTITULAR",             'N',  13, 2, 275, 287, false},
    {"VR_RENDISENDEPEND",              'N',  13, 2, 288, 300, false},
    {"VR_EXCLUSIVOSTITULAR",           'N',  13, 2, 301, 313, false},
    {"VR_EXCLUSIVOSDEPENDENTES",       'N',  13, 2, 314, 326, false},
    {"VR_RESNAOTIBAR",                 'N',  13, 2, 327, 339, false},
    {"VR_TOTDIVIDAANOBASEANTERIOR",    'N',  13, 2, 340, 352, false},
    {"VR_TOTDIVIDAANOBASE",            'N',  13, 2, 353, 365, false},
    {"VR_SUBTOTALISENTOTRANSPORTE",    'N',  13, 2, 366, 378, false},
    {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", 'N',  13, 2, 379, 391, false},
    {"VR_GANHOLIQUIDORVTRANSPORTE",    'N',  13, 2, 392, 404, false},
    {"VR_RENDISENTOGCTRANSPORTE",      'N',  13, 2, 405, 417, false},
    {"NR_CONTROLE",                    'N',  10, 0, 418, 427, true},
};

// Record "19": tax paid (complete model).
constexpr CampoLayout kRegistro19[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_FONTE",    'C',  14, 0,  14,  27, false},
    {"VR_IMPEXT",   'N',  13, 2,  28,  40, false},
    {"VR_IMPCOMP",  'N',  13, 2,  41,  53, false},
    {"NR_CONTROLE", 'N',  10, 0,  54,  63, true},
};

// Record "20": summary of the complete model.
constexpr CampoLayout kRegistro20[] = {
    {"NR_REG",                      'C',   2, 0,   1,   2, true},
    {"NR_CPF",                      'C',  11, 0,   3,  13, true},
    {"VR_RENDJUR",                  'N',  13, 2,  14,  26, false},
    {"VR_RENDFISIC",                'N',  13, 2,  27,  39, false},
    {"VR_RECEX",                    'N',  13, 2,  40,  52, false},
    {"VR_RESAR",                    'N',  13, 2,  53,  65, false},
    {"VR_TOTTRIB",                  'N',  13, 2,  66,  78, false},
    {"VR_PREVOF",                   'N',  13, 2,  79,  91, false},
    {"VR_PREVPRIV",                 'N',  13, 2,  92, 104, false},
    {"VR_FAPI",                     'N',  13, 2, 105, 117, false},
    {"VR_TOTPRIVADA",               'N',  13, 2, 118, 130, false},
    {"VR_DEPEN",                    'N',  13, 2, 131, 143, false},
    {"VR_DESPINST",                 'N',  13, 2, 144, 156, false},
    {"VR_DESPMEDIC",                'N',  13, 2, 157, 169, false},
    {"VR_PENSAO",                   'N',  13, 2, 170, 182, false},
    {"VR_LIVCAIX",                  'N',  13, 2, 183, 195, false},
    {"VR_DEDUC",                    'N',  13, 2, 196, 208, false},
    {"VR_BASECALC",                 'N',  13, 2, 209, 221, false},
    {"VR_IMPOSTO",                  'N',  13, 2, 222, 234, false},
    {"VR_DEDIMPOSTO",               'N',  13, 2, 235, 247, false},
    {"VR_IMPDEV",                   'N',  13, 2, 248, 260, false},
    {"VR_IMPFONTE",                 'N',  13, 2, 261, 273, false},
    {"VR_CARNELEAO",                'N',  13, 2, 274, 286, false},
    {"VR_IMPCOMPL",                 'N',  13, 2, 287, 299, false},
    {"VR_IMPEXT",                   'N',  13, 2, 300, 312, false},
    {"VR_TOTIMPPAGO",               'N',  13, 2, 313, 325, false},
    {"VR_IMPREST",                  'N',  13, 2, 326, 338, false},
    {"VR_IMPPAGAR",                 'N',  13, 2, 339, 351, false},
    {"NR_QUOTAS",                   'N',   1, 0, 352, 352, false},
    {"VR_QUOTA",                    'N',  13, 2, 353, 365, false},
    {"VR_BENSANT",                  'N',  13, 2, 366, 378, false},
    {"VR_BENSATUAL",                'N',  13, 2, 379, 391, false},
    {"VR_DIVIDAANT",                'N',  13, 2, 392, 404, false},
    {"VR_DIVIDAATUAL",              'N',  13, 2, 405, 417, false},
    {"VR_CONJUGE",                  'N',  13, 2, 418, 430, false},
    {"VR_TOTISENTOS",               'N',  13, 2, 431, 443, false},
    {"VR_TOTEXCLUS",                'N',  13, 2, 444, 456, false},
    {"VR_IMPGC",                    'N',  13, 2, 457, 469, false},
    {"VR_IMPRV",                    'N',  13, 2, 470, 482, false},
    {"VR_RENDJURDEPENDENTE",        'N',  13, 2, 483, 495, false},
    {"VR_IMPFONTEDEPENDENTE",       'N',  13, 2, 496, 508, false},
    {"VR_IMPPAGOVCBENS",            'N',  13, 2, 509, 521, false},
    {"VR_IMPPAGOVCESPECIE",         'N',  13, 2, 522, 534, false},
    {"VR_ISENTOTITULAR",            'N',  13, 2, 535, 547, false},
    {"VR_ISENTODEPENDENTE",         'N',  13, 2, 548, 560, false},
    {"VR_TOTRENDEXCLTITULAR",       'N',  13, 2, 561, 573, false},
    {"VR_TOTRENDEXCLDEPENDENTE",    'N',  13, 2, 574, 586, false},
    {"VR_PREVOFTITULAR",            'N',  13, 2, 587, 599, false},
    {"VR_PREVOFDEPENDENTE",         'N',  13, 2, 600, 612, false},
    {"VR_TOTAL13SALARIOTITULAR",    'N',  13, 2, 613, 625, false},
    {"VR_TOTAL13SALARIODEPENDENTE", 'N',  13, 2, 626, 638, false},
    {"NR_CONTROLE",                 'N',  10, 0, 639, 648, true},
};

// Record "21": taxable income from legal persons (complete model).
constexpr CampoLayout kRegistro21[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_PAGADOR",  'C',  14, 0,  14,  27, false},
    {"NM_PAGADOR",  'C',  60, 0,  28,  87, false},
    {"VR_RENDTO",   'N',  13, 2,  88, 100, false},
    {"VR_CONTRIB",  'N',  13, 2, 101, 113, false},
    {"VR_DECTERC",  'N',  13, 2, 114, 126, false},
    {"VR_IMPOSTO",  'N',  13, 2, 127, 139, false},
    {"NR_CONTROLE", 'N',  10, 0, 140, 149, true},
};

// Record "22": monthly taxable income from individuals and from abroad.
constexpr CampoLayout kRegistro22[] = {
    {"NR_REG",         'C',   2, 0,   1,   2, true},
    {"NR_CPF",         'C',  11, 0,   3,  13, true},
    {"E_DEPENDENTE",   'I',   1, 0,  14,  14, false},
    {"NR_MES",         'N',   2, 0,  15,  16, true},
    {"VR_RENDTO",      'N',  13, 2,  17,  29, false},
    {"VR_EXTER",       'N',  13, 2,  30,  42, false},
    {"VR_LIVCIAX",     'N',  13, 2,  43,  55, false},
    {"VR_ALIMENT",     'N',  13, 2,  56,  68, false},
    {"VR_DEDUC",       'N',  13, 2,  69,  81, false},
    {"VR_PREVID",      'N',  13, 2,  82,  94, false},
    {"VR_BASECALCULO", 'N',  13, 2,  95, 107, false},
    {"VR_IMPOSTO",     'N',  13, 2, 108, 120, false},
    {"NR_CONTROLE",    'N',  10, 0, 121, 130, true},
};

// Record "23": exempt and non-taxable income.
constexpr CampoLayout kRegistro23[] = {
    {"NR_REG",                  'C',   2, 0,   1,   2, true},
    {"NR_CPF",                  'C',  11, 0,   3,  13, true},
    {"VR_FGTS",                 'N',  13, 2,  14,  26, false},
    {"VR_GCISENTO",             'N',  13, 2,  27,  39, false},
    {"VR_LUCROS",               'N',  13, 2,  40,  52, false},
    {"VR_RURAL",                'N',  13, 2,  53,  65, false},
    {"VR_65ANOS",               'N',  13, 2,  66,  78, false},
    {"VR_PREVID",               'N',  13, 2,  79,  91, false},
    {"VR_INVALIDEZ",            'N',  13, 2,  92, 104, false},
    {"VR_POUPANCA",             'N',  13, 2, 105, 117, false},
    {"VR_HERANCA",              'N',  13, 2, 118, 130, false},
    {"VR_OUTROS",               'N',  13, 2, 131, 143, false},
    {"C60",                     'C',  60, 0, 144, 203, false},
    {"VR_PEQUENO",              'N',  13, 2, 204, 216, false},
    {"VR_UNICO",                'N',  13, 2, 217, 229, false},
    {"VR_REDUCAO",              'N',  13, 2, 230, 242, false},
    {"VR_PEQTRANSP",            'N',  13, 2, 243, 255, false},
    {"VR_UNITRANSP",            'N',  13, 2, 256, 268, false},
    {"VR_REDTRANSP",            'N',  13, 2, 269, 281, false},
    {"VR_GCMOEDAEST",           'N',  13, 2, 282, 294, false},
    {"VR_GCMOEDAESTTRANSP",     'N',  13, 2, 295, 307, false},
    {"VR_GCTOTALINFORMADO",     'N',  13, 2, 308, 320, false},
    {"VR_GCTOTALTRANSPORTADO ", 'N',  13, 2, 321, 333, false},
    {"VR_ISENTOSDEPENDENTES ",  'N',  13, 2, 334, 346, false},
    {"NR_CONTROLE",             'N',  10, 0, 347, 356, true},
};

// Record "24": income taxed exclusively at source.
constexpr CampoLayout kRegistro24[] = {
    {"NR_REG",                     'C',   2, 0,   1,   2, true},
    {"NR_CPF",                     'C',  11, 0,   3,  13, true},
    {"VR_13SAL",                   'N',  13, 2,  14,  26, false},
    {"VR_GC",                      'N',  13, 2,  27,  39, false},
    {"VR_RENDAVAR",                'N',  13, 2,  40,  52, false},
    {"VR_FINANCEIRAS",             'N',  13, 2,  53,  65, false},
    {"VR_OUTROS",                  'N',  13, 2,  66,  78, false},
    {"TX_OUTROS",                  'C',  60, 0,  79, 138, false},
    {"VR_GCBENSMOEDAEST",          'N',  13, 2, 139, 151, false},
    {"VR_GCALIENMOEDAEST",         'N',  13, 2, 152, 164, false},
    {"VR_13SALDEPENDENTES",        'N',  13, 2, 165, 177, false},
    {"VR_EXCLUSIVAEXCETO13SALDEP", 'N',  13, 2, 178, 190, false},
    {"NR_CONTROLE",                'N',  10, 0, 191, 200, true},
};

// Record "25": dependents.
constexpr CampoLayout kRegistro25[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_CHAVE",    'N',   5, 0,  14,  18, false},
    {"CD_DEPEND",   'C',   2, 0,  19,  20, false},
    {"NM_DEPEND",   'C',  60, 0,  21,  80, false},
    {"DT_NASCIM",   'N',   8, 0,  81,  88, false},
    {"NI_DEPEND",   'C',  11, 0,  89,  99, false},
    {"NR_CONTROLE", 'N',  10, 0, 100, 109, true},
};

// Record "26": payments and donations made.
constexpr CampoLayout kRegistro26[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_PAGTO",    'N',   2, 0,  14,  15, false},
    {"NR_CHAVEDEP", 'N',   5, 0,  16,  20, false},
    {"NR_BENEF",    'C',  14, 0,  21,  34, false},
    {"NM_BENEF",    'C',  60, 0,  35,  94, false},
    {"VR_PAGTO",    'N',  13, 2,  95, 107, false},
    {"VR_REDUC",    'N',  13, 2, 108, 120, false},
    {"NR_CONTROLE", 'N',  10, 0, 121, 130, true},
};

// Record "27": assets and rights.
constexpr CampoLayout kRegistro27[] = {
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
constexpr CampoLayout kRegistro28[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_DIV",      'N',   2, 0,  14,  15, false},
    {"TX_DIV",      'C', 250, 0,  16, 265, false},
    {"VR_ANTER",    'N',  13, 2, 266, 278, false},
    {"VR_ATUAL",    'N',  13, 2, 279, 291, false},
    {"NR_CONTROLE", 'N',  10, 0, 292, 301, true},
};

// Record "29": spouse.
constexpr CampoLayout kRegistro29[] = {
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

// Record "30": estate inventory administrator.
constexpr CampoLayout kRegistro30[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_INVENT",   'N',  11, 0,  14,  24, false},
    {"NM_INVENT",   'C',  60, 0,  25,  84, false},
    {"END_INVENT",  'C',  70, 0,  85, 154, false},
    {"NR_CONTROLE", 'N',  10, 0, 155, 164, true},
};

// Record "31": taxable income from legal persons (simplified model).
constexpr CampoLayout kRegistro31[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_PAGADOR",  'C',  14, 0,  14,  27, false},
    {"NM_PAGADOR",  'C',  60, 0,  28,  87, false},
    {"VR_RENDTO",   'N',  13, 2,  88, 100, false},
    {"VR_IMPOSTO",  'N',  13, 2, 101, 113, false},
    {"NR_CONTROLE", 'N',  10, 0, 114, 123, true},
};

// Record "32": taxable income from legal persons received by dependents.
constexpr CampoLayout kRegistro32[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CPF_BENEF",   'C',  11, 0,  14,  24, false},
    {"NR_PAGADOR",  'C',  14, 0,  25,  38, false},
    {"NM_PAGADOR",  'C',  60, 0,  39,  98, false},
    {"VR_RENDTO",   'N',  13, 2,  99, 111, false},
    {"VR_CONTRIB",  'N',  13, 2, 112, 124, false},
    {"VR_DECTERC",  'N',  13, 2, 125, 137, false},
    {"VR_IMPOSTO",  'N',  13, 2, 138, 150, false},
    {"NR_CONTROLE", 'N',  10, 0, 151, 160, true},
};

// Record "35": alimony recipients.
constexpr CampoLayout kRegistro35[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, true},
    {"NR_CPF",           'C',  11, 0,   3,  13, true},
    {"ALIMENT_NR_CHAVE", 'N',   5, 0,  14,  18, false},
    {"ALIMENT_NM_NOME",  'C',  60, 0,  19,  78, false},
    {"NR_CONTROLE",      'N',  10, 0,  79,  88, true},
};

// Record "36": cPF of dependents.
constexpr CampoLayout kRegistro36[] = {
    {"NR_REG",        'C',   2, 0,   1,   2, true},
    {"NR_CPF",        'C',  11, 0,   3,  13, true},
    {"NR_CPF_DEPEND", 'N',  11, 0,  14,  24, false},
    {"NR_CONTROLE",   'N',  10, 0,  25,  34, true},
};

// Record "40": variable income, one month.
constexpr CampoLayout kRegistro40[] = {
    {"NR_REG",                              'C',   2, 0,   1,   2, true},
    {"NR_CPF",                              'C',  11, 0,   3,  13, true},
    {"RV_MES",                              'N',   2, 0,  14,  15, true},
    {"COM_MV_ACOES",                        'N',  13, 2,  16,  28, false},
    {"COM_MV_OURO",                         'N',  13, 2,  29,  41, false},
    {"COM_MV_OUROFORA",                     'N',  13, 2,  42,  54, false},
    {"COM_MO_ACOES",                        'N',  13, 2,  55,  67, false},
    {"COM_MO_OURO",                         'N',  13, 2,  68,  80, false},
    {"COM_MO_OUROFORA",                     'N',  13, 2,  81,  93, false},
    {"COM_MO_OUTROS",                       'N',  13, 2,  94, 106, false},
    {"COM_MF_DOLAR",                        'N',  13, 2, 107, 119, false},
    {"COM_MF_INDICES",                      'N',  13, 2, 120, 132, false},
    {"COM_MF_JUROS",                        'N',  13, 2, 133, 145, false},
    {"COM_MF_OUTROS",                       'N',  13, 2, 146, 158, false},
    {"COM_MV_ACOESOURO",                    'N',  13, 2, 159, 171, false},
    {"COM_MV_OUTROS",                       'N',  13, 2, 172, 184, false},
    {"DTR_MV_ACOES",                        'N',  13, 2, 185, 197, false},
    {"DTR_MV_OURO",                         'N',  13, 2, 198, 210, false},
    {"DTR_MV_OUROFORA",                     'N',  13, 2, 211, 223, false},
    {"DTR_MO_ACOES",                        'N',  13, 2, 224, 236, false},
    {"DTR_MO_OURO",                         'N',  13, 2, 237, 249, false},
    {"DTR_MO_OUROFORA",                     'N',  13, 2, 250, 262, false},
    {"DTR_MO_OUTROS",                       'N',  13, 2, 263, 275, false},
    {"DTR_MF_DOLAR",                        'N',  13, 2, 276, 288, false},
    {"DTR_MF_INDICES",                      'N',  13, 2, 289, 301, false},
    {"DTR_MF_JUROS",                        'N',  13, 2, 302, 314, false},
    {"DTR_MF_OUTROS",                       'N',  13, 2, 315, 327, false},
    {"DTR_MV_ACOESOURO",                    'N',  13, 2, 328, 340, false},
    {"DTR_MV_OUTROS",                       'N',  13, 2, 341, 353, false},
    {"RV_VR_FONTE_DAYTRADE",                'N',  13, 2, 354, 366, false},
    {"RV_VR_IMPOSTOPAGO",                   'N',  13, 2, 367, 379, false},
    {"RV_VRRESULT_NEG_COMUM",               'N',  13, 2, 380, 392, false},
    {"RV_VRRESULT_NEG_DAYTR",               'N',  13, 2, 393, 405, false},
    {"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", 'N',  13, 2, 406, 418, false},
    {"RV_VR_RESULTADO_MES_OPCOMUNS",        'N',  13, 2, 419, 431, false},
    {"RV_VR_RESULTADO_MES_DAYTRADE",        'N',  13, 2, 432, 444, false},
    {"RV_VR_BASECALCULOIMP_MES_OPCOMUNS",   'N',  13, 2, 445, 457, false},
    {"RV_VR_BASECALCULOIMP_MES_DAYTRADE",   'N',  13, 2, 458, 470, false},
    {"RV_VR_PREJACOMPENSAR_MES_OPCOMUNS",   'N',  13, 2, 471, 483, false},
    {"RV_VR_PREJACOMPENSAR_MES_DAYTRADE",   'N',  13, 2, 484, 496, false},
    {"RV_ALIQUOTA_IMPOSTO",                 'N',   3, 0, 497, 499, false},
    {"RV_IMPOSTODEVIDO_MES_OPCOMUNS",       'N',  13, 2, 500, 512, false},
    {"RV_IMPOSTODEVIDO_MES_DAYTRADE",       'N',  13, 2, 513, 525, false},
    {"RV_TOTAL_IMPOSTODEVIDO",              'N',  13, 2, 526, 538, false},
    {"RV_IRFONTE_MESESANTERIORES_DAYTRADE", 'N',  13, 2, 539, 551, false},
    {"RV_IRFONTE_DAYTRADE_ACOMPENSAR",      'N',  13, 2, 552, 564, false},
    {"RV_IMPOSTOAPAGAR",                    'N',  13, 2, 565, 577, false},
    {"NR_CONTROLE",                         'N',  10, 0, 578, 587, true},
};

// Record "41": variable income, annual totals.
constexpr CampoLayout kRegistro41[] = {
    {"NR_REG",                                                  'C',   2, 0,   1,   2, true},
    {"NR_CPF",                                                  'C',  11, 0,   3,  13, true},
    {"RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT", 'N',  13, 2,  14,  26, false},
    {"RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT",   'N',  13, 2,  27,  39, false},
    {"RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT",             'N',  13, 2,  40,  52, false},
    {"RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT",              'N',  13, 2,  53,  65, false},
    {"RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT",                 'N',  13, 2,  66,  78, false},
    {"RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO",               'N',  13, 2,  79,  91, false},
    {"RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR",              'N',  13, 2,  92, 104, false},
    {"RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR",                  'N',  13, 2, 105, 117, false},
    {"RV_VR_TOTALANUALIMPOSTOPAGAR",                            'N',  13, 2, 118, 130, false},
    {"NR_CONTROLE",                                             'N',  10, 0, 131, 140, true},
};

// Record "50": rural activity: property.
constexpr CampoLayout kRegistro50[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"NR_INCRA",    'C',   8, 0,  15,  22, false},
    {"NM_IMOVEL",   'C',  60, 0,  23,  82, false},
    {"NM_LOCAL",    'C',  55, 0,  83, 137, false},
    {"QT_AREA",     'N',  10, 1, 138, 147, false},
    {"PC_PARTIC",   'N',   5, 2, 148, 152, false},
    {"CD_EXPLOR",   'C',   1, 0, 153, 153, false},
    {"CD_ATIV",     'C',   2, 0, 154, 155, false},
    {"NR_CONTROLE", 'N',  10, 0, 156, 165, true},
};

// Record "51": rural activity: monthly receipts and expenses.
constexpr CampoLayout kRegistro51[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"NR_MES",      'N',   2, 0,  15,  16, true},
    {"VR_DESP",     'N',  13, 2,  17,  29, false},
    {"VR_REC",      'N',  13, 2,  30,  42, false},
    {"NR_CONTROLE", 'N',  10, 0,  43,  52, true},
};

// Record "52": rural activity: result.
constexpr CampoLayout kRegistro52[] = {
    {"NR_REG",            'C',   2, 0,   1,   2, true},
    {"NR_CPF",            'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR",       'N',   1, 0,  14,  14, true},
    {"VR_RECTOTAL",       'N',  13, 2,  15,  27, false},
    {"VR_DESPTOTAL",      'N',  13, 2,  28,  40, false},
    {"VR_RES1REAL",       'N',  13, 2,  41,  53, false},
    {"VR_PREJEXERCANT",   'N',  13, 2,  54,  66, false},
    {"VR_RESAPOS",        'N',  13, 2,  67,  79, false},
    {"VR_OPCAO",          'N',  13, 2,  80,  92, false},
    {"VR_RESTRIB",        'N',  13, 2,  93, 105, false},
    {"VR_PREJUIZO",       'N',  13, 2, 106, 118, false},
    {"VR_RECVENDAFUTURA", 'N',  13, 2, 119, 131, false},
    {"VR_ADIANT",         'N',  13, 2, 132, 144, false},
    {"VR_RESNAOTRIBAR",   'N',  13, 2, 145, 157, false},
    {"VR_RES1DOLAR",      'N',  13, 2, 158, 170, false},
    {"NR_CONTROLE",       'N',  10, 0, 171, 180, true},
};

// Record "53": rural activity: herd movement.
constexpr CampoLayout kRegistro53[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"CD_ESPEC",    'N',   1, 0,  15,  15, true},
    {"QT_INIC",     'N',  10, 2,  16,  25, false},
    {"QT_COMPRA",   'N',  10, 2,  26,  35, false},
    {"QT_NASCIM ",  'N',  10, 2,  36,  45, false},
    {"QT_PERDA",    'N',  10, 2,  46,  55, false},
    {"QT_VENDA",    'N',  10, 2,  56,  65, false},
    {"QT_ESTFINAL", 'N',  10, 2,  66,  75, false},
    {"NR_CONTROLE", 'N',  10, 0,  76,  85, true},
};

// Record "54": rural activity: assets.
constexpr CampoLayout kRegistro54[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"CD_PAIS",     'N',   3, 0,  15,  17, false},
    {"CD_BEMAR",    'N',   2, 0,  18,  19, false},
    {"TX_BEM",      'C', 512, 0,  20, 531, false},
    {"VR_BEM",      'N',  13, 2, 532, 544, false},
    {"NR_CONTROLE", 'N',  10, 0, 545, 554, true},
};

// Record "55": rural activity: debts.
constexpr CampoLayout kRegistro55[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"IN_EXTERIOR", 'N',   1, 0,  14,  14, true},
    {"TX_DIVIDA",   'C', 250, 0,  15, 264, false},
    {"VR_DIVATE",   'N',  13, 2, 265, 277, false},
    {"VR_DIVATU",   'N',  13, 2, 278, 290, false},
    {"VR_DIVPAG",   'N',  13, 2, 291, 303, false},
    {"NR_CONTROLE", 'N',  10, 0, 304, 313, true},
};

// Record "56": rural activity abroad: result per country.
constexpr CampoLayout kRegistro56[] = {
    {"NR_REG",       'C',   2, 0,   1,   2, true},
    {"NR_CPF",       'C',  11, 0,   3,  13, true},
    {"CD_PAIS",      'N',   3, 0,  14,  16, true},
    {"RECEITABRUTA", 'N',  13, 2,  17,  29, false},
    {"DESPCUSTEIO",  'N',  13, 2,  30,  42, false},
    {"RESORIGINAL",  'N',  13, 2,  43,  55, false},
    {"RESDOLAR",     'N',  13, 2,  56,  68, false},
    {"NR_CONTROLE",  'N',  10, 0,  69,  78, true},
};

// Record "60": capital gains: real estate.
constexpr CampoLayout kRegistro60[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, true},
    {"NR_CPF",           'C',  11, 0,   3,  13, true},
    {"NR_ITEM",          'N',   2, 0,  14,  15, false},
    {"TX_BEM",           'C', 152, 0,  16, 167, false},
    {"DT_AQUIS",         'N',   8, 0, 168, 175, false},
    {"TX_OPER",          'C',  43, 0, 176, 218, false},
    {"NM_LOGRA",         'C',  40, 0, 219, 258, false},
    {"NR_NUMERO",        'C',   6, 0, 259, 264, false},
    {"NM_COMPLEM",       'C',  21, 0, 265, 285, false},
    {"NM_BAIRRO",        'C',  20, 0, 286, 305, false},
    {"NR_CEP",           'C',   8, 0, 306, 313, false},
    {"NM_MUNICIP",       'C',  40, 0, 314, 353, false},
    {"SG_UF",            'C',   2, 0, 354, 355, false},
    {"VR_CUSTPERMUTA",   'N',  13, 2, 356, 368, false},
    {"VR_RESULTADO2",    'N',  13, 2, 369, 381, false},
    {"VR_RESULTADO3",    'N',  13, 2, 382, 394, false},
    {"TOTAL_REDUCAO",    'N',  13, 2, 395, 407, false},
    {"IN_PERCENTUNICO",  'I',   1, 0, 408, 408, false},
    {"IN_AMPLREFORMA",   'I',   1, 0, 409, 409, false},
    {"IN_AQUISPARC",     'I',   1, 0, 410, 410, false},
    {"IN_PROPOUTROIMOV", 'I',   1, 0, 411, 411, false},
    {"IN_OUTRAALIEN",    'I',   1, 0, 412, 412, false},
    {"IN_UNICO",         'I',   1, 0, 413, 413, false},
    {"IN_FICHAREDUCAO",  'I',   1, 0, 414, 414, false},
    {"NR_CONTROLE",      'N',  10, 0, 415, 424, true},
};

// Record "61": capital gains: movable assets.
constexpr CampoLayout kRegistro61[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_ITEM",     'N',   2, 0,  14,  15, false},
    {"TX_BEM",      'C', 152, 0,  16, 167, false},
    {"DT_AQUIS",    'N',   8, 0, 168, 175, false},
    {"TX_OPER",     'C',  43, 0, 176, 218, false},
    {"NR_CONTROLE", 'N',  10, 0, 219, 228, true},
};

// Record "62": capital gains: shareholdings.
constexpr CampoLayout kRegistro62[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_ITEM",     'N',   2, 0,  14,  15, false},
    {"NM_SOC",      'C',  60, 0,  16,  75, false},
    {"NR_SOC",      'C',  14, 0,  76,  89, false},
    {"NM_CIDADE",   'C',  20, 0,  90, 109, false},
    {"SG_UF",       'C',   2, 0, 110, 111, false},
    {"IN_CUSTO",    'I',   1, 0, 112, 112, false},
    {"NR_CONTROLE", 'N',  10, 0, 113, 122, true},
};

// Record "63": capital gains: disposal and computation.
constexpr CampoLayout kRegistro63[] = {
    {"NR_REG",                'C',   2, 0,   1,   2, true},
    {"NR_CPF",                'C',  11, 0,   3,  13, true},
    {"CD_NATUR",              'N',   1, 0,  14,  14, false},
    {"NR_ITEM",               'N',   2, 0,  15,  16, false},
    {"NM_ADQUIR",             'C',  60, 0,  17,  76, false},
    {"NR_ADQUIR",             'C',  14, 0,  77,  90, false},
    {"DT_ALIEN",              'N',   8, 0,  91,  98, false},
    {"IN_PRAZO",              'I',   1, 0,  99,  99, false},
    {"VR_ALIEN",              'N',  13, 2, 100, 112, false},
    {"VR_CUSTO",              'N',  13, 2, 113, 125, false},
    {"VR_RESULTADO1",         'N',  13, 2, 126, 138, false},
    {"VR_GANHODECAPITAL",     'N',  13, 2, 139, 151, false},
    {"VR_IMPOSTODEVIDO",      'N',  13, 2, 152, 164, false},
    {"VR_IMPOSTOPAGO",        'N',  13, 2, 165, 177, false},
    {"VR_ISENTO",             'N',  13, 2, 178, 190, false},
    {"VR_EXCLUSIVO",          'N',  13, 2, 191, 203, false},
    {"VR_TOTRECPRAZO",        'N',  13, 2, 204, 216, false},
    {"IN_FICHAIDENT",         'I',   1, 0, 217, 217, false},
    {"IN_FICHACALCULO",       'I',   1, 0, 218, 218, false},
    {"IN_FICHAPRAZO",         'I',   1, 0, 219, 219, false},
    {"IN_FICHAAPURACAO",      'I',   1, 0, 220, 220, false},
    {"IN_CONJBENSBAIXOVALOR", 'I',   1, 0, 221, 221, false},
    {"IN_BEMISENTOPEQVLR",    'I',   1, 0, 222, 222, false},
    {"NR_CONTROLE",           'N',  10, 0, 223, 232, true},
};

// Record "64": capital gains: reduction by year.
constexpr CampoLayout kRegistro64[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_ITEM",     'N',   2, 0,  14,  15, false},
    {"PC_REDUCAO",  'N',   5, 2,  16,  20, false},
    {"VR_REDUCAO",  'N',  13, 2,  21,  33, false},
    {"NR_ANO",      'C',   4, 0,  34,  37, false},
    {"VR_PARCELA",  'N',  13, 2,  38,  50, false},
    {"PC_COEF",     'N',   5, 2,  51,  55, false},
    {"VR_PASRED",   'N',  13, 2,  56,  68, false},
    {"NR_CONTROLE", 'N',  10, 0,  69,  78, true},
};

// Record "65": capital gains: weighted average cost by kind of share.
constexpr CampoLayout kRegistro65[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"NR_ITEM",     'N',   2, 0,  14,  15, false},
    {"CD_ESPECIE",  'N',   1, 0,  16,  16, false},
    {"TX_ESPECIE",  'C',  60, 0,  17,  76, false},
    {"QT_ALIEN",    'N',  10, 0,  77,  86, false},
    {"VR_PONDER",   'N',  13, 4,  87,  99, false},
    {"VR_CUSTO",    'N',  13, 2, 100, 112, false},
    {"NR_CONTROLE", 'N',  10, 0, 113, 122, true},
};

// Record "66": capital gains: instalment receipts by month.
constexpr CampoLayout kRegistro66[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"CD_NATUR",    'N',   1, 0,  14,  14, false},
    {"NR_ITEM",     'N',   2, 0,  15,  16, false},
    {"NR_MES",      'N',   2, 0,  17,  18, false},
    {"VR_RECEB",    'N',  13, 2,  19,  31, false},
    {"PC_DIFER",    'N',   5, 2,  32,  36, false},
    {"VR_GANHO",    'N',  13, 2,  37,  49, false},
    {"VR_IMPDEV",   'N',  13, 2,  50,  62, false},
    {"VR_IMPPAGO",  'N',  13, 2,  63,  75, false},
    {"NR_CONTROLE", 'N',  10, 0,  76,  85, true},
};

// Record "67": capital gains: totals carried to other fichas.
constexpr CampoLayout kRegistro67[] = {
    {"NR_REG",         'C',   2, 0,   1,   2, true},
    {"NR_CPF",         'C',  11, 0,   3,  13, true},
    {"VR_EXCLUSIVO",   'N',  13, 2,  14,  26, false},
    {"VR_PEQUENO",     'N',  13, 2,  27,  39, false},
    {"VR_UNICOIMOVEL", 'N',  13, 2,  40,  52, false},
    {"VR_REDUCAO",     'N',  13, 2,  53,  65, false},
    {"VR_IMPOSTOPAGO", 'N',  13, 2,  66,  78, false},
    {"NR_CONTROLE",    'N',  10, 0,  79,  88, true},
};

// Record "70": foreign-currency gains: operation.
constexpr CampoLayout kRegistro70[] = {
    {"NR_REG",       'C',   2, 0,   1,   2, false},
    {"NR_CPF",       'C',  11, 0,   3,  13, false},
    {"CD_ORIGEM",    'N',   1, 0,  14,  14, false},
    {"NR_ITEM",      'N',   2, 0,  15,  16, false},
    {"NM_ADQUIR",    'C',  60, 0,  17,  76, false},
    {"NR_ADQUIR",    'C',  14, 0,  77,  90, false},
    {"NM_DESCRICAO", 'C', 250, 0,  91, 340, false},
    {"NM_ENDERECO",  'C', 250, 0, 341, 590, false},
    {"TX_OPER",      'C',  43, 0, 591, 633, false},
    {"DT_AQUIS",     'N',   8, 0, 634, 641, false},
    {"DT_ALIEN",     'N',   8, 0, 642, 649, false},
    {"IN_PRESTACAO", 'I',   1, 0, 650, 650, false},
    {"NR_CONTROLE",  'N',  10, 0, 651, 660, false},
};

// Record "71": foreign-currency gains: computation in reais.
constexpr CampoLayout kRegistro71[] = {
    {"NR_REG",              'C',   2, 0,   1,   2, false},
    {"NR_CPF",              'C',  11, 0,   3,  13, false},
    {"CD_ORIGEM",           'N',   1, 0,  14,  14, false},
    {"NR_ITEM",             'N',   2, 0,  15,  16, false},
    {"IN_PARCELA",          'I',   1, 0,  17,  17, false},
    {"DT_ULTPARCELA",       'N',   8, 0,  18,  25, false},
    {"VR_AQUIS_BR",         'N',  13, 2,  26,  38, false},
    {"VR_ALIEN_BR",         'N',  13, 2,  39,  51, false},
    {"VR_RECTOTPARCEL_BR",  'N',  13, 2,  52,  64, false},
    {"VR_CUSTOTPARCEL_BR",  'N',  13, 2,  65,  77, false},
    {"VR_GANHO1_BR",        'N',  13, 2,  78,  90, false},
    {"VR_TOTREDUCAO_BR",    'N',  13, 2,  91, 103, false},
    {"VR_GANHO2_BR",        'N',  13, 2, 104, 116, false},
    {"VR_TOTIMPDEV_BR",     'N',  13, 2, 117, 129, false},
    {"VR_TOTIMPPAGO_BR",    'N',  13, 2, 130, 142, false},
    {"VR_GANHO3AJ_BR",      'N',  13, 2, 143, 155, false},
    {"VR_REDUCAOAJ_BR",     'N',  13, 2, 156, 168, false},
    {"VR_GANHO4AJ_BR",      'N',  13, 2, 169, 181, false},
    {"VR_IMPTOTALAJ_BR",    'N',  13, 2, 182, 194, false},
    {"VR_SALDOIMPAJ_BR",    'N',  13, 2, 195, 207, false},
    {"VR_TOTIMPPGAJ_BR",    'N',  13, 2, 208, 220, false},
    {"IN_AJUSTEHABILITADA", 'I',   1, 0, 221, 221, false},
    {"NR_CONTROLE",         'N',  10, 0, 222, 231, false},
};

// Record "72": foreign-currency gains: instalments in reais.
constexpr CampoLayout kRegistro72[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, false},
    {"NR_CPF",           'C',  11, 0,   3,  13, false},
    {"CD_ORIGEM",        'N',   1, 0,  14,  14, false},
    {"NR_ITEM",          'N',   2, 0,  15,  16, false},
    {"DT_RECPARC",       'N',   8, 0,  17,  24, false},
    {"NR_ORDEM",         'N',   3, 0,  25,  27, false},
    {"VR_RECPARC_BR",    'N',  13, 2,  28,  40, false},
    {"VR_CUSTPARC_BR",   'N',  13, 2,  41,  53, false},
    {"VR_GC1PARC_BR",    'N',  13, 2,  54,  66, false},
    {"VR_REDPARC_BR",    'N',  13, 2,  67,  79, false},
    {"VR_GC2PARC_BR",    'N',  13, 2,  80,  92, false},
    {"VR_IMPDEVPARC_BR", 'N',  13, 2,  93, 105, false},
    {"VR_IMPPAGPARC_BR", 'N',  13, 2, 106, 118, false},
    {"NR_CONTROLE",      'N',  10, 0, 119, 128, false},
};

// Record "73": foreign-currency gains: computation in dollars.
constexpr CampoLayout kRegistro73[] = {
    {"NR_REG",             'C',   2, 0,   1,   2, false},
    {"NR_CPF",             'C',  11, 0,   3,  13, false},
    {"CD_ORIGEM",          'N',   1, 0,  14,  14, false},
    {"NR_ITEM",            'N',   2, 0,  15,  16, false},
    {"VR_AQUIS_US",        'N',  13, 2,  17,  29, false},
    {"VR_ALIEN_US",        'N',  13, 2,  30,  42, false},
    {"VR_RECTOTPARCEL_US", 'N',  13, 2,  43,  55, false},
    {"VR_CUSTOTPARCEL_US", 'N',  13, 2,  56,  68, false},
    {"VR_GANHO1_US",       'N',  13, 2,  69,  81, false},
    {"VR_COTACAOVISTA_US", 'N',  13, 2,  82,  94, false},
    {"VR_GANHO1REAL_US",   'N',  13, 2,  95, 107, false},
    {"VR_GANHO2_US",       'N',  13, 2, 108, 120, false},
    {"VR_TOTREDUCAO_US",   'N',  13, 2, 121, 133, false},
    {"APURACAO_FILLER",    'N',  13, 2, 134, 146, false},
    {"VR_TOTIMPDEV_US",    'N',  13, 2, 147, 159, false},
    {"VR_TOTIMPPAGO_US",   'N',  13, 2, 160, 172, false},
    {"NR_CONTROLE",        'N',  10, 0, 173, 182, false},
};

// Record "74": foreign-currency gains: instalments in dollars.
constexpr CampoLayout kRegistro74[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, false},
    {"NR_CPF",           'C',  11, 0,   3,  13, false},
    {"CD_ORIGEM",        'N',   1, 0,  14,  14, false},
    {"NR_ITEM",          'N',   2, 0,  15,  16, false},
    {"DT_RECPARC",       'N',   8, 0,  17,  24, false},
    {"NR_ORDEM",         'N',   3, 0,  25,  27, false},
    {"VR_RECPARC_US",    'N',  13, 2,  28,  40, false},
    {"VR_CUSTPARC_US",   'N',  13, 2,  41,  53, false},
    {"VR_GC1USPARC_US",  'N',  13, 2,  54,  66, false},
    {"VR_COTACAO_US",    'N',  13, 2,  67,  79, false},
    {"VR_GC1BRPARC_US",  'N',  13, 2,  80,  92, false},
    {"VR_REDPARC_US",    'N',  13, 2,  93, 105, false},
    {"VR_GC2PARC_US",    'N',  13, 2, 106, 118, false},
    {"VR_IMPDEVPARC_US", 'N',  13, 2, 119, 131, false},
    {"VR_IMPPAGPARC_US", 'N',  13, 2, 132, 144, false},
    {"NR_CONTROLE",      'N',  10, 0, 145, 154, false},
};

// Record "75": foreign-currency gains: tax consolidation.
constexpr CampoLayout kRegistro75[] = {
    {"NR_REG",          'C',   2, 0,   1,   2, false},
    {"NR_CPF",          'C',  11, 0,   3,  13, false},
    {"NR_ITEM",         'N',   2, 0,  14,  15, false},
    {"DT_DATA",         'N',   8, 0,  16,  23, false},
    {"VR_IMP_DEVIDO_1", 'N',  13, 2,  24,  36, false},
    {"VR_IMP_DEVIDO_2", 'N',  13, 2,  37,  49, false},
    {"VR_IMP_CONSOLID", 'N',  13, 2,  50,  62, false},
    {"NR_CONTROLE",     'N',  10, 0,  63,  72, false},
};

// Record "76": foreign-currency gains: disposal of foreign currency in cash.
constexpr CampoLayout kRegistro76[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, false},
    {"NR_CPF",           'C',  11, 0,   3,  13, false},
    {"PAIS",             'C',   7, 0,  14,  20, false},
    {"NM_MOEDA",         'C',  40, 0,  21,  60, false},
    {"NR_ITEM",          'N',   2, 0,  61,  62, false},
    {"NM_ADQUIR",        'C',  60, 0,  63, 122, false},
    {"NR_ADQUIR",        'C',  14, 0, 123, 136, false},
    {"DTA_ALIEN",        'N',   8, 0, 137, 144, false},
    {"VR_ALIEN",         'N',  13, 2, 145, 157, false},
    {"NR_QUANTIDADE",    'N',  13, 2, 158, 170, false},
    {"VR_CUSTO",         'N',  13, 2, 171, 183, false},
    {"VR_CUSTOTOTAQUIS", 'N',  13, 2, 184, 196, false},
    {"VR_GANHOCAPITAL",  'N',  13, 2, 197, 209, false},
    {"NR_CONTROLE",      'N',  10, 0, 210, 219, false},
};

// Record "77": foreign-currency gains: cash summary by currency.
constexpr CampoLayout kRegistro77[] = {
    {"NR_REG",          'C',   2, 0,   1,   2, false},
    {"NR_CPF",          'C',  11, 0,   3,  13, false},
    {"NR_ITEM",         'N',   2, 0,  14,  15, false},
    {"NM_MOEDA",        'C',  40, 0,  16,  55, false},
    {"VR_GANHOCAPITAL", 'N',  13, 2,  56,  68, false},
    {"VR_IMPOSTO",      'N',  13, 2,  69,  81, false},
    {"NR_CONTROLE",     'N',  10, 0,  82,  91, false},
};

// Record "78": foreign-currency gains: totals carried to other fichas.
constexpr CampoLayout kRegistro78[] = {
    {"NR_REG",              'C',   2, 0,   1,   2, false},
    {"NR_CPF",              'C',  11, 0,   3,  13, false},
    {"VR_BENSISENTO",       'N',  13, 2,  14,  26, false},
    {"VR_BENSIMPOSTO",      'N',  13, 2,  27,  39, false},
    {"VR_BENSEXCLUSIVO",    'N',  13, 2,  40,  52, false},
    {"VR_ESPECIEIMPOSTO",   'N',  13, 2,  53,  65, false},
    {"VR_ESPECIEEXCLUSIVO", 'N',  13, 2,  66,  78, false},
    {"NR_CONTROLE",         'N',  10, 0,  79,  88, false},
};

// Record "T9": trailer.
constexpr CampoLayout kRegistroT9[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"QT_TOTAL",    'N',   6, 0,  14,  19, false},
    {"QT_R16",      'N',   5, 0,  20,  24, false},
    {"QT_R17",      'N',   5, 0,  25,  29, false},
    {"QT_R18",      'N',   5, 0,  30,  34, false},
    {"QT_R19",      'N',   5, 0,  35,  39, false},
    {"QT_R20",      'N',   5, 0,  40,  44, false},
    {"QT_R21",      'N',   5, 0,  45,  49, false},
    {"QT_R22",      'N',   5, 0,  50,  54, false},
    {"QT_R23",      'N',   5, 0,  55,  59, false},
    {"QT_R24",      'N',   5, 0,  60,  64, false},
    {"QT_R25",      'N',   5, 0,  65,  69, false},
    {"QT_R26",      'N',   5, 0,  70,  74, false},
    {"QT_R27",      'N',   5, 0,  75,  79, false},
    {"QT_R28",      'N',   5, 0,  80,  84, false},
    {"QT_R29",      'N',   5, 0,  85,  89, false},
    {"QT_R30",      'N',   5, 0,  90,  94, false},
    {"QT_R31",      'N',   5, 0,  95,  99, false},
    {"QT_R32",      'N',   5, 0, 100, 104, false},
    {"QT_R35",      'N',   5, 0, 105, 109, false},
    {"QT_R36",      'N',   5, 0, 110, 114, false},
    {"QT_R40",      'N',   5, 0, 115, 119, false},
    {"QT_R41",      'N',   5, 0, 120, 124, false},
    {"QT_R50",      'N',   5, 0, 125, 129, false},
    {"QT_R51",      'N',   5, 0, 130, 134, false},
    {"QT_R52",      'N',   5, 0, 135, 139, false},
    {"QT_R53",      'N',   5, 0, 140, 144, false},
    {"QT_R54",      'N',   5, 0, 145, 149, false},
    {"QT_R55",      'N',   5, 0, 150, 154, false},
    {"QT_R56",      'N',   5, 0, 155, 159, false},
    {"QT_R60",      'N',   5, 0, 160, 164, false},
    {"QT_R61",      'N',   5, 0, 165, 169, false},
    {"QT_R62",      'N',   5, 0, 170, 174, false},
    {"QT_R63",      'N',   5, 0, 175, 179, false},
    {"QT_R64",      'N',   5, 0, 180, 184, false},
    {"QT_R65",      'N',   5, 0, 185, 189, false},
    {"QT_R66",      'N',   5, 0, 190, 194, false},
    {"QT_R67",      'N',   5, 0, 195, 199, false},
    {"QT_R70",      'N',   5, 0, 200, 204, false},
    {"QT_R71",      'N',   5, 0, 205, 209, false},
    {"QT_R72",      'N',   5, 0, 210, 214, false},
    {"QT_R73",      'N',   5, 0, 215, 219, false},
    {"QT_R74",      'N',   5, 0, 220, 224, false},
    {"QT_R75",      'N',   5, 0, 225, 229, false},
    {"QT_R76",      'N',   5, 0, 230, 234, false},
    {"QT_R77",      'N',   5, 0, 235, 239, false},
    {"QT_R78",      'N',   5, 0, 240, 244, false},
    {"NR_CONTROLE", 'N',  10, 0, 245, 254, true},
};

// Record "HR": receipt data: start.
constexpr CampoLayout kRegistroHR[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"FILLER",      'C',   3, 0,  14,  16, false},
    {"NR_CONTROLE", 'N',  10, 0,  17,  26, true},
};

// Record "DR": receipt data.
constexpr CampoLayout kRegistroDR[] = {
    {"NR_REG",           'C',   2, 0,   1,   2, true},
    {"NR_CPF",           'C',  11, 0,   3,  13, true},
    {"FILLER",           'C',   3, 0,  14,  16, false},
    {"IN_COMPLETA",      'I',   1, 0,  17,  17, false},
    {"NM_NOME ",         'C',  60, 0,  18,  77, false},
    {"NM_LOGRA",         'C',  40, 0,  78, 117, false},
    {"NR_NUMERO",        'C',   6, 0, 118, 123, false},
    {"NM_COMPLEM",       'C',  21, 0, 124, 144, false},
    {"NM_BAIRRO",        'C',  19, 0, 145, 163, false},
    {"NR_CEP",           'C',   9, 0, 164, 172, false},
    {"NM_MUNICIP",       'C',  40, 0, 173, 212, false},
    {"SG_UF",            'C',   2, 0, 213, 214, false},
    {"NM_EMAIL",         'C', 100, 0, 215, 314, false},
    {"NR_DDD_FAX",       'C',   4, 0, 315, 318, false},
    {"NR_FAX",           'C',   8, 0, 319, 326, false},
    {"NR_DDD_TELEFONE",  'C',   4, 0, 327, 330, false},
    {"NR_TELEFONE",      'C',   8, 0, 331, 338, false},
    {"IN_RETIFICADORA",  'I',   1, 0, 339, 339, false},
    {"VR_TOTTRIB",       'N',  13, 2, 340, 352, false},
    {"VR_IMPDEV",        'N',  13, 2, 353, 365, false},
    {"VR_IMPREST",       'N',  13, 2, 366, 378, false},
    {"VR_IMPPAGAR",      'N',  13, 2, 379, 391, false},
    {"NR_QUOTAS",        'N',   1, 0, 392, 392, false},
    {"VR_QUOTA",         'N',  13, 2, 393, 405, false},
    {"NR_BANCO",         'C',   3, 0, 406, 408, false},
    {"NR_AGENCIA ",      'C',   5, 0, 409, 413, false},
    {"NR_DV_AGENCIA",    'C',   1, 0, 414, 414, false},
    {"VR_GCIMPOSTOPAGO", 'N',  13, 2, 415, 427, false},
    {"NR_CONTA",         'C',  13, 0, 428, 440, false},
    {"NR_DV_CONTA",      'C',   2, 0, 441, 442, false},
    {"VR_VCMOEDAEST",    'N',  13, 2, 443, 455, false},
    {"NR_CONTROLE",      'N',  10, 0, 456, 465, true},
};

// Record "R9": receipt data: end.
constexpr CampoLayout kRegistroR9[] = {
    {"NR_REG",      'C',   2, 0,   1,   2, true},
    {"NR_CPF",      'C',  11, 0,   3,  13, true},
    {"FILLER",      'C',   3, 0,  14,  16, false},
    {"NR_HASH",     'N',  10, 0,  17,  26, false},
    {"NR_CONTROLE", 'N',  10, 0,  27,  36, true},
};

// The table pairs family 1 with each record type code and its rows. The header comes first, then
// the codes from 16 to 78 in ascending order, then T9, HR, DR and R9. The header's rows start with
// SISTEMA and carry no NR_REG field, so its "OR" code is not the text of its first two columns.
// Besides NR_REG, NR_CPF and NR_CONTROLE, some types key further fields: NR_MES in 22 and 51,
// RV_MES in 40, IN_EXTERIOR in 50 to 55, CD_ESPEC in 53 and CD_PAIS in 56. T9 holds one QT_R count
// for each code from 16 to 78, in the same order.
constexpr LayoutRegistro kLayouts[] = {
    {1, "OR", kHeader},
    {1, "16", kRegistro16},
    {1, "17", kRegistro17},
    {1, "18", kRegistro18},
    {1, "19", kRegistro19},
    {1, "20", kRegistro20},
    {1, "21", kRegistro21},
    {1, "22", kRegistro22},
    {1, "23", kRegistro23},
    {1, "24", kRegistro24},
    {1, "25", kRegistro25},
    {1, "26", kRegistro26},
    {1, "27", kRegistro27},
    {1, "28", kRegistro28},
    {1, "29", kRegistro29},
    {1, "30", kRegistro30},
    {1, "31", kRegistro31},
    {1, "32", kRegistro32},
    {1, "35", kRegistro35},
    {1, "36", kRegistro36},
    {1, "40", kRegistro40},
    {1, "41", kRegistro41},
    {1, "50", kRegistro50},
    {1, "51", kRegistro51},
    {1, "52", kRegistro52},
    {1, "53", kRegistro53},
    {1, "54", kRegistro54},
    {1, "55", kRegistro55},
    {1, "56", kRegistro56},
    {1, "60", kRegistro60},
    {1, "61", kRegistro61},
    {1, "62", kRegistro62},
    {1, "63", kRegistro63},
    {1, "64", kRegistro64},
    {1, "65", kRegistro65},
    {1, "66", kRegistro66},
    {1, "67", kRegistro67},
    {1, "70", kRegistro70},
    {1, "71", kRegistro71},
    {1, "72", kRegistro72},
    {1, "73", kRegistro73},
    {1, "74", kRegistro74},
    {1, "75", kRegistro75},
    {1, "76", kRegistro76},
    {1, "77", kRegistro77},
    {1, "78", kRegistro78},
    {1, "T9", kRegistroT9},
    {1, "HR", kRegistroHR},
    {1, "DR", kRegistroDR},
    {1, "R9", kRegistroR9},
};

}  // namespace

// Answers all 50 layouts in table order, as a view of the constant array, which lasts as long as
// the program. There is no index by code, so a caller finds a record type by comparing tipo: "19",
// for example, sits at index 4. Line lengths come from tamanho(). For record "19", 2 + 11 + 14 +
// 13 + 13 + 10 = 63, which is the last column of its NR_CONTROLE. The shortest line is HR at 26
// characters and the longest is 70 at 660.
std::span<const LayoutRegistro> layoutsFamilia1() { return kLayouts; }

}  // namespace orva
