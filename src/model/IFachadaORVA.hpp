#pragma once
// The one door to the returns. The user interface, printing, imports, the
// delivery files and orvacli never touch a registry or a store: they ask the
// facade, which forwards each operation to one controller, and the controller to
// one registry (or to the table registry). Every operation that concerns a
// return takes its identity first. Lists are handed out as shared collections
// that the caller releases; entities handed out belong to the store's open
// return. Nothing is cached here: every figure is recomputed when asked for.
//
// The facade itself is built with the whole model by the program's factory
// (fachada/FabricaORVA.hpp); this header knows the tax computation and the
// demonstratives only by name, so the model library depends on neither.
#include <memory>
#include <string>
#include <string_view>

#include "model/Beneficiario.hpp"
#include "model/ColecaoAlimentandos.hpp"
#include "model/ColecaoBens.hpp"
#include "model/ColecaoDependentes.hpp"
#include "model/ColecaoDividas.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/ColecaoPagamentos.hpp"
#include "model/ColecaoRendPJ.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Alimentando;
class Bem;
class Conjuge;
class Contribuinte;
class Declaracao;
class Dependente;
class Divida;
class Inventariante;
class Pagamento;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;

// Reference tables.
class ColecaoElementosTabela;
class ColecaoRepresentacao;

// Summary holders of the tax computation.
class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;

// Rural activity.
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

// Variable income.
class ColecaoRendaVariavel;
class RendaVariavel;
struct ApuracaoRendaVariavel;

// Capital gains and foreign-currency gains (imported, read-only lists).
template <class T>
class ColecaoPorNumeroItem;
class BemImovelGanhoCapital;
class BemMovelGanhoCapital;
class BemParticipacaoSocietariaGanhoCapital;
class TransportesGanhoCapital;
class Especie;
class TransportesVariacaoCambial;
class VariacaoCambialMEstrangeira;
class VariacaoCambialMista;
class VariacaoCambialReais;

class IFachadaORVA {
public:
    virtual ~IFachadaORVA() = default;

    // --- Identification: the taxpayer and the reference tables ---------------
    virtual Contribuinte& contribuinte(const IdDeclaracao& id) = 0;
    virtual void salvarContribuinte(const IdDeclaracao& id) = 0;
    // Each answers a new cursor over the table, rows in file order.
    virtual ColecaoElementosTabela naturezasOcupacao() = 0;
    virtual ColecaoElementosTabela ocupacoesPrincipais() = 0;
    virtual ColecaoRepresentacao representacoes() = 0;  // places abroad
    virtual ColecaoElementosTabela ufs() = 0;
    virtual ColecaoElementosTabela paises() = 0;
    virtual ColecaoElementosTabela dependencias() = 0;
    virtual ColecaoElementosTabela tiposBens() = 0;
    virtual ColecaoElementosTabela tiposBensAR() = 0;
    virtual ColecaoElementosTabela tiposDivida() = 0;
    virtual ColecaoElementosTabela tiposPagamentos() = 0;
    virtual ColecaoElementosTabela tiposAtividadesRurais() = 0;
    virtual ColecaoElementosTabela condicoesExploracao() = 0;
    virtual ColecaoElementosTabela bancos() = 0;

    // --- Catalogue: the identities in the store --------------------------------
    virtual std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() = 0;
    // The identity with exactly that identifier, or nothing.
    virtual std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) = 0;

    // --- Summaries: each does nothing for a return of the other model ---------
    virtual void preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) = 0;
    virtual void preencherResumoSimples(const IdDeclaracao& id, CalculosResumoSimples& resumo) = 0;
    virtual void preencherTransporte(const IdDeclaracao& id, CalculosTransporte& transporte) = 0;

    // --- Dependents -----------------------------------------------------------
    virtual std::shared_ptr<ColecaoDependentes> listarDependentes(const IdDeclaracao& id,
                                                                  int ordem = kOrdemDocumento) = 0;
    virtual void salvarDependentes(const IdDeclaracao& id) = 0;
    virtual void incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) = 0;
    virtual void atualizarDependentes(const IdDeclaracao& id) = 0;
    // The payments of code "02" that name the dependent are released first.
    virtual void excluirDependente(const IdDeclaracao& id, Dependente* dependente) = 0;
    virtual Dependente* dependentePorChave(const IdDeclaracao& id, int chave) = 0;
    // A new dependent keyed by the list's next order number (not yet in the list).
    virtual std::unique_ptr<Dependente> novoDependente(const IdDeclaracao& id) = 0;
    // Number of dependents × 1272 reais.
    virtual double deducaoDependentes(const IdDeclaracao& id) = 0;
    // Brings the dependents of a complete return into memory.
    virtual void carregarDependentes(const IdDeclaracao& id) = 0;
    // Alimony recipients of a complete return; 0 for a simplified one.
    virtual int quantidadeAlimentandos(const IdDeclaracao& id) = 0;

    // --- Alimony recipients ---------------------------------------------------
    virtual std::shared_ptr<ColecaoAlimentandos> listarAlimentandos(const IdDeclaracao& id,
                                                                    int ordem = kOrdemDocumento) = 0;
    virtual void salvarAlimentandos(const IdDeclaracao& id) = 0;
    virtual void incluirAlimentando(const IdDeclaracao& id, std::unique_ptr<Alimentando> alimentando) = 0;
    virtual void atualizarAlimentandos(const IdDeclaracao& id) = 0;
    // The payments of code "03" that name the recipient are released first.
    virtual void excluirAlimentando(const IdDeclaracao& id, Alimentando* alimentando) = 0;
    virtual Alimentando* alimentandoPorChave(const IdDeclaracao& id, int chave) = 0;
    virtual std::unique_ptr<Alimentando> novoAlimentando(const IdDeclaracao& id) = 0;

    // --- Taxable income from legal entities (holder's or dependents' list) -----
    // 13th salary and official social security: 0 for a simplified return.
    virtual double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double previdenciaOficialRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double impostoRetidoRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double rendimentosRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual std::string fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual std::shared_ptr<ColecaoRendPJ> listarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual void incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) = 0;
    virtual void salvarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual void excluirRendPJ(const IdDeclaracao& id, RendPJ* item, Beneficiario lista) = 0;
    virtual void atualizarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;

    // --- Other income and tax paid (simplified model) -------------------------
    virtual RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) = 0;
    virtual bool existeRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual void salvarRendImpostoPago(const IdDeclaracao& id) = 0;

    // --- Exempt income --------------------------------------------------------
    virtual RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) = 0;
    virtual void salvarRendIsentos(const IdDeclaracao& id) = 0;

    // --- Assets ---------------------------------------------------------------
    virtual double totalBensAnoAnterior(const IdDeclaracao& id) = 0;
    virtual double totalBensAnoAtual(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoBens> listarBens(const IdDeclaracao& id, int ordem = kOrdemDocumento) = 0;
    virtual void incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) = 0;
    virtual void salvarBens(const IdDeclaracao& id) = 0;
    virtual void excluirBem(const IdDeclaracao& id, Bem* bem) = 0;
    virtual void atualizarBens(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemBens(const IdDeclaracao& id, int ordem) = 0;

    // --- Catalogue: one return ------------------------------------------------
    // The open return of that identity, else the stored one, else a new empty
    // one of the identity's model. It belongs to the store.
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // True when the return's files can be loaded ("exists").
    virtual bool podeAbrir(const IdDeclaracao& id) = 0;
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;
    // The store forgets its open return: the next request reads it again. Used
    // when a return is closed and after a conversion between the models.
    virtual void reiniciar() = 0;
    // The return is held for writing by this program until fecharParaEscrita
    // (the window while the return is open, orvacli for one command): any
    // other program that would change it is refused, with a message naming
    // this one, and one that changes it now is waited for a moment. Raises
    // EDeclaracaoEmUso when another program still holds it. Reading a return
    // never needs it.
    virtual void abrirParaEscrita(const IdDeclaracao& id) = 0;
    virtual void fecharParaEscrita() = 0;
    // A change of many fichas at once (an import): the open return's files are
    // written once, by concluirGravacoes, instead of at every ficha saved;
    // reiniciar drops what was not written.
    virtual void adiarGravacoes() = 0;
    virtual void concluirGravacoes() = 0;
    // A new return: the CPF as typed must pass its rule and have no return yet;
    // answers the identity keyed by the CPF, nothing stored.
    virtual std::unique_ptr<IdDeclaracao> iniciarNovaDeclaracao(std::string_view cpfDigitado) = 0;
    // On confirmation: the identity takes CPF, name and model, the empty return
    // is made in the store and saved.
    virtual Declaracao& confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado, std::string nome,
                                                bool completa) = 0;
    // The exchange file holding one whole return (its return document and its
    // two demonstratives): written for a return, or read into the store, where
    // it creates the return or replaces the one of the same identifier; the
    // identity read is answered.
    virtual void exportarDeclaracaoXML(const IdDeclaracao& id, const std::string& caminho) = 0;
    virtual std::unique_ptr<IdDeclaracao> importarDeclaracaoXML(const std::string& caminho) = 0;

    // --- Estate administrator -------------------------------------------------
    virtual Inventariante& inventariante(const IdDeclaracao& id) = 0;
    virtual void salvarInventariante(const IdDeclaracao& id) = 0;

    // --- Variable income (months 1 to 12; any other month gives zero) ---------
    virtual std::shared_ptr<ColecaoRendaVariavel> mesesRendaVariavel(const IdDeclaracao& id) = 0;
    virtual RendaVariavel* mesRendaVariavel(const IdDeclaracao& id, int mes) = 0;
    virtual void salvarRendaVariavel(const IdDeclaracao& id) = 0;
    // Every computed line of the month.
    virtual ApuracaoRendaVariavel apuracaoRendaVariavel(const IdDeclaracao& id, int mes) = 0;
    virtual double totalBasesRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double ganhosLiquidosRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoPagoRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalIRFonteRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalResultadosRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoDevidoRendaVariavel(const IdDeclaracao& id) = 0;
    virtual double totalImpostoAPagarRendaVariavel(const IdDeclaracao& id) = 0;
    virtual bool rendaVariavelPreenchida(const IdDeclaracao& id) = 0;

    // --- Debts ----------------------------------------------------------------
    virtual double totalDividasAnoAnterior(const IdDeclaracao& id) = 0;
    virtual double totalDividasAnoAtual(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoDividas> listarDividas(const IdDeclaracao& id, int ordem = kOrdemDocumento) = 0;
    virtual void incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) = 0;
    virtual void salvarDividas(const IdDeclaracao& id) = 0;
    virtual void excluirDivida(const IdDeclaracao& id, Divida* divida) = 0;
    virtual void atualizarDividas(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemDividas(const IdDeclaracao& id, int ordem) = 0;

    // --- Capital gains (filled only by an import) ------------------------------
    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> bensImoveisGanhoCapital(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> bensMoveisGanhoCapital(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>>
    participacoesGanhoCapital(const IdDeclaracao& id) = 0;
    virtual const TransportesGanhoCapital& transportesGanhoCapital(const IdDeclaracao& id) = 0;
    virtual bool ganhosCapitalPreenchido(const IdDeclaracao& id) = 0;
    // An import starts the demonstrative afresh, includes each item, saves each
    // list and replaces the totals.
    virtual void reiniciarGanhosCapital(const IdDeclaracao& id) = 0;
    virtual void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual void incluirGanhoCapital(const IdDeclaracao& id,
                                     std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) = 0;
    virtual void salvarGanhosCapital(const IdDeclaracao& id) = 0;
    virtual void gravarTransportesGanhoCapital(const IdDeclaracao& id, const TransportesGanhoCapital& totais) = 0;

    // --- Monthly income from individuals and abroad ----------------------------
    virtual std::shared_ptr<ColecaoRendimentosPF> mesesRendimentosPF(const IdDeclaracao& id,
                                                                     Beneficiario lista) = 0;
    virtual void salvarRendimentosPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    // Yearly totals of the columns, in the ficha's order.
    virtual double totalRendPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalRendExterior(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalPrevidenciaOficialPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalDeducaoDependentesPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalPensaoAlimenticiaPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual bool rendimentosPFTemValores(const IdDeclaracao& id, Beneficiario lista) = 0;

    // --- Spouse ---------------------------------------------------------------
    virtual Conjuge& conjuge(const IdDeclaracao& id) = 0;
    virtual void salvarConjuge(const IdDeclaracao& id) = 0;
    virtual double resultadoConjuge(const IdDeclaracao& id) = 0;
    // The spouse's own return kept in this store: the spouse's CPF names it,
    // it is not this return itself and its files can be opened. Nothing otherwise.
    virtual std::unique_ptr<IdDeclaracao> declaracaoConjuge(const IdDeclaracao& id) = 0;
    // The figures of the spouse's own return copied into this return's spouse,
    // saved with the common assets answered "Sim": the model, the tax base,
    // the tax withheld (a complete return's whole tax paid, with no carnê-leão;
    // a simplified return's withheld tax and its carnê-leão with complementary
    // tax) and the exempt and exclusively taxed totals.
    virtual void importarDadosConjuge(const IdDeclaracao& id, const IdDeclaracao& idConjuge) = 0;

    // --- Payments and donations -----------------------------------------------
    virtual double totalPago(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoPagamentos> listarPagamentos(const IdDeclaracao& id,
                                                                int ordem = kOrdemDocumento) = 0;
    virtual std::unique_ptr<Pagamento> novoPagamento(const IdDeclaracao& id) = 0;
    virtual void incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) = 0;
    virtual void salvarPagamentos(const IdDeclaracao& id) = 0;
    virtual void excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) = 0;
    virtual void atualizarPagamentos(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemPagamentos(const IdDeclaracao& id, int ordem) = 0;

    // --- Rural activity: identification of the properties ---------------------
    virtual std::shared_ptr<ColecaoIdentificacaoAR> listarIdentificacaoAR(const IdDeclaracao& id,
                                                                          LocalAtividadeRural local) = 0;
    virtual void incluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                        std::unique_ptr<IdentificacaoAR> item) = 0;
    virtual void excluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                        IdentificacaoAR* item) = 0;
    virtual void atualizarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void salvarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual bool temImovelAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;

    // --- Exclusively taxed income ---------------------------------------------
    virtual RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) = 0;
    virtual void salvarRendTribExclusiva(const IdDeclaracao& id) = 0;

    // --- Rural activity: assets, debts, herd, receipts and expenses, results ---
    virtual std::shared_ptr<ColecaoBensAR> listarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
    virtual void incluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<BemAR> bem) = 0;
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

    virtual std::shared_ptr<ColecaoRebanhoAR> rebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) = 0;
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

    // --- Rural activity filled ------------------------------------------------
    // True when any total of rural receipts or expenses, in Brazil or abroad, is
    // greater than 0.
    virtual bool atividadeRuralPreenchida(const IdDeclaracao& id) = 0;

    // --- Foreign-currency gains (filled only by an import) ---------------------
    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> variacaoCambialReais(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>>
    variacaoCambialEstrangeiras(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> variacaoCambialMistas(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<Especie>> variacaoCambialEspecies(
        const IdDeclaracao& id) = 0;
    virtual const TransportesVariacaoCambial& transportesVariacaoCambial(const IdDeclaracao& id) = 0;
    virtual bool variacaoCambialPreenchida(const IdDeclaracao& id) = 0;
    virtual void reiniciarVariacaoCambial(const IdDeclaracao& id) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id,
                                        std::unique_ptr<VariacaoCambialMEstrangeira> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) = 0;
    virtual void salvarVariacaoCambial(const IdDeclaracao& id) = 0;
    virtual void gravarTransportesVariacaoCambial(const IdDeclaracao& id,
                                                  const TransportesVariacaoCambial& totais) = 0;

    // --- Rural results: what the conversion between the models asks -----------
    // A loss of the year or of previous years, in Brazil or abroad.
    virtual bool temPrejuizoACompensarAR(const IdDeclaracao& id) = 0;
    // Both places lose their loss of previous years; both results are saved.
    virtual void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) = 0;
    // What the simulation of the simplified model adds to the taxable income.
    virtual double ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) = 0;
};

}  // namespace orva
