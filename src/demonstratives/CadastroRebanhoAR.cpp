/*
 * Saves and checks the herd of both places, Brazil before abroad, and reads the species of a place
 * through especies each time.
 */
#include "demonstratives/CadastroRebanhoAR.hpp"

#include "demonstratives/LugarAtividadeRural.hpp"

namespace orva {

void CadastroRebanhoAR::salvar(const IdDeclaracao& id) const {
    brasil_.salvar(id);
    exterior_.salvar(id);
}

bool CadastroRebanhoAR::temMovimentacao(const IdDeclaracao& id, LocalAtividadeRural local) const {
    // Stops at the first species with movement. A place with no species gives false.
    const auto rebanho = especies(id, local);
    for (const RebanhoAR* r : *rebanho)
        if (r->temMovimentacao()) return true;
    return false;
}

void CadastroRebanhoAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) {
        // The collection is held in a local so it outlives the loop, and item restarts at 0 for
        // each place, so each place numbers its species from 1.
        const auto rebanho = especies(id, local);
        int item = 0;
        for (const RebanhoAR* r : *rebanho) r->verificarPendencias(lista, local, ++item);
    }
}

}  // namespace orva
