#pragma once
// A record of a companion program's export file (carnê-leão, rural cash book,
// capital gains, foreign-currency gains), laid out from LayoutsImportacao; the
// foreign-currency records other than the header are those of the declaration
// file. A type its family does not list has no fields, so that any line read
// as such a record is refused for its length.
#include <string>

#include "files/TRegistroTXT.hpp"

namespace orva {

class TRegistroImportacaoTXT : public TRegistroTXT {
public:
    TRegistroImportacaoTXT(int familia, std::string tipo);

protected:
    void definirLayout(int familia, const std::string& tipo) override;
};

}  // namespace orva
