#pragma once
// A calendar day. 31/12/1870 means "not filled" (new entities start with it).
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

class Data {
public:
    constexpr Data() = default;  // the empty date, 31/12/1870
    constexpr Data(int dia, int mes, int ano) : dia_(dia), mes_(mes), ano_(ano) {}

    static constexpr Data vazia() { return Data(); }
    // Reads "dd/mm/yyyy" (day and month of one or two digits, year of one to four);
    // nothing when the text is not a real calendar day.
    static std::optional<Data> ler(std::string_view texto);
    static Data hoje();
    static bool valida(int dia, int mes, int ano);

    int dia() const { return dia_; }
    int mes() const { return mes_; }
    int ano() const { return ano_; }
    bool ehVazia() const { return *this == vazia(); }

    std::string texto() const;  // dd/mm/yyyy
    std::string textoDDMMAAAA() const;  // ddmmyyyy, as the record files write dates
    // Days since 01/01/0001 (proleptic Gregorian), for differences between dates.
    long serial() const;

    friend constexpr auto operator<=>(const Data& a, const Data& b) {
        if (auto c = a.ano_ <=> b.ano_; c != 0) return c;
        if (auto c = a.mes_ <=> b.mes_; c != 0) return c;
        return a.dia_ <=> b.dia_;
    }
    friend constexpr bool operator==(const Data&, const Data&) = default;

private:
    int dia_ = 31;
    int mes_ = 12;
    int ano_ = 1870;
};

}  // namespace orva
