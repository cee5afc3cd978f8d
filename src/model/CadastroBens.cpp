/*
 * Checks every asset of a return in list order, filing each issue under the ficha "Bens e
 * Direitos" and the item's position, and sums the yearly values of the list.
 */
#include "model/CadastroBens.hpp"

#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

void verificarBem(const Bem& b, ColetorPendencias& ficha) {
    ficha.verificar(IdCampo::BemCodigo, [&] { b.validarCodigo(); });
    // The table check and the location clash both report on the code field, so one asset can get
    // two issues there.
    if (b.localizacaoIncompativel())
        ficha.erro(IdCampo::BemCodigo, "Código do bem incompatível com a localização");

    // A country is asked for only when the asset is abroad; a zero country is reported as missing
    // instead of being looked up.
    if (b.noExterior()) {
        if (b.codigoPais() == 0)
            ficha.erro(IdCampo::BemPais, "Falta informar o país de localização do bem");
        else
            ficha.verificar(IdCampo::BemPais, [&] { b.validarPais(); });
    }

    ficha.verificar(IdCampo::BemDescricao, [&] { b.validarDiscriminacao(); });

    // Values never typed are exactly zero.
    if (b.valorAnoAnterior() == 0.0 && b.valorAnoAtual() == 0.0)
        ficha.aviso(IdCampo::BemAnoAnterior, "Valor do bem  não informado");
    ficha.verificarValor(IdCampo::BemAnoAnterior, b.valorAnoAnterior());
    ficha.verificarValor(IdCampo::BemAnoAtual, b.valorAnoAtual());
}

}  // namespace

double CadastroBens::totalAnoAnterior(const IdDeclaracao& id) const {
    return somar(id, [](const Bem& b) { return b.valorAnoAnterior(); });
}

double CadastroBens::totalAnoAtual(const IdDeclaracao& id) const {
    return somar(id, [](const Bem& b) { return b.valorAnoAtual(); });
}

void CadastroBens::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, IdFicha::Bens);
    const auto bens = listar(id);
    int item = 0;
    for (const Bem* b : *bens) {
        // Items are numbered from 1 in the listed order, so each issue points at its row.
        ficha.setItem(++item);
        verificarBem(*b, ficha);
    }
}

}  // namespace orva
