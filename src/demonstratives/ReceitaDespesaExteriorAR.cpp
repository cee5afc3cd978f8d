#include "demonstratives/ReceitaDespesaExteriorAR.hpp"

#include "core/Validador.hpp"
#include "demonstratives/TabelasAR.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void ReceitaDespesaExteriorAR::validarPais() const {
    TabelasAR::exigirPais(pais_, "Código inválido de país");
}

void ReceitaDespesaExteriorAR::verificarPendencias(ListaPendencias& lista, int item) const {
    ColetorPendencias c(lista, IdFicha::ReceitasDespesasARExterior, item);
    c.verificar(IdCampo::ReceitasDespesasExteriorARPais, [this] { validarPais(); });
    c.verificarValor(IdCampo::ReceitasDespesasExteriorARReceita, receitaBrutaAnual_);
    c.verificarValor(IdCampo::ReceitasDespesasExteriorARDespesas, despesasCusteioInvestimento_);
    // The result in dollars is a loss when the expenses exceed the receipts, so
    // its sign is not held against it; its size and decimals are.
    c.verificar(IdCampo::ReceitasDespesasExteriorARResultado, [this] {
        falhaComoErro<EValorMonetarioInvalido>([this] { Validador::validarValorSemSinal(resultadoDolar_); });
    });
}

}  // namespace orva
