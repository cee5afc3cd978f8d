#pragma once
// The program's conventions for amounts and texts: the one rounding rule of
// money, cleaning and filling of texts, dates, three-valued answers, separated
// lists, grid navigation and the activity log. Texts are UTF-8; rules that the
// tax authority states per character apply to the characters (code page 1252).
#include <cstdint>
#include <string>
#include <string_view>

#include "TresValores.hpp"

namespace orva {

struct Celula {
    int coluna = 0;
    int linha = 0;
    friend bool operator==(const Celula&, const Celula&) = default;
};

// Bounds of a grid for keyboard navigation (inclusive).
struct LimitesGrade {
    int primeiraColuna = 0;
    int ultimaColuna = 0;
    int primeiraLinha = 0;
    int ultimaLinha = 0;
};

class TClasseStr {
public:
    // The one rounding rule of money: four decimals (halves away from zero), then
    // cut towards zero to two. 10.23456 -> 10.23, 10.99999 -> 11.00, -3.456 -> -3.45.
    static double arredondar(double valor);
    // The value as a fixed-point text with that many decimals and "." as the
    // mark, rounded halves away from zero over its 17 significant digits; the
    // base of the rounding rule and of every amount shown.
    static std::string textoDecimal(double valor, int decimais);
    // The same rounding as a whole number of the last decimal's units (1234.5 at
    // two decimals: 123450) and the sign of a value that does not round to zero;
    // false when it does not fit 64 bits (very large or very small values, or
    // more than 18 decimals), which textoDecimal then writes digit by digit.
    static bool unidadesArredondadas(double valor, int decimais, std::uint64_t& unidades, bool& negativo);

    static std::string removerBrancos(std::string_view texto);
    static std::string ajustarBrancos(std::string_view texto);  // trim, runs of blanks -> one
    static std::string trim(std::string_view texto);
    static std::string numeroFixo(std::string_view texto, int largura, char extraA = '\0', char extraB = '\0');
    static bool ehNumerico(std::string_view texto, char extraA = '\0', char extraB = '\0');
    static std::string manterNumericos(std::string_view texto, char extraA = '\0', char extraB = '\0');
    static double lerNumero(std::string_view texto, char marcaDecimal);
    static int contarCampos(std::string_view lista, char separador);
    static std::string campo(std::string_view lista, char separador, int n);
    // Start value plus the code page 1252 codes of the characters.
    static long long somaCaracteres(std::string_view texto, long long inicio = 0);
    static std::string tirarMascara(std::string_view texto);  // without "-", ".", "/", "_"
    static std::string removerCaractere(std::string_view texto, char c);
    static std::string formatarCpfCnpj(std::string_view digitos);
    // A date typed in the mask "__/__/____"; raises EDataInvalida "Data inválida".
    static std::string normalizarData(std::string_view texto);
    static std::string completarTitulo(std::string_view titulo);  // 13 digits, or empty

    static std::string tresValoresParaTexto(TresValores v);  // " ", "N", "S"
    static TresValores textoParaTresValores(std::string_view texto);
    static TresValores indiceParaTresValores(int indice);  // "Sim" = 0, "Não" = 1
    static int tresValoresParaIndice(TresValores v);

    static Celula proximaCelulaDireita(Celula atual, const LimitesGrade& g);
    static Celula proximaCelulaEsquerda(Celula atual, const LimitesGrade& g);
    static Celula proximaCelulaAbaixo(Celula atual, const LimitesGrade& g);
    static Celula proximaCelulaAcima(Celula atual, const LimitesGrade& g);

    // One time-stamped line in the activity log "ORVA.TXT" of the application
    // folder, when the preference asks for it. Never fails towards the caller.
    static void escreverLog(std::string_view texto);
};

// The rounding rule of money, for the calculations that apply it at every step.
inline double arredondar(double valor) { return TClasseStr::arredondar(valor); }

}  // namespace orva
