/*
 * Looks up a quota's due date in the fixed table, rejecting any number outside 1 to kQuotas.
 */
#include "print/CalendarioQuotas.hpp"

#include <string>

#include "core/Excecoes.hpp"

namespace orva {

std::string_view CalendarioQuotas::vencimento(int quota) {
    if (quota < 1 || quota > kQuotas)
        throw EErroOrva("Quota inválida: " + std::to_string(quota) + ". O imposto é pago em até 6 quotas.");
    // Quota 1 reads index 0.
    return kVencimentos[static_cast<std::size_t>(quota - 1)];
}

}  // namespace orva
