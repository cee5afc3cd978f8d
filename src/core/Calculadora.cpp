/*
 * Holds a desk calculator's state and turns keys into display and tape text. Keys, given directly
 * or through tecla, change the typed text entrada_, its value valor_, the first operand primeiro_
 * and the pending operador_. Each change ends in atualizarVisor, which formats valor_ in an
 * eleven-digit mask, cuts it to twelve digit cells and the chosen decimal places, and stores it
 * through mostrar. Tape lines are the display text at that moment plus a suffix, held in fita_
 * until retirarFita takes them. novaEntrada_ marks that the next digit starts a fresh number
 * instead of extending the shown one.
 */
#include "core/Calculadora.hpp"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orva {

namespace {

constexpr std::size_t kEntradaInteira = 10;    // digits of an entry without a comma
constexpr std::size_t kEntradaDecimal = 14;    // characters of an entry with one
constexpr const char* kMascaraInteira = "ZZ.ZZZ.ZZZ.ZZ9";
constexpr int kDecimaisMascara = 9;

bool temVirgula(const std::string& texto) { return texto.find(',') != std::string::npos; }

// The value in the display's mask "ZZ.ZZZ.ZZZ.ZZ9,999999999", without its sign;
// empty when it does not fit (the mask's first position would hold a digit).
std::string formatarMascara(long double valor) {
    // Infinity and NaN cannot be masked; the empty result makes atualizarVisor show "Erro".
    if (!std::isfinite(valor)) return {};
    char texto[128];
    // The value is written unsigned with nine decimals, e.g. 1234.5 gives "1234.500000000". A
    // result that did not fit the buffer is refused.
    const int n = std::snprintf(texto, sizeof texto, "%.*Lf", kDecimaisMascara, std::fabs(valor));
    if (n <= 0 || n >= static_cast<int>(sizeof texto)) return {};
    const std::string numero(texto);
    const std::size_t ponto = numero.find('.');
    std::string inteira = numero.substr(0, ponto);
    const std::string decimais = numero.substr(ponto + 1);
    const std::string mascara = kMascaraInteira;
    // Ten 'Z' plus the final '9' give eleven integer digit positions, and an integer part longer
    // than that cannot be shown.
    const auto digitosMascara = static_cast<std::size_t>(std::count(mascara.begin(), mascara.end(), 'Z') + 1);
    if (inteira.size() > digitosMascara) return {};
    inteira.insert(0, digitosMascara - inteira.size(), '0');
    std::string resultado;
    std::size_t proximo = 0;
    bool algarismo = false;  // a digit has been written: zeros and "." show from here on
    // Worked example: 1234.5 pads to "00000001234" and walks out as nine blanks then "1.234".
    // Zeros and dots before the first significant digit become blanks, and the '9' cell always
    // shows its digit, so zero shows "0".
    for (const char m : mascara) {
        if (m == '.') {
            resultado += algarismo ? '.' : ' ';
            continue;
        }
        const char d = inteira[proximo++];
        if (d != '0' || m == '9') algarismo = true;
        resultado += algarismo ? d : ' ';
    }
    // The first cell must stay blank, so a value of ten billion or more (eleven significant
    // integer digits) is refused as well.
    if (resultado.front() != ' ') return {};
    return resultado + ',' + decimais;
}

// Decimal places dropped so that the integer part and the decimals fit the
// twelve digit cells, by the number of leading blanks of the masked text.
int decimaisExcedentes(std::size_t brancos) {
    switch (brancos) {
        case 1: return 7;
        case 3: return 6;
        case 4: return 5;
        case 5: return 4;
        case 7: return 3;
        case 8: return 2;
        case 9: return 1;
        default: return 0;
    }
}

// This is called only on masked text, which always keeps its comma, so the loop stops there and
// integer zeros stay: "10,500" becomes "10,5" and "10,000" becomes "10".
void tirarZerosFinais(std::string& texto) {
    while (!texto.empty() && texto.back() == '0') texto.pop_back();
    if (!texto.empty() && texto.back() == ',') texto.pop_back();
}

// Keeps that many decimals (as many as there are, at most), the comma with none.
void manterDecimais(std::string& texto, std::size_t decimais) {
    // With two decimals, "1,234500000" becomes "1,23", cut and not rounded. With zero decimals the
    // comma stays, for textoVisor to drop.
    const std::size_t virgula = texto.find(',');
    if (virgula == std::string::npos) return;
    texto.resize(std::min(texto.size(), virgula + 1 + decimais));
}

bool caractereDoVisor(char c) {
    // Letters are tested as capitals, so either case passes; any other character makes textoVisor
    // return empty.
    const char maiuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::isdigit(static_cast<unsigned char>(c)) || (maiuscula >= 'A' && maiuscula <= 'Z') || c == ' ' || c == ',' ||
           c == '-' || c == '.' || c == ':' || c == '/';
}

// The comma becomes a point for strtold, so "12,5" reads as 12.5. The texts "", "-" (what CE
// leaves of a negated "-1") and "." are read as 0.
long double lerEntrada(const std::string& entrada) {
    std::string numero;
    for (const char c : entrada) numero += c == ',' ? '.' : c;
    if (numero.empty() || numero == "-" || numero == ".") return 0;
    return std::strtold(numero.c_str(), nullptr);
}

}  // namespace

// A function-local static: one calculator for the whole run, built on first use.
Calculadora& Calculadora::instancia() {
    static Calculadora calculadora;
    return calculadora;
}

// Assigning a default-built object resets every member, including the memory and the unread tape.
void Calculadora::reiniciar() { *this = Calculadora(); }

std::vector<std::string> Calculadora::retirarFita() {
    std::vector<std::string> linhas;
    // Swapping leaves fita_ empty, so each line is handed out only once.
    linhas.swap(fita_);
    return linhas;
}

std::string Calculadora::textoVisor(std::string_view texto, int digitos) {
    std::string visor(texto);
    if (!std::all_of(visor.begin(), visor.end(), caractereDoVisor)) return {};
    if (!visor.empty() && visor.back() == ',') visor.pop_back();
    // Separators are recounted on each pass because erasing the first character may remove one.
    // With 12 cells, "1234567890123" loses its "1".
    const auto separadores = [&visor] {
        return static_cast<std::size_t>(std::count(visor.begin(), visor.end(), ',') +
                                        std::count(visor.begin(), visor.end(), '.'));
    };
    while (visor.size() > static_cast<std::size_t>(digitos) + separadores()) visor.erase(0, 1);
    return visor;
}

void Calculadora::mostrar(const std::string& texto, bool vermelho) {
    // Every display change passes through textoVisor, so the stored text never holds more than
    // twelve digit cells.
    visor_ = textoVisor(texto, kDigitosVisor);
    negativo_ = vermelho;
}

// A tape line is the display as it stands plus the suffix. Typing 5, "+", 3, "=" with two decimals
// writes "…5+", "…3 " and "…8,00=".
void Calculadora::registrar(std::string_view sufixo) { fita_.push_back(visor_ + std::string(sufixo)); }

void Calculadora::atualizarVisor(bool digitando) {
    // An unshowable value puts "Erro" on the display and makes the next digit start afresh, while
    // valor_ itself is left as it was.
    std::string texto = formatarMascara(valor_);
    if (texto.empty()) {
        mostrar(kErro, false);
        novaEntrada_ = true;
        return;
    }
    // The leading blanks tell how many integer digits there are, and the decimals beyond twelve
    // cells are cut. In the example, nine blanks mean four integer digits, so one of nine decimals
    // goes, leaving 4 + 8 = 12.
    const std::size_t brancos = texto.find_first_not_of(' ');
    texto.resize(texto.size() - static_cast<std::size_t>(decimaisExcedentes(brancos)));

    // While typing, the display copies the typed decimals: "12,50" shows two places, and "12,"
    // keeps a comma that textoVisor drops. Otherwise the chosen places apply.
    if (digitando) {
        const std::size_t virgula = entrada_.find(',');
        if (virgula != std::string::npos)
            manterDecimais(texto, entrada_.size() - virgula - 1);
        else
            tirarZerosFinais(texto);
    } else if (casas_ == CasasDecimais::Livre) {
        tirarZerosFinais(texto);
    } else {
        manterDecimais(texto, casas_ == CasasDecimais::Duas ? 2 : 4);
    }

    // The width is twelve cells plus the separators. Longer text loses its leading characters (in
    // the example, "         1.234,50" goes from 17 to 14), and shorter text is padded with
    // blanks.
    const auto separadores = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), ',') +
                                                      std::count(texto.begin(), texto.end(), '.'));
    const std::size_t largura = kDigitosVisor + separadores;
    if (texto.size() > largura)
        texto.erase(0, texto.size() - largura);
    else
        texto.insert(0, largura - texto.size(), ' ');

    // The minus takes the first blank. When there is none, it goes in front and the last character
    // is dropped to keep the width.
    const bool negativo = valor_ < 0;
    if (negativo) {
        if (texto.front() == ' ') {
            texto.front() = '-';
        } else {
            texto.insert(0, 1, '-');
            texto.pop_back();
        }
    }
    mostrar(texto, negativo);
}

std::string Calculadora::textoNumero(long double valor) {
    char texto[128];
    // Fifteen significant digits in plain form, e.g. 12.5 gives "12,5". An exponent form such as
    // 1e+20 is rewritten with "%.18Lf" and its trailing zeros trimmed, giving
    // "100000000000000000000".
    std::snprintf(texto, sizeof texto, "%.15Lg", valor);
    std::string numero(texto);
    if (numero.find_first_of("eE") != std::string::npos) {
        // Too small or too large for the plain form: written out in full.
        std::snprintf(texto, sizeof texto, "%.18Lf", valor);
        numero = texto;
        if (numero.find('.') != std::string::npos) {
            while (numero.back() == '0') numero.pop_back();
            if (numero.back() == '.') numero.pop_back();
        }
    }
    std::replace(numero.begin(), numero.end(), '.', ',');
    return numero;
}

void Calculadora::setValorDaEntrada() { valor_ = lerEntrada(entrada_); }

void Calculadora::digito(int numero) {
    if (numero < 0 || numero > 9) return;
    // The limits apply only to text being extended; a fresh entry always takes its first digit.
    if (!novaEntrada_ && entrada_.size() >= (temVirgula(entrada_) ? kEntradaDecimal : kEntradaInteira)) return;
    // Starting afresh drops the shown number, so after "5 +" the 7 typed does not append to 5.
    if (novaEntrada_) {
        entrada_.clear();
        valor_ = 0;
        novaEntrada_ = false;
    }
    entrada_ += static_cast<char>('0' + numero);
    setValorDaEntrada();
    atualizarVisor(true);
}

void Calculadora::virgula() {
    // A second comma is refused, as is a comma after more than ten characters. On a fresh entry,
    // typing restarts from "0,".
    if (!novaEntrada_ && (entrada_.size() > kEntradaInteira || temVirgula(entrada_))) return;
    if (novaEntrada_) {
        entrada_ = "0";
        valor_ = 0;
        novaEntrada_ = false;
    }
    entrada_ += ',';
    atualizarVisor(true);
}

// Clears the entry, value, operand and operator, and writes "** Erro **" on the tape; the memory
// and the decimal places stay.
void Calculadora::falhar(const char* texto) {
    mostrar(texto, false);
    novaEntrada_ = true;
    entrada_.clear();
    valor_ = 0;
    primeiro_ = 0;
    operador_ = 0;
    fita_.emplace_back(kFitaErro);
}

bool Calculadora::calcular() {
    long double resultado = 0;
    bool divisaoPorZero = false;
    // An operator other than the four gives NaN and ends as "Erro".
    switch (operador_) {
        case '+': resultado = primeiro_ + valor_; break;
        case '-': resultado = primeiro_ - valor_; break;
        case 'x': resultado = primeiro_ * valor_; break;
        case '/':
            divisaoPorZero = valor_ == 0;  // exactly zero: the only divisor refused
            if (!divisaoPorZero) resultado = primeiro_ / valor_;
            break;
        default: resultado = std::nanl(""); break;
    }
    indicador_ = 0;
    // A product or quotient of two non-zero numbers that comes out zero or below
    // the smallest normal number has lost its digits.
    const bool produto = operador_ == 'x' || operador_ == '/';
    const bool subnormal = resultado != 0 && std::fabs(resultado) < LDBL_MIN;
    const bool perdido = produto && resultado == 0 && primeiro_ != 0 && valor_ != 0;
    // The checks run in this order: division by zero, infinity (Overflow), lost digits
    // (Underflow), then NaN. For example, 5/0 shows "Erro/0".
    if (divisaoPorZero) {
        falhar(primeiro_ == 0 ? kErro : kErroDivisao);  // 0/0 is no number at all
    } else if (std::isinf(resultado)) {
        falhar(kOverflow);
    } else if (subnormal || perdido) {
        falhar(kUnderflow);
    } else if (std::isnan(resultado)) {
        falhar(kErro);
    } else {
        // The result becomes both the value and its typed text, so a following CE or +/- works on
        // it.
        valor_ = resultado;
        entrada_ = textoNumero(valor_);
        atualizarVisor(false);
        return true;
    }
    return false;
}

void Calculadora::operacao(char operador) {
    // Chaining "2 + 3 +" first completes 2 + 3, writing "…3+" and "…5,00=", then takes 5 as the
    // first operand. An operator pressed right after another skips this and replaces it, adding
    // one more tape line.
    if (operador_ != 0 && !novaEntrada_) {
        registrar(std::string(1, operador_));
        const bool certo = calcular();
        registrar("=");
        // After a failure, falhar has cleared the operation, so the new operator is not taken. The
        // tape already holds "** Erro **" followed by the failure text with "=".
        if (!certo) return;
    }
    primeiro_ = valor_;
    operador_ = operador;
    registrar(std::string(1, operador));
    indicador_ = operador;
    novaEntrada_ = true;
    atualizarVisor(false);
}

void Calculadora::resultado() {
    if (operador_ == 0) {
        // Without a pending operation the typed number is shown as a result,
        // in the chosen decimal places.
        novaEntrada_ = true;
        atualizarVisor(false);
        return;
    }
    registrar(" ");
    if (calcular()) {
        // A failure leaves its "** Erro **" as the tape's last line.
        registrar("=");
        // The operation is finished: a following digit starts a new number, and a following
        // operator takes this result as its first operand.
        operador_ = 0;
        novaEntrada_ = true;
        atualizarVisor(false);
    }
}

void Calculadora::limparTudo() {
    // With nothing in progress AC also clears the memory, so pressing AC twice empties everything.
    if (entrada_.empty() && primeiro_ == 0 && operador_ == 0) {
        memoria_ = 0;
        memoriaVisivel_ = false;
    }
    entrada_.clear();
    valor_ = 0;
    primeiro_ = 0;
    operador_ = 0;
    novaEntrada_ = false;
    indicador_ = 0;
    mostrar(kVisorZero, false);
    fita_.emplace_back("0C");
}

void Calculadora::limpar() {
    // Right after an operator, CE cancels that operator and leaves the first operand shown. With
    // no operator pending, as after a result, it acts as AC.
    if (novaEntrada_) {
        if (operador_ != 0) {
            operador_ = 0;
            indicador_ = 0;
        } else {
            limparTudo();
        }
        return;
    }
    // Otherwise the last typed character goes, and the rest is reread and shown in the chosen
    // places: "12,5" becomes "12,", shown as "12,00" with two decimals.
    if (!entrada_.empty()) entrada_.pop_back();
    setValorDaEntrada();
    atualizarVisor(false);
}

void Calculadora::trocarSinal() {
    // The negated text replaces the entry, so digits typed next extend it: 12, +/-, 3 gives -123.
    valor_ = -valor_;
    entrada_ = textoNumero(valor_);
    atualizarVisor(true);
    // The tape line is written after the display changes, so it shows the negated value followed
    // by "=".
    registrar("=");
}

void Calculadora::limparMemoria() {
    memoria_ = 0;
    memoriaVisivel_ = false;
}

void Calculadora::recuperarMemoria() {
    // MR loads the memory. When the value already equals it, MR clears the memory instead, and
    // either way the tape gets the display with "M".
    if (valor_ != memoria_) {
        valor_ = memoria_;
        entrada_ = textoNumero(valor_);
        novaEntrada_ = true;
        atualizarVisor(false);
    } else {
        limparMemoria();
    }
    registrar("M");
}

void Calculadora::operacaoMemoria(char sinal) {
    // Adds or subtracts the current value; the entry, the display and the tape do not change.
    memoria_ = sinal == '-' ? memoria_ - valor_ : memoria_ + valor_;
    memoriaVisivel_ = true;
}

void Calculadora::setCasasDecimais(CasasDecimais casas) {
    casas_ = casas;
    // Redisplays at once in the new places, even while a number is being typed.
    atualizarVisor(false);
}

bool Calculadora::tecla(char c) {
    const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The key after "M" is used as a memory command or dropped, and never reaches the ordinary
    // keys.
    if (prefixoMemoria_) {
        prefixoMemoria_ = false;
        switch (t) {
            case '+': operacaoMemoria('+'); return true;
            case '-': operacaoMemoria('-'); return true;
            case 'C': limparMemoria(); return true;
            case 'R': recuperarMemoria(); return true;
            default: return true;  // the prefix takes the key with it
        }
    }
    if (t >= '0' && t <= '9') {
        digito(t - '0');
        return true;
    }
    switch (t) {
        case '\b': limpar(); return true;
        case '\r':
        case '\n':
        case '=': resultado(); return true;
        case '*': operacao('x'); return true;
        case '+':
        case '-':
        case '/': operacao(t); return true;
        case ',':
        case '.': virgula(); return true;
        case 'C': limparTudo(); return true;
        case 'S': trocarSinal(); return true;
        case 'M': prefixoMemoria_ = true; return true;
        default: return false;
    }
}

}  // namespace orva
