#pragma once
// The variable income of the returns: the twelve typed months, the monthly
// chain of bases, taxes, losses carried and day-trade withholding to
// compensate, the year's totals, and the verification of the ficha. The chain
// is walked from January on every request; nothing computed is kept.
#include <array>
#include <memory>

#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "demonstratives/IRepositorioRendaVariavel.hpp"
#include "model/IDemonstrativoRendaVariavel.hpp"

namespace orva {

class CadastroRendaVariavel final : public IDemonstrativoRendaVariavel {
public:
    static constexpr double kAliquota = 0.20;
    static constexpr int kMeses = 12;

    explicit CadastroRendaVariavel(IRepositorioRendaVariavel& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoRendaVariavel> meses(const IdDeclaracao& id) const {
        return repositorio_.recuperar(id);
    }
    // The typed month m (1 to 12), or nothing.
    RendaVariavel* mes(const IdDeclaracao& id, int m) const;

    // Every computed line of month m; all zero for a month outside 1 to 12.
    ApuracaoRendaVariavel apuracao(const IdDeclaracao& id, int m) const;
    // The twelve months, January first.
    std::array<ApuracaoRendaVariavel, kMeses> apuracaoAnual(const IdDeclaracao& id) const;

    // Monthly lines (m = 1 to 12; any other month gives zero).
    double resultadoComum(const IdDeclaracao& id, int m) const;
    double resultadoDayTrade(const IdDeclaracao& id, int m) const;
    double perdaAnteriorComum(const IdDeclaracao& id, int m) const;
    double perdaAnteriorDayTrade(const IdDeclaracao& id, int m) const;
    double baseComum(const IdDeclaracao& id, int m) const;
    double baseDayTrade(const IdDeclaracao& id, int m) const;
    double prejuizoComum(const IdDeclaracao& id, int m) const;
    double prejuizoDayTrade(const IdDeclaracao& id, int m) const;
    double impostoComum(const IdDeclaracao& id, int m) const;
    double impostoDayTrade(const IdDeclaracao& id, int m) const;
    double impostoDevidoMes(const IdDeclaracao& id, int m) const;
    double irFonteACompensar(const IdDeclaracao& id, int m) const;
    double impostoAPagarMes(const IdDeclaracao& id, int m) const;

    // Yearly lines.
    double totalBases(const IdDeclaracao& id) const;
    // The bases less the tax paid and the day-trade tax withheld (each floored
    // at zero), never negative: "08. Ganhos Líquidos em Renda Variável".
    double ganhosLiquidosExclusivos(const IdDeclaracao& id) const override;
    // "Imposto Pago sobre Renda Variável".
    double totalImpostoPago(const IdDeclaracao& id) const override;
    double apurarGanhosLiquidos(const IdDeclaracao& id, MemoriaCalculo* memoria) const override;
    double apurarImpostoPago(const IdDeclaracao& id, MemoriaCalculo* memoria) const override;
    double totalIRFonte(const IdDeclaracao& id) const;
    double totalResultados(const IdDeclaracao& id) const;
    double totalImpostoDevido(const IdDeclaracao& id) const;
    double totalImpostoAPagar(const IdDeclaracao& id) const;
    double irFonteACompensarDezembro(const IdDeclaracao& id) const;
    double prejuizoAcumulado(const IdDeclaracao& id) const;
    double perdaAnteriorDezembro(const IdDeclaracao& id) const;

    // Any month is filled.
    bool preenchido(const IdDeclaracao& id) const;

    // The months in order, each numbered by the month.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const override;
    void salvar(const IdDeclaracao& id) const override { repositorio_.salvar(id); }
    void carregar(const IdDeclaracao& id) const override { meses(id); }

private:
    // One line of month m, or zero outside 1 to 12.
    template <class Linha>
    double linhaDoMes(const IdDeclaracao& id, int m, Linha linha) const;
    // Sum of one line over the year.
    template <class Linha>
    double somaAnual(const IdDeclaracao& id, Linha linha) const;

    IRepositorioRendaVariavel& repositorio_;
};

}  // namespace orva
