/*
 * Checks the page model that PaginaDarf::compor builds from a DadosDarf without printing anything:
 * a list of ElementoPagina variants holding texts and bars, positioned in tenths of a millimetre.
 * The helpers filter that list by element type and by the start of the text, and each test then
 * asserts counts, coordinates and styles. Items of the lower copy are expected 1150 below the same
 * items of the upper copy.
 */
#include "guiabar/PaginaDarf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExemploDarf.hpp"

namespace orva {
namespace {

using teste::com;

// In the page model the four blocks are separated by four spaces.
constexpr std::string_view kLinhaDigitavel =
    "85640000012-6    34560064412-3    10123456789-5    09002113365-8";
// Only the start of the first explanation line; comecandoPor matches by prefix, so this still
// finds the whole line.
constexpr std::string_view kExplicacao1 = "DARF impresso sem código de barras";
constexpr std::string_view kExplicacao2 = "ou ano do período de apuração e/ou do vencimento anterior a 2001.";

// Keeps the texts in page order; in these tests the upper copy's element comes before the lower
// copy's, which is why index 0 is the upper one.
std::vector<TextoPagina> textos(const std::vector<ElementoPagina>& pagina) {
    std::vector<TextoPagina> t;
    for (const auto& e : pagina) {
        if (const auto* texto = std::get_if<TextoPagina>(&e)) t.push_back(*texto);
    }
    return t;
}

// The texts that begin with the given words.
std::vector<TextoPagina> comecandoPor(const std::vector<ElementoPagina>& pagina, std::string_view inicio) {
    std::vector<TextoPagina> t = textos(pagina);
    // Drops every text whose bytes do not begin with inicio; the match is exact and
    // case-sensitive.
    std::erase_if(t, [inicio](const TextoPagina& x) { return !x.texto.starts_with(inicio); });
    return t;
}

std::vector<BarraPagina> barras(const std::vector<ElementoPagina>& pagina) {
    std::vector<BarraPagina> b;
    for (const auto& e : pagina) {
        if (const auto* barra = std::get_if<BarraPagina>(&e)) b.push_back(*barra);
    }
    return b;
}

TEST(GuiaPaginaDarf, ComCodigoCadaViaTemLinhaDigitavelEBarras) {
    const auto pagina = PaginaDarf::compor(teste::exemploPreto());
    const auto linhas = comecandoPor(pagina, kLinhaDigitavel);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].texto, kLinhaDigitavel);
    EXPECT_EQ(linhas[0].x, 115);
    EXPECT_EQ(linhas[0].y, 896);
    EXPECT_EQ(linhas[1].y, 896 + 1150);
    EXPECT_EQ(linhas[0].altura, 32);
    EXPECT_TRUE(linhas[0].negrito);

    const auto b = barras(pagina);
    // 114 bars per copy, the count these tests expect; front() belongs to the upper copy and
    // back() to the lower one.
    ASSERT_EQ(b.size(), 2u * 114);
    EXPECT_EQ(b.front().y, 966);
    EXPECT_EQ(b.back().y, 966 + 1150);
    EXPECT_EQ(b.front().altura, 120);
    EXPECT_TRUE(comecandoPor(pagina, kExplicacao1).empty());
}

TEST(GuiaPaginaDarf, SemCodigoExplicacaoUmaVezSobAViaInferior) {
    // Argument 9, the fine, set to 0,01: no digitable line (nothing starts with "8564") and no
    // bars at all.
    const auto pagina = PaginaDarf::compor(com(ModeloDarf::Preto, teste::textosPreto(), 9, "0,01"));
    EXPECT_TRUE(comecandoPor(pagina, "8564").empty());
    EXPECT_TRUE(barras(pagina).empty());
    const auto primeira = comecandoPor(pagina, kExplicacao1);
    const auto segunda = comecandoPor(pagina, kExplicacao2);
    ASSERT_EQ(primeira.size(), 1u);
    ASSERT_EQ(segunda.size(), 1u);
    // Both explanation lines appear only once, in the lower copy, at 1303 and 1338 plus the 1150
    // offset, centred in the span from x 110 to limite 1940.
    EXPECT_EQ(primeira[0].y, 1150 + 1303);
    EXPECT_EQ(segunda[0].y, 1150 + 1338);
    EXPECT_EQ(primeira[0].alinhamento, Alinhamento::Centro);
    EXPECT_EQ(primeira[0].x, 110);
    EXPECT_EQ(primeira[0].limite, 1940);
}

TEST(GuiaPaginaDarf, ViasIdenticasMenosONumero) {
    const auto pagina = PaginaDarf::compor(teste::exemploPreto());
    ASSERT_EQ(comecandoPor(pagina, "1ª Via").size(), 1u);
    ASSERT_EQ(comecandoPor(pagina, "2ª Via").size(), 1u);
    // The copy number is right-aligned at y 104 in each copy; here it is checked in the lower
    // copy.
    EXPECT_EQ(comecandoPor(pagina, "2ª Via")[0].y, 104 + 1150);
    EXPECT_EQ(comecandoPor(pagina, "2ª Via")[0].alinhamento, Alinhamento::Direita);
    // The instruction box and its text are under the lower copy only.
    const auto instrucao = comecandoPor(pagina, "DARF emitido em duas vias.");
    ASSERT_EQ(instrucao.size(), 1u);
    // The instruction sits at 1190 of the lower copy, while the cut line appears twice and is
    // drawn with an opaque background.
    EXPECT_EQ(instrucao[0].y, 1150 + 1190);
    const auto cortes = comecandoPor(pagina, "  cortar nesta linha  ");
    ASSERT_EQ(cortes.size(), 2u);
    EXPECT_TRUE(cortes[0].fundoOpaco);
}

TEST(GuiaPaginaDarf, TextosDosArgumentos) {
    auto textosDarf = teste::textosPreto();
    // A 120-character argument 13 yields two 50-character lines in each copy, at y 555 and 590;
    // the last 20 characters ('c') are not shown anywhere.
    textosDarf[12] = std::string(50, 'a') + std::string(50, 'b') + std::string(20, 'c');  // argument 13
    textosDarf[14] = "";                                                                  // argument 15
    textosDarf[0] = "JO\xC3O";  // "JOÃO" in code page 1252
    const auto pagina = PaginaDarf::compor(DadosDarf(ModeloDarf::Preto, textosDarf));

    const auto primeira = comecandoPor(pagina, "a");
    ASSERT_EQ(primeira.size(), 2u);
    EXPECT_EQ(primeira[0].texto, std::string(50, 'a'));
    EXPECT_EQ(primeira[0].y, 555);
    const auto segunda = comecandoPor(pagina, "b");
    ASSERT_EQ(segunda.size(), 2u);
    EXPECT_EQ(segunda[0].texto, std::string(50, 'b'));
    EXPECT_EQ(segunda[0].y, 590);
    EXPECT_TRUE(comecandoPor(pagina, "c").empty());

    const auto texto = textos(pagina);
    // An empty argument 15 leaves its row at 1255 of the lower copy without any text element, not
    // even an empty one.
    EXPECT_TRUE(
        std::none_of(texto.begin(), texto.end(), [](const TextoPagina& t) { return t.y == 1150 + 1255; }));
    // The 1252 byte is found as the "JOÃO" literal of the source, so compor converts the
    // argument's text before placing it.
    EXPECT_EQ(comecandoPor(pagina, "JOÃO").size(), 2u);

    // The total, right-aligned at 1920 in row 10.
    const auto total = std::count_if(texto.begin(), texto.end(), [](const TextoPagina& t) {
        // Exactly one element matches: the upper copy's total at y 837.
        return t.texto == "1.234,56" && t.y == 837 && t.x == 1920 && t.alinhamento == Alinhamento::Direita;
    });
    EXPECT_EQ(total, 1);
}

TEST(GuiaPaginaDarf, LinhaDeValidade) {
    const auto tipo1 = comecandoPor(PaginaDarf::compor(teste::exemploPreto()), "30/04/2004");
    // Row 06 (due date) and the validity date after its caption, in each copy.
    const auto validade = std::count_if(tipo1.begin(), tipo1.end(), [](const TextoPagina& t) {
        // The caption travels in the text's antes field, before the date. Only texts at y 640, the
        // upper copy, are counted, so exactly one matches.
        return t.y == 640 && t.antes == "DARF válido para pagamento até ";
    });
    EXPECT_EQ(validade, 1);

    auto textosDarf = teste::textosPreto();
    // Kind 2 with an empty argument 14 prints no validity line, and the bars are still drawn in
    // both copies.
    textosDarf[16] = "2";
    textosDarf[13] = "";
    const auto tipo2 = PaginaDarf::compor(DadosDarf(ModeloDarf::Preto, textosDarf));
    EXPECT_TRUE(comecandoPor(tipo2, "DARF válido").empty());
    EXPECT_EQ(barras(tipo2).size(), 2u * 114);
}

// The green slip has a layout of its own: title at 435 with height 52, validity caption at 703, a
// gross-revenue caption at 426, a differently spaced instruction once, and its own digitable line
// twice.
TEST(GuiaPaginaDarf, DarfVerde) {
    const auto pagina = PaginaDarf::compor(teste::exemploVerde());
    const auto titulo = comecandoPor(pagina, "DARF - SIMPLES");
    ASSERT_EQ(titulo.size(), 2u);
    EXPECT_EQ(titulo[0].y, 435);
    EXPECT_EQ(titulo[0].altura, 52);
    EXPECT_EQ(comecandoPor(pagina, "DARF válido para pagamento até ")[0].y, 703);
    EXPECT_EQ(comecandoPor(pagina, "BRUTA ACUMULADA")[0].y, 426);
    EXPECT_EQ(comecandoPor(pagina, "DARF  emitido em duas vias.  Recorte").size(), 1u);
    EXPECT_EQ(comecandoPor(pagina, "85650000010-9").size(), 2u);
}

}  // namespace
}  // namespace orva
