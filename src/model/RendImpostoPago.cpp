/*
 * Runs the amount check over six money values of the ficha, each read through a member pointer
 * from a fixed table and rounded before it is checked. A new collector is built for each row, so
 * each value's issue goes under that row's own ficha.
 */
#include "model/RendImpostoPago.hpp"

#include <array>

#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

// One row of the check table: the getter to read, and the field and ficha its issue is filed
// under.
struct ValorVerificado {
    double (RendImpostoPago::*valor)() const;
    IdCampo campo;
    IdFicha ficha;
};

// In the order the issues are listed. The dependents' other amounts are not
// checked.
const std::array<ValorVerificado, 6> kValoresVerificados = {{
    {&RendImpostoPago::rendTribPF, IdCampo::RendImpPagoTotalPF, IdFicha::RendImpPagoTitular},
    {&RendImpostoPago::impComplementar, IdCampo::RendImpPagoTotalPF, IdFicha::RendImpPagoTitular},
    {&RendImpostoPago::rendIsentosNaoTributaveis, IdCampo::RendImpPagoTotalPF, IdFicha::RendImpPagoTitular},
    {&RendImpostoPago::rendTribExclusiva, IdCampo::RendImpPagoExclusiva, IdFicha::RendImpPagoTitular},
    {&RendImpostoPago::decimoTerceiroDependentes, IdCampo::RendImpPagoDecimoTerceiroDependentes,
     IdFicha::RendImpPagoDependentes},
    {&RendImpostoPago::decimoTerceiroTitular, IdCampo::RendImpPagoDecimoTerceiroTitular,
     IdFicha::RendImpPagoTitular},
}};

}  // namespace

void RendImpostoPago::verificarPendencias(ListaPendencias& lista) const {
    // Three holder values share RendImpPagoTotalPF, so a failure in any of them shows under that
    // one field.
    for (const auto& v : kValoresVerificados)
        ColetorPendencias(lista, v.ficha).verificarValor(v.campo, TClasseStr::arredondar((this->*v.valor)()));
}

}  // namespace orva
