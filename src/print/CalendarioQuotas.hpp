#pragma once
// The due dates of the six quotas of the tax to pay, the same on every slip of
// the year, with or without bar code.
#include <array>
#include <string_view>

namespace orva {

class CalendarioQuotas {
  public:
    static constexpr int kQuotas = 6;

    // The due date of quota n (1 to 6) as the slip shows it, "dd/mm/aaaa";
    // any other quota raises EErroOrva.
    static std::string_view vencimento(int quota);

  private:
    static constexpr std::array<std::string_view, kQuotas> kVencimentos = {
        "30/04/2004", "31/05/2004", "30/06/2004", "30/07/2004", "31/08/2004", "30/09/2004"};
};

}  // namespace orva
