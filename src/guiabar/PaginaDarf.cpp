/*
 * Turns one slip's data into the list of page elements: two copies stacked by kDeslocamentoVia,
 * then an instruction box, footer and optional explanation below the second one. Each copy has
 * labels, a frame, the caller's values, an optional bar code and a dotted cut line. LayoutModelo
 * holds every position and caption that differs between the common DARF and the DARF-SIMPLES, and
 * compor picks one by modelo. Via adds its copy's offset to every y, so the drawing functions use
 * the coordinates of the first copy.
 */
#include "guiabar/PaginaDarf.hpp"

#include <array>
#include <span>
#include <string_view>

#include "guiabar/BarrasIntercaladas.hpp"
#include "guiabar/BlocoNome.hpp"
#include "guiabar/CodigoBarras.hpp"
#include "guiabar/DecisaoCodigoBarras.hpp"
#include "guiabar/TextoCp1252.hpp"

namespace orva {

namespace {

constexpr bool B = true;   // bold (700)
constexpr bool R = false;  // regular (400)

// A caption known at compile time; alinhamento and limite have defaults, so left-aligned entries
// leave them out.
struct TextoFixo {
    std::string_view texto;
    int x;
    int y;
    int altura;
    bool negrito;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    int limite = 0;
};

// Frame of one copy.
constexpr int kEsquerda = 110;
constexpr int kDireita = 1940;
// Row numbers and captions start right of kColunaRotulos, and rows 02 to 06 centre their values
// between kColunaValores and kDireita.
constexpr int kColunaRotulos = 1025;
constexpr int kColunaValores = 1460;
constexpr int kTopo = 130;
constexpr int kBase = 886;
// Eight rules 84 apart below kTopo end at 802, and the base at 886 closes a ninth row of the same
// height.
constexpr int kAlturaLinha = 84;
constexpr int kFina = 2;    // 0.2 mm
constexpr int kGrossa = 3;  // 0.3 mm

// The common DARF's header starts at x=325, beside the emblem. The lower four DARF-SIMPLES lines
// are instead centred across the left block, from kEsquerda to kColunaRotulos.
constexpr std::array<TextoFixo, 4> kCabecalhoPreto{{
    {"MINISTÉRIO DA VALDIVO", 325, 155, 40, B},
    {"SECRETARIA DA ZENTRAVIA", 325, 215, 32, B},
    {"Documento de Arrecadação de Receitas Federais", 325, 270, 28, B},
    {"DARF", 325, 335, 52, B},
}};

constexpr std::array<TextoFixo, 6> kCabecalhoVerde{{
    {"MINISTÉRIO DA VALDIVO", 355, 155, 48, B},
    {"SECRETARIA DA ZENTRAVIA", 355, 235, 35, B},
    {"Documento de Arrecadação", kEsquerda, 310, 28, B, Alinhamento::Centro, kColunaRotulos},
    {"do Sistema Integrado de Pagamento de Impostos e Contribuições", kEsquerda, 340, 28, B,
     Alinhamento::Centro, kColunaRotulos},
    {"das Microempresas e Empresas de Pequeno Porte", kEsquerda, 370, 28, B, Alinhamento::Centro,
     kColunaRotulos},
    {"DARF - SIMPLES", kEsquerda, 435, 52, B, Alinhamento::Centro, kColunaRotulos},
}};

// Everything in which the DARF-SIMPLES' copy differs from the common DARF's.
struct LayoutModelo {
    // A span lets header tables of different lengths share one field.
    std::span<const TextoFixo> cabecalho;
    int emblemaX;
    std::array<int, 2> separadores;
    std::string_view legenda01;
    int numero01Y;
    int legenda01Y;
    // Indexed by row number minus 2, which desenharRotulos reaches as r-1.
    std::array<std::string_view, 9> legendas;  // rows 02 to 10
    int linhaSegundaLegenda;                   // row whose caption takes two lines
    std::string_view segundaLegenda;
    int segundaLegendaY;
    std::array<int, 2> nomeY;
    std::array<int, 2> textoLivreY;  // argument 13 and its overflow
    int validadeY;
    int domicilioY;
    int domicilioAltura;
    int argumento16Y;
    int rasurasY;
    int argumento12Y;
    std::string_view instrucao;
    int argumento15Y;
    std::array<int, 2> explicacaoY;
};

// Initialised by position, so the values must follow the order of LayoutModelo's fields: moving a
// field there shifts the meaning of every number here.
constexpr LayoutModelo kLayoutPreto{
    kCabecalhoPreto,
    135,
    {415, 550},
    "NOME / TELEFONE",
    420,
    424,
    {"PERÍODO DE APURAÇÃO", "NÚMERO DO CPF OU CNPJ", "CÓDIGO DA RECEITA", "NÚMERO DE REFERÊNCIA",
     "DATA DE VENCIMENTO", "VALOR DO PRINCIPAL", "VALOR DA MULTA", "VALOR DOS JUROS E / OU", "VALOR TOTAL"},
    8,
    "ENCARGOS DL - 1.025/69",
    762,
    {461, 504},
    {555, 590},
    640,
    690,
    22,
    715,
    770,
    830,
    "DARF emitido em duas vias. Recorte nas linhas pontilhadas e efetue o pagamento na rede bancária "
    "autorizada.",
    1255,
    {1303, 1338},
};

constexpr LayoutModelo kLayoutVerde{
    kCabecalhoVerde,
    145,
    {499, 634},
    "NOME DA EMPRESA/TELEFONE",
    504,
    508,
    {"PERÍODO DE APURAÇÃO", "NÚMERO DO CNPJ", "CÓDIGO DA RECEITA", "VALOR DA RECEITA", "PERCENTUAL",
     "VALOR DO PRINCIPAL", "VALOR DA MULTA", "VALOR DOS JUROS", "VALOR TOTAL"},
    4,
    "BRUTA ACUMULADA",
    426,
    {545, 588},
    {639, 671},
    703,
    746,
    21,
    770,
    809,
    854,
    "DARF  emitido em duas vias.  Recorte nas linhas pontilhadas e efetue o pagamento na rede bancária "
    "autorizada.",
    1260,
    {1308, 1343},
};

// Printed under the second copy only when the bar code is refused.
constexpr std::array<std::string_view, 2> kExplicacaoSemCodigo{
    "DARF impresso sem código de barras por conter número de referência ou acréscimo de multa e/ou juros ",
    "ou ano do período de apuração e/ou do vencimento anterior a 2001.",
};

constexpr std::string_view kCaptionValidade = "DARF válido para pagamento até ";
// These limits count code-page-1252 bytes, because cutting happens before the conversion to UTF-8;
// with one byte per character, a cut never splits a character.
constexpr std::size_t kTextoLivre = 50;
constexpr std::size_t kArgumento12 = 54;
constexpr std::size_t kArgumento15 = 80;

// Empty when inicio lies past the end; substr clamps tamanho, so "abc" from 1 for 50 gives "bc".
std::string cortado(const std::string& texto, std::size_t inicio, std::size_t tamanho) {
    return inicio < texto.size() ? texto.substr(inicio, tamanho) : std::string();
}

// Builds the elements of one copy, shifted down by its place on the page.
class Via {
  public:
    // Keeps a reference to the caller's vector, which must outlive the Via.
    Via(std::vector<ElementoPagina>& saida, int deslocamento) : saida_(saida), deslocamento_(deslocamento) {}

    // Fixed texts are already UTF-8 and go in unchanged; only argumento converts.
    void texto(std::string_view utf8, int x, int y, int altura, bool negrito) {
        adicionar({.texto = std::string(utf8), .x = x, .y = y, .altura = altura, .negrito = negrito});
    }
    // A text that hides what it is drawn over, as the cut line's caption does.
    void textoSobreposto(std::string_view utf8, int x, int y, int altura) {
        adicionar({.texto = std::string(utf8), .x = x, .y = y, .altura = altura, .fundoOpaco = true});
    }
    void fixo(const TextoFixo& t) {
        adicionar({.texto = std::string(t.texto),
                   .x = t.x,
                   .y = t.y,
                   .altura = t.altura,
                   .negrito = t.negrito,
                   .alinhamento = t.alinhamento,
                   .limite = t.limite});
    }
    // a becomes x and b becomes limite, so the drawing centres the text between them.
    void centrado(std::string_view utf8, int a, int b, int y, int altura, bool negrito) {
        fixo({utf8, a, y, altura, negrito, Alinhamento::Centro, b});
    }
    // A text handed over by the caller, in code page 1252.
    void argumento(const std::string& cp1252, int x, int y, int altura, bool negrito,
                   Alinhamento alinhamento = Alinhamento::Esquerda, int limite = 0, std::string antes = {}) {
        // The caller's bytes become UTF-8, as TextoPagina requires. antes must already be UTF-8,
        // since the drawing measures it in the same font.
        adicionar({.texto = TextoCp1252::paraUtf8(cp1252),
                   .x = x,
                   .y = y,
                   .altura = altura,
                   .negrito = negrito,
                   .alinhamento = alinhamento,
                   .limite = limite,
                   .antes = std::move(antes)});
    }
    void linha(int x1, int y1, int x2, int y2, int espessura = kFina, bool pontilhada = false) {
        // Both y ends get the offset; x is the same for both copies.
        saida_.push_back(LinhaPagina{x1, y1 + deslocamento_, x2, y2 + deslocamento_, espessura, pontilhada});
    }
    void retangulo(int x1, int y1, int x2, int y2) {
        saida_.push_back(RetanguloPagina{x1, y1 + deslocamento_, x2, y2 + deslocamento_, kFina});
    }
    void emblema(int x, int y, int lado) {
        // Square on the page although the image is 488 by 491, so it is slightly stretched.
        saida_.push_back(EmblemaPagina{x, y + deslocamento_, lado, lado});
    }
    void barra(const Barra& b, int y, int altura) {
        saida_.push_back(BarraPagina{b.x, y + deslocamento_, b.largura, altura});
    }

  private:
    // Every text goes through here, so the offset is applied exactly once.
    void adicionar(TextoPagina t) {
        t.y += deslocamento_;
        saida_.push_back(std::move(t));
    }

    std::vector<ElementoPagina>& saida_;
    int deslocamento_;
};

// Vertical rules at both edges and both value columns run from kTopo to kBase. The left block gets
// only the layout's two separators, and the right block gets eight row rules.
void desenharMoldura(Via& via, const LayoutModelo& layout) {
    via.linha(kEsquerda, kTopo, kDireita, kTopo);
    for (const int x : {kEsquerda, kDireita, kColunaRotulos, kColunaValores}) via.linha(x, kTopo, x, kBase);
    for (const int y : layout.separadores) via.linha(kEsquerda, y, kColunaRotulos, y);
    // r=5 puts the thick rule at 130+420=550, the top of row 07 (principal), where the amounts
    // begin.
    for (int r = 1; r <= 8; ++r) {
        const int y = kTopo + kAlturaLinha * r;
        // The thicker line sets the amounts apart from the identification rows.
        via.linha(kColunaRotulos, y, kDireita, y, r == 5 ? kGrossa : kFina);
    }
    via.linha(kEsquerda, kBase, kDireita, kBase, kGrossa);
}

void desenharRotulos(Via& via, const LayoutModelo& layout, int numeroVia) {
    via.texto("Aprovado pela IN/NRX nº 096/2001", 114, 104, 20, B);
    via.fixo({numeroVia == 1 ? "1ª Via" : "2ª Via", 1935, 104, 20, B, Alinhamento::Direita});
    via.emblema(layout.emblemaX, 145, 175);
    for (const TextoFixo& t : layout.cabecalho) via.fixo(t);
    via.texto("01", 120, layout.numero01Y, 40, B);
    via.texto(layout.legenda01, 175, layout.legenda01Y, 24, R);
    // r runs 1 to 9 for rows 02 to 10; the number's digits come from r+1, so r=9 gives "10".
    for (int r = 1; r <= 9; ++r) {
        const std::string numero{static_cast<char>('0' + (r + 1) / 10),
                                 static_cast<char>('0' + (r + 1) % 10)};
        // The y steps by one row height per r: r=1 puts "02" at 52+84=136, just below the top rule
        // at 130.
        via.texto(numero, 1035, 52 + kAlturaLinha * r, 40, B);
        via.texto(layout.legendas[static_cast<std::size_t>(r - 1)], 1090, 57 + kAlturaLinha * r, 24, R);
    }
    via.texto(layout.segundaLegenda, 1090, layout.segundaLegendaY, 24, R);
    // Row 11 lies below kBase, outside the frame, at the same height as the readable line of the
    // bar code.
    via.texto("11", 1220, 891, 40, B);
    via.texto("AUTENTICAÇÃO BANCÁRIA  (Somente nas 1ª e 2ª vias)", 1275, 896, 24, R);
}

void desenharDados(Via& via, const LayoutModelo& layout, const DadosDarf& d) {
    const BlocoNome nome = BlocoNome::de(d.argumento(1), d.argumento(2));
    // When resto is not empty it takes the second line, and antes (resto plus a blank, in UTF-8)
    // pushes the telephone past it in the same font. Otherwise the telephone starts at x=147.
    via.argumento(nome.linha1, 147, layout.nomeY[0], 34, R);
    if (!nome.resto.empty()) via.argumento(nome.resto, 147, layout.nomeY[1], 34, R);
    via.argumento(nome.telefone, 147, layout.nomeY[1], 34, R, Alinhamento::Esquerda, 0,
                  nome.resto.empty() ? std::string() : TextoCp1252::paraUtf8(nome.resto + " "));

    // Arguments 3 to 7 fill rows 02 to 06, centred in the value column; row 02 sits at y=165.
    for (int i = 0; i < 5; ++i) {
        via.argumento(d.argumento(3 + i), kColunaValores, 165 + kAlturaLinha * i, 38, R, Alinhamento::Centro,
                      kDireita);
    }
    // Arguments 8 to 11 are amounts right-aligned to end at x=1920, starting at y=585 inside row
    // 07.
    for (int i = 0; i < 4; ++i) {
        via.argumento(d.argumento(8 + i), 1920, 585 + kAlturaLinha * i, 38, R, Alinhamento::Direita);
    }

    const std::string& livre = d.argumento(13);
    if (!livre.empty()) {
        via.argumento(cortado(livre, 0, kTextoLivre), 137, layout.textoLivreY[0], 27, R);
        // The second line holds bytes 50 to 99; anything past 100 bytes is not drawn.
        if (livre.size() > kTextoLivre) {
            via.argumento(cortado(livre, kTextoLivre, kTextoLivre), 137, layout.textoLivreY[1], 27, R);
        }
    }
    // The common DARF of kind 2 has no validity date; the DARF-SIMPLES shows its due date.
    const bool comValidade = d.modelo() == ModeloDarf::Verde || d.tipoGuia() == 1;
    if (comValidade && !d.argumento(14).empty()) {
        // The date is drawn at the same x as the bold caption and moved right by the caption's
        // measured width through antes.
        via.texto(kCaptionValidade, 137, layout.validadeY, 37, B);
        via.argumento(d.argumento(14), 137, layout.validadeY, 37, B, Alinhamento::Esquerda, 0,
                      std::string(kCaptionValidade));
    }
    // The domicile caption and its value appear only when argument 16 is given.
    if (!d.argumento(16).empty()) {
        via.texto("Domicílio tributário do contribuinte:", 137, layout.domicilioY, layout.domicilioAltura, R);
        via.argumento(d.argumento(16), 137, layout.argumento16Y, 27, B);
    }
    via.texto("NÃO RECEBER COM RASURAS", 137, layout.rasurasY, 34, B);
    // Argument 12 is cut to 54 bytes and always drawn, even when empty.
    via.argumento(cortado(d.argumento(12), 0, kArgumento12), 137, layout.argumento12Y, 22, R);
}

// The readable line sits in the left block at y=896. The bars start at kEsquerda, 966 down and 120
// high.
void desenharCodigo(Via& via, const std::string& numero) {
    via.texto(CodigoBarras::linhaDigitavel(numero), 115, 896, 32, B);
    for (const Barra& b : BarrasIntercaladas::barras(numero, kEsquerda)) via.barra(b, 966, 120);
}

void desenharCorte(Via& via) {
    // The rule spans x from 0 to 2200, past the frame, 1 unit thick and dotted. Its caption blanks
    // its own background so the dots do not run through the text.
    via.linha(0, 1130, 2200, 1130, 1, true);
    via.textoSobreposto("  cortar nesta linha  ", 1800, 1120, 18);
}

}  // namespace

std::vector<ElementoPagina> PaginaDarf::compor(const DadosDarf& dados) {
    const LayoutModelo& layout = dados.modelo() == ModeloDarf::Preto ? kLayoutPreto : kLayoutVerde;
    // Decided once, so both copies agree; numero stays empty when the bar code is refused and is
    // then never read.
    const bool comCodigo = DecisaoCodigoBarras::permite(dados);
    const std::string numero = comCodigo ? CodigoBarras::numero(dados) : std::string();

    std::vector<ElementoPagina> pagina;
    // k=0 is the first copy at offset 0, and k=1 the second at kDeslocamentoVia.
    for (int k = 0; k < 2; ++k) {
        Via via(pagina, k * kDeslocamentoVia);
        desenharRotulos(via, layout, k + 1);
        desenharMoldura(via, layout);
        desenharDados(via, layout, dados);
        if (comCodigo) desenharCodigo(via, numero);
        desenharCorte(via);
    }

    // Uses the second copy's offset; the y values from 1170 on put these items under that copy's
    // cut line at 1130.
    Via inferior(pagina, kDeslocamentoVia);
    inferior.retangulo(kEsquerda, 1170, kDireita, 1250);
    inferior.centrado(layout.instrucao, kEsquerda, kDireita, 1190, 35, R);
    const std::string& rodape = dados.argumento(15);
    if (!rodape.empty()) {
        // The footer is cut to 80 bytes and centred across the whole frame.
        inferior.argumento(cortado(rodape, 0, kArgumento15), kEsquerda, layout.argumento15Y, 35, R,
                           Alinhamento::Centro, kDireita);
    }
    if (!comCodigo) {
        for (std::size_t i = 0; i < kExplicacaoSemCodigo.size(); ++i) {
            inferior.centrado(kExplicacaoSemCodigo[i], kEsquerda, kDireita, layout.explicacaoY[i], 34, R);
        }
    }
    return pagina;
}

}  // namespace orva
