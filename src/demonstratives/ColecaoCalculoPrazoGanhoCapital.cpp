/*
 * Builds the fixed twelve-slot year of instalments from the given entries and reads one month back
 * by number; mesDoAno is the range check both steps use.
 */
#include "demonstratives/ColecaoCalculoPrazoGanhoCapital.hpp"

#include <stdexcept>
#include <string>

namespace orva {

namespace {

bool mesDoAno(int mes) {
    return mes >= 1 && mes <= ColecaoCalculoPrazoGanhoCapital::kMeses;
}

}  // namespace

ColecaoCalculoPrazoGanhoCapital::ColecaoCalculoPrazoGanhoCapital(
    const std::vector<CalculoPrazoGanhoCapital>& meses) {
    // Each slot starts as an empty month stamped with its own number, so a month absent from the
    // input still reads back as that month.
    for (int m = 1; m <= kMeses; ++m) meses_[m - 1] = CalculoPrazoGanhoCapital(m);
    if (meses.size() > static_cast<std::size_t>(kMeses)) return;
    for (const auto& entrada : meses)
        if (mesDoAno(entrada.mesRecebimento())) meses_[entrada.mesRecebimento() - 1] = entrada;
}

const CalculoPrazoGanhoCapital& ColecaoCalculoPrazoGanhoCapital::mes(int mes) const {
    if (!mesDoAno(mes)) throw std::out_of_range("mês de recebimento fora do ano: " + std::to_string(mes));
    return meses_[mes - 1];
}

}  // namespace orva
