#pragma once
// The movement of one species of the herd over the year, in head counts: the
// stock at the start, the purchases, the births, what was consumed or lost and
// what was sold. The final stock follows from them and can never be negative.
#include <array>
#include <string_view>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

// The typed counts of a species, in the ficha's order.
enum class CampoRebanho { EstoqueInicial, Aquisicoes, Nascidos, ConsumoPerdas, Vendas };

class RebanhoAR {
public:
    static constexpr int kEspecies = 5;

    explicit RebanhoAR(int especie = 0) : especie_(especie) {}

    // "Bovinos e Bufalinos" (1) to "Outros" (5); empty for any other number.
    static std::string_view nomeEspecie(int especie);

    int especie() const { return especie_; }
    void setEspecie(int v) { especie_ = v; }
    LocalAtividadeRural lugar() const { return lugar_; }
    void setLugar(LocalAtividadeRural v) { lugar_ = v; }

    double valor(CampoRebanho campo) const { return valores_[static_cast<std::size_t>(campo)]; }
    double estoqueInicial() const { return valor(CampoRebanho::EstoqueInicial); }
    double aquisicoes() const { return valor(CampoRebanho::Aquisicoes); }
    double nascidos() const { return valor(CampoRebanho::Nascidos); }
    double consumoPerdas() const { return valor(CampoRebanho::ConsumoPerdas); }
    double vendas() const { return valor(CampoRebanho::Vendas); }

    // Stores the count as it comes (the store, the imports); the verification
    // reports a stock that does not balance.
    void setValor(CampoRebanho campo, double v) { valores_[static_cast<std::size_t>(campo)] = v; }
    // A count typed by the user: stored only when the stock still balances with
    // it in place, else EErroOrva and the old count stays.
    void informar(CampoRebanho campo, double v);

    // Stock at the start + purchases + births − consumption and losses − sales.
    double estoqueFinal() const;
    // Raises EErroOrva when the final stock is negative.
    void validarSaldo() const;
    // True when any count is not zero.
    bool temMovimentacao() const;

    // The issues of this species, on row `item` of the ficha of the place.
    void verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const;

private:
    int especie_;
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    std::array<double, 5> valores_{};
};

}  // namespace orva
