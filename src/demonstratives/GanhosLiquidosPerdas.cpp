/*
 * Supplies the captions and fields of the thirteen variable-income markets and totals a month's
 * values. The caption table and the field catalogue are both indexed by the enumerator's position.
 */
#include "demonstratives/GanhosLiquidosPerdas.hpp"

#include "pending/CatalogoCampos.hpp"

namespace orva {

namespace {

// The captions must stay in MercadoRV order, because legenda indexes this table by the
// enumerator's position.
constexpr std::array<std::string_view, GanhosLiquidosPerdas::kMercados> kLegendas = {
    "Mercado à Vista - Ações",        "Mercado à Vista - Ouro",         "Mercado à Vista - Ouro At. Fin. Fora Bolsa",
    "Mercado de Opções - Ações",      "Mercado de Opções - Ouro",       "Mercado de Opções - Fora de bolsa",
    "Mercado de Opções - Outros",     "Mercado Futuro - Dólar dos EUA", "Mercado Futuro - Índices",
    "Mercado Futuro - Juros",         "Mercado Futuro - Outros",        "Mercado a Termo - Ações/Ouro",
    "Mercado a Termo - Outros",
};

// This fails the build if the market count here and in the field catalogue ever differ.
static_assert(GanhosLiquidosPerdas::kMercados == CatalogoCampos::kMercadosRendaVariavel);

}  // namespace

std::string_view GanhosLiquidosPerdas::legenda(MercadoRV mercado) {
    // The index is the enumerator's position. For example, FuturoDolar is 7 and gives "Mercado
    // Futuro - Dólar dos EUA".
    return kLegendas[static_cast<std::size_t>(mercado)];
}

IdCampo GanhosLiquidosPerdas::campo(bool dayTrade, MercadoRV mercado) {
    return CatalogoCampos::mercadoRendaVariavel(dayTrade, static_cast<std::size_t>(mercado));
}

double GanhosLiquidosPerdas::resultado() const {
    double soma = 0.0;
    // Gains and losses offset each other. For example, 100.0 and -30.0 sum to 70.0.
    for (const double v : valores_) soma += v;
    return soma;
}

bool GanhosLiquidosPerdas::temValores() const {
    // The test is an exact comparison, so any nonzero value, however small, counts as typed.
    for (const double v : valores_)
        // Values never typed are exactly zero.
        if (v != 0.0) return true;
    return false;
}

}  // namespace orva
