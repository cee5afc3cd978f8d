/*
 * Turns a date's eight digits (day, month, four-digit year) into four characters: the year's last
 * digit and the day of the year in three digits. 01/03/2004 gives 31 + 29 + 1 = 61, so "4061";
 * 31/12/2003 gives "3365". Anything other than eight digits, or an impossible day or month, gives
 * no value.
 */
#include "guiabar/DataJuliana.hpp"

#include <array>

#include "guiabar/Digitos.hpp"

namespace orva {

namespace {

constexpr std::array<int, 12> kDiasDoMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gregorian rule: 2004 and 2000 are leap years, 1900 is not.
bool bissexto(int ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

// Expects only digits: each character is taken as its distance from '0'.
int numero(std::string_view digitos) {
    int n = 0;
    for (const char c : digitos) n = n * 10 + (c - '0');
    return n;
}

}  // namespace

int DataJuliana::diaDoAno(int dia, int mes, int ano) {
    // 0 marks an impossible date, and de turns it into no value: 29/02/2003 and 31/04/2004 both
    // give 0.
    if (mes < 1 || mes > 12 || dia < 1) return 0;
    const auto diasNoMes = [ano](int m) { return kDiasDoMes[m - 1] + (m == 2 && bissexto(ano) ? 1 : 0); };
    if (dia > diasNoMes(mes)) return 0;
    int total = dia;
    for (int m = 1; m < mes; ++m) total += diasNoMes(m);
    return total;
}

std::optional<std::string> DataJuliana::de(std::string_view data) {
    const std::string d = Digitos::digitos(data);
    if (d.size() != 8) return std::nullopt;
    const int dia = numero(d.substr(0, 2));
    const int mes = numero(d.substr(2, 2));
    const int ano = numero(d.substr(4, 4));
    const int doAno = diaDoAno(dia, mes, ano);
    if (doAno == 0) return std::nullopt;
    std::string resultado(1, d[7]);
    resultado += static_cast<char>('0' + doAno / 100);
    resultado += static_cast<char>('0' + doAno / 10 % 10);
    resultado += static_cast<char>('0' + doAno % 10);
    return resultado;
}

}  // namespace orva
