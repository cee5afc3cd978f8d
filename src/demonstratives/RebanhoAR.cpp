/*
 * Derives a species' final stock from its five counts and guards it. informar checks a new count
 * on a copy before storing it, while verificarPendencias reports an unbalanced stock that is
 * already stored, under the initial-stock field.
 */
#include "demonstratives/RebanhoAR.hpp"

#include "core/Excecoes.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr std::array<std::string_view, RebanhoAR::kEspecies> kNomesEspecies = {
    "Bovinos e Bufalinos", "Suínos", "Caprinos e Ovinos", "Asininos, Equinos e Muares", "Outros"};

}  // namespace

std::string_view RebanhoAR::nomeEspecie(int especie) {
    // Species are numbered from 1, so 3 reads index 2, "Caprinos e Ovinos". Zero, the
    // constructor's default, gives an empty name.
    return especie >= 1 && especie <= kEspecies ? kNomesEspecies[static_cast<std::size_t>(especie - 1)] : "";
}

double RebanhoAR::estoqueFinal() const {
    return estoqueInicial() + aquisicoes() + nascidos() - consumoPerdas() - vendas();
}

void RebanhoAR::validarSaldo() const {
    // Head counts are whole numbers, held exactly, so the sign of the sum is exact.
    if (estoqueFinal() < 0.0)
        throw EErroOrva(
            "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições "
            "mais "
            "nascimentos");
}

void RebanhoAR::informar(CampoRebanho campo, double v) {
    // Validating a copy leaves this object untouched when validarSaldo throws; only after it
    // passes is the count written here.
    RebanhoAR novo = *this;
    novo.setValor(campo, v);
    novo.validarSaldo();
    setValor(campo, v);
}

bool RebanhoAR::temMovimentacao() const {
    for (const double v : valores_)
        // Counts never typed are exactly zero.
        if (v != 0.0) return true;
    return false;
}

void RebanhoAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const {
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(IdFicha::RebanhoARBrasil, local), item);
    c.verificar(IdCampo::RebanhoAREstoqueInicial, [this] { validarSaldo(); });
}

}  // namespace orva
