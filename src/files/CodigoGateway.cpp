/*
 * Turns the payment data into the query string of the payment service's address. Numbers are
 * parsed, then written in base 16 with kAlfabeto, and texts become character codes. Each part gets
 * its marker, and parametros joins the six parts and closes them with a seventh holding the sum of
 * their character codes.
 */
#include "files/CodigoGateway.hpp"

#include <charconv>

#include "core/Excecoes.hpp"

namespace orva {

namespace {

// Parses a whole string of decimal digits: an empty string, any other character or a value beyond
// 64 bits raises EInvalido quoting the input.
std::uint64_t numero(std::string_view digitos) {
    std::uint64_t valor = 0;
    const auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    if (digitos.empty() || erro != std::errc{} || fim != digitos.data() + digitos.size())
        throw EInvalido("Dado inválido para o pagamento via Internet: \"" + std::string(digitos) + "\".");
    return valor;
}

// The marker is appended before the cut to kTamanhoParte, so content longer than 98 characters
// leaves no room for the whole marker.
std::string parte(std::string conteudo, int indice) {
    conteudo += CodigoGateway::kMarcadores[indice];
    if (conteudo.size() > CodigoGateway::kTamanhoParte) conteudo.resize(CodigoGateway::kTamanhoParte);
    return conteudo;
}

}  // namespace

// Builds the digits from the least significant up, inserting each one at the front; the do-while
// gives zero one digit, kAlfabeto[0]. For 26: 26 % 16 = 10 and 26 / 16 = 1, so the result is
// kAlfabeto[1] followed by kAlfabeto[10].
std::string CodigoGateway::base16(std::uint64_t valor) {
    std::string digitos;
    do {
        digitos.insert(digitos.begin(), kAlfabeto[valor % 16]);
        valor /= 16;
    } while (valor != 0);
    return digitos;
}

std::string CodigoGateway::texto(std::string_view valor) {
    std::string codigos;
    for (const unsigned char c : valor) {
        // Only letters and digits travel as text: each is "0" and a code of two digits.
        if (c < 10 || c > 99) throw EInvalido("Dado inválido para o pagamento via Internet: \"" + std::string(valor) + "\".");
        // 'A' (65) becomes "065"; every accepted code has two digits, so each character takes
        // three.
        codigos += '0';
        codigos += std::to_string(c);
    }
    return codigos;
}

std::string CodigoGateway::parametros(const Dados& d) {
    const std::string partes[6] = {
        parte(base16(numero(d.cpf)), 0),
        parte(base16(numero(d.hash)), 1),
        parte(base16(numero(d.controle)), 2),
        parte(base16(d.centavos) + texto(kNumeroFixo.substr(0, 4)), 3),
        parte(base16(static_cast<std::uint64_t>(d.quotas)) + texto(d.uf), 4),
        parte(texto(kAno) + base16(numero(kNumeroFixo.substr(4))), 5),
    };
    std::string todas;
    std::uint64_t soma = 0;
    for (const std::string& p : partes) {
        todas += p;
        // The sum covers every byte of the six parts, markers included.
        for (const unsigned char c : p) soma += c;
    }
    return todas + parte(base16(soma), 6);
}

std::string CodigoGateway::endereco(const Dados& dados) {
    return std::string(kHost) + std::string(kCaminho) + "?" + std::string(kChave) + "=" + parametros(dados);
}

}  // namespace orva
