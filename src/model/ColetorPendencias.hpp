#pragma once
// Gathers the pending issues of one ficha (and one item of it) while its rules
// run: a rule that fails becomes an issue and the next rule still runs, so the
// user sees every fault of the ficha at once.
#include <functional>
#include <string>

#include "pending/Pendencia.hpp"

namespace orva {

class ColetorPendencias {
public:
    ColetorPendencias(ListaPendencias& lista, IdFicha ficha, int item = 0)
        : lista_(lista), ficha_(ficha), item_(item) {}

    void setItem(int item) { item_ = item; }
    int item() const { return item_; }

    // Runs one field rule. A user-level failure (EErroOrva or EAvisoOrva) becomes
    // an issue of its own severity; any other exception reaches the caller.
    void verificar(IdCampo campo, const std::function<void()>& regra);
    // As verificar, but exceptions of the program's hierarchy that are not of the
    // user-level kind are dropped: the estate signal of the nature of occupation
    // and an unset table registry are no issue of the identification ficha.
    void verificarIgnorandoOutras(IdCampo campo, const std::function<void()>& regra);
    // The amount check (negative, too long, more than two decimals); a failure is
    // an error carrying the check's message.
    void verificarValor(IdCampo campo, double valor);

    void erro(IdCampo campo, std::string mensagem);
    void aviso(IdCampo campo, std::string mensagem);

private:
    ListaPendencias& lista_;
    IdFicha ficha_;
    int item_;
};

}  // namespace orva
