#pragma once
// The result of the rural activity of the returns, in Brazil and abroad: the
// typed lines of the ficha "Apuração do Resultado" of each place and the lines
// computed from them and from the receipts and expenses: the taxable result,
// which the return takes into its taxable income, the loss to carry to later
// years and the non-taxable result, which is exempt income. Nothing is kept:
// every line is recomputed from the fichas when asked for.
#include "demonstratives/CadastroReceitasDespesasAR.hpp"
#include "demonstratives/CadastroReceitasDespesasExteriorAR.hpp"
#include "demonstratives/IRepositorioResultadoAR.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;
class MemoriaCalculo;

class CadastroResultadoAR {
public:
    // Reais per US dollar for the result abroad of calendar year 2003.
    static constexpr double kCotacaoDolar = 2.8884;
    // Share of the gross receipts in Brazil that the arbitration takes as the result.
    static constexpr double kPercentualArbitramento = 0.20;

    CadastroResultadoAR(IRepositorioResultadoAR& brasil, IRepositorioResultadoAR& exterior,
                        const CadastroReceitasDespesasAR& receitasBrasil,
                        const CadastroReceitasDespesasExteriorAR& receitasExterior)
        : brasil_(brasil),
          exterior_(exterior),
          receitasBrasil_(receitasBrasil),
          receitasExterior_(receitasExterior) {}

    // The typed lines of the place; the record belongs to the store.
    ResultadoAR& recuperar(const IdDeclaracao& id, LocalAtividadeRural local) const {
        return repositorio(local).recuperar(id);
    }
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const { repositorio(local).salvar(id); }
    // Brazil, then abroad.
    void salvar(const IdDeclaracao& id) const;

    // The lines of the ficha, in its order. Those computed record how they were
    // made in the memory, when one is given. Brazil in reais; abroad the gross
    // receipts and the expenses are in the countries' currencies and the rest
    // in reais.
    // Brazil: sum of the twelve months; abroad: sum of the countries.
    double receitaBruta(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double despesas(const IdDeclaracao& id, LocalAtividadeRural local) const;
    // Brazil: receipts less expenses; abroad: the countries' results in US
    // dollars converted at the year's rate, rounded.
    double resultadoI(const IdDeclaracao& id, LocalAtividadeRural local,
                      MemoriaCalculo* memoria = nullptr) const;
    // Resultado I less the loss of previous years.
    double resultadoAposCompensacao(const IdDeclaracao& id, LocalAtividadeRural local,
                                    MemoriaCalculo* memoria = nullptr) const;
    // Brazil: 20% of the gross receipts, rounded; abroad: the option as typed.
    double arbitramento(const IdDeclaracao& id, LocalAtividadeRural local,
                        MemoriaCalculo* memoria = nullptr) const;
    // The arbitration when there is one and the result after compensation is
    // not below it; otherwise the result after compensation (negative for a loss).
    double resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                               MemoriaCalculo* memoria = nullptr) const;
    // The loss of the taxable result, carried to later years by a return of the
    // complete model only; zero otherwise.
    double prejuizoACompensar(const IdDeclaracao& id, LocalAtividadeRural local) const;
    // Resultado I plus the receipts for a future delivery, less the advance and
    // the taxable result (when not a loss); never negative.
    double resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                  MemoriaCalculo* memoria = nullptr) const;

    // Any of the typed lines of the place is not zero.
    bool temValores(const IdDeclaracao& id, LocalAtividadeRural local) const;

    // The ficha of Brazil, then the ficha abroad.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

    // What the conversion between the models asks of the rural activity.
    // A loss that could be carried: a loss of the year or a loss of previous
    // years, in Brazil or abroad. Such a return may keep the complete model.
    bool temPrejuizoACompensar(const IdDeclaracao& id) const;
    // The simplified model compensates no loss of previous years: both places
    // lose theirs, and both results are saved.
    void zerarPrejuizoExercicioAnterior(const IdDeclaracao& id) const;
    // What the simulation of the simplified model adds to the taxable income:
    // the losses of previous years of both places, when the arbitrations of both
    // places together are at least their results after compensation together;
    // otherwise zero.
    double ajusteSimulacaoSimplificada(const IdDeclaracao& id) const;

private:
    IRepositorioResultadoAR& repositorio(LocalAtividadeRural local) const {
        return local == LocalAtividadeRural::Exterior ? exterior_ : brasil_;
    }

    IRepositorioResultadoAR& brasil_;
    IRepositorioResultadoAR& exterior_;
    const CadastroReceitasDespesasAR& receitasBrasil_;
    const CadastroReceitasDespesasExteriorAR& receitasExterior_;
};

}  // namespace orva
