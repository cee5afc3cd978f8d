/*
 * Declares FachadaORVA, one object that implements IFachadaORVA and all twelve area interfaces at
 * once, so each area accessor hands back this same object through a different base. At
 * construction it takes the ControladoresORVA bundle by value and keeps it in c_, next to list
 * adapters for the fichas that hold rows. The area methods take a return's IdDeclaracao and reach
 * a controller. The list accessors return those adapters, and where a ficha has two lists they
 * pick one from a two-element array by Beneficiario or LocalAtividadeRural. Because the adapters
 * refer back to the facade, it can be neither copied nor moved.
 */
#pragma once
// The facade of the returns: each operation forwards to one controller. It owns
// the controllers the factory built, and with them every registry.
#include <array>
#include <memory>

#include "calc/ControladorResumos.hpp"
#include "demonstratives/ControladorBensAR.hpp"
#include "demonstratives/ControladorDividasAR.hpp"
#include "demonstratives/ControladorGanhosCapital.hpp"
#include "demonstratives/ControladorIdentificacaoAR.hpp"
#include "demonstratives/ControladorRebanhoAR.hpp"
#include "demonstratives/ControladorReceitasDespesasAR.hpp"
#include "demonstratives/ControladorReceitasDespesasExteriorAR.hpp"
#include "demonstratives/ControladorRendaVariavel.hpp"
#include "demonstratives/ControladorResultadoAR.hpp"
#include "demonstratives/ControladorVariacaoCambial.hpp"
#include "fachada/ControladorArquivoXML.hpp"
#include "fachada/ControladorIdentificacao.hpp"
#include "fachada/ListaFachada.hpp"
#include "model/ControladorAlimentando.hpp"
#include "model/ControladorBens.hpp"
#include "model/ControladorConjuge.hpp"
#include "model/ControladorDeclaracao.hpp"
#include "model/ControladorDependente.hpp"
#include "model/ControladorDividas.hpp"
#include "model/ControladorInventariante.hpp"
#include "model/ControladorPagamentos.hpp"
#include "model/ControladorRendImpostoPago.hpp"
#include "model/ControladorRendIsentosNaoTributaveis.hpp"
#include "model/ControladorRendPJ.hpp"
#include "model/ControladorRendTribExclusiva.hpp"
#include "model/ControladorRendimentoPFExterior.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaResumos.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/FachadaExplicacoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

// The controllers, handed to the facade by the factory. Destroying them
// destroys their registries; the catalogue's controller goes last, since the
// others borrow its catalogue.
struct ControladoresORVA {
    // Members are destroyed in reverse order of declaration, so the field declared first is
    // destroyed last; the catalogue's controller must stay at the top of this struct for the rule
    // above to hold. Every field is a unique_ptr, so the struct is move-only.
    std::unique_ptr<ControladorDeclaracao> declaracao;
    std::unique_ptr<ControladorArquivoXML> arquivoXML;
    std::unique_ptr<ControladorIdentificacao> identificacao;
    std::unique_ptr<ControladorConjuge> conjuge;
    std::unique_ptr<ControladorPagamentos> pagamentos;
    std::unique_ptr<ControladorDependente> dependente;
    std::unique_ptr<ControladorAlimentando> alimentando;
    std::unique_ptr<ControladorRendPJ> rendPJ;
    std::unique_ptr<ControladorBens> bens;
    std::unique_ptr<ControladorDividas> dividas;
    std::unique_ptr<ControladorRendImpostoPago> rendImpostoPago;
    std::unique_ptr<ControladorRendimentoPFExterior> rendimentoPFExterior;
    std::unique_ptr<ControladorRendIsentosNaoTributaveis> rendIsentos;
    std::unique_ptr<ControladorRendTribExclusiva> rendTribExclusiva;
    std::unique_ptr<ControladorInventariante> inventariante;
    std::unique_ptr<ControladorResumos> resumos;
    // Supplementary demonstratives.
    std::unique_ptr<ControladorRendaVariavel> rendaVariavel;
    std::unique_ptr<ControladorGanhosCapital> ganhosCapital;
    std::unique_ptr<ControladorVariacaoCambial> variacaoCambial;
    std::unique_ptr<ControladorIdentificacaoAR> identificacaoAR;
    std::unique_ptr<ControladorBensAR> bensAR;
    std::unique_ptr<ControladorDividasAR> dividasAR;
    std::unique_ptr<ControladorRebanhoAR> rebanhoAR;
    std::unique_ptr<ControladorReceitasDespesasAR> receitasDespesasAR;
    std::unique_ptr<ControladorReceitasDespesasExteriorAR> receitasDespesasExteriorAR;
    std::unique_ptr<ControladorResultadoAR> resultadoAR;
};

// Being final, no subclass can override the forwards or change which object the area accessors
// return.
class FachadaORVA final : public IFachadaORVA,
                          public IFachadaIdentificacao,
                          public IFachadaTabelas,
                          public IFachadaDeclaracoes,
                          public IFachadaResumos,
                          public IFachadaRendimentos,
                          public IFachadaDeducoes,
                          public IFachadaBens,
                          public IFachadaAtividadeRural,
                          public IFachadaGanhosCapital,
                          public IFachadaVariacaoCambial,
                          public IFachadaRendaVariavel,
                          public IFachadaExplicacoes {
  public:
    // The bundle is taken by value and is move-only, so callers must pass an rvalue such as
    // std::move(controladores); the caller's pointers are left empty afterwards.
    explicit FachadaORVA(ControladoresORVA controladores);
    // The lists hold this object.
    FachadaORVA(const FachadaORVA&) = delete;
    // Declaring the copy operations, even as deleted, suppresses the implicit move operations, so
    // a FachadaORVA cannot be moved either; the list adapters' references to it cannot be left
    // dangling that way.
    FachadaORVA& operator=(const FachadaORVA&) = delete;

    // Every area is this object.
    IFachadaIdentificacao& identificacao() override { return *this; }
    IFachadaTabelas& tabelas() override { return *this; }
    IFachadaDeclaracoes& declaracoes() override { return *this; }
    IFachadaResumos& resumos() override { return *this; }
    IFachadaRendimentos& rendimentos() override { return *this; }
    IFachadaDeducoes& deducoes() override { return *this; }
    IFachadaBens& bens() override { return *this; }
    IFachadaAtividadeRural& atividadeRural() override { return *this; }
    IFachadaGanhosCapital& ganhosCapital() override { return *this; }
    IFachadaVariacaoCambial& variacaoCambial() override { return *this; }
    IFachadaRendaVariavel& rendaVariavel() override { return *this; }
    // Each of the twelve accessors returns the same object, so two areas obtained from one facade
    // share all state.
    IFachadaExplicacoes& explicacoes() override { return *this; }

    // The lists of the fichas.
    IFachadaLista<Bem, ColecaoBens>& listaBens() override { return listaBens_; }
    IFachadaLista<Divida, ColecaoDividas>& listaDividas() override { return listaDividas_; }
    IFachadaLista<Dependente, ColecaoDependentes>& listaDependentes() override { return listaDependentes_; }
    IFachadaLista<Pagamento, ColecaoPagamentos>& listaPagamentos() override { return listaPagamentos_; }
    // The enum value is cast straight to an index into a two-element std::array, whose operator[]
    // does no bounds check; a Beneficiario must therefore convert to 0 or 1. For example, a value
    // that converts to 1 selects the second adapter.
    IFachadaLista<RendPJ, ColecaoRendPJ>& listaRendPJ(Beneficiario lista) override {
        return listasRendPJ_[static_cast<std::size_t>(lista)];
    }
    IFachadaLista<IdentificacaoAR, ColecaoIdentificacaoAR>& listaIdentificacaoAR(
        LocalAtividadeRural local) override {
        // Same indexing rule as listaRendPJ: the LocalAtividadeRural value must convert to 0 or 1
        // to pick one of the two adapters.
        return listasIdentificacaoAR_[static_cast<std::size_t>(local)];
    }
    IFachadaLista<BemAR, ColecaoBensAR>& listaBensAR(LocalAtividadeRural local) override {
        // Indexed by LocalAtividadeRural exactly as listaIdentificacaoAR, so the same value picks
        // the matching place in both arrays.
        return listasBensAR_[static_cast<std::size_t>(local)];
    }
    IFachadaLista<DividaAR, ColecaoDividasAR>& listaDividasAR(LocalAtividadeRural local) override {
        return listasDividasAR_[static_cast<std::size_t>(local)];
    }
    IFachadaLista<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR>&
    listaReceitasDespesasExteriorAR() override {
        // This ficha has a single list, so unlike the other rural lists there is no place
        // argument.
        return listaReceitasDespesasExteriorAR_;
    }

    // Returned by value, so the caller owns the MemoriaCalculo and it does not change when the
    // return is later edited through this facade.
    MemoriaCalculo explicarCalculo(const IdDeclaracao& id) override;

    // Identification.
    Contribuinte& contribuinte(const IdDeclaracao& id) override;
    void salvarContribuinte(const IdDeclaracao& id) override;
    // Each table accessor returns its collection by value, so the caller gets its own copy of the
    // entries.
    ColecaoElementosTabela naturezasOcupacao() override;
    ColecaoElementosTabela ocupacoesPrincipais() override;
    ColecaoRepresentacao representacoes() override;
    ColecaoElementosTabela ufs() override;
    ColecaoElementosTabela paises() override;
    ColecaoElementosTabela dependencias() override;
    ColecaoElementosTabela tiposBens() override;
    ColecaoElementosTabela tiposBensAR() override;
    ColecaoElementosTabela tiposDivida() override;
    ColecaoElementosTabela tiposPagamentos() override;
    ColecaoElementosTabela tiposAtividadesRurais() override;
    ColecaoElementosTabela condicoesExploracao() override;
    ColecaoElementosTabela bancos() override;

    // Catalogue.
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override;
    // The caller owns the returned id.
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) override;

    // Summaries.
    void preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) override;
    void preencherResumoSimples(const IdDeclaracao& id, CalculosResumoSimples& resumo) override;
    void preencherTransporte(const IdDeclaracao& id, CalculosTransporte& transporte) override;

    // Dependents.
    std::shared_ptr<ColecaoDependentes> listarDependentes(const IdDeclaracao& id, int ordem) override;
    void salvarDependentes(const IdDeclaracao& id) override;
    // Taking the unique_ptr by value moves ownership into the call, so the caller's pointer is
    // empty once it returns.
    void incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) override;
    void atualizarDependentes(const IdDeclaracao& id) override;
    // The raw pointer does not transfer ownership; it names an existing dependent.
    void excluirDependente(const IdDeclaracao& id, Dependente* dependente) override;
    Dependente* dependentePorChave(const IdDeclaracao& id, int chave) override;
    // The new object belongs to the caller; its type matches incluirDependente's parameter, so it
    // can be handed over with std::move.
    std::unique_ptr<Dependente> novoDependente(const IdDeclaracao& id) override;
    double deducaoDependentes(const IdDeclaracao& id) override;
    void carregarDependentes(const IdDeclaracao& id) override;
    int quantidadeAlimentandos(const IdDeclaracao& id) override;

    // Alimony recipients.
    std::shared_ptr<ColecaoAlimentandos> listarAlimentandos(const IdDeclaracao& id, int ordem) override;
    void salvarAlimentandos(const IdDeclaracao& id) override;
    void incluirAlimentando(const IdDeclaracao& id, std::unique_ptr<Alimentando> alimentando) override;
    void atualizarAlimentandos(const IdDeclaracao& id) override;
    void excluirAlimentando(const IdDeclaracao& id, Alimentando* alimentando) override;
    Alimentando* alimentandoPorChave(const IdDeclaracao& id, int chave) override;
    std::unique_ptr<Alimentando> novoAlimentando(const IdDeclaracao& id) override;

    // Income from legal entities.
    double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    double previdenciaOficialRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    double impostoRetidoRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    double rendimentosRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    std::string fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) override;
    std::shared_ptr<ColecaoRendPJ> listarRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    // Here the item comes before the Beneficiario argument, whereas the rural-activity methods put
    // the place before the item; keep that order in mind when calling or overriding.
    void incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) override;
    void salvarRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    // The raw pointer names an existing row and carries no ownership.
    void excluirRendPJ(const IdDeclaracao& id, RendPJ* item, Beneficiario lista) override;
    void atualizarRendPJ(const IdDeclaracao& id, Beneficiario lista) override;

    // Other income and tax paid.
    RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) override;
    bool existeRendImpostoPago(const IdDeclaracao& id) override;
    void salvarRendImpostoPago(const IdDeclaracao& id) override;

    // Exempt income.
    RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) override;
    void salvarRendIsentos(const IdDeclaracao& id) override;

    // Assets.
    double totalBensAnoAnterior(const IdDeclaracao& id) override;
    double totalBensAnoAtual(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoBens> listarBens(const IdDeclaracao& id, int ordem) override;
    void incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) override;
    void salvarBens(const IdDeclaracao& id) override;
    void excluirBem(const IdDeclaracao& id, Bem* bem) override;
    void atualizarBens(const IdDeclaracao& id) override;
    // The order is passed as a plain int, as in the listar methods.
    void alterarOrdemBens(const IdDeclaracao& id, int ordem) override;

    // Catalogue: one return.
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override;
    void salvarDeclaracao(const IdDeclaracao& id) override;
    bool podeAbrir(const IdDeclaracao& id) override;
    void excluirDeclaracao(const IdDeclaracao& id) override;
    void reiniciar() override;
    void abrirParaEscrita(const IdDeclaracao& id) override;
    void fecharParaEscrita() override;
    void adiarGravacoes() override;
    void concluirGravacoes() override;
    // Only a view of the typed CPF is taken, so its characters must stay valid for the duration of
    // the call; the returned id is owned by the caller.
    std::unique_ptr<IdDeclaracao> iniciarNovaDeclaracao(std::string_view cpfDigitado) override;
    // The id is taken by non-const reference, so this call may change it; nome is taken by value
    // and can be moved in, and completa picks between the two kinds of return.
    Declaracao& confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado, std::string nome,
                                        bool completa) override;
    // The destination path is given as a string; the id names the return to write out.
    void exportarDeclaracaoXML(const IdDeclaracao& id, const std::string& caminho) override;
    // The caller owns the id of the imported return.
    std::unique_ptr<IdDeclaracao> importarDeclaracaoXML(const std::string& caminho) override;

    // Estate administrator.
    Inventariante& inventariante(const IdDeclaracao& id) override;
    void salvarInventariante(const IdDeclaracao& id) override;

    // Variable income.
    std::shared_ptr<ColecaoRendaVariavel> mesesRendaVariavel(const IdDeclaracao& id) override;
    RendaVariavel* mesRendaVariavel(const IdDeclaracao& id, int mes) override;
    void salvarRendaVariavel(const IdDeclaracao& id) override;
    // The computation for one month is returned by value.
    ApuracaoRendaVariavel apuracaoRendaVariavel(const IdDeclaracao& id, int mes) override;
    double totalBasesRendaVariavel(const IdDeclaracao& id) override;
    double ganhosLiquidosRendaVariavel(const IdDeclaracao& id) override;
    double totalImpostoPagoRendaVariavel(const IdDeclaracao& id) override;
    double totalIRFonteRendaVariavel(const IdDeclaracao& id) override;
    double totalResultadosRendaVariavel(const IdDeclaracao& id) override;
    double totalImpostoDevidoRendaVariavel(const IdDeclaracao& id) override;
    double totalImpostoAPagarRendaVariavel(const IdDeclaracao& id) override;
    bool rendaVariavelPreenchida(const IdDeclaracao& id) override;

    // Debts.
    double totalDividasAnoAnterior(const IdDeclaracao& id) override;
    double totalDividasAnoAtual(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoDividas> listarDividas(const IdDeclaracao& id, int ordem) override;
    void incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) override;
    void salvarDividas(const IdDeclaracao& id) override;
    void excluirDivida(const IdDeclaracao& id, Divida* divida) override;
    void atualizarDividas(const IdDeclaracao& id) override;
    void alterarOrdemDividas(const IdDeclaracao& id, int ordem) override;

    // Capital gains.
    std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> bensImoveisGanhoCapital(
        const IdDeclaracao& id) override;
    std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> bensMoveisGanhoCapital(
        const IdDeclaracao& id) override;
    std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>> participacoesGanhoCapital(
        const IdDeclaracao& id) override;
    // A const reference, so totals are read here and written back only through
    // gravarTransportesGanhoCapital.
    const TransportesGanhoCapital& transportesGanhoCapital(const IdDeclaracao& id) override;
    bool ganhosCapitalPreenchido(const IdDeclaracao& id) override;
    void reiniciarGanhosCapital(const IdDeclaracao& id) override;
    // The three overloads are chosen at compile time by the static type of the unique_ptr passed,
    // and each takes ownership of the item.
    void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) override;
    void incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) override;
    void incluirGanhoCapital(const IdDeclaracao& id,
                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override;
    void salvarGanhosCapital(const IdDeclaracao& id) override;
    void gravarTransportesGanhoCapital(const IdDeclaracao& id, const TransportesGanhoCapital& totais) override;

    // Monthly income from individuals and abroad.
    std::shared_ptr<ColecaoRendimentosPF> mesesRendimentosPF(const IdDeclaracao& id, Beneficiario lista) override;
    void salvarRendimentosPF(const IdDeclaracao& id, Beneficiario lista) override;
    double totalRendPF(const IdDeclaracao& id, Beneficiario lista) override;
    double totalRendExterior(const IdDeclaracao& id, Beneficiario lista) override;
    double totalPrevidenciaOficialPF(const IdDeclaracao& id, Beneficiario lista) override;
    double totalDeducaoDependentesPF(const IdDeclaracao& id, Beneficiario lista) override;
    double totalPensaoAlimenticiaPF(const IdDeclaracao& id, Beneficiario lista) override;
    double totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) override;
    double totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) override;
    bool rendimentosPFTemValores(const IdDeclaracao& id, Beneficiario lista) override;

    // Spouse.
    Conjuge& conjuge(const IdDeclaracao& id) override;
    void salvarConjuge(const IdDeclaracao& id) override;
    double resultadoConjuge(const IdDeclaracao& id) override;
    // The caller owns the returned id.
    std::unique_ptr<IdDeclaracao> declaracaoConjuge(const IdDeclaracao& id) override;
    // Takes two ids: the return that receives the data and the spouse's own return.
    void importarDadosConjuge(const IdDeclaracao& id, const IdDeclaracao& idConjuge) override;

    // Payments and donations.
    double totalPago(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoPagamentos> listarPagamentos(const IdDeclaracao& id, int ordem) override;
    // The new payment belongs to the caller; its type matches incluirPagamento's parameter.
    std::unique_ptr<Pagamento> novoPagamento(const IdDeclaracao& id) override;
    void incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) override;
    void salvarPagamentos(const IdDeclaracao& id) override;
    void excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) override;
    void atualizarPagamentos(const IdDeclaracao& id) override;
    void alterarOrdemPagamentos(const IdDeclaracao& id, int ordem) override;

    // Rural activity: identification.
    std::shared_ptr<ColecaoIdentificacaoAR> listarIdentificacaoAR(const IdDeclaracao& id,
                                                                  LocalAtividadeRural local) override;
    // The place comes before the item here, the reverse of incluirRendPJ's argument order.
    void incluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                std::unique_ptr<IdentificacaoAR> item) override;
    void excluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local, IdentificacaoAR* item) override;
    void atualizarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    void salvarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    // Answers yes or no for one place.
    bool temImovelAR(const IdDeclaracao& id, LocalAtividadeRural local) override;

    // Exclusively taxed income.
    RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) override;
    void salvarRendTribExclusiva(const IdDeclaracao& id) override;

    // Rural activity: assets, debts, herd, receipts and expenses, results.
    std::shared_ptr<ColecaoBensAR> listarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    // Ownership of the asset moves into the call.
    void incluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<BemAR> bem) override;
    void excluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, BemAR* bem) override;
    void atualizarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    void salvarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double totalBensAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    std::shared_ptr<ColecaoDividasAR> listarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    void incluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<DividaAR> divida) override;
    void excluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local, DividaAR* divida) override;
    void atualizarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    void salvarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    // Three separate totals are kept for rural debts, each for one place.
    double totalDividasARContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double totalDividasARContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double totalDividasARPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) override;
    // One species is reached by its int code through especieRebanhoAR, which returns a non-owning
    // pointer.
    std::shared_ptr<ColecaoRebanhoAR> rebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    RebanhoAR* especieRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local, int especie) override;
    void salvarRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    // Rural receipts and expenses are monthly and take no place argument; one month is reached by
    // int through mesReceitasDespesasAR.
    std::shared_ptr<ColecaoReceitasDespesasAR> mesesReceitasDespesasAR(const IdDeclaracao& id) override;
    ReceitasDespesasAR* mesReceitasDespesasAR(const IdDeclaracao& id, int mes) override;
    void salvarReceitasDespesasAR(const IdDeclaracao& id) override;
    double totalReceitasAR(const IdDeclaracao& id) override;
    double totalDespesasAR(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> listarReceitasDespesasExteriorAR(
        const IdDeclaracao& id) override;
    // Ownership of the item moves into the call; there is only one such list, so no place is
    // given.
    void incluirReceitaDespesaExteriorAR(const IdDeclaracao& id,
                                         std::unique_ptr<ReceitaDespesaExteriorAR> item) override;
    void excluirReceitaDespesaExteriorAR(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) override;
    void atualizarReceitasDespesasExteriorAR(const IdDeclaracao& id) override;
    void salvarReceitasDespesasExteriorAR(const IdDeclaracao& id) override;
    double totalReceitasExteriorAR(const IdDeclaracao& id) override;
    double totalDespesasExteriorAR(const IdDeclaracao& id) override;
    double totalResultadoDolarExteriorAR(const IdDeclaracao& id) override;
    // A mutable reference to one place's results.
    ResultadoAR& resultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    void salvarResultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double receitaBrutaAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double despesasAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double resultadoIAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double resultadoAposCompensacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double arbitramentoAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double resultadoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double prejuizoACompensarAR(const IdDeclaracao& id, LocalAtividadeRural local) override;
    double resultadoNaoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) override;

    // Takes no place, so it answers for the whole return rather than one location.
    bool atividadeRuralPreenchida(const IdDeclaracao& id) override;

    // Foreign-currency gains.
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> variacaoCambialReais(
        const IdDeclaracao& id) override;
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>> variacaoCambialEstrangeiras(
        const IdDeclaracao& id) override;
    std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> variacaoCambialMistas(
        const IdDeclaracao& id) override;
    std::shared_ptr<const ColecaoPorNumeroItem<Especie>> variacaoCambialEspecies(const IdDeclaracao& id) override;
    // Read through a const reference; writes go through gravarTransportesVariacaoCambial.
    const TransportesVariacaoCambial& transportesVariacaoCambial(const IdDeclaracao& id) override;
    bool variacaoCambialPreenchida(const IdDeclaracao& id) override;
    void reiniciarVariacaoCambial(const IdDeclaracao& id) override;
    // Four overloads chosen by the static unique_ptr type; each takes ownership of its argument.
    void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> op) override;
    void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMEstrangeira> op) override;
    void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> op) override;
    // The currency overload takes an Especie rather than an operation.
    void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) override;
    void salvarVariacaoCambial(const IdDeclaracao& id) override;
    void gravarTransportesVariacaoCambial(const IdDeclaracao& id, const TransportesVariacaoCambial& totais) override;

    // Rural results for the conversion.
    bool temPrejuizoACompensarAR(const IdDeclaracao& id) override;
    void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) override;
    double ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) override;

private:
    // Declared before the list adapters, so c_ is constructed before them and destroyed after
    // them.
    ControladoresORVA c_;
    // Each list's operations are this facade's own (by beneficiary or place
    // where a ficha has two lists).
    ListaFachada<Bem, ColecaoBens> listaBens_;
    ListaFachada<Divida, ColecaoDividas> listaDividas_;
    ListaFachada<Dependente, ColecaoDependentes> listaDependentes_;
    ListaFachada<Pagamento, ColecaoPagamentos> listaPagamentos_;
    // Each two-element array is indexed by casting its enum argument, as in the accessors above.
    std::array<ListaFachada<RendPJ, ColecaoRendPJ>, 2> listasRendPJ_;
    std::array<ListaFachada<IdentificacaoAR, ColecaoIdentificacaoAR>, 2> listasIdentificacaoAR_;
    std::array<ListaFachada<BemAR, ColecaoBensAR>, 2> listasBensAR_;
    std::array<ListaFachada<DividaAR, ColecaoDividasAR>, 2> listasDividasAR_;
    // The one rural list with no place, matching the accessor without a place argument.
    ListaFachada<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR>
        listaReceitasDespesasExteriorAR_;
};

}  // namespace orva
