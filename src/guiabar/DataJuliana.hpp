#pragma once
// The four-digit date of the bar-code number: the last digit of the year followed by
// the day of the year in three digits (30/04/2004 is 4121).
#include <optional>
#include <string>
#include <string_view>

namespace orva {

class DataJuliana {
  public:
    // The date's digits read day, month, four-digit year ("31/12/2003" or "31122003").
    // Nothing when they are not eight or not a calendar day: such a date has no day of
    // the year, and the slip then goes without bar code.
    static std::optional<std::string> de(std::string_view data);
    // Day of the year, 1 to 366; 0 when the day does not exist.
    static int diaDoAno(int dia, int mes, int ano);
};

}  // namespace orva
