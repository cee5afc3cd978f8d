#include "store/CodecXML.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "core/TClasseStr.hpp"

namespace orva {

namespace {

std::string_view semBrancos(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
}

// An amount with at most two decimals is the common case: it is written from
// its cents, which gives the very digits of the general form (such a decimal of
// at most 15 significant digits is what rounding the double to 15 digits yields).
bool centavosExatos(double valor, long long& centavos) {
    constexpr double kLimite = 1e13;  // keeps the cents within 15 significant digits
    if (!(valor > -kLimite && valor < kLimite)) return false;
    const double escalado = valor * 100.0;
    centavos = static_cast<long long>(escalado < 0 ? escalado - 0.5 : escalado + 0.5);
    return static_cast<double>(centavos) / 100.0 ==
           valor;  // exact on purpose: the text must give back this double
}

// The common form of an amount, "-1234,56": at most 15 digits, so that the
// digits make an exact double and one division by an exact power of ten gives
// the correctly rounded value, the very double the general reading gives.
// Walks the text up to its end or to a zero character.
std::optional<double> decimalCurto(const char* p, const char* fim) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negativo = p != fim && *p == '-';
    if (negativo) ++p;
    long long digitos = 0;
    int quantos = 0;
    int decimais = -1;
    for (; p != fim && *p != '\0'; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9' && quantos < 15) {
            digitos = digitos * 10 + (c - '0');
            ++quantos;
            if (decimais >= 0) ++decimais;
        } else if (c == ',' && decimais < 0) {
            decimais = 0;
        } else {
            return std::nullopt;  // anything else takes the general reading
        }
    }
    if (quantos == 0 || decimais == 0) return std::nullopt;
    const double valor = static_cast<double>(digitos) / kPotencias[decimais < 0 ? 0 : decimais];
    return negativo ? -valor : valor;
}

}  // namespace

const char* CodecXML::inteiro(long long valor, TextoValor& destino) {
    const auto fim = std::to_chars(destino.texto, destino.texto + sizeof destino.texto - 1, valor).ptr;
    *fim = '\0';
    return destino.texto;
}

const char* CodecXML::real(double valor, TextoValor& destino) {
    char* p = destino.texto;
    long long centavos = 0;
    if (valor == 0.0) {  // exact on purpose: a negative zero is written as 0
        std::strcpy(p, "0");
        return p;
    }
    if (centavosExatos(valor, centavos)) {
        if (centavos < 0) {
            *p++ = '-';
            centavos = -centavos;
        }
        p = std::to_chars(p, destino.texto + sizeof destino.texto, centavos / 100).ptr;
        const int resto = static_cast<int>(centavos % 100);
        if (resto != 0) {
            *p++ = ',';
            *p++ = static_cast<char>('0' + resto / 10);
            if (resto % 10 != 0) *p++ = static_cast<char>('0' + resto % 10);
        }
        *p = '\0';
        return destino.texto;
    }
    const auto fim = fmt::format_to_n(p, sizeof destino.texto - 1, "{:.15g}", valor).out;
    *fim = '\0';
    if (char* ponto = std::strchr(p, '.')) *ponto = ',';
    return destino.texto;
}

const char* CodecXML::data(const Data& valor, TextoValor& destino) {
    if (valor.ehVazia() || !Data::valida(valor.dia(), valor.mes(), valor.ano())) return nullptr;
    const auto fim = fmt::format_to_n(destino.texto, sizeof destino.texto - 1, "{:02}/{:02}/{:04}",
                                      valor.dia(), valor.mes(), valor.ano())
                         .out;
    *fim = '\0';
    return destino.texto;
}

const char* CodecXML::tresValores(TresValores valor) {
    if (valor == kSim) return "S";
    if (valor == kNao) return "N";
    return " ";
}

std::optional<long long> CodecXML::lerInteiro(std::string_view texto) {
    texto = semBrancos(texto);
    long long valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

std::optional<int> CodecXML::lerInt(std::string_view texto) {
    const auto valor = lerInteiro(texto);
    if (!valor || *valor < INT_MIN || *valor > INT_MAX) return std::nullopt;
    return static_cast<int>(*valor);
}

std::optional<int> CodecXML::lerInt(const char* texto) {
    // The common form, a few plain digits, read at once; anything else takes
    // the general reading.
    const char* p = texto;
    const bool negativo = *p == '-';
    if (negativo) ++p;
    int valor = 0;
    int quantos = 0;
    for (; *p >= '0' && *p <= '9' && quantos < 9; ++p, ++quantos) valor = valor * 10 + (*p - '0');
    if (*p == '\0' && quantos > 0) return negativo ? -valor : valor;
    return lerInt(std::string_view(texto));
}

std::optional<double> CodecXML::lerReal(std::string_view texto) {
    texto = semBrancos(texto);
    if (const auto rapido = decimalCurto(texto.data(), texto.data() + texto.size())) return rapido;
    char copia[64];
    if (texto.empty() || texto.size() >= sizeof copia) return std::nullopt;
    // The decimal mark is the comma; a point would be a thousands separator,
    // which the form never has.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '.') return std::nullopt;
        copia[i] = c == ',' ? '.' : c;
    }
    const char* inicio = copia;
    const char* fimTexto = copia + texto.size();
    if (*inicio == '+') ++inicio;  // from_chars takes no plus sign
    double valor = 0.0;
    const auto [fim, erro] = std::from_chars(inicio, fimTexto, valor);
    if (erro != std::errc() || fim != fimTexto || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

std::optional<double> CodecXML::lerReal(const char* texto) {
    if (const auto rapido = decimalCurto(texto, nullptr)) return rapido;
    return lerReal(std::string_view(texto));
}

std::optional<Data> CodecXML::lerData(std::string_view texto) {
    const auto valor = lerDataOuVazia(texto);
    if (!valor || valor->ehVazia()) return std::nullopt;
    return valor;
}

std::optional<Data> CodecXML::lerDataOuVazia(std::string_view texto) { return Data::ler(semBrancos(texto)); }

TresValores CodecXML::lerTresValores(std::string_view texto) {
    return TClasseStr::textoParaTresValores(texto);
}

}  // namespace orva
