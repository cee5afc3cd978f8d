#pragma once
// The net gains (positive) and losses (negative) of one kind of operation
// (common or day-trade) in one month, market by market.
#include <array>
#include <cstddef>
#include <string_view>

#include "pending/IdCampo.hpp"

namespace orva {

// The markets of the ficha, in its order.
enum class MercadoRV {
    VistaAcoes,
    VistaOuro,
    VistaOuroForaBolsa,
    OpcoesAcoes,
    OpcoesOuro,
    OpcoesForaBolsa,
    OpcoesOutros,
    FuturoDolar,
    FuturoIndices,
    FuturoJuros,
    FuturoOutros,
    TermoAcoesOuro,
    TermoOutros,
};

class GanhosLiquidosPerdas {
public:
    static constexpr std::size_t kMercados = 13;
    static constexpr std::array<MercadoRV, kMercados> kOrdem = {
        MercadoRV::VistaAcoes,   MercadoRV::VistaOuro,    MercadoRV::VistaOuroForaBolsa,
        MercadoRV::OpcoesAcoes,  MercadoRV::OpcoesOuro,   MercadoRV::OpcoesForaBolsa,
        MercadoRV::OpcoesOutros, MercadoRV::FuturoDolar,  MercadoRV::FuturoIndices,
        MercadoRV::FuturoJuros,  MercadoRV::FuturoOutros, MercadoRV::TermoAcoesOuro,
        MercadoRV::TermoOutros};

    // The line's caption on the ficha ("Mercado à Vista - Ações" ...).
    static std::string_view legenda(MercadoRV mercado);
    // The field of the market's line in the common or the day-trade operations
    // (its label writes one market differently from the caption).
    static IdCampo campo(bool dayTrade, MercadoRV mercado);

    double valor(MercadoRV mercado) const { return valores_[static_cast<std::size_t>(mercado)]; }
    void setValor(MercadoRV mercado, double v) { valores_[static_cast<std::size_t>(mercado)] = v; }

    // The month's result of this kind: the sum of the markets, not rounded.
    double resultado() const;
    // True when any market is not zero.
    bool temValores() const;

private:
    std::array<double, kMercados> valores_{};
};

}  // namespace orva
