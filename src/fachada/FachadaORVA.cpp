/*
 * Implements the single facade by forwarding each call to the controller of its ficha held in c_,
 * and by binding the list fichas to ListaFachada objects whose callbacks call back into this
 * facade. Fichas with two lists, by beneficiary or by place of the rural activity, get one
 * ListaFachada per list, each callback capturing the list it serves. A few operations combine
 * calls: finding the spouse's return, importing the spouse's summary, and telling whether the
 * rural activity is filled; the spouse operations switch the store's open return and then reopen
 * this one. The summaries drop the identifier and fill only the holder passed in.
 */
#include "fachada/FachadaORVA.hpp"

#include "core/TClasseStr.hpp"
#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "model/DeclaracaoSimplificada.hpp"

namespace orva {

namespace {

// Short names for the two places; the paired rural lists in the constructor are built in this
// order, Brasil first, then Exterior.
constexpr auto kBrasil = LocalAtividadeRural::Brasil;
constexpr auto kExterior = LocalAtividadeRural::Exterior;

// The lists of a ficha with two lists, bound to one of them.
ListaFachada<RendPJ, ColecaoRendPJ> ligarRendPJ(FachadaORVA& f, Beneficiario lista) {
    // The callbacks fill ListaFachada's slots in the order used throughout this file: list, new
    // item, include, exclude, save, update. The new-item slot is left empty, and the int order
    // given to the list callback is dropped, since listarRendPJ takes the beneficiary list
    // instead. f is captured by reference, so the list is usable only while the facade lives.
    return ListaFachada<RendPJ, ColecaoRendPJ>(
        {[&f, lista](const IdDeclaracao& id, int) { return f.listarRendPJ(id, lista); },
         {},
         [&f, lista](const IdDeclaracao& id, std::unique_ptr<RendPJ> item) {
             // The item's ownership moves to the controller together with the beneficiary list it
             // joins, so the caller's pointer is empty afterwards.
             f.incluirRendPJ(id, std::move(item), lista);
         },
         [&f, lista](const IdDeclaracao& id, RendPJ* item) { f.excluirRendPJ(id, item, lista); },
         [&f, lista](const IdDeclaracao& id) { f.salvarRendPJ(id, lista); },
         [&f, lista](const IdDeclaracao& id) { f.atualizarRendPJ(id, lista); }});
}

// Binds the rural identifications of one place the same way; the place is copied into each
// callback, so the two lists made in the constructor never mix.
ListaFachada<IdentificacaoAR, ColecaoIdentificacaoAR> ligarIdentificacaoAR(FachadaORVA& f,
                                                                           LocalAtividadeRural local) {
    return ListaFachada<IdentificacaoAR, ColecaoIdentificacaoAR>(
        {[&f, local](const IdDeclaracao& id, int) { return f.listarIdentificacaoAR(id, local); },
         {},
         [&f, local](const IdDeclaracao& id, std::unique_ptr<IdentificacaoAR> item) {
             // Here the controller takes the place before the item, while the income lists pass
             // the beneficiary after it; keep each forwarder's argument order when editing.
             f.incluirIdentificacaoAR(id, local, std::move(item));
         },
         [&f, local](const IdDeclaracao& id, IdentificacaoAR* item) {
             // The pointer names an item of the collection already listed; it is passed on as is,
             // and nothing here owns or frees it.
             f.excluirIdentificacaoAR(id, local, item);
         },
         [&f, local](const IdDeclaracao& id) { f.salvarIdentificacaoAR(id, local); },
         [&f, local](const IdDeclaracao& id) { f.atualizarIdentificacaoAR(id, local); }});
}

// The rural assets of one place; as with the other rural lists, the order argument of the list
// callback is ignored, so these lists come in the controller's order.
ListaFachada<BemAR, ColecaoBensAR> ligarBensAR(FachadaORVA& f, LocalAtividadeRural local) {
    return ListaFachada<BemAR, ColecaoBensAR>(
        {[&f, local](const IdDeclaracao& id, int) { return f.listarBensAR(id, local); },
         {},
         [&f, local](const IdDeclaracao& id, std::unique_ptr<BemAR> item) {
             f.incluirBemAR(id, local, std::move(item));
         },
         [&f, local](const IdDeclaracao& id, BemAR* item) { f.excluirBemAR(id, local, item); },
         [&f, local](const IdDeclaracao& id) { f.salvarBensAR(id, local); },
         [&f, local](const IdDeclaracao& id) { f.atualizarBensAR(id, local); }});
}

// The rural debts of one place, bound like the assets: one list per place, chosen by the captured
// place.
ListaFachada<DividaAR, ColecaoDividasAR> ligarDividasAR(FachadaORVA& f, LocalAtividadeRural local) {
    return ListaFachada<DividaAR, ColecaoDividasAR>(
        {[&f, local](const IdDeclaracao& id, int) { return f.listarDividasAR(id, local); },
         {},
         [&f, local](const IdDeclaracao& id, std::unique_ptr<DividaAR> item) {
             f.incluirDividaAR(id, local, std::move(item));
         },
         [&f, local](const IdDeclaracao& id, DividaAR* item) { f.excluirDividaAR(id, local, item); },
         [&f, local](const IdDeclaracao& id) { f.salvarDividasAR(id, local); },
         [&f, local](const IdDeclaracao& id) { f.atualizarDividasAR(id, local); }});
}

}  // namespace

// Every callback here captures this, so the lists work only while this facade lives at this
// address; a copy or a move after construction would leave them calling the old object. Assets,
// debts, dependents and payments pass their order on to the listing; dependents and payments are
// the only lists given a new-item callback. The paired lists are built Titular then Dependentes,
// Brasil then Exterior.
FachadaORVA::FachadaORVA(ControladoresORVA controladores)
    : c_(std::move(controladores)),
      listaBens_(
          {[this](const IdDeclaracao& id, int ordem) { return listarBens(id, ordem); },
           {},
           [this](const IdDeclaracao& id, std::unique_ptr<Bem> item) { incluirBem(id, std::move(item)); },
           [this](const IdDeclaracao& id, Bem* item) { excluirBem(id, item); },
           [this](const IdDeclaracao& id) { salvarBens(id); },
           [this](const IdDeclaracao& id) { atualizarBens(id); }}),
      listaDividas_({[this](const IdDeclaracao& id, int ordem) { return listarDividas(id, ordem); },
                     {},
                     [this](const IdDeclaracao& id, std::unique_ptr<Divida> item) {
                         // Inclusion hands the new debt to the controller; the list keeps no
                         // ownership of it.
                         incluirDivida(id, std::move(item));
                     },
                     [this](const IdDeclaracao& id, Divida* item) { excluirDivida(id, item); },
                     [this](const IdDeclaracao& id) { salvarDividas(id); },
                     [this](const IdDeclaracao& id) { atualizarDividas(id); }}),
      listaDependentes_({[this](const IdDeclaracao& id, int ordem) { return listarDependentes(id, ordem); },
                         [this](const IdDeclaracao& id) { return novoDependente(id); },
                         [this](const IdDeclaracao& id, std::unique_ptr<Dependente> item) {
                             // Dependents can be made through the list: the slot above calls
                             // novoDependente, which asks the dependents' controller for a new
                             // one, and inclusion then moves it to the same controller.
                             incluirDependente(id, std::move(item));
                         },
                         [this](const IdDeclaracao& id, Dependente* item) { excluirDependente(id, item); },
                         [this](const IdDeclaracao& id) { salvarDependentes(id); },
                         [this](const IdDeclaracao& id) { atualizarDependentes(id); }}),
      listaPagamentos_({[this](const IdDeclaracao& id, int ordem) { return listarPagamentos(id, ordem); },
                        [this](const IdDeclaracao& id) { return novoPagamento(id); },
                        [this](const IdDeclaracao& id, std::unique_ptr<Pagamento> item) {
                            // Payments work like dependents: novoPagamento fills the new-item
                            // slot, and inclusion moves the payment to the payments' controller.
                            incluirPagamento(id, std::move(item));
                        },
                        [this](const IdDeclaracao& id, Pagamento* item) { excluirPagamento(id, item); },
                        [this](const IdDeclaracao& id) { salvarPagamentos(id); },
                        [this](const IdDeclaracao& id) { atualizarPagamentos(id); }}),
      listasRendPJ_{ligarRendPJ(*this, Beneficiario::Titular), ligarRendPJ(*this, Beneficiario::Dependentes)},
      listasIdentificacaoAR_{ligarIdentificacaoAR(*this, kBrasil), ligarIdentificacaoAR(*this, kExterior)},
      listasBensAR_{ligarBensAR(*this, kBrasil), ligarBensAR(*this, kExterior)},
      listasDividasAR_{ligarDividasAR(*this, kBrasil), ligarDividasAR(*this, kExterior)},
      listaReceitasDespesasExteriorAR_(
          {[this](const IdDeclaracao& id, int) { return listarReceitasDespesasExteriorAR(id); },
           {},
           [this](const IdDeclaracao& id, std::unique_ptr<ReceitaDespesaExteriorAR> item) {
               // The receipts and expenses abroad form a single list rather than one per place,
               // and its list callback ignores the order argument.
               incluirReceitaDespesaExteriorAR(id, std::move(item));
           },
           [this](const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) {
               // Exclusion passes the raw pointer of an item from the listed collection straight
               // to the controller.
               excluirReceitaDespesaExteriorAR(id, item);
           },
           [this](const IdDeclaracao& id) { salvarReceitasDespesasExteriorAR(id); },
           [this](const IdDeclaracao& id) { atualizarReceitasDespesasExteriorAR(id); }}) {}

// --- Identification ---------------------------------------------------------

Contribuinte& FachadaORVA::contribuinte(const IdDeclaracao& id) { return c_.identificacao->contribuinte(id); }
// The taxpayer is both read and saved through the identification controller, which owns the
// taxpayers' registry.
void FachadaORVA::salvarContribuinte(const IdDeclaracao& id) { c_.identificacao->salvar(id); }
// Every table list from here down comes from the table registry held by the identification
// controller, whichever ficha uses it, the rural ones included.
ColecaoElementosTabela FachadaORVA::naturezasOcupacao() { return c_.identificacao->naturezasOcupacao(); }
ColecaoElementosTabela FachadaORVA::ocupacoesPrincipais() { return c_.identificacao->ocupacoesPrincipais(); }
ColecaoRepresentacao FachadaORVA::representacoes() { return c_.identificacao->representacoes(); }
ColecaoElementosTabela FachadaORVA::ufs() { return c_.identificacao->ufs(); }
ColecaoElementosTabela FachadaORVA::paises() { return c_.identificacao->paises(); }
ColecaoElementosTabela FachadaORVA::dependencias() { return c_.identificacao->dependencias(); }
ColecaoElementosTabela FachadaORVA::tiposBens() { return c_.identificacao->tiposBens(); }
ColecaoElementosTabela FachadaORVA::tiposBensAR() { return c_.identificacao->tiposBensAR(); }
ColecaoElementosTabela FachadaORVA::tiposDivida() { return c_.identificacao->tiposDivida(); }
ColecaoElementosTabela FachadaORVA::tiposPagamentos() { return c_.identificacao->tiposPagamentos(); }
ColecaoElementosTabela FachadaORVA::tiposAtividadesRurais() { return c_.identificacao->tiposAtividadesRurais(); }
ColecaoElementosTabela FachadaORVA::condicoesExploracao() { return c_.identificacao->condicoesExploracao(); }
ColecaoElementosTabela FachadaORVA::bancos() { return c_.identificacao->bancos(); }

// --- Catalogue ----------------------------------------------------------------

std::shared_ptr<ColecaoIdDeclaracoes> FachadaORVA::listarIdDeclaracoes() {
    // Returned as a shared pointer, so the caller shares the collection with whoever else holds
    // it.
    return c_.declaracao->listarIdDeclaracoes();
}
std::unique_ptr<IdDeclaracao> FachadaORVA::localizarIdDeclaracao(const std::string& identificador) {
    // The result may be null; declaracaoConjuge below takes a null result as no return for that
    // CPF.
    return c_.declaracao->localizarIdDeclaracao(identificador);
}

// --- Summaries: the holder carries the identity it is filled for -------------

void FachadaORVA::preencherResumoCompleta(const IdDeclaracao&, CalculosResumoCompleta& resumo) {
    // The identifier is not passed on: the summaries controller fills the holder from what it
    // already reaches, so the holder must be the one meant for that return.
    c_.resumos->preencherResumoCompleta(resumo);
}
void FachadaORVA::preencherResumoSimples(const IdDeclaracao&, CalculosResumoSimples& resumo) {
    c_.resumos->preencherResumoSimples(resumo);
}
void FachadaORVA::preencherTransporte(const IdDeclaracao&, CalculosTransporte& transporte) {
    // As with the summaries, only the holder reaches the controller; the identifier is dropped.
    c_.resumos->preencherTransportes(transporte);
}

// --- Dependents -------------------------------------------------------------

std::shared_ptr<ColecaoDependentes> FachadaORVA::listarDependentes(const IdDeclaracao& id, int ordem) {
    // The dependents are listed in the given order; the collection is shared with the controller
    // through the shared pointer.
    return c_.dependente->listar(id, ordem);
}
void FachadaORVA::salvarDependentes(const IdDeclaracao& id) { c_.dependente->salvar(id); }
void FachadaORVA::incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) {
    c_.dependente->incluir(id, std::move(dependente));
}
void FachadaORVA::atualizarDependentes(const IdDeclaracao& id) { c_.dependente->atualizar(id); }
void FachadaORVA::excluirDependente(const IdDeclaracao& id, Dependente* dependente) {
    c_.dependente->excluir(id, dependente);
}
// Unlike novoDependente, which hands over a unique_ptr, this returns a raw pointer, so no
// ownership passes to the caller.
Dependente* FachadaORVA::dependentePorChave(const IdDeclaracao& id, int chave) {
    return c_.dependente->porChave(id, chave);
}
std::unique_ptr<Dependente> FachadaORVA::novoDependente(const IdDeclaracao& id) { return c_.dependente->novo(id); }
// The deduction for dependents is computed by the dependents' controller for the return as a
// whole.
double FachadaORVA::deducaoDependentes(const IdDeclaracao& id) { return c_.dependente->deducaoDependentes(id); }
void FachadaORVA::carregarDependentes(const IdDeclaracao& id) { c_.dependente->carregar(id); }
// The alimony count sits among the dependents' calls but is answered by the alimony controller.
int FachadaORVA::quantidadeAlimentandos(const IdDeclaracao& id) { return c_.alimentando->quantidade(id); }

// --- Alimony recipients -------------------------------------------------------

std::shared_ptr<ColecaoAlimentandos> FachadaORVA::listarAlimentandos(const IdDeclaracao& id, int ordem) {
    // Alimony recipients mirror the dependents call for call: list in an order, include, exclude,
    // save, update, find by key and make a new one.
    return c_.alimentando->listar(id, ordem);
}
void FachadaORVA::salvarAlimentandos(const IdDeclaracao& id) { c_.alimentando->salvar(id); }
void FachadaORVA::incluirAlimentando(const IdDeclaracao& id, std::unique_ptr<Alimentando> alimentando) {
    c_.alimentando->incluir(id, std::move(alimentando));
}
void FachadaORVA::atualizarAlimentandos(const IdDeclaracao& id) { c_.alimentando->atualizar(id); }
void FachadaORVA::excluirAlimentando(const IdDeclaracao& id, Alimentando* alimentando) {
    c_.alimentando->excluir(id, alimentando);
}
Alimentando* FachadaORVA::alimentandoPorChave(const IdDeclaracao& id, int chave) {
    return c_.alimentando->porChave(id, chave);
}
std::unique_ptr<Alimentando> FachadaORVA::novoAlimentando(const IdDeclaracao& id) {
    return c_.alimentando->novo(id);
}

// --- Income from legal entities ----------------------------------------------

double FachadaORVA::decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    // Every total here takes the beneficiary list, so the holder's and the dependents' income from
    // legal entities are asked for separately.
    return c_.rendPJ->totalDecimoTerceiro(id, lista);
}
double FachadaORVA::previdenciaOficialRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendPJ->totalPrevidenciaOficial(id, lista);
}
double FachadaORVA::impostoRetidoRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendPJ->totalImpostoRetido(id, lista);
}
double FachadaORVA::rendimentosRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendPJ->totalRendimentos(id, lista);
}
// Returns a string for the main paying source of the chosen list, as the controller picks it.
std::string FachadaORVA::fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendPJ->fontePagadoraPrincipal(id, lista);
}
std::shared_ptr<ColecaoRendPJ> FachadaORVA::listarRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendPJ->listar(id, lista);
}
void FachadaORVA::incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) {
    c_.rendPJ->incluir(id, std::move(item), lista);
}
void FachadaORVA::salvarRendPJ(const IdDeclaracao& id, Beneficiario lista) { c_.rendPJ->salvar(id, lista); }
void FachadaORVA::excluirRendPJ(const IdDeclaracao& id, RendPJ* item, Beneficiario lista) {
    c_.rendPJ->excluir(id, item, lista);
}
void FachadaORVA::atualizarRendPJ(const IdDeclaracao& id, Beneficiario lista) { c_.rendPJ->atualizar(id, lista); }

// --- Other income and tax paid, exempt income --------------------------------

RendImpostoPago& FachadaORVA::rendImpostoPago(const IdDeclaracao& id) { return c_.rendImpostoPago->recuperar(id); }
// Lets a caller ask whether this ficha exists for the return before reading it with
// rendImpostoPago.
bool FachadaORVA::existeRendImpostoPago(const IdDeclaracao& id) { return c_.rendImpostoPago->existe(id); }
void FachadaORVA::salvarRendImpostoPago(const IdDeclaracao& id) { c_.rendImpostoPago->salvar(id); }

// This controller was built with the capital-gains, foreign-currency and rural demonstratives, so
// the amounts they carry reach the exempt income through it.
RendIsentosNaoTributaveis& FachadaORVA::rendIsentos(const IdDeclaracao& id) { return c_.rendIsentos->recuperar(id); }
void FachadaORVA::salvarRendIsentos(const IdDeclaracao& id) { c_.rendIsentos->salvar(id); }

// --- Assets -----------------------------------------------------------------

double FachadaORVA::totalBensAnoAnterior(const IdDeclaracao& id) { return c_.bens->totalAnoAnterior(id); }
double FachadaORVA::totalBensAnoAtual(const IdDeclaracao& id) { return c_.bens->totalAnoAtual(id); }
// The order argument comes from listaBens_ as well as from direct callers.
std::shared_ptr<ColecaoBens> FachadaORVA::listarBens(const IdDeclaracao& id, int ordem) {
    return c_.bens->listar(id, ordem);
}
void FachadaORVA::incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) { c_.bens->incluir(id, std::move(bem)); }
void FachadaORVA::salvarBens(const IdDeclaracao& id) { c_.bens->salvar(id); }
void FachadaORVA::excluirBem(const IdDeclaracao& id, Bem* bem) { c_.bens->excluir(id, bem); }
void FachadaORVA::atualizarBens(const IdDeclaracao& id) { c_.bens->atualizar(id); }
void FachadaORVA::alterarOrdemBens(const IdDeclaracao& id, int ordem) { c_.bens->alterarOrdem(id, ordem); }

// --- Catalogue: one return ------------------------------------------------------

Declaracao& FachadaORVA::recuperarDeclaracao(const IdDeclaracao& id) { return c_.declaracao->recuperarDeclaracao(id); }
void FachadaORVA::salvarDeclaracao(const IdDeclaracao& id) { c_.declaracao->salvarDeclaracao(id); }
// Trying whether a return can be opened also switches the store's open return, as
// declaracaoConjuge shows by taking its own return back right after.
bool FachadaORVA::podeAbrir(const IdDeclaracao& id) { return c_.declaracao->podeAbrir(id); }
void FachadaORVA::excluirDeclaracao(const IdDeclaracao& id) { c_.declaracao->excluirDeclaracao(id); }
void FachadaORVA::reiniciar() { c_.declaracao->reiniciar(); }
void FachadaORVA::abrirParaEscrita(const IdDeclaracao& id) { c_.declaracao->abrirParaEscrita(id); }
void FachadaORVA::fecharParaEscrita() { c_.declaracao->fecharParaEscrita(); }
void FachadaORVA::adiarGravacoes() { c_.declaracao->adiarGravacoes(); }
void FachadaORVA::concluirGravacoes() { c_.declaracao->concluirGravacoes(); }
// The new return is made in two steps: this one takes the typed CPF and gives an identifier, then
// confirmarNovaDeclaracao takes that identifier by non-const reference (so it may be changed), the
// same CPF, the name and whether the return is complete, and gives the return.
std::unique_ptr<IdDeclaracao> FachadaORVA::iniciarNovaDeclaracao(std::string_view cpfDigitado) {
    return c_.declaracao->iniciarNovaDeclaracao(cpfDigitado);
}
Declaracao& FachadaORVA::confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado, std::string nome,
                                                 bool completa) {
    return c_.declaracao->confirmarNovaDeclaracao(id, cpfDigitado, std::move(nome), completa);
}
void FachadaORVA::exportarDeclaracaoXML(const IdDeclaracao& id, const std::string& caminho) {
    c_.arquivoXML->exportar(id, caminho);
}
// Gives the identifier read from the file; by then ControladorArquivoXML has opened and saved the
// imported return, so the catalogue already lists it.
std::unique_ptr<IdDeclaracao> FachadaORVA::importarDeclaracaoXML(const std::string& caminho) {
    return c_.arquivoXML->importar(caminho);
}

// --- Estate administrator ------------------------------------------------------

Inventariante& FachadaORVA::inventariante(const IdDeclaracao& id) { return c_.inventariante->recuperar(id); }
void FachadaORVA::salvarInventariante(const IdDeclaracao& id) { c_.inventariante->salvar(id); }

// --- Variable income ----------------------------------------------------------

std::shared_ptr<ColecaoRendaVariavel> FachadaORVA::mesesRendaVariavel(const IdDeclaracao& id) {
    // Variable income is kept per month; the list of months is shared with the controller.
    return c_.rendaVariavel->meses(id);
}
// The month number is passed as is; which numbers are valid is the controller's rule.
RendaVariavel* FachadaORVA::mesRendaVariavel(const IdDeclaracao& id, int mes) {
    return c_.rendaVariavel->mes(id, mes);
}
void FachadaORVA::salvarRendaVariavel(const IdDeclaracao& id) { c_.rendaVariavel->salvar(id); }
ApuracaoRendaVariavel FachadaORVA::apuracaoRendaVariavel(const IdDeclaracao& id, int mes) {
    return c_.rendaVariavel->apuracao(id, mes);
}
// The totals below take no month, so each covers the return as a whole.
double FachadaORVA::totalBasesRendaVariavel(const IdDeclaracao& id) { return c_.rendaVariavel->totalBases(id); }
double FachadaORVA::ganhosLiquidosRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->ganhosLiquidosExclusivos(id);
}
double FachadaORVA::totalImpostoPagoRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->totalImpostoPago(id);
}
double FachadaORVA::totalIRFonteRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->totalIRFonte(id);
}
double FachadaORVA::totalResultadosRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->totalResultados(id);
}
double FachadaORVA::totalImpostoDevidoRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->totalImpostoDevido(id);
}
double FachadaORVA::totalImpostoAPagarRendaVariavel(const IdDeclaracao& id) {
    return c_.rendaVariavel->totalImpostoAPagar(id);
}
bool FachadaORVA::rendaVariavelPreenchida(const IdDeclaracao& id) {
    return c_.rendaVariavel->preenchido(id);
}

// --- Debts ------------------------------------------------------------------

double FachadaORVA::totalDividasAnoAnterior(const IdDeclaracao& id) { return c_.dividas->totalAnoAnterior(id); }
double FachadaORVA::totalDividasAnoAtual(const IdDeclaracao& id) { return c_.dividas->totalAnoAtual(id); }
std::shared_ptr<ColecaoDividas> FachadaORVA::listarDividas(const IdDeclaracao& id, int ordem) {
    return c_.dividas->listar(id, ordem);
}
void FachadaORVA::incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) {
    c_.dividas->incluir(id, std::move(divida));
}
void FachadaORVA::salvarDividas(const IdDeclaracao& id) { c_.dividas->salvar(id); }
void FachadaORVA::excluirDivida(const IdDeclaracao& id, Divida* divida) { c_.dividas->excluir(id, divida); }
void FachadaORVA::atualizarDividas(const IdDeclaracao& id) { c_.dividas->atualizar(id); }
void FachadaORVA::alterarOrdemDividas(const IdDeclaracao& id, int ordem) { c_.dividas->alterarOrdem(id, ordem); }

// --- Capital gains ------------------------------------------------------------

std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> FachadaORVA::bensImoveisGanhoCapital(
    const IdDeclaracao& id) {
    // The capital-gains operations come as read-only collections by item number, one per kind of
    // asset; the caller cannot change them through the const pointer.
    return c_.ganhosCapital->bensImoveis(id);
}
std::shared_ptr<const ColecaoPorNumeroItem<BemMovelGanhoCapital>> FachadaORVA::bensMoveisGanhoCapital(
    const IdDeclaracao& id) {
    return c_.ganhosCapital->bensMoveis(id);
}
std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>>
FachadaORVA::participacoesGanhoCapital(const IdDeclaracao& id) {
    return c_.ganhosCapital->participacoes(id);
}
// The carried totals come back as a const reference kept by the controller;
// gravarTransportesGanhoCapital is the call that writes them.
const TransportesGanhoCapital& FachadaORVA::transportesGanhoCapital(const IdDeclaracao& id) {
    return c_.ganhosCapital->transportes(id);
}
bool FachadaORVA::ganhosCapitalPreenchido(const IdDeclaracao& id) {
    return c_.ganhosCapital->preenchido(id);
}
// Restarting takes only the return, so it acts on the whole demonstrative, not on one kind of
// asset.
void FachadaORVA::reiniciarGanhosCapital(const IdDeclaracao& id) { c_.ganhosCapital->reiniciar(id); }
// Three overloads of incluirGanhoCapital choose the kind by the pointer type passed: property,
// movable asset or shareholding.
void FachadaORVA::incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) {
    c_.ganhosCapital->incluir(id, std::move(bem));
}
void FachadaORVA::incluirGanhoCapital(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) {
    c_.ganhosCapital->incluir(id, std::move(bem));
}
void FachadaORVA::incluirGanhoCapital(const IdDeclaracao& id,
                                      std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) {
    c_.ganhosCapital->incluir(id, std::move(bem));
}
void FachadaORVA::salvarGanhosCapital(const IdDeclaracao& id) { c_.ganhosCapital->salvar(id); }
void FachadaORVA::gravarTransportesGanhoCapital(const IdDeclaracao& id, const TransportesGanhoCapital& totais) {
    c_.ganhosCapital->gravarTransportes(id, totais);
}

// --- Monthly income from individuals and abroad -------------------------------

std::shared_ptr<ColecaoRendimentosPF> FachadaORVA::mesesRendimentosPF(const IdDeclaracao& id, Beneficiario lista) {
    // Monthly income from individuals and abroad is kept per beneficiary list; every call here
    // names the list, so holder and dependents are separate sets of months.
    return c_.rendimentoPFExterior->meses(id, lista);
}
void FachadaORVA::salvarRendimentosPF(const IdDeclaracao& id, Beneficiario lista) {
    c_.rendimentoPFExterior->salvar(id, lista);
}
double FachadaORVA::totalRendPF(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalRendPF(id, lista);
}
double FachadaORVA::totalRendExterior(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalRendExterior(id, lista);
}
double FachadaORVA::totalPrevidenciaOficialPF(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalPrevidenciaOficial(id, lista);
}
double FachadaORVA::totalDeducaoDependentesPF(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalDeducaoDependentes(id, lista);
}
double FachadaORVA::totalPensaoAlimenticiaPF(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalPensaoAlimenticia(id, lista);
}
double FachadaORVA::totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalLivroCaixa(id, lista);
}
double FachadaORVA::totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->totalCarneLeao(id, lista);
}
bool FachadaORVA::rendimentosPFTemValores(const IdDeclaracao& id, Beneficiario lista) {
    return c_.rendimentoPFExterior->temValores(id, lista);
}

// --- Spouse -----------------------------------------------------------------

Conjuge& FachadaORVA::conjuge(const IdDeclaracao& id) { return c_.conjuge->recuperar(id); }
void FachadaORVA::salvarConjuge(const IdDeclaracao& id) { c_.conjuge->salvar(id); }
// The spouse's result is computed by the spouse controller for this return.
double FachadaORVA::resultadoConjuge(const IdDeclaracao& id) { return c_.conjuge->resultado(id); }

// Finds the spouse's own return: no spouse CPF typed, the same CPF as this return, or a CPF with
// no return in the catalogue each give null. Otherwise the identifier is given only when the
// spouse's return can be opened.
std::unique_ptr<IdDeclaracao> FachadaORVA::declaracaoConjuge(const IdDeclaracao& id) {
    // Trimmed so that spaces around a typed CPF do not keep it from matching this return's CPF or
    // the catalogue.
    const std::string cpf = TClasseStr::trim(conjuge(id).cpf());
    // The same CPF as this return would point the spouse at the taxpayer's own return, so it is
    // refused.
    if (cpf.empty() || cpf == id.cpf()) return nullptr;
    auto idConjuge = localizarIdDeclaracao(cpf);
    if (!idConjuge) return nullptr;
    // Trying the spouse's files makes them the store's for a moment: this
    // return (saved first by the store) is taken back at once.
    const bool pode = podeAbrir(*idConjuge);
    // Runs whether the try succeeded or not, so this return is the open one again before the
    // answer leaves.
    recuperarDeclaracao(id);
    return pode ? std::move(idConjuge) : nullptr;
}

// Takes the spouse ficha's summary from the spouse's return, then makes this return the open one
// again, imports the summary into its spouse and saves it. The spouse's return must be read first,
// and this one reopened before conjuge and salvarConjuge, which here act on this return.
void FachadaORVA::importarDadosConjuge(const IdDeclaracao& id, const IdDeclaracao& idConjuge) {
    // Built empty first so that it can be filled inside the try and still be used after it.
    Conjuge resumo;
    try {
        // The summary is held in resumo before the store switches back, so reopening this return
        // cannot lose it.
        resumo = recuperarDeclaracao(idConjuge).resumoParaConjuge();
    } catch (...) {
        // Whatever failed, this return stays the store's open one.
        recuperarDeclaracao(id);
        // The first failure is passed on after the reopening, so the caller learns of it while
        // this return is open again.
        throw;
    }
    recuperarDeclaracao(id);
    conjuge(id).importar(resumo);
    salvarConjuge(id);
}

// --- Payments and donations -----------------------------------------------------

double FachadaORVA::totalPago(const IdDeclaracao& id) { return c_.pagamentos->totalPago(id); }
std::shared_ptr<ColecaoPagamentos> FachadaORVA::listarPagamentos(const IdDeclaracao& id, int ordem) {
    return c_.pagamentos->listar(id, ordem);
}
std::unique_ptr<Pagamento> FachadaORVA::novoPagamento(const IdDeclaracao& id) { return c_.pagamentos->novo(id); }
void FachadaORVA::incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) {
    c_.pagamentos->incluir(id, std::move(pagamento));
}
void FachadaORVA::salvarPagamentos(const IdDeclaracao& id) { c_.pagamentos->salvar(id); }
void FachadaORVA::excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) {
    c_.pagamentos->excluir(id, pagamento);
}
void FachadaORVA::atualizarPagamentos(const IdDeclaracao& id) { c_.pagamentos->atualizar(id); }
void FachadaORVA::alterarOrdemPagamentos(const IdDeclaracao& id, int ordem) {
    c_.pagamentos->alterarOrdem(id, ordem);
}

// --- Rural activity: identification ---------------------------------------------

std::shared_ptr<ColecaoIdentificacaoAR> FachadaORVA::listarIdentificacaoAR(const IdDeclaracao& id,
                                                                           LocalAtividadeRural local) {
    // Rural identifications are kept per place; each call names the place, and the two bound lists
    // in the constructor fix it for the list callbacks.
    return c_.identificacaoAR->listar(id, local);
}
void FachadaORVA::incluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                         std::unique_ptr<IdentificacaoAR> item) {
    c_.identificacaoAR->incluir(id, local, std::move(item));
}
void FachadaORVA::excluirIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local, IdentificacaoAR* item) {
    c_.identificacaoAR->excluir(id, local, item);
}
void FachadaORVA::atualizarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.identificacaoAR->atualizar(id, local);
}
void FachadaORVA::salvarIdentificacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.identificacaoAR->salvar(id, local);
}
bool FachadaORVA::temImovelAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.identificacaoAR->temImovel(id, local);
}

// --- Exclusively taxed income ---------------------------------------------------

RendTribExclusiva& FachadaORVA::rendTribExclusiva(const IdDeclaracao& id) {
    // This controller was built with the legal-entity income registry and the demonstratives, so
    // the 13th salaries and the carried exclusive amounts reach it.
    return c_.rendTribExclusiva->recuperar(id);
}
void FachadaORVA::salvarRendTribExclusiva(const IdDeclaracao& id) { c_.rendTribExclusiva->salvar(id); }

// --- Rural activity: assets, debts, herd, receipts and expenses, results ---------

std::shared_ptr<ColecaoBensAR> FachadaORVA::listarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    // Rural assets and debts of each place follow the same calls: list, include, exclude, update,
    // save and totals.
    return c_.bensAR->listar(id, local);
}
void FachadaORVA::incluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, std::unique_ptr<BemAR> bem) {
    c_.bensAR->incluir(id, local, std::move(bem));
}
void FachadaORVA::excluirBemAR(const IdDeclaracao& id, LocalAtividadeRural local, BemAR* bem) {
    c_.bensAR->excluir(id, local, bem);
}
void FachadaORVA::atualizarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.bensAR->atualizar(id, local);
}
void FachadaORVA::salvarBensAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.bensAR->salvar(id, local);
}
// The total is for one place only; Brasil and Exterior are asked for separately.
double FachadaORVA::totalBensAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.bensAR->total(id, local);
}

std::shared_ptr<ColecaoDividasAR> FachadaORVA::listarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.dividasAR->listar(id, local);
}
void FachadaORVA::incluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local,
                                  std::unique_ptr<DividaAR> divida) {
    c_.dividasAR->incluir(id, local, std::move(divida));
}
void FachadaORVA::excluirDividaAR(const IdDeclaracao& id, LocalAtividadeRural local, DividaAR* divida) {
    c_.dividasAR->excluir(id, local, divida);
}
void FachadaORVA::atualizarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.dividasAR->atualizar(id, local);
}
void FachadaORVA::salvarDividasAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.dividasAR->salvar(id, local);
}
double FachadaORVA::totalDividasARContraidaAnoAnterior(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.dividasAR->totalContraidaAnoAnterior(id, local);
}
double FachadaORVA::totalDividasARContraidaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.dividasAR->totalContraidaAnoAtual(id, local);
}
double FachadaORVA::totalDividasARPagaAnoAtual(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.dividasAR->totalPagaAnoAtual(id, local);
}

// The herd has no include or exclude in the facade: the species of a place are listed, one is
// reached by its number, and the place's herd is saved.
std::shared_ptr<ColecaoRebanhoAR> FachadaORVA::rebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.rebanhoAR->especies(id, local);
}
// The pointer comes straight from the controller and passes no ownership.
RebanhoAR* FachadaORVA::especieRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local, int especie) {
    return c_.rebanhoAR->especie(id, local, especie);
}
void FachadaORVA::salvarRebanhoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.rebanhoAR->salvar(id, local);
}

// Receipts and expenses in Brazil are kept by month and take no place argument; those abroad are a
// separate list.
std::shared_ptr<ColecaoReceitasDespesasAR> FachadaORVA::mesesReceitasDespesasAR(const IdDeclaracao& id) {
    return c_.receitasDespesasAR->meses(id);
}
ReceitasDespesasAR* FachadaORVA::mesReceitasDespesasAR(const IdDeclaracao& id, int mes) {
    return c_.receitasDespesasAR->mes(id, mes);
}
void FachadaORVA::salvarReceitasDespesasAR(const IdDeclaracao& id) { c_.receitasDespesasAR->salvar(id); }
double FachadaORVA::totalReceitasAR(const IdDeclaracao& id) { return c_.receitasDespesasAR->totalReceitas(id); }
double FachadaORVA::totalDespesasAR(const IdDeclaracao& id) { return c_.receitasDespesasAR->totalDespesas(id); }

std::shared_ptr<ColecaoReceitasDespesasExteriorAR> FachadaORVA::listarReceitasDespesasExteriorAR(
    const IdDeclaracao& id) {
    return c_.receitasDespesasExteriorAR->listar(id);
}
void FachadaORVA::incluirReceitaDespesaExteriorAR(const IdDeclaracao& id,
                                                  std::unique_ptr<ReceitaDespesaExteriorAR> item) {
    c_.receitasDespesasExteriorAR->incluir(id, std::move(item));
}
void FachadaORVA::excluirReceitaDespesaExteriorAR(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) {
    c_.receitasDespesasExteriorAR->excluir(id, item);
}
void FachadaORVA::atualizarReceitasDespesasExteriorAR(const IdDeclaracao& id) {
    c_.receitasDespesasExteriorAR->atualizar(id);
}
void FachadaORVA::salvarReceitasDespesasExteriorAR(const IdDeclaracao& id) {
    c_.receitasDespesasExteriorAR->salvar(id);
}
// The totals abroad come from the controller of the list abroad, apart from the monthly ones of
// Brazil.
double FachadaORVA::totalReceitasExteriorAR(const IdDeclaracao& id) {
    return c_.receitasDespesasExteriorAR->totalReceitas(id);
}
double FachadaORVA::totalDespesasExteriorAR(const IdDeclaracao& id) {
    return c_.receitasDespesasExteriorAR->totalDespesas(id);
}
double FachadaORVA::totalResultadoDolarExteriorAR(const IdDeclaracao& id) {
    return c_.receitasDespesasExteriorAR->totalResultadoDolar(id);
}

// The typed lines of one place; the computed lines below come from the result controller, which
// was built over the receipts and expenses of both places.
ResultadoAR& FachadaORVA::resultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->recuperar(id, local);
}
void FachadaORVA::salvarResultadoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    c_.resultadoAR->salvar(id, local);
}
// The gross receipts and expenses here are the ones atividadeRuralPreenchida below tests.
double FachadaORVA::receitaBrutaAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->receitaBruta(id, local);
}
double FachadaORVA::despesasAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->despesas(id, local);
}
double FachadaORVA::resultadoIAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->resultadoI(id, local);
}
double FachadaORVA::resultadoAposCompensacaoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->resultadoAposCompensacao(id, local);
}
// The arbitration amount of a place, computed by the result controller; the typed option lives in
// ResultadoAR.
double FachadaORVA::arbitramentoAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->arbitramento(id, local);
}
double FachadaORVA::resultadoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->resultadoTributavel(id, local);
}
double FachadaORVA::prejuizoACompensarAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->prejuizoACompensar(id, local);
}
double FachadaORVA::resultadoNaoTributavelAR(const IdDeclaracao& id, LocalAtividadeRural local) {
    return c_.resultadoAR->resultadoNaoTributavel(id, local);
}

// --- Rural activity filled ------------------------------------------------------

bool FachadaORVA::atividadeRuralPreenchida(const IdDeclaracao& id) {
    // Filled means some place has gross receipts or expenses above zero; typed lines alone, such
    // as a previous loss, do not count, and neither do identifications, assets, debts or herds.
    // For example Brasil with 0 and 0 and Exterior with receipts of 150 gives true when the loop
    // reaches Exterior.
    const auto& resultado = *c_.resultadoAR;
    for (const LocalAtividadeRural local : {kBrasil, kExterior}) {
        // Strictly above zero, so a zero or negative total leaves the place unfilled; the first
        // place that passes ends the loop.
        if (resultado.receitaBruta(id, local) > 0.0 || resultado.despesas(id, local) > 0.0) return true;
    }
    return false;
}

// --- Foreign-currency gains -------------------------------------------------------

std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> FachadaORVA::variacaoCambialReais(
    const IdDeclaracao& id) {
    // The operations come as four read-only collections by item number, one per kind: reais,
    // foreign currency, mixed, and Especie.
    return c_.variacaoCambial->reais(id);
}
std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>> FachadaORVA::variacaoCambialEstrangeiras(
    const IdDeclaracao& id) {
    return c_.variacaoCambial->estrangeiras(id);
}
std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> FachadaORVA::variacaoCambialMistas(
    const IdDeclaracao& id) {
    return c_.variacaoCambial->mistas(id);
}
std::shared_ptr<const ColecaoPorNumeroItem<Especie>> FachadaORVA::variacaoCambialEspecies(const IdDeclaracao& id) {
    return c_.variacaoCambial->especies(id);
}
const TransportesVariacaoCambial& FachadaORVA::transportesVariacaoCambial(const IdDeclaracao& id) {
    return c_.variacaoCambial->transportes(id);
}
bool FachadaORVA::variacaoCambialPreenchida(const IdDeclaracao& id) {
    return c_.variacaoCambial->preenchido(id);
}
// Restarting takes only the return, so it acts on the whole demonstrative rather than on one kind.
void FachadaORVA::reiniciarVariacaoCambial(const IdDeclaracao& id) { c_.variacaoCambial->reiniciar(id); }
// The four incluirVariacaoCambial overloads choose the collection by the pointer type passed, and
// each moves the operation to the controller.
void FachadaORVA::incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> op) {
    c_.variacaoCambial->incluir(id, std::move(op));
}
void FachadaORVA::incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMEstrangeira> op) {
    c_.variacaoCambial->incluir(id, std::move(op));
}
void FachadaORVA::incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> op) {
    c_.variacaoCambial->incluir(id, std::move(op));
}
void FachadaORVA::incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) {
    c_.variacaoCambial->incluir(id, std::move(moeda));
}
void FachadaORVA::salvarVariacaoCambial(const IdDeclaracao& id) { c_.variacaoCambial->salvar(id); }
// The carried totals are written through the controller; transportesVariacaoCambial reads them
// back as a const reference.
void FachadaORVA::gravarTransportesVariacaoCambial(const IdDeclaracao& id, const TransportesVariacaoCambial& totais) {
    c_.variacaoCambial->gravarTransportes(id, totais);
}

// --- Rural results for the conversion --------------------------------------------

bool FachadaORVA::temPrejuizoACompensarAR(const IdDeclaracao& id) {
    // These three serve the conversion of the return; none takes a place, so each answers for the
    // return as a whole.
    return c_.resultadoAR->temPrejuizoACompensar(id);
}
void FachadaORVA::zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) {
    c_.resultadoAR->zerarPrejuizoExercicioAnterior(id);
}
double FachadaORVA::ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) {
    return c_.resultadoAR->ajusteSimulacaoSimplificada(id);
}

// --- How the figures were made ------------------------------------------------------

MemoriaCalculo FachadaORVA::explicarCalculo(const IdDeclaracao& id) {
    // The explanation comes from the same summaries controller that fills the summary holders, but
    // unlike those calls it takes the identifier.
    return c_.resumos->explicar(id);
}

}  // namespace orva
