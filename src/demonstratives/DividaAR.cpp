/*
 * Checks one rural debt and reports its issues under the debt ficha of its place.
 */
#include "demonstratives/DividaAR.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

void DividaAR::validarDiscriminacao() const {
    // Trimming makes a description of only spaces count as blank, just like an empty one.
    if (TClasseStr::trim(discriminacao_).empty())
        throw EErroOrva(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");
}

void DividaAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const {
    // The ficha id is derived from the Brazil debt ficha according to the place.
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(IdFicha::DividasARBrasil, local), item);
    // The description check is wrapped in a lambda so the collector decides when it runs.
    c.verificar(IdCampo::DividaARDescricao, [this] { validarDiscriminacao(); });
    c.verificarValor(IdCampo::DividaARAnoAnterior, contraidaAnoAnterior_);
    c.verificarValor(IdCampo::DividaARAnoAtual, contraidaAnoAtual_);
    c.verificarValor(IdCampo::DividaARPaga, pagaAnoAtual_);
}

}  // namespace orva
