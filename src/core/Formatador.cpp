#include "core/Formatador.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "core/Cp1252.hpp"
#include "core/TClasseStr.hpp"

namespace orva {

namespace {

// Inserts each mark after the given count of characters, when more follow.
struct Marca {
    std::size_t depoisDe;
    char marca;
};

template <std::size_t N>
std::string marcar(std::string_view texto, const std::array<Marca, N>& marcas) {
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        saida += texto[i];
        for (const Marca& m : marcas) {
            if (m.depoisDe == i + 1 && i + 1 < texto.size()) saida += m.marca;
        }
    }
    return saida;
}

constexpr std::array<Marca, 3> kMarcasCpf = {{{3, '.'}, {6, '.'}, {9, '-'}}};
constexpr std::array<Marca, 4> kMarcasCnpj = {{{2, '.'}, {5, '.'}, {8, '/'}, {12, '-'}}};

// The names written to the declaration file: code page 1252 characters become
// upper-case letters without accents; what has no place in the file becomes a
// blank.
struct FaixaNome {
    unsigned char de;
    unsigned char ate;
    char vira;  // '\0': the character itself
};

constexpr FaixaNome kFaixasNome[] = {
    {' ', '!', '\0'},  {'#', '&', '\0'},  {'(', '<', '\0'},  {'>', 'Z', '\0'},  {'_', '_', '\0'},
    {0x9F, 0x9F, 'Y'}, {0xDD, 0xDD, 'Y'}, {0xFD, 0xFD, 'Y'}, {0xFF, 0xFF, 'Y'},  // Ÿ Ý ý ÿ
    {0xA2, 0xA2, 'C'}, {0xC7, 0xC7, 'C'}, {0xE7, 0xE7, 'C'},                     // ¢ Ç ç
    {0xAA, 0xAA, 'A'}, {0xC0, 0xC6, 'A'}, {0xE0, 0xE6, 'A'},                     // ª À-Æ à-æ
    {0xBA, 0xBA, 'O'}, {0xD2, 0xD6, 'O'}, {0xF2, 0xF6, 'O'},                     // º Ò-Ö ò-ö
    {0xC8, 0xCB, 'E'}, {0xE8, 0xEB, 'E'},                                        // È-Ë è-ë
    {0xCC, 0xCF, 'I'}, {0xEC, 0xEF, 'I'},                                        // Ì-Ï ì-ï
    {0xD1, 0xD1, 'N'}, {0xF1, 0xF1, 'N'},                                        // Ñ ñ
    {0xD9, 0xDC, 'U'}, {0xF9, 0xFC, 'U'},                                        // Ù-Ü ù-ü
};

std::array<char, 256> montarTabelaNome() {
    std::array<char, 256> tabela{};
    tabela.fill(' ');
    for (const FaixaNome& f : kFaixasNome) {
        for (int c = f.de; c <= f.ate; ++c) tabela[c] = f.vira == '\0' ? static_cast<char>(c) : f.vira;
    }
    for (int c = 'a'; c <= 'z'; ++c) tabela[c] = static_cast<char>(c - 'a' + 'A');
    return tabela;
}

const std::array<char, 256>& tabelaNome() {
    static const std::array<char, 256> kTabela = montarTabelaNome();
    return kTabela;
}

}  // namespace

std::string Formatador::formatarCpfCnpj(std::string_view texto) {
    const std::string limpo = TClasseStr::tirarMascara(texto);
    if (limpo.size() == 11) return formatarCpf(limpo);
    if (limpo.size() == 14) return formatarCnpj(limpo);
    return limpo;
}

std::string Formatador::formatarCpf(std::string_view texto) {
    std::string limpo = TClasseStr::tirarMascara(texto);
    limpo.resize(11, ' ');
    return marcar(limpo, kMarcasCpf);
}

std::string Formatador::formatarCnpj(std::string_view texto) {
    return marcar(TClasseStr::tirarMascara(texto), kMarcasCnpj);
}

std::string Formatador::formatarValor(double valor) {
    return formatarNumero(valor, 2);
}

std::string Formatador::formatarUnidades(std::uint64_t unidades, bool negativo, int decimais) {
    // Rounded units come with at most 18 decimals (10^19 is the last power of ten below 2^64).
    if (decimais < 0 || decimais > 18) throw std::out_of_range("decimais fora de 0 a 18");
    // Digits from the last: the decimals, the comma, then groups of three.
    char texto[64];
    std::size_t inicio = sizeof texto;
    for (int i = 0; i < decimais; ++i, unidades /= 10) texto[--inicio] = static_cast<char>('0' + unidades % 10);
    if (decimais > 0) texto[--inicio] = ',';
    for (int i = 0; i == 0 || unidades != 0; ++i, unidades /= 10) {
        if (i > 0 && i % 3 == 0) texto[--inicio] = '.';
        texto[--inicio] = static_cast<char>('0' + unidades % 10);
    }
    if (negativo) texto[--inicio] = '-';
    return std::string(texto + inicio, sizeof texto - inicio);
}

std::string Formatador::formatarNumero(double valor, int decimais) {
    // An amount of ordinary size is written straight from its rounded units.
    std::uint64_t unidades = 0;
    bool sinal = false;
    if (TClasseStr::unidadesArredondadas(valor, decimais, unidades, sinal))
        return formatarUnidades(unidades, sinal, decimais);
    const std::string texto = TClasseStr::textoDecimal(valor, decimais);
    const bool negativo = !texto.empty() && texto.front() == '-';
    const std::size_t ponto = std::min(texto.find('.'), texto.size());
    const std::string_view inteiro =
        std::string_view(texto).substr(negativo ? 1 : 0, ponto - (negativo ? 1 : 0));
    std::string saida;
    saida.reserve(texto.size() + inteiro.size() / 3 + 1);
    if (negativo) saida += '-';
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0) saida += '.';
        saida += inteiro[i];
    }
    if (ponto < texto.size()) saida.append(",").append(texto, ponto + 1);
    return saida;
}

std::string Formatador::limparValor(std::string_view texto) {
    std::string saida;
    for (const char c : texto) {
        if ((c >= '0' && c <= '9') || c == ',') saida += c;
    }
    // What is left must still read as one amount: some digit and at most one decimal mark.
    const bool temDigito = std::any_of(saida.begin(), saida.end(), [](char c) { return c != ','; });
    if (!temDigito || std::count(saida.begin(), saida.end(), ',') > 1) return "0,00";
    return saida;
}

std::string Formatador::normalizarNome(std::string_view texto) {
    const std::array<char, 256>& kTabela = tabelaNome();
    // Plain ASCII, most of a declaration file's lines, maps byte by byte: the
    // bytes are mapped and checked in the same pass, and the map is kept only
    // when none of them was beyond ASCII.
    std::string saida(texto.size(), ' ');
    unsigned char todos = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        todos |= c;
        saida[i] = kTabela[c];
    }
    if (todos < 0x80) return saida;
    saida.clear();
    for (const char32_t c : Cp1252::pontosDeCodigo(texto)) {
        const int codigo = Cp1252::codigo(c);
        saida += codigo < 0 ? ' ' : kTabela[static_cast<std::size_t>(codigo)];
    }
    return saida;
}

bool Formatador::ehNormalizado(std::string_view texto) {
    // The characters the name map keeps as they are are the ASCII ranges of
    // kFaixasNome; any other byte, lower case and beyond ASCII among them,
    // changes. A whole line is checked sixteen bytes at a time.
    using Bloco = unsigned char __attribute__((vector_size(16)));
    using Marcas = signed char __attribute__((vector_size(16)));
    const auto* bytes = reinterpret_cast<const unsigned char*>(texto.data());
    std::size_t i = 0;
    Marcas fora{};
    for (; i + sizeof(Bloco) <= texto.size(); i += sizeof(Bloco)) {
        Bloco b;
        std::memcpy(&b, bytes + i, sizeof b);
        fora |= (b < 0x20) | (b == '"') | (b == '\'') | (b == '=') | ((b > 'Z') & (b != '_'));
    }
    for (std::size_t j = 0; j < sizeof(Marcas); ++j)
        if (fora[j] != 0) return false;
    const std::array<char, 256>& tabela = tabelaNome();
    for (; i < texto.size(); ++i)
        if (tabela[bytes[i]] != static_cast<char>(bytes[i])) return false;
    return true;
}

}  // namespace orva
