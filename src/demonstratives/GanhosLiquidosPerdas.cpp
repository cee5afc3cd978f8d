#include "demonstratives/GanhosLiquidosPerdas.hpp"

namespace orva {

namespace {

struct NomesMercado {
    std::string_view legenda;
    std::string_view pendencia;
};

constexpr std::array<NomesMercado, GanhosLiquidosPerdas::kMercados> kNomes = {{
    {"Mercado à Vista - Ações", "Mercado à Vista - Ações"},
    {"Mercado à Vista - Ouro", "Mercado à Vista - Ouro"},
    {"Mercado à Vista - Ouro At. Fin. Fora Bolsa", "Mercado à vista - Ouro At. Fin. Fora Bolsa"},
    {"Mercado de Opções - Ações", "Mercado de Opções - Ações"},
    {"Mercado de Opções - Ouro", "Mercado de Opções - Ouro"},
    {"Mercado de Opções - Fora de bolsa", "Mercado de Opções - Fora de bolsa"},
    {"Mercado de Opções - Outros", "Mercado de Opções - Outros"},
    {"Mercado Futuro - Dólar dos EUA", "Mercado Futuro - Dólar dos EUA"},
    {"Mercado Futuro - Índices", "Mercado Futuro - Índices"},
    {"Mercado Futuro - Juros", "Mercado Futuro - Juros"},
    {"Mercado Futuro - Outros", "Mercado Futuro - Outros"},
    {"Mercado a Termo - Ações/Ouro", "Mercado a Termo - Ações/Ouro"},
    {"Mercado a Termo - Outros", "Mercado a Termo - Outros"},
}};

const NomesMercado& nomes(MercadoRV mercado) { return kNomes[static_cast<std::size_t>(mercado)]; }

}  // namespace

std::string_view GanhosLiquidosPerdas::legenda(MercadoRV mercado) { return nomes(mercado).legenda; }

std::string_view GanhosLiquidosPerdas::nomePendencia(MercadoRV mercado) { return nomes(mercado).pendencia; }

double GanhosLiquidosPerdas::resultado() const {
    double soma = 0.0;
    for (const double v : valores_) soma += v;
    return soma;
}

bool GanhosLiquidosPerdas::temValores() const {
    for (const double v : valores_)
        // Values never typed are exactly zero.
        if (v != 0.0) return true;
    return false;
}

}  // namespace orva
