#pragma once
// How the store writes a value into an attribute and reads it back. Every
// attribute is text: integers in decimal, amounts in their shortest general form
// with up to 15 significant digits and a comma as the decimal mark ("1234,5"),
// dates as dd/mm/yyyy, flags as "true"/"false", three-valued answers as "S", "N"
// or one blank. A value that does not convert reads as nothing, so that the
// field keeps its default.
#include <optional>
#include <string_view>

#include "core/Data.hpp"
#include "core/TresValores.hpp"

namespace orva {

// Room for the text of one number; the text is zero-terminated, as the DOM takes it.
struct TextoValor {
    char texto[40];
};

class CodecXML {
public:
    static const char* inteiro(long long valor, TextoValor& destino);
    static const char* real(double valor, TextoValor& destino);
    // Only a valid filled date has a text; the attribute is then left out.
    static const char* data(const Data& valor, TextoValor& destino);
    static const char* flag(bool valor) { return valor ? "true" : "false"; }
    static const char* tresValores(TresValores valor);

    static std::optional<long long> lerInteiro(std::string_view texto);
    // An integer that also fits a field of type int.
    static std::optional<int> lerInt(std::string_view texto);
    static std::optional<int> lerInt(const char* texto);
    static std::optional<double> lerReal(std::string_view texto);
    // The same for a zero-terminated attribute value.
    static std::optional<double> lerReal(const char* texto);
    // A valid filled date only.
    static std::optional<Data> lerData(std::string_view texto);
    // Any valid date, the empty one (31/12/1870) included.
    static std::optional<Data> lerDataOuVazia(std::string_view texto);
    // Only exactly "true" is true.
    static bool lerFlag(std::string_view texto) { return texto == "true"; }
    // "S" or "V" yes, "N" or "F" no (any letter case), anything else not answered.
    static TresValores lerTresValores(std::string_view texto);
};

}  // namespace orva
