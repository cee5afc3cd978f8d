#include "core/TClasseStr.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "core/Cp1252.hpp"
#include "core/Data.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TIni.hpp"

namespace orva {

namespace {

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

// A character that a numeric field accepts: a digit, "-" or one of the field's
// two extra characters ("\0" stands for "no extra character").
bool aceitoEmNumero(char c, char extraA, char extraB) {
    return ehDigito(c) || c == '-' || (extraA != '\0' && c == extraA) || (extraB != '\0' && c == extraB);
}

using Inteiro128 = unsigned __int128;

constexpr std::array<Inteiro128, 39> kPotenciasDeDez = [] {
    std::array<Inteiro128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

int bitsUsados(Inteiro128 n) {
    const auto alto = static_cast<std::uint64_t>(n >> 64);
    const auto baixo = static_cast<std::uint64_t>(n);
    if (alto != 0) return 128 - __builtin_clzll(alto);
    return baixo == 0 ? 0 : 64 - __builtin_clzll(baixo);
}

// The 17 significant digits of a positive finite value (as one integer) and the
// power of ten of the first, as printf's "%.16e" writes them: the exact binary value correctly
// rounded, ties to even. Worked out in 128-bit integers; false for a value too
// small or too large for them, which the library then writes.
bool dezesseteDigitos(double valor, std::uint64_t& digitos, int& expoente) {
    using Inteiro = Inteiro128;
    constexpr int kMaiorPotencia = 22;  // 10^22 times a 53-bit mantissa still fits
    const auto potencia = [](int n) { return kPotenciasDeDez[static_cast<std::size_t>(n)]; };
    int expoente2 = 0;
    const double fracao = std::frexp(valor, &expoente2);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fracao, 53));
    const int e = expoente2 - 53;  // valor == mantissa * 2^e, exactly
    const Inteiro menor = potencia(16);
    const Inteiro maior = potencia(17);
    // 2^(expoente2 - 1) <= valor < 2^expoente2: the power of ten of 2^(expoente2 - 1)
    // (78913 / 2^18 is just below log10(2)), or the next one.
    int k = ((expoente2 - 1) * 78913) >> 18;
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        const int p = 16 - k;  // the digits are round(valor * 10^p)
        Inteiro n = 0;
        Inteiro resto = 0;
        Inteiro divisor = 1;
        if (p >= 0) {
            if (p > kMaiorPotencia) return false;
            const Inteiro produto = static_cast<Inteiro>(mantissa) * potencia(p);
            if (e >= 0) {
                if (bitsUsados(produto) + e > 127) return false;
                n = produto << e;
            } else {
                if (-e > 126) return false;
                divisor = static_cast<Inteiro>(1) << -e;
                n = produto >> -e;
                resto = produto & (divisor - 1);
            }
        } else {
            if (e < 0 || e > 127 - 53 || -p > 38) return false;
            divisor = potencia(-p);
            const Inteiro numerador = static_cast<Inteiro>(mantissa) << e;
            n = numerador / divisor;
            resto = numerador % divisor;
        }
        // The power is right when the value's integer part at that scale has 17 digits.
        if (n >= maior) {
            ++k;
            continue;
        }
        if (n < menor) {
            --k;
            continue;
        }
        if (resto * 2 > divisor || (resto * 2 == divisor && (n & 1) != 0)) ++n;
        // Rounding 99999999999999999.5 up gives the next power of ten.
        if (n == maior) {
            n = menor;
            ++k;
        }
        digitos = static_cast<std::uint64_t>(n);
        expoente = k;
        return true;
    }
    return false;
}

// The log's time stamp: the date and the time in the program's regional form.
std::string momentoAtual() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mday, local.tm_mon + 1,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

// Above this size the log starts afresh.
constexpr std::uintmax_t kLimiteLog = 1'000'000;

std::string_view emDigitos(char (&buffer)[24], std::uint64_t n) {
    return {buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, n).ptr - buffer)};
}

// The sign, the integer digits and, after ".", that many decimals (zeros in
// front of the decimal digits given when they are fewer).
std::string juntarDecimal(bool negativo, std::string_view inteiro, std::string_view decimais,
                          std::size_t casas) {
    std::string saida;
    saida.reserve(inteiro.size() + casas + 2);
    if (negativo) saida += '-';
    saida += inteiro;
    if (casas > 0) {
        saida += '.';
        saida.append(casas - std::min(casas, decimais.size()), '0');
        saida += decimais;
    }
    return saida;
}

}  // namespace

bool TClasseStr::unidadesArredondadas(double valor, int decimais, std::uint64_t& unidades, bool& negativo) {
    constexpr int kMaiorExpoente64 = 19;  // 10^19 is the last power of ten below 2^64
    if (!std::isfinite(valor) || decimais < 0 || decimais > kMaiorExpoente64 - 1) return false;
    std::uint64_t digitos = 0;
    int expoente = 0;
    if (valor != 0 && !dezesseteDigitos(std::fabs(valor), digitos, expoente)) return false;
    const auto potencia = [](int n) {
        return static_cast<std::uint64_t>(kPotenciasDeDez[static_cast<std::size_t>(n)]);
    };
    // The digits that fall off, and the rule: up when the first of them is 5 or more.
    const int caem = 16 - expoente - decimais;
    if (caem > kMaiorExpoente64) {
        unidades = 0;
    } else if (caem > 0) {
        unidades = (digitos + 5 * potencia(caem - 1)) / potencia(caem);
    } else if (caem >= -2) {
        unidades = digitos * potencia(-caem);  // below 10^19
    } else {
        return false;
    }
    // A value that rounds to zero loses its sign.
    negativo = std::signbit(valor) && unidades != 0;
    return true;
}

std::string TClasseStr::textoDecimal(double valor, int decimais) {
    if (!std::isfinite(valor)) return fmt::format("{:.{}f}", valor, decimais);
    // 17 significant digits, as printf's "%.16e" writes them (d.dddddddddddddddde±XX).
    // Every amount of the program goes through here: an amount of ordinary size
    // is written from the whole number of its units.
    std::uint64_t unidades = 0;
    bool sinal = false;
    if (unidadesArredondadas(valor, decimais, unidades, sinal)) {
        // Amounts have two decimals nearly always: a constant divisor is a multiplication.
        const std::uint64_t unidade =
            static_cast<std::uint64_t>(kPotenciasDeDez[static_cast<std::size_t>(decimais)]);
        const std::uint64_t parteInteira = decimais == 2 ? unidades / 100 : unidades / unidade;
        char inteiro[24];
        char fracao[24];
        return juntarDecimal(sinal, emDigitos(inteiro, parteInteira),
                             emDigitos(fracao, unidades - parteInteira * unidade),
                             static_cast<std::size_t>(decimais));
    }

    // Any other amount, digit by digit from the library's text.
    char buffer[40];
    const auto fim =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, 16).ptr;
    const std::string_view texto(buffer, static_cast<std::size_t>(fim - buffer));
    const bool negativo = texto.front() == '-';
    const auto posE = texto.find('e');
    char mantissa[20];
    std::size_t tamanhoMantissa = 0;
    for (const char c : texto.substr(0, posE)) {
        if (ehDigito(c) && tamanhoMantissa < sizeof mantissa) mantissa[tamanhoMantissa++] = c;
    }
    int expoente = 0;
    const auto textoExpoente = texto.substr(posE + 1);
    std::from_chars(textoExpoente.data() + (textoExpoente.front() == '+' ? 1 : 0),
                    textoExpoente.data() + textoExpoente.size(), expoente);

    // The digits that the wanted decimals keep, after one "0" that takes the
    // carry of rounding up, and whether what falls off is at least half a unit
    // of the last kept decimal (halves go away from zero).
    fmt::basic_memory_buffer<char, 64> digitos;
    digitos.push_back('0');
    const long mantidos = expoente + 1 + decimais;
    bool arredondaParaCima = false;
    if (mantidos >= 0) {
        const auto n = static_cast<std::size_t>(mantidos);
        const std::size_t copiados = std::min(n, tamanhoMantissa);
        digitos.append(mantissa, mantissa + copiados);
        for (std::size_t i = copiados; i < n; ++i) digitos.push_back('0');
        arredondaParaCima = n < tamanhoMantissa && mantissa[n] >= '5';
    }
    if (arredondaParaCima) {
        for (auto i = digitos.size(); i-- > 0;) {
            if (digitos[i] != '9') {
                ++digitos[i];
                break;
            }
            digitos[i] = '0';
        }
    }

    // The last "decimais" digits are the decimals (zeros in front when there are
    // fewer); leading zeros of the integer part go, but one digit always stays
    // before the decimal mark; a value that rounds to zero loses its sign.
    const std::string_view todos(digitos.data(), digitos.size());
    const auto casas = static_cast<std::size_t>(std::max(decimais, 0));
    const std::size_t corte = todos.size() > casas ? todos.size() - casas : 0;
    std::string_view inteiro = todos.substr(0, corte);
    while (inteiro.size() > 1 && inteiro.front() == '0') inteiro.remove_prefix(1);
    if (inteiro.empty()) inteiro = "0";
    const bool zero = todos.find_first_not_of('0') == std::string_view::npos;
    return juntarDecimal(negativo && !zero, inteiro, todos.substr(corte), casas);
}

double TClasseStr::arredondar(double valor) {
    if (!std::isfinite(valor)) return valor;
    std::string texto = textoDecimal(valor, 4).substr(0, 20);
    if (const auto ponto = texto.find('.'); ponto != std::string::npos)
        texto.resize(std::min(texto.size(), ponto + 3));
    double lido = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), lido);
    return lido + 0.0;  // no negative zero
}

std::string TClasseStr::removerBrancos(std::string_view texto) {
    return removerCaractere(texto, ' ');
}

std::string TClasseStr::trim(std::string_view texto) {
    const auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    return std::string(texto);
}

std::string TClasseStr::ajustarBrancos(std::string_view texto) {
    const std::string aparado = trim(texto);
    std::string saida;
    for (const char c : aparado) {
        if (c == ' ' && !saida.empty() && saida.back() == ' ') continue;
        saida += c;
    }
    return saida;
}

std::string TClasseStr::numeroFixo(std::string_view texto, int largura, char extraA, char extraB) {
    std::string saida = manterNumericos(texto, extraA, extraB);
    const auto w = static_cast<std::size_t>(std::max(largura, 0));
    if (saida.size() > w) saida.resize(w);
    saida.insert(0, w - saida.size(), '0');
    if (const auto menos = saida.find('-'); menos != std::string::npos) {
        saida[menos] = '0';
        saida[0] = '-';
    }
    return saida;
}

bool TClasseStr::ehNumerico(std::string_view texto, char extraA, char extraB) {
    return std::all_of(texto.begin(), texto.end(), [&](char c) { return aceitoEmNumero(c, extraA, extraB); });
}

std::string TClasseStr::manterNumericos(std::string_view texto, char extraA, char extraB) {
    std::string saida;
    for (const char c : texto) {
        if (aceitoEmNumero(c, extraA, extraB)) saida += c;
    }
    return saida;
}

double TClasseStr::lerNumero(std::string_view texto, char marcaDecimal) {
    std::string numero;
    for (const char c : texto) {
        if (ehDigito(c) || c == '-') {
            numero += c;
        } else if (c == marcaDecimal) {
            numero += '.';
        }
    }
    double valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (numero.empty() || erro != std::errc{} || fim != numero.data() + numero.size()) return 0;
    return valor;
}

int TClasseStr::contarCampos(std::string_view lista, char separador) {
    const auto n = std::count(lista.begin(), lista.end(), separador);
    const bool comecaComSeparador = !lista.empty() && lista.front() == separador;
    return static_cast<int>(n) + (comecaComSeparador ? 0 : 1);
}

std::string TClasseStr::campo(std::string_view lista, char separador, int n) {
    if (n < 1) return {};
    std::string texto(lista);
    if (texto.empty() || texto.front() != separador) texto.insert(texto.begin(), separador);
    std::size_t pos = 0;  // the first separator
    for (int i = 1; i < n; ++i) {
        pos = texto.find(separador, pos + 1);
        if (pos == std::string::npos) return {};
    }
    const auto fim = texto.find(separador, pos + 1);
    return texto.substr(pos + 1, fim == std::string::npos ? std::string::npos : fim - pos - 1);
}

long long TClasseStr::somaCaracteres(std::string_view texto, long long inicio) {
    long long soma = inicio;
    for (const char c : Cp1252::deUtf8(texto)) soma += static_cast<unsigned char>(c);
    return soma;
}

std::string TClasseStr::tirarMascara(std::string_view texto) {
    std::string saida;
    for (const char c : texto) {
        if (c != '-' && c != '.' && c != '/' && c != '_') saida += c;
    }
    return saida;
}

std::string TClasseStr::removerCaractere(std::string_view texto, char c) {
    std::string saida;
    for (const char x : texto) {
        if (x != c) saida += x;
    }
    return saida;
}

std::string TClasseStr::formatarCpfCnpj(std::string_view digitos) {
    if (digitos.size() == 11) return Formatador::formatarCpf(digitos);
    if (digitos.size() == 14) return Formatador::formatarCnpj(digitos);
    return std::string(digitos);
}

std::string TClasseStr::normalizarData(std::string_view texto) {
    if (texto == "__/__/____") return std::string(texto);
    const std::string limpo = removerCaractere(texto, '_');
    const auto barra = limpo.rfind('/');
    const std::string textoAno = barra == std::string::npos ? std::string() : limpo.substr(barra + 1);
    if (textoAno.empty() || textoAno.size() > 4 || !std::all_of(textoAno.begin(), textoAno.end(), ehDigito)) {
        throw EDataInvalida("Data inválida");
    }
    // Two-digit years pivot on the last digit of the base year 2003.
    int ano = std::stoi(textoAno);
    if (ano <= 3) {
        ano += 2000;
    } else if (ano <= 99) {
        ano += 1900;
    }
    const auto data = Data::ler(limpo.substr(0, barra + 1) + std::to_string(ano));
    if (!data) throw EDataInvalida("Data inválida");
    return data->texto();
}

std::string TClasseStr::completarTitulo(std::string_view titulo) {
    std::string saida = trim(titulo);
    if (saida.size() < 13) saida.insert(0, 13 - saida.size(), '0');
    return saida == "0000000000000" ? std::string() : saida;
}

std::string TClasseStr::tresValoresParaTexto(TresValores v) {
    if (v == kSim) return "S";
    if (v == kNao) return "N";
    return " ";
}

TresValores TClasseStr::textoParaTresValores(std::string_view texto) {
    if (texto.size() != 1) return kNaoRespondido;
    switch (texto.front()) {
        case 'N':
        case 'n':
        case 'F':
        case 'f':
            return kNao;
        case 'S':
        case 's':
        case 'V':
        case 'v':
            return kSim;
        default:
            return kNaoRespondido;
    }
}

TresValores TClasseStr::indiceParaTresValores(int indice) {
    if (indice == 0) return kSim;
    if (indice == 1) return kNao;
    return kNaoRespondido;
}

int TClasseStr::tresValoresParaIndice(TresValores v) {
    if (v == kSim) return 0;
    if (v == kNao) return 1;
    return -1;
}

Celula TClasseStr::proximaCelulaDireita(Celula a, const LimitesGrade& g) {
    if (a.coluna < g.ultimaColuna) return {a.coluna + 1, a.linha};
    if (a.linha < g.ultimaLinha) return {g.primeiraColuna, a.linha + 1};
    return a;
}

Celula TClasseStr::proximaCelulaEsquerda(Celula a, const LimitesGrade& g) {
    if (a.coluna > g.primeiraColuna) return {a.coluna - 1, a.linha};
    if (a.linha > g.primeiraLinha) return {g.ultimaColuna, a.linha - 1};
    return a;
}

Celula TClasseStr::proximaCelulaAbaixo(Celula a, const LimitesGrade& g) {
    if (a.linha < g.ultimaLinha) return {a.coluna, a.linha + 1};
    if (a.coluna < g.ultimaColuna) return {a.coluna + 1, g.primeiraLinha};
    return a;
}

Celula TClasseStr::proximaCelulaAcima(Celula a, const LimitesGrade& g) {
    if (a.linha > g.primeiraLinha) return {a.coluna, a.linha - 1};
    if (a.coluna > g.primeiraColuna) return {a.coluna - 1, g.ultimaLinha};
    return a;
}

void TClasseStr::escreverLog(std::string_view texto) {
    // Logging must never disturb the user's work: every failure here is
    // swallowed on purpose.
    try {
        const TIni& ini = TIni::instancia();
        if (!ini.efetuarLog()) return;
        const std::string arquivo = ini.dirAplicacao() + "ORVA.TXT";
        const std::string agora = momentoAtual();
        const std::string linha = texto.empty() ? "\n" : agora + ", " + std::string(texto) + "\n";
        std::error_code erro;
        const auto tamanho = std::filesystem::file_size(arquivo, erro);
        if (!erro && tamanho <= kLimiteLog) {
            GravacaoAtomica::acrescentar(arquivo, linha);
            return;
        }
        // A missing (or unreadable) log is created; a log grown too large starts afresh.
        const char* evento = erro ? ", Arquivo de log CRIADO" : ", Arquivo de log ZERADO";
        GravacaoAtomica::gravar(arquivo, agora + evento + "\n\n" + linha);
    } catch (...) {
    }
}

}  // namespace orva
