#pragma once
// A field placed in its record: the field and its 0-based start in the line.
#include "files/TCampoTXT.hpp"

namespace orva {

class TCampoReg {
public:
    TCampoReg(TCampoTXT campo, int inicio) : campo_(std::move(campo)), inicio_(inicio) {}

    TCampoTXT& campo() { return campo_; }
    const TCampoTXT& campo() const { return campo_; }
    int inicio() const { return inicio_; }
    int fim() const { return inicio_ + campo_.largura() - 1; }  // last column, 0-based

private:
    TCampoTXT campo_;
    int inicio_;
};

}  // namespace orva
