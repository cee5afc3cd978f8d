#pragma once
// Display forms of identifiers and amounts, and the normalised form of names.
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class Formatador {
public:
    static std::string formatarCpfCnpj(std::string_view texto);
    static std::string formatarCpf(std::string_view texto);   // 999.999.999-99
    static std::string formatarCnpj(std::string_view texto);  // 99.999.999/9999-99
    static std::string formatarValor(double valor);           // 1.234,50
    // Thousands marks and that many decimals: formatarNumero(1234.5, 3) = "1.234,500".
    static std::string formatarNumero(double valor, int decimais);
    // The same text from an amount already rounded to whole units of its last
    // decimal (TClasseStr::unidadesArredondadas): 123450 at 3 decimals is "123,450".
    static std::string formatarUnidades(std::uint64_t unidades, bool negativo, int decimais);
    static std::string limparValor(std::string_view texto);   // "1.234,56" -> "1234,56"
    // Upper case without accents; characters outside the allowed set become blanks.
    static std::string normalizarNome(std::string_view texto);
    // Whether normalizarNome leaves the text as it is, without making the copy.
    static bool ehNormalizado(std::string_view texto);
};

}  // namespace orva
