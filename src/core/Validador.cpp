/*
 * Checks identification numbers, names, dates, contacts and amounts, each by returning or throwing
 * a specific exception with its message. digitoVerificador forms a weighted sum modulo 11, and
 * digitoConfere compares its result with the last digit of a string, so the CPF, CNPJ and voter
 * title checks are each two such calls on growing prefixes. The name check turns the text into
 * code points through Cp1252 and splits it into words before testing lengths and letters. The
 * table checks delegate to IConsultaTabelas::atual().
 */
#include "core/Validador.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/TClasseStr.hpp"

namespace orva {

namespace {

// Empty text counts as not digits, so an empty CEP, DDD or CNPJ fails here.
bool soDigitos(std::string_view texto) {
    return !texto.empty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Non-digits weigh zero instead of failing; callers that need digits test soDigitos first.
int valorDigito(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// CPF values that the authority never issues to a taxpayer.
constexpr std::string_view kCpfsReservados[] = {"00000000000", "00000000191", "99999999999"};

// Letters a name may carry besides the ASCII ones, as code page 1252 codes:
// Ÿ, À-Ï, Ñ-Ö, Ù-Ý, à-ï, ñ-ö, ù-ý, ÿ.
struct Faixa {
    int de;
    int ate;
};
constexpr Faixa kLetrasAcentuadas[] = {{0x9F, 0x9F}, {0xC0, 0xCF}, {0xD1, 0xD6}, {0xD9, 0xDD},
                                       {0xE0, 0xEF}, {0xF1, 0xF6}, {0xF9, 0xFD}, {0xFF, 0xFF}};

// Space, hyphen and ASCII letters pass at once; any other character passes only if its code page
// 1252 code falls in a range of kLetrasAcentuadas.
bool permitidoEmNome(char32_t c) {
    if (c == U' ' || c == U'-' || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    const int codigo = Cp1252::codigo(c);
    return std::any_of(std::begin(kLetrasAcentuadas), std::end(kLetrasAcentuadas),
                       [&](const Faixa& f) { return codigo >= f.de && codigo <= f.ate; });
}

// Compares exact code points, so case matters: "Aaa" passes, "aaa" does not.
bool tresIguaisSeguidos(const std::u32string& palavra) {
    for (std::size_t i = 2; i < palavra.size(); ++i) {
        if (palavra[i] == palavra[i - 1] && palavra[i] == palavra[i - 2]) return true;
    }
    return false;
}

// Splits only on spaces and skips runs of them, so "Ana  Maria" gives two words and a hyphenated
// part stays one word.
std::vector<std::u32string> palavras(const std::u32string& nome) {
    std::vector<std::u32string> saida;
    std::u32string atual;
    for (const char32_t c : nome) {
        if (c != U' ') {
            atual += c;
        } else if (!atual.empty()) {
            saida.push_back(std::move(atual));
            atual.clear();
        }
    }
    if (!atual.empty()) saida.push_back(std::move(atual));
    return saida;
}

std::string utf8(const std::u32string& texto) {
    std::string saida;
    for (const char32_t c : texto) Cp1252::acrescentarUtf8(saida, c);
    return saida;
}

// Rounds to cents and rejects a gap of 0.0001 or more: 12.345 rounds to 12.35 and fails, while
// 12.34, stored only approximately in binary, stays within the tolerance.
void validarValorComum(double valor) {
    const double absoluto = std::fabs(valor);
    // At most 11 digits before the decimal mark (also rejects NaN and infinities).
    if (!(absoluto < 1e11)) throw EValorMonetarioInvalido("Valor informado excede o tamanho do campo");
    const double emCentavos = std::floor(absoluto * 100 + 0.5) / 100;
    if (!(std::fabs(absoluto - emCentavos) < 0.0001)) {
        throw EValorMonetarioInvalido("Parte fracionária com mais de dois dígitos");
    }
}

}  // namespace

// Without weights, digit i of n weighs n+1-i; with weights, digit i weighs pesos[i] and digits
// past the weights add nothing. Example "123": 1*4+2*3+3*2 = 16, 16 % 11 = 5, result 11-5 = 6.
// Remainder 1 gives 10, hence 0; remainder 0 gives 11, hence 0, or 1 for Alternativa.
int Validador::digitoVerificador(std::string_view digitos, std::string_view pesos, VarianteDigito variante) {
    long soma = 0;
    const std::size_t n = digitos.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (pesos.empty()) {
            soma += valorDigito(digitos[i]) * static_cast<long>(n + 1 - i);
        } else if (i < pesos.size()) {
            soma += valorDigito(digitos[i]) * valorDigito(pesos[i]);
        }
    }
    const long d = 11 - soma % 11;
    if (d == 10) return 0;
    if (d == 11) return variante == VarianteDigito::Alternativa ? 1 : 0;
    return static_cast<int>(d);
}

// Computes the expected digit from all characters before the last; an empty string or a non-digit
// last character answers false.
bool Validador::digitoConfere(std::string_view digitos, std::string_view pesos, VarianteDigito variante) {
    if (digitos.empty()) return false;
    const char ultimo = digitos.back();
    if (ultimo < '0' || ultimo > '9') return false;
    return digitoVerificador(digitos.substr(0, digitos.size() - 1), pesos, variante) == ultimo - '0';
}

// The first digitoConfere derives digit 10 from the first nine with weights 10 to 2, the second
// digit 11 from the first ten with weights 11 to 2.
void Validador::validarCpf(std::string_view cpf) {
    const std::string t = TClasseStr::trim(cpf);
    if (t.empty()) throw ECpfInvalido("Número de inscrição no CPF em branco");
    const bool reservado =
        std::find(std::begin(kCpfsReservados), std::end(kCpfsReservados), t) != std::end(kCpfsReservados);
    if (t.size() != 11 || !soDigitos(t) || reservado || !digitoConfere(std::string_view(t).substr(0, 10)) ||
        !digitoConfere(t)) {
        throw ECpfInvalido("Número de inscrição no CPF inválido");
    }
}

// Unlike the CPF the text is not trimmed; the two calls derive digit 13 from the first twelve and
// digit 14 from the first thirteen, each with its own weights.
void Validador::validarCnpj(std::string_view cnpj) {
    if (cnpj.size() != 14 || !soDigitos(cnpj) || !digitoConfere(cnpj.substr(0, 13), "543298765432") ||
        !digitoConfere(cnpj, "6543298765432")) {
        throw ECNPJInvalido("Número de inscrição no CNPJ inválido");
    }
}

// Chooses by the untrimmed length, so an 11-digit CPF with surrounding blanks gets the size
// message instead of validarCpf's trimming.
void Validador::validarCpfCnpj(std::string_view ni) {
    if (ni.size() == 11) return validarCpf(ni);
    if (ni.size() == 14) return validarCnpj(ni);
    throw ENIInvalido("Tamanho de CNPJ/CPF inválido");
}

void Validador::validarTituloEleitor(std::string_view titulo) {
    const std::string t = TClasseStr::trim(titulo);
    if (t.empty()) throw ETituloEleitorInvalido("Número do título eleitoral em branco. Informe-o, se houver");
    const auto invalido = [] { return ETituloEleitorInvalido("Número do título eleitoral inválido"); };
    if (t.size() != 13 || !soDigitos(t)) throw invalido();
    // Titles issued by the states coded 01 and 02 turn a remainder of 0 into 1.
    const std::string estado = t.substr(9, 2);
    const auto variante =
        (estado == "01" || estado == "02") ? VarianteDigito::Alternativa : VarianteDigito::Padrao;
    // Digit index 11 comes from the first nine digits with weights 10 to 2; digit index 12 from
    // the two state digits and the first check digit with weights 4, 3, 2.
    if (digitoVerificador(std::string_view(t).substr(0, 9), {}, variante) != t[11] - '0' ||
        digitoVerificador(std::string_view(t).substr(9, 3), "432", variante) != t[12] - '0') {
        throw invalido();
    }
}

// The order of tests picks the message: digits are reported before other bad characters, and a
// name of only blanks passes the character loop and is reported as blank by the word count.
void Validador::validarNome(std::string_view nome) {
    const std::u32string n = Cp1252::pontosDeCodigo(TClasseStr::trim(nome));
    for (const char32_t c : n) {
        if (c >= U'0' && c <= U'9') throw ENomeInvalido("Nome não pode ter números");
        if (!permitidoEmNome(c)) throw ENomeInvalido("Nome tem caracteres inválidos");
    }
    if (n.size() > 60) throw ENomeInvalido("Nome tem mais que 60 caracteres");
    const auto partes = palavras(n);
    if (partes.empty()) throw ENomeInvalido("Nome em branco");
    if (partes.size() == 1) throw ENomeInvalido("Nome tem menos de 2 partes");
    if (partes.size() > 15) throw ENomeInvalido("Nome tem mais de 15 partes");
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const std::u32string& p = partes[i];
        if (i == 0 && p.size() == 1) throw ENomeInvalido("Primeira parte do nome tem somente um caracter");
        if (p.size() > 20) throw ENomeInvalido("Parte do nome tem mais de 20 caracteres");
        // A generation suffix "III" closing the name is the one allowed run of three.
        const bool sufixoIII = i + 1 == partes.size() && p == U"III";
        if (tresIguaisSeguidos(p) && !sufixoIII)
            throw ENomeInvalido("Nome com 3 caracteres iguais consecutivos");
    }
    // The first word goes back to UTF-8 for Formatador::normalizarNome, and the name is rejected
    // when that answers ESPOLIO.
    if (Formatador::normalizarNome(utf8(partes.front())) == "ESPOLIO") {
        throw ENomeEspolioInvalido(
            "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO");
    }
}

// Accepted years run from 1874 to 2003; the three-digit test comes first so such years get their
// own message.
void Validador::validarData(std::string_view data) {
    const auto lida = Data::ler(data);
    if (!lida) throw EDataInvalida("Data inválida");
    const int ano = lida->ano();
    if (ano >= 100 && ano <= 999) throw EDataInvalida("O ano informado tem 3 dígitos. Corrija-o");
    // Nobody alive in the exercise 2004 was born more than 130 years before it.
    if (ano < 2004 - 130) throw EDataInvalida("Data inválida.");
    if (ano > 2003) throw EDataInvalida("Data inválida");
}

// Strictly after, so 31/12/1870 itself answers false.
bool Validador::dataPosterior1870(const Data& data) {
    return data > Data(31, 12, 1870);
}

// Only the blank test uses the trimmed text; length, the single "@" and ".." look at the text as
// given, so outer blanks count toward the 50.
void Validador::validarEmail(std::string_view email) {
    const std::string aparado = TClasseStr::trim(email);
    const bool brancoNoMeio = aparado.find(' ') != std::string::npos;
    const bool longo = Cp1252::pontosDeCodigo(email).size() > 50;
    const bool umaArroba = std::count(email.begin(), email.end(), '@') == 1;
    const bool pontosSeguidos = email.find("..") != std::string_view::npos;
    if (brancoNoMeio || longo || !umaArroba || pontosSeguidos) throw EEmail("Correio eletrônico inválido");
}

// Empty or non-digit text gets the first message; only all-digit text of the wrong length gets the
// second.
void Validador::validarDDD(std::string_view ddd) {
    if (!soDigitos(ddd)) throw EDDDInvalido("DDD inválido");
    if (ddd.size() != 2) throw EDDDInvalido("O campo DDD deve ter 2 dígitos");
}

void Validador::validarDDI(std::string_view ddi) {
    if (!soDigitos(ddi)) throw EDDDInvalido("DDI inválido.");
    // Country calling codes have from one to four digits (1, 55, 351, 1268), so
    // every length up to four is accepted although the message speaks of two.
    if (ddi.size() > 4) throw EDDDInvalido("O campo DDI deve ter 2 dígitos");
}

void Validador::validarCep(std::string_view cep) {
    if (cep.size() != 8 || !soDigitos(cep))
        throw ECepInvalido("CEP inválido. Informe-o com oito dígitos numéricos");
}

// The sign is tested first, so a negative amount with three decimals reports only the sign.
void Validador::validarValor(double valor) {
    if (valor < 0) throw EValorMonetarioNegativo("Valor negativo");
    validarValorComum(valor);
}

void Validador::validarValorSemSinal(double valor) {
    validarValorComum(valor);
}

void Validador::validarOcupacaoPrincipal(const std::string& codigo) {
    IConsultaTabelas::atual().verificarOcupacao(codigo);
}

void Validador::validarNaturezaOcupacao(const std::string& codigo) {
    IConsultaTabelas::atual().verificarElemento(TabelaReferencia::NaturezaOcupacao, codigo);
}

void Validador::validarUF(const std::string& codigo) {
    IConsultaTabelas::atual().verificarElemento(TabelaReferencia::UFs, codigo);
}

void Validador::validarExterior(const std::string& codigo) {
    IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Representacoes, codigo);
}

void Validador::validarTipoAtividadeRural(const std::string& codigo) {
    IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoAtividadesRurais, codigo);
}

void Validador::validarCondicaoExploracao(const std::string& codigo) {
    IConsultaTabelas::atual().verificarElemento(TabelaReferencia::CondicoesExploracao, codigo);
}

}  // namespace orva
