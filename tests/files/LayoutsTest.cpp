/*
 * Checks the layout catalogue against the record lengths in kTamanhos: each layout is found and
 * has the stated length, a blank record's line has that length, and the catalogue holds exactly as
 * many layouts as the table. It also checks the fields of every layout: contiguous columns from 1,
 * widths that agree with the columns, allowed types, decimals only on numbers and names unique
 * ignoring case. The common opening and closing fields of families 1, 5 and 6 are checked with
 * their key flags, and a list of single fields is checked for format and key flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "files/CatalogoLayouts.hpp"
#include "files/TRegistroORVATXT.hpp"

namespace orva {
namespace {

// The record lengths as the printed layouts state them, apart from the field rows.
struct TamanhoDeclarado {
    int familia;
    const char* tipo;
    int tamanho;
};
// Families 9 and 10 have one layout each, looked up with the empty type.
const TamanhoDeclarado kTamanhos[] = {
    {1, "OR", 248},
    {1, "16", 419},
    {1, "17", 153},
    {1, "18", 427},
    {1, "19", 63},
    {1, "20", 648},
    {1, "21", 149},
    {1, "22", 130},
    {1, "23", 356},
    {1, "24", 200},
    {1, "25", 109},
    {1, "26", 130},
    {1, "27", 567},
    {1, "28", 301},
    {1, "29", 127},
    {1, "30", 164},
    {1, "31", 123},
    {1, "32", 160},
    {1, "35", 88},
    {1, "36", 34},
    {1, "40", 587},
    {1, "41", 140},
    {1, "50", 165},
    {1, "51", 52},
    {1, "52", 180},
    {1, "53", 85},
    {1, "54", 554},
    {1, "55", 313},
    {1, "56", 78},
    {1, "60", 424},
    {1, "61", 228},
    {1, "62", 122},
    {1, "63", 232},
    {1, "64", 78},
    {1, "65", 122},
    {1, "66", 85},
    {1, "67", 88},
    {1, "70", 660},
    {1, "71", 231},
    {1, "72", 128},
    {1, "73", 182},
    {1, "74", 154},
    {1, "75", 72},
    {1, "76", 219},
    {1, "77", 91},
    {1, "78", 88},
    {1, "T9", 254},
    {1, "HR", 26},
    {1, "DR", 465},
    {1, "R9", 36},
    {5, "OR", 248},
    {5, "16", 355},
    {5, "25", 93},
    {5, "27", 567},
    {5, "28", 301},
    {5, "29", 127},
    {5, "50", 165},
    {5, "53", 85},
    {5, "54", 554},
    {5, "55", 313},
    {6, "HC", 26},
    {6, "RC", 99},
    {6, "TC", 58},
    {9, "", 45},
    {10, "", 74},
};

std::string maiusculas(std::string_view nome) {
    std::string s(nome);
    // The cast to unsigned char keeps bytes above 127 valid input for std::toupper.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

TEST(Layouts, LargurasSomamOTamanhoDoRegistro) {
    for (const TamanhoDeclarado& t : kTamanhos) {
        const LayoutRegistro* layout = CatalogoLayouts::procurar(t.familia, t.tipo);
        ASSERT_NE(layout, nullptr) << t.familia << " " << t.tipo;
        EXPECT_EQ(layout->tamanho(), t.tamanho) << t.familia << " " << t.tipo;
        // The record built from the layout must agree on the length, and its Linha is already full
        // length before any field is set.
        EXPECT_EQ(TRegistroORVATXT(t.familia, t.tipo).Tamanho(), t.tamanho) << t.familia << " " << t.tipo;
        EXPECT_EQ(TRegistroORVATXT(t.familia, t.tipo).Linha().size(), static_cast<std::size_t>(t.tamanho));
    }
    std::size_t total = 0;
    for (const int familia : CatalogoLayouts::familias()) total += CatalogoLayouts::daFamilia(familia).size();
    // Every row above is looked up, and the counts match, so a layout added to the catalogue
    // without a row here fails.
    EXPECT_EQ(total, std::size(kTamanhos)) << "every layout has its stated length checked";
}

TEST(Layouts, ColunasContiguasENomesUnicos) {
    for (const int familia : CatalogoLayouts::familias()) {
        for (const LayoutRegistro& layout : CatalogoLayouts::daFamilia(familia)) {
            const std::string onde = std::to_string(familia) + " " + std::string(layout.tipo);
            EXPECT_EQ(layout.familia, familia) << onde;
            // Columns are 1-based, and each field must start one past the previous end, so there
            // are no gaps or overlaps: NR_REG at 1–2 puts NR_CPF at 3–13.
            int proxima = 1;
            std::set<std::string> nomes;
            for (const CampoLayout& c : layout.campos) {
                EXPECT_EQ(c.colunaInicial, proxima) << onde << " " << c.nome;
                EXPECT_EQ(c.colunaFinal - c.colunaInicial + 1, c.largura) << onde << " " << c.nome;
                EXPECT_TRUE(c.tipo == 'C' || c.tipo == 'N' || c.tipo == 'I') << onde << " " << c.nome;
                EXPECT_TRUE(c.decimais == 0 || c.tipo == 'N') << onde << " " << c.nome;
                // The look-up ignores letter case: two names may not differ only in case.
                EXPECT_TRUE(nomes.insert(maiusculas(c.nome)).second) << onde << " repeats " << c.nome;
                proxima = c.colunaFinal + 1;
            }
        }
    }
}

TEST(Layouts, FormaComumDasLinhas) {
    for (const int familia : {1, 5, 6}) {
        for (const LayoutRegistro& layout : CatalogoLayouts::daFamilia(familia)) {
            const std::string onde = std::to_string(familia) + " " + std::string(layout.tipo);
            const bool header = layout.tipo == CatalogoLayouts::kTipoHeader;
            // The types are compared as strings, so "70" to "78" are covered, and "T9" and letter
            // types fall outside because 'T' sorts after '7'.
            const bool daMoedaEstrangeira = familia == 1 && layout.tipo >= "70" && layout.tipo <= "78";
            const CampoLayout& primeiro = layout.campos.front();
            const CampoLayout& ultimo = layout.campos.back();
            if (header) {
                EXPECT_EQ(primeiro.nome, "SISTEMA") << onde;
            } else {
                EXPECT_EQ(primeiro.nome, "NR_REG") << onde;
                EXPECT_EQ(primeiro.formato(), "C2") << onde;
                // The type, CPF and control fields are key fields in every layout of these
                // families except types 70 to 78 of family 1.
                EXPECT_EQ(primeiro.chave, !daMoedaEstrangeira) << onde;
                EXPECT_EQ(layout.campos[1].nome, "NR_CPF") << onde;
                EXPECT_EQ(layout.campos[1].formato(), "C11") << onde;
                EXPECT_EQ(layout.campos[1].chave, !daMoedaEstrangeira) << onde;
                // No record type could be taken for the header.
                EXPECT_NE(layout.tipo.substr(0, 2), CatalogoLayouts::kTipoHeader) << onde;
            }
            EXPECT_EQ(ultimo.nome, "NR_CONTROLE") << onde;
            EXPECT_EQ(ultimo.formato(), "N10") << onde;
            EXPECT_EQ(ultimo.chave, !daMoedaEstrangeira) << onde;
        }
    }
    // Family 9 has a single layout, returned for any type asked.
    const LayoutRegistro* pagamento = CatalogoLayouts::procurar(9, "");
    ASSERT_NE(pagamento, nullptr);
    EXPECT_EQ(pagamento->campos.front().nome, "NR_CPF");
    EXPECT_EQ(CatalogoLayouts::procurar(9, "qualquer"), pagamento) << "one layout whatever the type";
    const LayoutRegistro* recepcao = CatalogoLayouts::procurar(10, "");
    ASSERT_NE(recepcao, nullptr);
    EXPECT_EQ(recepcao->campos.back().nome, "NR_CONTROLE");
    EXPECT_TRUE(recepcao->campos.back().chave);
    // An unknown type, or a family not in the catalogue, gives nullptr rather than a layout.
    EXPECT_EQ(CatalogoLayouts::procurar(1, "99"), nullptr);
    EXPECT_EQ(CatalogoLayouts::procurar(2, "16"), nullptr);
}

// Fields whose details are easy to get wrong when the layout is retyped.
TEST(Layouts, CamposParticulares) {
    struct Caso {
        int familia;
        const char* tipo;
        const char* nome;
        const char* formato;
        bool chave;
    };
    const Caso casos[] = {
        {1, "OR", "IN_PLATAFORMAKVT ", "C1", false},
        {1, "23", "VR_GCTOTALTRANSPORTADO ", "N13,2", false},
        {1, "23", "VR_ISENTOSDEPENDENTES ", "N13,2", false},
        {1, "23", "C60", "C60", false},
        {1, "53", "QT_NASCIM ", "N10,2", false},
        {5, "53", "QT_NASCIM ", "N10,2", false},
        {1, "DR", "NM_NOME ", "C60", false},
        {1, "DR", "NR_AGENCIA ", "C5", false},
        {1, "22", "NR_MES", "N2", true},
        {1, "40", "RV_MES", "N2", true},
        {1, "50", "IN_EXTERIOR", "N1", true},
        {1, "54", "IN_EXTERIOR", "N1", true},
        {1, "56", "CD_PAIS", "N3", true},
        {5, "50", "IN_EXTERIOR", "C1", false},
        {5, "54", "IN_EXTERIOR", "C1", false},
        {5, "55", "IN_EXTERIOR", "N1", true},
        {1, "50", "QT_AREA", "N10,1", false},
        {1, "65", "VR_PONDER", "N13,4", false},
        {1, "16", "NM_EMAIL", "C100", false},
        {5, "16", "NM_EMAIL", "C40", false},
        {1, "T9", "QT_TOTAL", "N6", false},
    };
    for (const Caso& c : casos) {
        const LayoutRegistro* layout = CatalogoLayouts::procurar(c.familia, c.tipo);
        ASSERT_NE(layout, nullptr) << c.familia << " " << c.tipo;
        // Names are compared exactly, trailing blank included, so each name in casos must match
        // the catalogue character for character.
        const auto campo = std::find_if(layout->campos.begin(), layout->campos.end(),
                                        [&](const CampoLayout& cl) { return cl.nome == c.nome; });
        ASSERT_NE(campo, layout->campos.end()) << c.familia << " " << c.tipo << " [" << c.nome << "]";
        EXPECT_EQ(campo->formato(), c.formato) << c.familia << " " << c.tipo << " " << c.nome;
        EXPECT_EQ(campo->chave, c.chave) << c.familia << " " << c.tipo << " " << c.nome;
    }
}

}  // namespace
}  // namespace orva
