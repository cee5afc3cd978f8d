#include "files/TCampoTXT.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"

namespace orva {

namespace {

constexpr char kMarcaDecimal = ',';
constexpr char kMarcaMilhar = '.';
constexpr int kLarguraIndicador = 1;
constexpr int kLarguraData = 8;

// Blanks and control characters at both ends, as the files' readers always trimmed.
std::string_view aparar(std::string_view texto) {
    const auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    return texto;
}

// Field names come from a few layout tables and are copied into every record
// made from them: each name is kept once, and a field holds only its address.
const std::string* nomeUnico(std::string nome) {
    static std::mutex guarda;
    static std::unordered_set<std::string> nomes;
    const std::lock_guard<std::mutex> trava(guarda);
    return &*nomes.insert(std::move(nome)).first;
}

// Characters of the file's code page that a text takes; plain ASCII takes its bytes.
int tamanhoNoArquivo(std::string_view texto, bool ascii) {
    return static_cast<int>(ascii ? texto.size() : Cp1252::deUtf8(texto).size());
}

// Cut or blank-padded to a width counted in the file's characters, onto a line;
// answers whether the text kept is in normal form (beyond ASCII it never is).
// Plain ASCII, nearly every field, is one byte per character and is cut in place.
bool acrescentarNaLargura(std::string& linha, std::string_view texto, int largura, bool ascii) {
    const auto bytesLargura = static_cast<std::size_t>(largura);
    if (ascii) {
        const std::string_view cabe = texto.substr(0, bytesLargura);
        linha.append(cabe);
        linha.append(bytesLargura - cabe.size(), ' ');
        return Formatador::ehNormalizado(cabe);
    }
    std::string bytes = Cp1252::deUtf8(texto);
    bytes.resize(bytesLargura, ' ');
    linha += Cp1252::paraUtf8(bytes);
    return false;
}

bool lerInteiro(std::string_view texto, long long& valor) {
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty() || texto.front() == '+') return false;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc() && fim == texto.data() + texto.size();
}

// The digits and decimal commas of a number's text; false at any other
// character (thousands points pass where they are allowed).
bool contarAlgarismos(std::string_view texto, bool comMilhar, std::size_t& digitos, int& virgulas) {
    digitos = 0;
    virgulas = 0;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            ++digitos;
        } else if (c == kMarcaDecimal) {
            ++virgulas;
        } else if (!comMilhar || c != kMarcaMilhar) {
            return false;
        }
    }
    return true;
}

// A number written with the decimal comma and no thousands mark ("-1234,5").
bool ehDecimal(std::string_view texto) {
    if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) texto.remove_prefix(1);
    std::size_t digitos = 0;
    int virgulas = 0;
    return contarAlgarismos(texto, false, digitos, virgulas) && digitos > 0 && virgulas <= 1;
}

double converterDecimal(std::string texto) {
    std::replace(texto.begin(), texto.end(), kMarcaDecimal, '.');
    if (!texto.empty() && texto.front() == '+') texto.erase(0, 1);
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

bool ehSim(std::string_view texto) { return texto == "S" || texto == "s" || texto == "1"; }
bool ehNao(std::string_view texto) { return texto == "N" || texto == "n" || texto == "0"; }

// 1234.5 with 2 decimals -> "1.234,50"; a value that rounds to zero loses its sign,
// so that no line ever carries a negative zero.
std::string formatarAgrupado(double valor, int decimais) {
    std::string texto = Formatador::formatarNumero(valor, decimais);
    const bool zero = std::none_of(texto.begin(), texto.end(), [](char c) { return c >= '1' && c <= '9'; });
    if (zero && !texto.empty() && texto.front() == '-') texto.erase(0, 1);
    return texto;
}

// Digits and sign of a number written with its marks, as a line carries them.
std::size_t tamanhoSemMarcas(std::string_view texto) {
    return texto.size() - static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
               return c == kMarcaDecimal || c == kMarcaMilhar;
           }));
}

// A number as amounts are stored (digits, thousands points, at most one decimal
// comma, perhaps a leading minus) goes into the line from its last digit, the
// zeros and the sign before it. Anything else, or a number too long for the
// field, is left to the whole rule (false).
bool acrescentarNumeroComum(std::string& linha, std::string_view texto, int largura) {
    const bool negativo = !texto.empty() && texto.front() == '-';
    const std::string_view corpo = negativo ? texto.substr(1) : texto;
    std::size_t digitos = 0;
    int virgulas = 0;
    const auto largo = static_cast<std::size_t>(largura);
    if (!contarAlgarismos(corpo, true, digitos, virgulas) || virgulas > 1 || digitos + (negativo ? 1 : 0) > largo)
        return false;
    const std::size_t inicio = linha.size();
    linha.resize(inicio + largo, '0');
    char* destino = linha.data() + inicio + largo;
    for (auto c = corpo.rbegin(); c != corpo.rend(); ++c)
        if (*c >= '0' && *c <= '9') *--destino = *c;
    if (negativo) linha[inicio] = '-';
    return true;
}

std::string mensagemMaiorQueCampo(std::string_view texto, const std::string& nome) {
    return "Erro atribuindo conteúdo (" + std::string(texto) + ") maior que o tamanho do campo (" + nome + ")";
}

}  // namespace

TCampoTXT::TCampoTXT(std::string nome, std::string_view formato, bool chave)
    : nome_(nomeUnico(std::move(nome))), chave_(chave) {
    const char letra = formato.empty() ? '\0' : formato.front();
    tipo_ = static_cast<char>(std::toupper(static_cast<unsigned char>(letra)));
    switch (tipo_) {
        case 'I': largura_ = kLarguraIndicador; return;
        case 'D': largura_ = kLarguraData; return;
        case 'C':
        case 'N': break;
        default: throw EInvalido("Tipo de Campo inválido! - " + std::string(formato.substr(0, 1)));
    }
    const std::string_view resto = formato.substr(1);
    const std::size_t virgula = tipo_ == 'N' ? resto.find(kMarcaDecimal) : std::string_view::npos;
    const std::string_view textoLargura = resto.substr(0, virgula);
    const std::string_view textoDecimais =
        virgula == std::string_view::npos ? std::string_view() : resto.substr(virgula + 1);
    const auto numero = [&](std::string_view t, int& valor) {
        const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
        if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || valor < 0)
            throw EInvalido("Formato de campo inválido: " + std::string(formato));
    };
    numero(textoLargura, largura_);
    if (virgula != std::string_view::npos) numero(textoDecimais, decimais_);
    if (decimais_ > largura_)
        throw EInvalido(fmt::format("Quantidade de decimais( {} ) maior que o tamanho do campo ( {} )", decimais_,
                                    largura_));
}

const std::string& TCampoTXT::escreverTexto() const {
    conteudo_ = Formatador::formatarUnidades(unidades_, negativo_, decimais_);
    textoPendente_ = false;
    return conteudo_;
}

void TCampoTXT::definirTexto(std::string_view texto, bool ascii) {
    conteudo_.assign(texto);
    ascii_ = ascii;
    emUnidades_ = false;
    textoPendente_ = false;
}

void TCampoTXT::SetConteudo(std::string_view texto) {
    const std::string_view aparado = aparar(texto);
    const bool ascii = Cp1252::ehAscii(aparado);
    if (tamanhoNoArquivo(aparado, ascii) > largura_) throw EInvalido(mensagemMaiorQueCampo(texto, *nome_));
    switch (tipo_) {
        case 'I':
        case 'D':
            if (aparado.empty()) {
                definirTexto(" ", true);
                return;
            }
            if (aparado != "S" && aparado != "s" && aparado != "N" && aparado != "n")
                throw EInvalido("Erro na atribuição de \"" + std::string(aparado) + "\" ao campo " + *nome_);
            break;
        case 'N': {
            if (aparado.empty()) throw ENumericoNaoPreenchido("Campo " + *nome_ + " (numérico) em branco.");
            long long inteiro = 0;
            const bool valido = decimais_ > 0 ? ehDecimal(aparado) : lerInteiro(aparado, inteiro);
            if (!valido)
                throw EInvalido("Erro na atribuicao de \"" + std::string(aparado) + "\" ao campo " + *nome_);
            const std::size_t virgula = aparado.find(kMarcaDecimal);
            if (decimais_ > 0 && virgula != std::string_view::npos &&
                static_cast<int>(aparado.size() - virgula - 1) > decimais_)
                throw EInvalido("Quantidade de decimais maior que o permitido no campo " + *nome_);
            break;
        }
        default: break;
    }
    definirTexto(aparado, ascii);
}

std::string TCampoTXT::GetConteudoFormatado() const {
    std::string formatado;
    formatado.reserve(static_cast<std::size_t>(largura_));
    acrescentarFormatado(formatado);
    return formatado;
}

bool TCampoTXT::acrescentarFormatado(std::string& linha) const {
    if (emUnidades_) {
        // Zeros, then the digits from the last; the minus sign goes in front.
        const std::size_t inicio = linha.size();
        linha.resize(inicio + static_cast<std::size_t>(largura_), '0');
        char* destino = linha.data() + linha.size();
        for (std::uint64_t resto = unidades_; resto != 0; resto /= 10) *--destino = static_cast<char>('0' + resto % 10);
        if (negativo_) linha[inicio] = '-';
        return true;
    }
    const std::string_view texto = aparar(this->texto());
    if (tipo_ != 'N') return acrescentarNaLargura(linha, texto, largura_, ascii_);
    // Digits, zeros and a minus sign are their own normal form.
    if (acrescentarNumeroComum(linha, texto, largura_)) return true;
    const std::size_t inicio = linha.size();
    // The digits and sign as a line carries them, in one pass: the first decimal
    // comma, every thousands point and a leading plus go.
    // The place of the first minus comes out on the way.
    fmt::basic_memory_buffer<char, 64> numero;
    bool virgula = false;
    std::size_t menos = std::string_view::npos;
    for (const char c : texto) {
        if (c == kMarcaMilhar || (c == kMarcaDecimal && !virgula)) {
            virgula = virgula || c == kMarcaDecimal;
            continue;
        }
        if (c == '-' && menos == std::string_view::npos) menos = numero.size();
        numero.push_back(c);
    }
    std::string_view digitos(numero.data(), numero.size());
    if (!digitos.empty() && digitos.front() == '+') {
        digitos.remove_prefix(1);
        if (menos != std::string_view::npos) --menos;
    }
    // The line must keep its length whatever the content: a value longer than the
    // field never reaches the file.
    if (tamanhoNoArquivo(digitos, ascii_) > largura_) throw EInvalido(mensagemMaiorQueCampo(digitos, *nome_));
    const int sinal = menos != std::string_view::npos ? 1 : 0;
    if (sinal) linha += '-';
    // Zeros fill the field between the sign and the digits.
    linha.append(static_cast<std::size_t>(std::max(0, largura_ - static_cast<int>(digitos.size()))), '0');
    if (sinal) {
        linha.append(digitos.substr(0, menos)).append(digitos.substr(menos + 1));
    } else {
        linha.append(digitos);
    }
    return Formatador::ehNormalizado(std::string_view(linha).substr(inicio));
}

void TCampoTXT::SetInteiro(long long n) {
    if (tipo_ == 'I' && n != 0 && n != 1)
        throw EInvalido("Erro atribuindo valor diferente de 0 e 1 para campo indicador (" + *nome_ + ")");
    std::string digitos = std::to_string(n);
    if (static_cast<int>(digitos.size()) > largura_)
        throw EInvalido("Erro atribuindo campo inteiro com tamanho maior que o definido (" + *nome_ + ")");
    definirTexto(digitos, true);
}

long long TCampoTXT::GetInteiro() const {
    const auto erro = [this] {
        return fmt::format("Erro acessando campo \"{}\" ({}) como inteiro.", tipo_, *nome_);
    };
    long long valor = 0;
    switch (tipo_) {
        case 'N':
            if (!lerInteiro(GetConteudoFormatado(), valor)) throw EInvalido(erro());
            return valor;
        case 'I':
        case 'D': return ehSim(aparar(texto())) ? 1 : 0;
        default: {
            const std::string_view aparado = aparar(texto());
            if (aparado.empty()) throw ENumericoNaoPreenchido("Campo numérico (" + *nome_ + ") em branco.");
            if (!lerInteiro(aparado, valor)) throw EInvalido(erro());
            return valor;
        }
    }
}

void TCampoTXT::SetDecimal(double x) {
    // An indicator takes exactly the flags 0 and 1, never an amount.
    if (tipo_ == 'I' && x != 0.0 && x != 1.0)
        throw EInvalido("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (" + *nome_ +
                        ")");
    const auto erroTamanho = [this] {
        return EInvalido("Erro atribuindo campo decimal com tamanho maior que o definido - " + *nome_);
    };
    if (!std::isfinite(x)) throw erroTamanho();
    // An amount of ordinary size in a numeric field: its rounded units, as its
    // text would carry them (at least one digit before the decimals).
    std::uint64_t unidades = 0;
    bool negativo = false;
    if (tipo_ == 'N' && TClasseStr::unidadesArredondadas(x, decimais_, unidades, negativo)) {
        int digitos = 1;
        for (std::uint64_t resto = unidades / 10; resto != 0; resto /= 10) ++digitos;
        if (std::max(digitos, decimais_ + 1) + (negativo ? 1 : 0) > largura_) throw erroTamanho();
        unidades_ = unidades;
        negativo_ = negativo;
        emUnidades_ = true;
        textoPendente_ = true;
        ascii_ = true;
        return;
    }
    std::string texto = formatarAgrupado(x, decimais_);
    if (static_cast<int>(tamanhoSemMarcas(texto)) > largura_) throw erroTamanho();
    const std::size_t virgula = texto.find(kMarcaDecimal);
    if (virgula != std::string::npos && static_cast<int>(texto.size() - virgula - 1) > decimais_)
        throw EInvalido("Tamanho de campos decimais maior que o definido no campo " + *nome_);
    definirTexto(texto, true);
}

double TCampoTXT::GetDecimal() const {
    switch (tipo_) {
        case 'N': return static_cast<double>(GetInteiro()) / std::pow(10.0, decimais_);
        case 'I':
        case 'D': return ehSim(aparar(texto())) ? 1.0 : 0.0;
        default: {
            const std::string_view aparado = aparar(texto());
            if (!ehDecimal(aparado))
                throw EInvalido("Erro acessando campo (" + *nome_ + ") \"C\" como decimal.");
            return converterDecimal(std::string(aparado));
        }
    }
}

void TCampoTXT::SetBooleano(bool b) {
    if (tipo_ == 'I' || tipo_ == 'C') {
        definirTexto(b ? "S" : "N", true);
    } else {
        definirTexto(b ? "1" : "0", true);
    }
}

bool TCampoTXT::GetBooleano() const {
    const std::string_view aparado = aparar(texto());
    if (ehSim(aparado)) return true;
    if (ehNao(aparado)) return false;
    throw EInvalido(fmt::format("Erro acessando campo tipo {} como booleano - conteúdo = {}", tipo_, texto()));
}

void TCampoTXT::SetIndicador(int valor) { definirTexto(valor == kNao ? "N" : valor == kSim ? "S" : " ", true); }

TresValores TCampoTXT::GetIndicador() const {
    const std::string_view aparado = aparar(texto());
    if (aparado == "N" || aparado == "n") return kNao;
    if (aparado == "S" || aparado == "s") return kSim;
    return kNaoRespondido;
}

void TCampoTXT::SetData(const Data& data) {
    try {
        Validador::validarData(data.texto());
        definirTexto(data.textoDDMMAAAA(), true);
    } catch (const EInvalido&) {
        // A date outside the accepted range is written as "no date", never refused.
        definirTexto(std::string(kLarguraData, ' '), true);
    }
}

Data TCampoTXT::GetData() const {
    const std::string_view aparado = aparar(texto());
    if (aparado.size() != kLarguraData ||
        !std::all_of(aparado.begin(), aparado.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Data::vazia();
    const auto numero = [aparado](std::size_t inicio, std::size_t tamanho) {
        int valor = 0;
        for (const char c : aparado.substr(inicio, tamanho)) valor = valor * 10 + (c - '0');
        return valor;
    };
    const int dia = numero(0, 2);
    const int mes = numero(2, 2);
    const int ano = numero(4, 4);
    return Data::valida(dia, mes, ano) ? Data(dia, mes, ano) : Data::vazia();
}

bool TCampoTXT::Preenchido() const {
    if (chave_) return false;
    if (emUnidades_) return unidades_ != 0;
    if (aparar(texto()).empty()) return false;
    if (tipo_ != 'N') return true;
    const std::string linha = GetConteudoFormatado();
    return std::any_of(linha.begin(), linha.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace orva
