/*
 * Parses, checks, formats and counts calendar days. ler splits the text at its first two slashes,
 * reads each part as bare digits, and accepts it only when valida finds a real Gregorian day.
 * texto and textoDDMMAAAA pad each part to a fixed width, and serial counts days so that dates can
 * be subtracted.
 */
#include "core/Data.hpp"

#include <ctime>

#include <fmt/format.h>

namespace orva {

namespace {

bool bissexto(int ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int diasNoMes(int mes, int ano) {
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 29 days only in leap years; mes must already be 1 to 12, since it indexes the
    // table directly.
    return mes == 2 && bissexto(ano) ? 29 : kDias[mes - 1];
}

// One part of a date: only digits, from 1 to maxDigitos of them.
std::optional<int> lerParte(std::string_view parte, std::size_t maxDigitos) {
    if (parte.empty() || parte.size() > maxDigitos) return std::nullopt;
    int valor = 0;
    for (const char c : parte) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

}  // namespace

bool Data::valida(int dia, int mes, int ano) {
    return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 && dia <= diasNoMes(mes, ano);
}

std::optional<Data> Data::ler(std::string_view texto) {
    const auto barra1 = texto.find('/');
    if (barra1 == std::string_view::npos) return std::nullopt;
    const auto barra2 = texto.find('/', barra1 + 1);
    if (barra2 == std::string_view::npos) return std::nullopt;
    const auto dia = lerParte(texto.substr(0, barra1), 2);
    const auto mes = lerParte(texto.substr(barra1 + 1, barra2 - barra1 - 1), 2);
    // Everything after the second slash belongs to the year, so a third slash fails the digit
    // check.
    const auto ano = lerParte(texto.substr(barra2 + 1), 4);
    if (!dia || !mes || !ano || !valida(*dia, *mes, *ano)) return std::nullopt;
    return Data(*dia, *mes, *ano);
}

Data Data::hoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return Data(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

std::string Data::texto() const {
    return fmt::format("{:02}/{:02}/{:04}", dia_, mes_, ano_);
}

std::string Data::textoDDMMAAAA() const {
    return fmt::format("{:02}{:02}{:04}", dia_, mes_, ano_);
}

long Data::serial() const {
    // Days from 01/01/0001 with the Gregorian rules carried back.
    const long anosAntes = ano_ - 1;
    // Counts the leap days before the year: for ano 2000, anosAntes 1999 gives 1999*365 + 499 - 19
    // + 4.
    long dias = anosAntes * 365 + anosAntes / 4 - anosAntes / 100 + anosAntes / 400;
    for (int m = 1; m < mes_ && m <= 12; ++m) dias += diasNoMes(m, ano_);
    return dias + dia_ - 1;
}

}  // namespace orva
