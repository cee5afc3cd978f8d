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
    ColetorPendencias c(lista, kFicha, item);
    c.verificar("Pais", [this] { validarPais(); });
    c.verificarValor("Receita bruta anual - moeda estrangeira", receitaBrutaAnual_);
    c.verificarValor("Despesas custeio/investimento - moeda estrangeira", despesasCusteioInvestimento_);
    // The result in dollars is a loss when the expenses exceed the receipts, so
    // its sign is not held against it; its size and decimals are.
    c.verificar("Resultado I - US$", [this] {
        falhaComoErro<EValorMonetarioInvalido>([this] { Validador::validarValorSemSinal(resultadoDolar_); });
    });
}

}  // namespace orva
