#pragma once
// The twelve months of instalments of a disposal, January to December, read by
// month number. Every month is there, empty when nothing was received in it.
#include <array>
#include <vector>

#include "demonstratives/CalculoPrazoGanhoCapital.hpp"

namespace orva {

class ColecaoCalculoPrazoGanhoCapital {
public:
    static constexpr int kMeses = 12;

    // The year from the months the companion program gave: each entry of month
    // 1 to 12 takes its month's place (a later entry of the same month replaces
    // an earlier one) and entries of other months are dropped. A list longer
    // than the year is not trusted at all: every month stays empty.
    explicit ColecaoCalculoPrazoGanhoCapital(const std::vector<CalculoPrazoGanhoCapital>& meses = {});

    // Month 1 to 12; std::out_of_range for any other number.
    const CalculoPrazoGanhoCapital& mes(int mes) const;

    int contar() const { return kMeses; }
    auto begin() const { return meses_.begin(); }
    auto end() const { return meses_.end(); }

private:
    std::array<CalculoPrazoGanhoCapital, kMeses> meses_;
};

}  // namespace orva
