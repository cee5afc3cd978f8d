#pragma once
// A record of the declaration files: the delivery file and backup copy of this
// exercise (family 1), the previous exercise's file (5), the delivery receipt (6),
// the payment-gateway data (9) and the reception record (10). Its layout comes
// from CatalogoLayouts; a type that the family does not list keeps only the
// record type, the CPF and the control number.
#include <string>

#include "files/TRegistroTXT.hpp"

namespace orva {

class TRegistroORVATXT : public TRegistroTXT {
public:
    TRegistroORVATXT(int familia, std::string tipo, bool somenteComDados = false);

protected:
    void definirLayout(int familia, const std::string& tipo) override;
};

}  // namespace orva
