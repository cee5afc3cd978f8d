/*
 * Steps the quota-interest notice through its states and shows the message at most once.
 */
#include "calc/AvisoJurosQuotas.hpp"

#include "core/TMsgErro.hpp"

namespace orva {

void AvisoJurosQuotas::aoAlterar(bool campoHabilitado, bool podeMostrar) {
    if (estado_ == Estado::Programatico && podeMostrar) {
        // "%" passes the formatter only doubled.
        TMsgErro::mostrarInformacao("%s", kMensagem);
        estado_ = Estado::Informado;
    }
    // Arming comes after the check, so the change that arms the notice never shows it.
    if (campoHabilitado && estado_ == Estado::Intocado) estado_ = Estado::Programatico;
}

}  // namespace orva
