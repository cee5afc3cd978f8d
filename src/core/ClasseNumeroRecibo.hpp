#pragma once
// Delivery receipt numbers: 10 digits and two check digits.
#include <string>
#include <string_view>

namespace orva {

class ClasseNumeroRecibo {
public:
    static void verificar(std::string_view recibo);  // ENumeroReciboInvalido
    static std::string completar(std::string_view recibo);
};

}  // namespace orva
