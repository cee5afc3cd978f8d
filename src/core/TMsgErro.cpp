/*
 * Formats message texts with a small printf-like language and passes dialog requests to one
 * installed message service. formatarMensagem turns each "%l" into "\r", trims the template and
 * calls substituir. substituir reads each conversion and sends its argument through converter to
 * the integer, real or text rules, then pads it to the width. Finally formatarMensagem sets the
 * closing punctuation. The dialog helpers build a PedidoDialogo and call mostrarDialogo, which
 * fills in a default title and forwards the request to the service kept in one function-local
 * static; instalar must run before any dialog, or servico throws.
 */
#include "core/TMsgErro.hpp"

#include <cstdio>
#include <optional>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"

namespace orva {

namespace {

// The single shared slot for the message service: instalar replaces it and servico reads it.
std::shared_ptr<IServicoMensagens>& instalado() {
    static std::shared_ptr<IServicoMensagens> servico;
    return servico;
}

// Returned by formatarMensagem in place of the message whenever substitution fails.
const char* const kFalhaFormatacao = "Argumento de formatação da função FmtMsgErr inválido";

// Characters, not bytes, for widths and precisions of texts.
std::size_t contarCaracteres(std::string_view texto) {
    std::size_t n = 0;
    // Counts only UTF-8 lead bytes, skipping continuation bytes of the form 10xxxxxx, so "ção" is
    // 5 bytes but 3 characters.
    for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string primeirosCaracteres(std::string_view texto, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t vistos = 0; i < texto.size(); ++i) {
        // Stops at the lead byte of character n+1, so i becomes the byte length of the first n
        // characters: for "ação" with n = 2 it stops at byte 3 and keeps "aç". A shorter text is
        // kept whole.
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && vistos++ == n) break;
    }
    return std::string(texto.substr(0, i));
}

// One conversion "%[index:][-][width][.precision]type" of the program's
// formatted texts. Numbers follow the program's regional form: "," for decimals,
// "." for thousands, two decimals unless a precision says otherwise.
struct Conversao {
    bool aEsquerda = false;
    std::optional<std::size_t> largura;
    std::optional<int> precisao;
    char tipo = 0;
};

std::optional<std::string> converterInteiro(const Conversao& c, long long v) {
    std::string digitos;
    bool negativo = false;
    switch (c.tipo) {
        case 'd': {
            negativo = v < 0;
            // Takes the magnitude in unsigned arithmetic so that the most negative value does not
            // overflow. The sign is added after zero padding, so "%.3d" of -5 gives "-005".
            const unsigned long long m = negativo ? 0ULL - static_cast<unsigned long long>(v) : v;
            digitos = std::to_string(m);
            break;
        }
        case 'u':
            // A negative value is shown as its 64-bit two's complement, so -1 becomes
            // 18446744073709551615.
            digitos = std::to_string(static_cast<unsigned long long>(v));
            break;
        case 'x': {
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(v));
            digitos = buffer;
            break;
        }
        default:
            return std::nullopt;  // a number given where a text or a fraction is asked
    }
    // For integers, the precision is a minimum count of digits, filled with leading zeros.
    if (c.precisao && digitos.size() < static_cast<std::size_t>(*c.precisao)) {
        digitos.insert(0, static_cast<std::size_t>(*c.precisao) - digitos.size(), '0');
    }
    return (negativo ? "-" : "") + digitos;
}

std::optional<std::string> converterReal(const Conversao& c, double v) {
    // 'f' and 'n' default to two decimals; 'e' and 'g' default to 15 below.
    const int precisao = c.precisao.value_or(2);
    switch (c.tipo) {
        case 'f': {
            std::string texto = TClasseStr::textoDecimal(v, precisao);
            // textoDecimal rounds and writes a "." mark, which is swapped for ",". 'f' adds no
            // thousands marks; 'n' is handed to Formatador::formatarNumero.
            if (const auto ponto = texto.find('.'); ponto != std::string::npos) texto[ponto] = ',';
            return texto;
        }
        case 'n':
            return Formatador::formatarNumero(v, precisao);
        case 'e':
        case 'g': {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, c.tipo == 'e' ? "%.*E" : "%.*G", c.precisao.value_or(15), v);
            std::string texto = buffer;
            if (const auto ponto = texto.find('.'); ponto != std::string::npos) texto[ponto] = ',';
            return texto;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> converter(const Conversao& c, const ArgumentoMsg& arg) {
    // The argument's kind picks the rules: a text accepts only 's', an integer only d, u or x, and
    // any other argument is read as a double for f, n, e or g.
    if (const auto* texto = std::get_if<std::string>(&arg)) {
        if (c.tipo != 's') return std::nullopt;
        return c.precisao ? primeirosCaracteres(*texto, static_cast<std::size_t>(*c.precisao)) : *texto;
    }
    if (const auto* inteiro = std::get_if<long long>(&arg)) return converterInteiro(c, *inteiro);
    return converterReal(c, std::get<double>(arg));
}

// Reads a run of digits starting at i and moves i past it; if there is no digit, it returns
// nothing and leaves i where it was.
std::optional<std::size_t> lerNatural(std::string_view f, std::size_t& i) {
    if (i >= f.size() || f[i] < '0' || f[i] > '9') return std::nullopt;
    std::size_t n = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') n = n * 10 + static_cast<std::size_t>(f[i++] - '0');
    return n;
}

// Substitutes the arguments; nothing when a conversion is malformed, lacks its
// argument or meets an argument of another kind. Arguments beyond the last
// conversion are ignored, as the platform's formatting does.
std::optional<std::string> substituir(std::string_view f, const std::vector<ArgumentoMsg>& args) {
    std::string saida;
    std::size_t proximoArg = 0;
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            saida += f[i++];
            continue;
        }
        ++i;
        if (i < f.size() && f[i] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        Conversao c;
        const std::size_t marca = i;
        // "%n:" sets the argument for this conversion, and later conversions carry on from n+1, so
        // "%1:s %0:s" with {a, b} gives "b a". Digits without a colon are rewound and read again
        // as the width.
        if (const auto n = lerNatural(f, i); n && i < f.size() && f[i] == ':') {
            proximoArg = *n;
            ++i;
        } else {
            i = marca;
        }
        if (i < f.size() && f[i] == '-') {
            c.aEsquerda = true;
            ++i;
        }
        c.largura = lerNatural(f, i);
        // A "." must be followed by digits; "%.s" makes the whole formatting fail.
        if (i < f.size() && f[i] == '.') {
            ++i;
            const auto p = lerNatural(f, i);
            if (!p) return std::nullopt;
            c.precisao = static_cast<int>(*p);
        }
        // Fails when the text ends before the type letter, or when the argument index is past the
        // end.
        if (i >= f.size() || proximoArg >= args.size()) return std::nullopt;
        // The type letter is lowercased, so "%D" works like "%d".
        c.tipo = static_cast<char>(f[i] >= 'A' && f[i] <= 'Z' ? f[i] - 'A' + 'a' : f[i]);
        ++i;
        auto texto = converter(c, args[proximoArg++]);
        if (!texto) return std::nullopt;
        const std::size_t tamanho = contarCaracteres(*texto);
        // The width counts characters, not bytes: "%5s" of "ção" adds two blanks on the left, or
        // on the right with "-".
        if (c.largura && tamanho < *c.largura) {
            const std::string brancos(*c.largura - tamanho, ' ');
            *texto = c.aEsquerda ? *texto + brancos : brancos + *texto;
        }
        saida += *texto;
    }
    return saida;
}

PedidoDialogo pedidoDialogo(TipoMensagem tipo, const char* titulo, std::string texto,
                            std::vector<BotaoMsg> botoes) {
    PedidoDialogo pedido;
    pedido.tipo = tipo;
    pedido.titulo = titulo;
    pedido.texto = std::move(texto);
    pedido.botoes = std::move(botoes);
    return pedido;
}

std::string substituirTodos(std::string_view texto, std::string_view de, std::string_view para) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size();) {
        if (texto.substr(i, de.size()) == de) {
            saida += para;
            i += de.size();
        } else {
            saida += texto[i++];
        }
    }
    return saida;
}

}  // namespace

std::shared_ptr<IServicoMensagens> TMsgErro::instalar(std::shared_ptr<IServicoMensagens> servico) {
    // Hands back the service that was installed before, so the caller can put it back later.
    auto anterior = std::move(instalado());
    instalado() = std::move(servico);
    return anterior;
}

IServicoMensagens& TMsgErro::servico() {
    // Every dialog goes through here, so showing one with no service installed raises Exception.
    if (!instalado()) throw Exception("Serviço de mensagens não instalado.");
    return *instalado();
}

std::string TMsgErro::formatarMensagem(std::string_view formato, const std::vector<ArgumentoMsg>& args) {
    const std::string molde = TClasseStr::trim(substituirTodos(formato, "%l", "\r"));
    const auto substituido = substituir(molde, args);
    if (!substituido) return kFalhaFormatacao;
    std::string texto = *substituido;
    // An empty result gets no full stop.
    if (texto.empty()) return texto;
    // A text ending in ! . : or ? is kept as it is, a final "^" is removed, and anything else gets
    // a "." added: "Arquivo salvo" becomes "Arquivo salvo.", "Total^" becomes "Total".
    switch (texto.back()) {
        case '!':
        case '.':
        case ':':
        case '?':
            break;
        case '^':
            texto.pop_back();
            break;  // the caller asked for no final full stop
        default:
            texto += '.';
    }
    return texto;
}

BotaoMsg TMsgErro::mostrarDialogo(PedidoDialogo pedido) {
    // Only an empty title is replaced by the name of the message kind; a title given by the caller
    // is kept.
    if (pedido.titulo.empty()) {
        switch (pedido.tipo) {
            case TipoMensagem::Erro:
                pedido.titulo = "Erro";
                break;
            case TipoMensagem::Aviso:
                pedido.titulo = "Aviso";
                break;
            case TipoMensagem::Informacao:
                pedido.titulo = "Informação";
                break;
            case TipoMensagem::Confirmacao:
                pedido.titulo = "Confirmação";
                break;
        }
    }
    return servico().mostrar(pedido);
}

void TMsgErro::mostrarSimples(TipoMensagem tipo, const char* titulo, std::string texto) {
    mostrarDialogo(pedidoDialogo(tipo, titulo, std::move(texto), {BotaoMsg::Ok}));
}

bool TMsgErro::perguntarTexto(std::string texto) {
    const auto pedido = pedidoDialogo(TipoMensagem::Confirmacao, "Confirmação", std::move(texto),
                                      {BotaoMsg::Sim, BotaoMsg::Nao});
    // True only when the service returns Sim; any other button counts as a no.
    return mostrarDialogo(pedido) == BotaoMsg::Sim;
}

bool TMsgErro::prosseguirTexto(std::string texto) {
    const auto pedido = pedidoDialogo(TipoMensagem::Informacao, "Informação", std::move(texto),
                                      {BotaoMsg::Ok, BotaoMsg::Cancelar});
    // True only for Ok.
    return mostrarDialogo(pedido) == BotaoMsg::Ok;
}

int TMsgErro::botoesProprios(const std::string& primeiro, const std::string& segundo, std::string texto) {
    // The caller's texts take the places of "&Sim" and "Cancelar".
    auto pedido = pedidoDialogo(TipoMensagem::Informacao, "Informação", std::move(texto),
                                {BotaoMsg::Sim, BotaoMsg::Cancelar});
    pedido.textoPrimeiroBotao = primeiro;
    pedido.textoSegundoBotao = segundo;
    // Sim maps to 1 and every other button the service returns maps to 2.
    return mostrarDialogo(pedido) == BotaoMsg::Sim ? 1 : 2;
}

}  // namespace orva
