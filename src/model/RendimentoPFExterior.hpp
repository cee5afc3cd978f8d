#pragma once
// One month of taxable income from individuals and from abroad, with the
// month's deductions and the monthly tax paid (carnê-leão).
#include <array>
#include <string_view>

#include "pending/Pendencia.hpp"

namespace orva {

// The money columns of the monthly grid, in the grid's order.
enum class ColunaPF { RendPF, RendExterior, PrevidenciaOficial, DeducaoDependentes, PensaoAlimenticia, LivroCaixa, CarneLeao };

class RendimentoPFExterior {
public:
    static constexpr std::array<ColunaPF, 7> kColunas = {
        ColunaPF::RendPF,    ColunaPF::RendExterior, ColunaPF::PrevidenciaOficial, ColunaPF::DeducaoDependentes,
        ColunaPF::PensaoAlimenticia, ColunaPF::LivroCaixa, ColunaPF::CarneLeao};
    // The column's field; its label ("RendPF", "Pensao" ...) names the column
    // in the grid and in pending issues.
    static IdCampo campo(ColunaPF coluna);

    explicit RendimentoPFExterior(int mes = 0) : mes_(mes) {}

    int mes() const { return mes_; }  // 1 to 12
    void setMes(int v) { mes_ = v; }

    double valor(ColunaPF coluna) const;
    void setValor(ColunaPF coluna, double v);

    double rendPF() const { return valor(ColunaPF::RendPF); }
    void setRendPF(double v) { setValor(ColunaPF::RendPF, v); }
    double rendExterior() const { return valor(ColunaPF::RendExterior); }
    void setRendExterior(double v) { setValor(ColunaPF::RendExterior, v); }
    double previdenciaOficial() const { return valor(ColunaPF::PrevidenciaOficial); }
    void setPrevidenciaOficial(double v) { setValor(ColunaPF::PrevidenciaOficial, v); }
    // A whole number of monthly quotas of 106 reais per dependent.
    double deducaoDependentes() const { return valor(ColunaPF::DeducaoDependentes); }
    void setDeducaoDependentes(double v) { setValor(ColunaPF::DeducaoDependentes, v); }
    double pensaoAlimenticia() const { return valor(ColunaPF::PensaoAlimenticia); }
    void setPensaoAlimenticia(double v) { setValor(ColunaPF::PensaoAlimenticia, v); }
    double livroCaixa() const { return valor(ColunaPF::LivroCaixa); }
    void setLivroCaixa(double v) { setValor(ColunaPF::LivroCaixa, v); }
    double carneLeao() const { return valor(ColunaPF::CarneLeao); }
    void setCarneLeao(double v) { setValor(ColunaPF::CarneLeao, v); }

    // True when any column is not zero.
    bool temValores() const;

    // The monthly deduction per dependent must be a whole multiple of 106 reais
    // (EErroOrva otherwise).
    static void verificarDeducaoDependentes(double valor);

    // The issues of this month, numbered `item` (from 1).
    void verificarPendencias(ListaPendencias& lista, int item) const;

private:
    int mes_;
    std::array<double, kColunas.size()> valores_{};
};

}  // namespace orva
