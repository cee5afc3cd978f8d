#pragma once
#include <string>
#include <string_view>

#include "files/TCampoTXT.hpp"

namespace orva {

// Conversions between the values of the model and the fields of a record, where
// the model's values do not fit the field as they come.
class ValorCampo {
public:
    // A text into a text field: characters that would break the line (line ends,
    // tabs and other control characters) become blanks, and what does not fit the
    // field is cut, so that a long description never stops a file from being written.
    static void texto(TCampoTXT& campo, std::string_view valor);
    // A code or identifier of digits kept as text ("01", a CPF) into a numeric
    // field: the digits as they are, zeros when there is none.
    static void codigo(TCampoTXT& campo, std::string_view valor);
    // Back from a numeric field: the digits as the line holds them, nothing when
    // they are all zeros (the file's way of saying "no code").
    static std::string lerCodigo(const TCampoTXT& campo);
};

}  // namespace orva
