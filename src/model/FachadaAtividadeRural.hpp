#pragma once
// The demonstrative of the rural activity, in Brazil and abroad: the
// properties, their assets and debts, the herd, receipts and expenses and the
// results.
#include <memory>

#include "model/FachadaLista.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class BemAR;
class ColecaoBensAR;
class ColecaoDividasAR;
class ColecaoIdentificacaoAR;
class ColecaoRebanhoAR;
class ColecaoReceitasDespesasAR;
class ColecaoReceitasDespesasExteriorAR;
class DividaAR;
class IdentificacaoAR;
class RebanhoAR;
class ReceitaDespesaExteriorAR;
class ReceitasDespesasAR;
class ResultadoAR;

class IFachadaAtividadeRural {
  public:
    virtual ~IFachadaAtividadeRural() = default;

    // --- Identification of the properties -----------------------------------
    virtual std::shared_ptr<ColecaoIdentificacaoAR> listarIdentificacaoAR(const IdDeclaracao& id,
                                                                          LocalAtividadeRural local) = 0;
    virtual void incluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                        std::unique_ptr<IdentificacaoAR> item) = 0;
    virtual void excluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                        IdentificacaoAR* item) = 0;
    virtual void atualizarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void salvarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual bool temImovelAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    // --- Assets, debts, herd, receipts and expenses, results ----------------
    virtual std::shared_ptr<ColecaoBensAR> listarBensAR(const IdDeclaracao& id,
                                                        LocalAtividadeRural local) = 0;
    virtual void incluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local,
                              std::unique_ptr<BemAR> bem) = 0;
    virtual void excluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, BemAR* bem) = 0;
    virtual void atualizarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void salvarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double totalBensAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    virtual std::shared_ptr<ColecaoDividasAR> listarDividasAR(const IdDeclaracao& id,
                                                              LocalAtividadeRural local) = 0;
    virtual void incluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                 std::unique_ptr<DividaAR> divida) = 0;
    virtual void excluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local, DividaAR* divida) = 0;
    virtual void atualizarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void salvarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double totalDividasARContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double totalDividasARContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double totalDividasARPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    virtual std::shared_ptr<ColecaoRebanhoAR> rebanhoAR(const IdDeclaracao& id,
                                                        LocalAtividadeRural local) = 0;
    // The row of that species (1 to 5), or nothing.
    virtual RebanhoAR* especieRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local, int especie) = 0;
    virtual void salvarRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    // Receipts and expenses in Brazil, month by month.
    virtual std::shared_ptr<ColecaoReceitasDespesasAR> mesesReceitasDespesasAR(const IdDeclaracao& id) = 0;
    virtual ReceitasDespesasAR* mesReceitasDespesasAR(const IdDeclaracao& id, int mes) = 0;
    virtual void salvarReceitasDespesasAR(const IdDeclaracao& id) = 0;
    virtual double totalReceitasAR(const IdDeclaracao& id) = 0;
    virtual double totalDespesasAR(const IdDeclaracao& id) = 0;

    // Receipts and expenses abroad, one row per country.
    virtual std::shared_ptr<ColecaoReceitasDespesasExteriorAR> listarReceitasDespesasExteriorAR(
        const IdDeclaracao& id) = 0;
    virtual void incluirReceitaDespesaExteriorAR(const IdDeclaracao& id,
                                                 std::unique_ptr<ReceitaDespesaExteriorAR> item) = 0;
    virtual void excluirReceitaDespesaExteriorAR(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) = 0;
    virtual void atualizarReceitasDespesasExteriorAR(const IdDeclaracao& id) = 0;
    virtual void salvarReceitasDespesasExteriorAR(const IdDeclaracao& id) = 0;
    virtual double totalReceitasExteriorAR(const IdDeclaracao& id) = 0;
    virtual double totalDespesasExteriorAR(const IdDeclaracao& id) = 0;
    virtual double totalResultadoDolarExteriorAR(const IdDeclaracao& id) = 0;

    // The lines of "Apuração do Resultado" of each place, in the ficha's order.
    virtual ResultadoAR& resultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void salvarResultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double receitaBrutaAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double despesasAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double resultadoIAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double resultadoAposCompensacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double arbitramentoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double resultadoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double prejuizoACompensarAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual double resultadoNaoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    // --- Rural activity filled ----------------------------------------------
    // True when any total of rural receipts or expenses, in Brazil or abroad, is
    // greater than 0.
    virtual bool atividadeRuralPreenchida(const IdDeclaracao& id) = 0;

    // --- Rural results: what the conversion between the models asks ---------
    // A loss of the year or of previous years, in Brazil or abroad.
    virtual bool temPrejuizoACompensarAR(const IdDeclaracao& id) = 0;
    // Both places lose their loss of previous years; both results are saved.
    virtual void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) = 0;
    // What the simulation of the simplified model adds to the taxable income.
    virtual double ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) = 0;

    // --- The lists of the fichas ----------------------------------------------
    virtual IFachadaLista<IdentificacaoAR, ColecaoIdentificacaoAR>& listaIdentificacaoAR(
        LocalAtividadeRural local) = 0;
    virtual IFachadaLista<BemAR, ColecaoBensAR>& listaBensAR(LocalAtividadeRural local) = 0;
    virtual IFachadaLista<DividaAR, ColecaoDividasAR>& listaDividasAR(LocalAtividadeRural local) = 0;
    virtual IFachadaLista<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR>&
    listaReceitasDespesasExteriorAR() = 0;
};

}  // namespace orva
