/*
 * DeclaracaoMemoria builds its AmbienteDeclaracao first, then the identity, then asks the
 * environment for the return of that identity's model, which receives every registry bundled in a
 * CadastrosDeclaracao. Each registry is constructed over the in-memory store declared above it,
 * and the dependents and alimony registries also get the payments registry. The four demonstrative
 * doubles return whatever figures a test writes into their public fields and count their saves, so
 * a test can both drive a computation and check what the return saved. TabelasDeclaracao answers
 * the table checks only while an instance is alive.
 */
#pragma once
// A whole return in memory: every ficha store, every registry as the facade
// owns them, demonstratives whose figures a test sets, and the reference-table
// rows the checks look up. Used by the tests of the return and by the benchmark
// of the computation and of the verification.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "CadastrosTeste.hpp"
#include "FichasTeste.hpp"
#include "RepositoriosMemoria.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/CadastroBens.hpp"
#include "model/CadastroConjuges.hpp"
#include "model/CadastroContribuintes.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroDividas.hpp"
#include "model/CadastroInventariantes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendImpostoPago.hpp"
#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendTribExclusiva.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "model/IRepositorioBem.hpp"
#include "model/IRepositorioDivida.hpp"
#include "model/IRepositorioPagamento.hpp"
#include "model/IRepositorioRendIsentosNaoTributaveis.hpp"
#include "model/IRepositorioRendTribExclusiva.hpp"

namespace orva::teste_declaracao {

// Every table row the fichas of these returns look up; installed for the
// object's lifetime.
class TabelasDeclaracao : public IConsultaTabelas {
  public:
    // Registers this object through IConsultaTabelas::instalar. The destructor installs nullptr
    // unconditionally, so destroying any instance clears whatever lookup is installed at that
    // moment, even one installed by another instance.
    TabelasDeclaracao() { IConsultaTabelas::instalar(this); }
    ~TabelasDeclaracao() override { IConsultaTabelas::instalar(nullptr); }
    // Copies are deleted because a copy's destructor would also install nullptr and leave the
    // lookup unset while the original still lives.
    TabelasDeclaracao(const TabelasDeclaracao&) = delete;
    TabelasDeclaracao& operator=(const TabelasDeclaracao&) = delete;

    // A code missing from the table's set throws ElementoTabelaInvalidoException. operator[]
    // inserts an empty set for a table not listed in linhas_, so every code of such a table is
    // rejected rather than accepted.
    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        if (!linhas_[tabela].contains(codigo)) throw ElementoTabelaInvalidoException();
    }
    // Only the occupation code "111" is accepted; every other code throws.
    void verificarOcupacao(const std::string& codigo) override {
        if (codigo != "111") throw ElementoTabelaInvalidoException();
    }

  private:
    // The codes each table accepts. A test that fills a ficha with a code outside these sets gets
    // the exception from verificarElemento.
    std::map<TabelaReferencia, std::set<std::string>> linhas_ = {
        {TabelaReferencia::NaturezaOcupacao, {"11", "61", "81"}},
        {TabelaReferencia::UFs, {"DF", "SP"}},
        {TabelaReferencia::Paises, {"005", "105"}},
        {TabelaReferencia::Representacoes, {"001"}},
        {TabelaReferencia::Dependencias, {"11", "21"}},
        {TabelaReferencia::TipoPagamentos,
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}},
        {TabelaReferencia::TipoBens, {"11", "12", "61", "62"}},
        {TabelaReferencia::TipoDivida, {"11", "12"}},
    };
};

// A rural activity whose results and filled fichas the test sets; its own
// verification appends the issues the test gives it.
class AtividadeRuralTeste : public IDemonstrativoAtividadeRural {
  public:
    // Each array is indexed through i(l). All start zeroed or false, so a place the test leaves
    // alone reports no result, no identified property and no other filled ficha.
    std::array<double, 2> tributavel{};  // Brazil, abroad
    std::array<double, 2> naoTributavel{};
    std::array<bool, 2> imovel{};
    std::array<bool, 2> outraFicha{};
    // Issues handed to the caller by verificarPendencias; they are copied into the caller's list,
    // never moved out, so they remain here for later calls.
    ListaPendencias pendencias;
    // Saving fails with the store's message, as the XML store does on a disk error.
    std::string falhaAoSalvar;
    // Mutable so that the const salvar and carregar overrides can count their calls.
    mutable int salvamentos = 0;
    mutable int carregamentos = 0;

    double resultadoTributavel(const IdDeclaracao&, LocalAtividadeRural l) const override {
        return tributavel[i(l)];
    }
    double resultadoNaoTributavel(const IdDeclaracao&, LocalAtividadeRural l) const override {
        return naoTributavel[i(l)];
    }
    bool temImovelIdentificado(const IdDeclaracao&, LocalAtividadeRural l) const override {
        return imovel[i(l)];
    }
    bool temOutraFichaPreenchida(const IdDeclaracao&, LocalAtividadeRural l) const override {
        return outraFicha[i(l)];
    }
    // Appends without clearing, so issues already in the caller's list are kept, and calling twice
    // adds the test's issues twice.
    void verificarPendencias(const IdDeclaracao&, ListaPendencias& lista) const override {
        lista.insert(lista.end(), pendencias.begin(), pendencias.end());
    }
    // When falhaAoSalvar is set, the save throws before counting, so salvamentos counts only saves
    // that succeeded.
    void salvar(const IdDeclaracao&) const override {
        if (!falhaAoSalvar.empty()) throw ERepositorioXMLError(falhaAoSalvar);
        ++salvamentos;
    }
    void carregar(const IdDeclaracao&) const override { ++carregamentos; }

  private:
    // Converts the place to its array slot by its underlying value; the arrays have two slots, so
    // only values 0 and 1 are in range.
    static std::size_t i(LocalAtividadeRural l) { return static_cast<std::size_t>(l); }
};

// Capital-gains totals as a test assigns them, all zero by default; only salvar is counted, and
// carregar does nothing.
class GanhosCapitalTeste : public IDemonstrativoGanhosCapital {
  public:
    double exclusivo = 0, pequenoValor = 0, unicoImovel = 0, reducao = 0, impostoPago = 0;
    mutable int salvamentos = 0;

    double totalExclusivo(const IdDeclaracao&) const override { return exclusivo; }
    double totalPequenoValor(const IdDeclaracao&) const override { return pequenoValor; }
    double totalUnicoImovel(const IdDeclaracao&) const override { return unicoImovel; }
    double totalReducao(const IdDeclaracao&) const override { return reducao; }
    double totalImpostoPago(const IdDeclaracao&) const override { return impostoPago; }
    void salvar(const IdDeclaracao&) const override { ++salvamentos; }
    void carregar(const IdDeclaracao&) const override {}
};

// Foreign-currency totals as a test assigns them, all zero by default; only salvar is counted, and
// carregar does nothing.
class MoedaEstrangeiraTeste : public IDemonstrativoMoedaEstrangeira {
  public:
    double isento = 0, exclusivoBensValor = 0, exclusivoEspecieValor = 0, impostoBensValor = 0,
           impostoEspecieValor = 0;
    mutable int salvamentos = 0;

    double isentoBens(const IdDeclaracao&) const override { return isento; }
    double exclusivoBens(const IdDeclaracao&) const override { return exclusivoBensValor; }
    double exclusivoEspecie(const IdDeclaracao&) const override { return exclusivoEspecieValor; }
    double impostoBens(const IdDeclaracao&) const override { return impostoBensValor; }
    double impostoEspecie(const IdDeclaracao&) const override { return impostoEspecieValor; }
    void salvar(const IdDeclaracao&) const override { ++salvamentos; }
    void carregar(const IdDeclaracao&) const override {}
};

// Variable-income gains and tax as a test assigns them; its issues are appended to the caller's
// list in the same way as for the rural activity.
class RendaVariavelTeste : public IDemonstrativoRendaVariavel {
  public:
    double ganhos = 0, impostoPago = 0;
    ListaPendencias pendencias;
    mutable int salvamentos = 0;

    double ganhosLiquidosExclusivos(const IdDeclaracao&) const override { return ganhos; }
    double totalImpostoPago(const IdDeclaracao&) const override { return impostoPago; }
    void verificarPendencias(const IdDeclaracao&, ListaPendencias& lista) const override {
        lista.insert(lista.end(), pendencias.begin(), pendencias.end());
    }
    void salvar(const IdDeclaracao&) const override { ++salvamentos; }
    void carregar(const IdDeclaracao&) const override {}
};

// Other income and tax paid: the record exists once it was asked for, as it
// does in the store once the ficha was opened.
class RepositorioRendImpostoPagoMemoria : public IRepositorioRendImpostoPago {
  public:
    // The first request for an identifier creates a default-constructed record, so recuperar never
    // fails and existe reports true from then on. The record lives behind a unique_ptr in a
    // std::map node, so the returned reference survives later insertions.
    RendImpostoPago& recuperar(const IdDeclaracao& id) override {
        auto& r = dados_[id.identificador()];
        if (!r) r = std::make_unique<RendImpostoPago>();
        return *r;
    }
    // Stores nothing, since the record already lives in dados_; it only counts the call.
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    // True only after recuperar was called for this identifier.
    bool existe(const IdDeclaracao& id) override { return dados_.contains(id.identificador()); }
    int salvamentos = 0;

  private:
    std::map<std::string, std::unique_ptr<RendImpostoPago>> dados_;
};

// The stores and the registries of every ficha, as the facade holds them.
struct AmbienteDeclaracao {
    teste::RepositorioUnicoMemoria<IRepositorioContribuinte> repContribuintes;
    teste::RepositorioUnicoMemoria<IRepositorioConjuge> repConjuges;
    teste::RepositorioUnicoMemoria<IRepositorioInventariante> repInventariantes;
    teste::RepositorioListaMemoria<IRepositorioBem> repBens;
    teste::RepositorioListaMemoria<IRepositorioDivida> repDividas;
    teste::RepositorioListaMemoria<IRepositorioPagamento> repPagamentos;
    teste_fichas::RepositorioNumeradoMemoria<IRepositorioDependente> repDependentes;
    teste_fichas::RepositorioNumeradoMemoria<IRepositorioAlimentando> repAlimentandos;
    teste_cadastros::RepositorioRendPJMemoria repRendPJ;
    teste_cadastros::RepositorioMesesMemoria<IRepositorioRendPF> repRendPF;
    teste_cadastros::RepositorioMesesMemoria<IRepositorioRendPFDependente> repRendPFDependentes;
    teste::RepositorioUnicoMemoria<IRepositorioRendIsentosNaoTributaveis> repIsentos;
    teste::RepositorioUnicoMemoria<IRepositorioRendTribExclusiva> repExclusivos;
    RepositorioRendImpostoPagoMemoria repRendImpostoPago;

    // Members are constructed in declaration order. Each registry is built over a store declared
    // above it, so the stores must stay declared before the registries.
    CadastroContribuintes contribuintes{repContribuintes};
    CadastroConjuges conjuges{repConjuges};
    CadastroInventariantes inventariantes{repInventariantes};
    CadastroBens bens{repBens};
    CadastroDividas dividas{repDividas};
    CadastroPagamentos pagamentos{repPagamentos};
    // Dependents and alimony recipients also get the payments registry, which is declared above
    // them and therefore already constructed.
    CadastroDependentes dependentes{repDependentes, pagamentos};
    CadastroAlimentandos alimentandos{repAlimentandos, pagamentos};
    CadastroRendPJ rendPJ{repRendPJ};
    CadastroRendimentosPFExterior rendimentosPF{repRendPF, repRendPFDependentes};
    CadastroRendIsentosNaoTributaveis isentos{repIsentos};
    CadastroRendTribExclusiva exclusivos{repExclusivos};
    CadastroRendImpostoPago rendImpostoPago{repRendImpostoPago};

    // Passed by reference into CadastrosDeclaracao, so the figures a test sets here are the ones
    // the return reads.
    AtividadeRuralTeste rural;
    GanhosCapitalTeste ganhosCapital;
    MoedaEstrangeiraTeste moedaEstrangeira;
    RendaVariavelTeste rendaVariavel;

    // Each call builds a new aggregate of references to this environment's members, so whatever
    // holds it must not outlive the environment.
    CadastrosDeclaracao cadastros() {
        return {.contribuintes = contribuintes,
                .conjuges = conjuges,
                .inventariantes = inventariantes,
                .dependentes = dependentes,
                .bens = bens,
                .dividas = dividas,
                .rendPJ = rendPJ,
                .alimentandos = alimentandos,
                .pagamentos = pagamentos,
                .rendimentosPF = rendimentosPF,
                .isentos = isentos,
                .exclusivos = exclusivos,
                .rendImpostoPago = rendImpostoPago,
                .atividadeRural = rural,
                .ganhosCapital = ganhosCapital,
                .moedaEstrangeira = moedaEstrangeira,
                .rendaVariavel = rendaVariavel};
    }

    // The return of that identity, of the identity's model, as the store makes it.
    std::unique_ptr<Declaracao> declaracao(IdDeclaracao& id) {
        // id.completa() picks the model: a complete or a simplified return, each given the same
        // registries.
        if (id.completa()) return std::make_unique<DeclaracaoCompleta>(id, cadastros());
        return std::make_unique<DeclaracaoSimplificada>(id, cadastros());
    }

    // Filling the fichas.
    RendPJ& rendimentoPJ(const IdDeclaracao& id, Beneficiario quem, double rendimento, double retido = 0.0) {
        // Uses a valid CNPJ and a fixed payer name; only an item for the dependents gets a
        // beneficiary CPF. The reference is taken before the move, since item is empty afterwards.
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf(teste_cadastros::kCnpjValido);
        item->setNomeFontePagadora("EMPRESA LTDA");
        item->setRendimento(rendimento);
        item->setImpostoRetidoFonte(retido);
        if (quem == Beneficiario::Dependentes) item->setCpfBeneficiario(teste_cadastros::kOutroCpfValido);
        RendPJ& r = *item;
        rendPJ.incluir(id, quem, std::move(item));
        return r;
    }
    // The payment comes from the registry's novoPagamento with a fixed name and a valid CNPJ;
    // code, amounts and key are set as given before it is included.
    Pagamento& pagamento(const IdDeclaracao& id, const std::string& codigo, double pago,
                         double reembolsado = 0.0, int chave = 0) {
        auto p = pagamentos.novoPagamento(id);
        p->setCodigo(codigo);
        p->setNome("BENEFICIARIO");
        p->setNiBeneficiario(teste_cadastros::kCnpjValido);
        p->setValorPago(pago);
        p->setValorReembolsado(reembolsado);
        p->setChaveDependente(chave);
        Pagamento& r = *p;
        pagamentos.incluir(id, std::move(p));
        return r;
    }
    // Code "21" and a fixed birth date; only the name varies, so two calls with the default name
    // give two dependents with the same name.
    Dependente& dependente(const IdDeclaracao& id, const std::string& nome = "FILHO DA SILVA") {
        auto d = dependentes.novoDependente(id);
        d->setCodigo("21");
        d->setNome(nome);
        d->setDataNascimento(Data(1, 2, 1995));
        Dependente& r = *d;
        dependentes.incluir(id, std::move(d));
        return r;
    }
    // Returns the month record the registry holds, dereferenced; m is passed through unchanged.
    RendimentoPFExterior& mes(const IdDeclaracao& id, Beneficiario quem, int m) {
        return *rendimentosPF.mes(id, quem, m);
    }
};

// One return of the given model in an environment of its own.
struct DeclaracaoMemoria {
    // The initialiser list follows declaration order: amb is built first, then id, then
    // declaracao, which needs both.
    explicit DeclaracaoMemoria(bool completa, const std::string& cpf = teste_cadastros::kCpfValido)
        : id(teste_cadastros::declaracao(completa, cpf)), declaracao(amb.declaracao(id)) {}

    // dynamic_cast to a reference throws std::bad_cast when the return is of the other model, so
    // calling completa() on a simplified return fails instead of giving a bad reference.
    DeclaracaoCompleta& completa() const { return dynamic_cast<DeclaracaoCompleta&>(*declaracao); }
    DeclaracaoSimplificada& simplificada() const {
        return dynamic_cast<DeclaracaoSimplificada&>(*declaracao);
    }

    // amb must stay declared before id and declaracao, because declaracao is built through amb and
    // holds references into it.
    AmbienteDeclaracao amb;
    IdDeclaracao id;
    std::unique_ptr<Declaracao> declaracao;
};

}  // namespace orva::teste_declaracao
