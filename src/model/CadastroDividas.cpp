/*
 * Checks every debt of a return item by item under the ficha "Dívidas e Ônus Reais", and sums the
 * yearly values of the list.
 */
#include "model/CadastroDividas.hpp"

#include "core/Excecoes.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {


void verificarDivida(const Divida& d, ColetorPendencias& ficha) {
    ficha.verificar(IdCampo::DividaCodigo, [&] { d.validarCodigo(); });
    // The list of issues words a blank description its own way.
    try {
        d.validarDiscriminacao();
    } catch (const EErroOrva&) {
        // Any EErroOrva from the description check is replaced by this one message, whatever its
        // own text was.
        ficha.erro(IdCampo::DividaDescricao, "Discriminação da dívida não pode ser omitida");
    }

    // Values never typed are exactly zero.
    if (d.valorAnoAnterior() == 0.0 && d.valorAnoAtual() == 0.0)
        ficha.aviso(IdCampo::DividaAnoAnterior, "Valor da dívida não informado ");
    // The warning about two zero values does not stop the checks of each value, so one row can
    // collect several issues.
    ficha.verificarValor(IdCampo::DividaAnoAnterior, d.valorAnoAnterior());
    ficha.verificarValor(IdCampo::DividaAnoAtual, d.valorAnoAtual());
}

}  // namespace

// Recomputed from the store's list at every call; an empty list gives 0.0.
double CadastroDividas::totalAnoAnterior(const IdDeclaracao& id) const {
    return somar(id, [](const Divida& d) { return d.valorAnoAnterior(); });
}

double CadastroDividas::totalAnoAtual(const IdDeclaracao& id) const {
    return somar(id, [](const Divida& d) { return d.valorAnoAtual(); });
}

void CadastroDividas::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, IdFicha::Dividas);
    const auto dividas = listar(id);
    int item = 0;
    for (const Divida* d : *dividas) {
        // Items are numbered from 1 in the listed order, so each issue points at its row.
        ficha.setItem(++item);
        verificarDivida(*d, ficha);
    }
}

}  // namespace orva
