#include "fachada/FabricaORVA.hpp"

#include <memory>

#include "demonstratives/DemonstrativoAtividadeRural.hpp"
#include "fachada/FachadaORVA.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "store/RepositorioORVAXML.hpp"
#include "store/RepositoriosFichasXML.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {

namespace {

// The supplementary demonstratives as a return sees them.
struct DemonstrativosDeclaracao {
    const IDemonstrativoAtividadeRural& atividadeRural;
    const IDemonstrativoGanhosCapital& ganhosCapital;
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira;
    const IDemonstrativoRendaVariavel& rendaVariavel;
};

// The model of one run. Members go in the reverse order of their declaration:
// first the facade with its controllers and registries, then the ficha
// repositories (a list with unsaved changes saves them into the store as it
// goes), then the store itself.
class ModeloORVA {
public:
    ModeloORVA();

    FachadaORVA& fachada() { return *fachada_; }

private:
    ControladoresORVA criarControladores();
    void criarDemonstrativos(ControladoresORVA& c);
    DemonstrativosDeclaracao demonstrativos(const ControladoresORVA& c) const;
    CadastrosDeclaracao cadastrosDeclaracao(const ControladoresORVA& c) const;

    std::unique_ptr<RepositorioORVAXML> repositorio_;
    std::unique_ptr<RepositoriosFichasXML> fichas_;
    // The rural activity as a return sees it, over the rural registries.
    std::unique_ptr<DemonstrativoAtividadeRural> atividadeRural_;
    std::unique_ptr<FachadaORVA> fachada_;
};

ModeloORVA::ModeloORVA()
    : repositorio_(std::make_unique<RepositorioORVAXML>()),
      fichas_(std::make_unique<RepositoriosFichasXML>(*repositorio_)) {
    ControladoresORVA controladores = criarControladores();
    // Every return the store hands out reaches its fichas through the registries.
    // Moving the controllers to the facade leaves the registries where they are.
    repositorio_->setCadastros(cadastrosDeclaracao(controladores));
    fachada_ = std::make_unique<FachadaORVA>(std::move(controladores));
}

ControladoresORVA ModeloORVA::criarControladores() {
    RepositoriosFichasXML& r = *fichas_;
    ControladoresORVA c;
    c.declaracao = std::make_unique<ControladorDeclaracao>(std::make_unique<CadastroDeclaracoes>(*repositorio_));
    CadastroDeclaracoes& declaracoes = c.declaracao->cadastro();
    c.arquivoXML = std::make_unique<ControladorArquivoXML>(*repositorio_, declaracoes);

    c.identificacao = std::make_unique<ControladorIdentificacao>(
        std::make_unique<CadastroContribuintes>(r.contribuinte),
        CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>()));
    c.conjuge = std::make_unique<ControladorConjuge>(std::make_unique<CadastroConjuges>(r.conjuge));
    c.pagamentos = std::make_unique<ControladorPagamentos>(std::make_unique<CadastroPagamentos>(r.pagamentos));
    // Removing a person first releases the payments that name it.
    const CadastroPagamentos& pagamentos = c.pagamentos->cadastro();
    c.dependente = std::make_unique<ControladorDependente>(
        std::make_unique<CadastroDependentes>(r.dependentes, pagamentos), declaracoes);
    c.alimentando = std::make_unique<ControladorAlimentando>(
        std::make_unique<CadastroAlimentandos>(r.alimentandos, pagamentos), declaracoes);
    c.rendPJ = std::make_unique<ControladorRendPJ>(std::make_unique<CadastroRendPJ>(r.rendPJ));
    c.bens = std::make_unique<ControladorBens>(std::make_unique<CadastroBens>(r.bens));
    c.dividas = std::make_unique<ControladorDividas>(std::make_unique<CadastroDividas>(r.dividas));
    c.rendImpostoPago =
        std::make_unique<ControladorRendImpostoPago>(std::make_unique<CadastroRendImpostoPago>(r.rendImpostoPago));
    c.rendimentoPFExterior = std::make_unique<ControladorRendimentoPFExterior>(
        std::make_unique<CadastroRendimentosPFExterior>(r.rendPF, r.rendPFDependente));
    c.inventariante = std::make_unique<ControladorInventariante>(r.inventariante);
    c.resumos = std::make_unique<ControladorResumos>(declaracoes);
    criarDemonstrativos(c);

    // The exempt and the exclusively taxed income carry amounts over from the
    // demonstratives, and the exclusive one the 13th salaries of the income
    // from legal entities.
    const DemonstrativosDeclaracao d = demonstrativos(c);
    c.rendIsentos = std::make_unique<ControladorRendIsentosNaoTributaveis>(
        std::make_unique<CadastroRendIsentosNaoTributaveis>(r.isentos), declaracoes, d.ganhosCapital,
        d.moedaEstrangeira, d.atividadeRural);
    c.rendTribExclusiva = std::make_unique<ControladorRendTribExclusiva>(
        std::make_unique<CadastroRendTribExclusiva>(r.exclusivos), declaracoes, c.rendPJ->cadastro(), d.ganhosCapital,
        d.moedaEstrangeira, d.rendaVariavel);
    return c;
}

void ModeloORVA::criarDemonstrativos(ControladoresORVA& c) {
    RepositoriosFichasXML& r = *fichas_;
    c.rendaVariavel = std::make_unique<ControladorRendaVariavel>(std::make_unique<CadastroRendaVariavel>(r.rendaVariavel));
    c.ganhosCapital = std::make_unique<ControladorGanhosCapital>(std::make_unique<CadastroGanhosCapital>(r.ganhosCapital));
    c.variacaoCambial =
        std::make_unique<ControladorVariacaoCambial>(std::make_unique<CadastroVariacaoCambial>(r.variacaoCambial));

    c.identificacaoAR = std::make_unique<ControladorIdentificacaoAR>(
        std::make_unique<CadastroIdentificacaoAR>(r.identificacaoARBrasil, r.identificacaoARExterior));
    c.bensAR = std::make_unique<ControladorBensAR>(std::make_unique<CadastroBensAR>(r.bensARBrasil, r.bensARExterior));
    c.dividasAR =
        std::make_unique<ControladorDividasAR>(std::make_unique<CadastroDividasAR>(r.dividasARBrasil, r.dividasARExterior));
    c.rebanhoAR =
        std::make_unique<ControladorRebanhoAR>(std::make_unique<CadastroRebanhoAR>(r.rebanhoARBrasil, r.rebanhoARExterior));
    c.receitasDespesasAR = std::make_unique<ControladorReceitasDespesasAR>(
        std::make_unique<CadastroReceitasDespesasAR>(r.receitasDespesasAR));
    c.receitasDespesasExteriorAR = std::make_unique<ControladorReceitasDespesasExteriorAR>(
        std::make_unique<CadastroReceitasDespesasExteriorAR>(r.receitasDespesasExteriorAR));
    // The results of each place are computed from its receipts and expenses.
    c.resultadoAR = std::make_unique<ControladorResultadoAR>(std::make_unique<CadastroResultadoAR>(
        r.resultadoARBrasil, r.resultadoARExterior, c.receitasDespesasAR->cadastro(),
        c.receitasDespesasExteriorAR->cadastro()));

    atividadeRural_ = std::make_unique<DemonstrativoAtividadeRural>(CadastrosAtividadeRural{
        c.identificacaoAR->cadastro(), c.receitasDespesasAR->cadastro(), c.receitasDespesasExteriorAR->cadastro(),
        c.resultadoAR->cadastro(), c.rebanhoAR->cadastro(), c.bensAR->cadastro(), c.dividasAR->cadastro()});
}

DemonstrativosDeclaracao ModeloORVA::demonstrativos(const ControladoresORVA& c) const {
    return {*atividadeRural_, c.ganhosCapital->cadastro(), c.variacaoCambial->cadastro(), c.rendaVariavel->cadastro()};
}

CadastrosDeclaracao ModeloORVA::cadastrosDeclaracao(const ControladoresORVA& c) const {
    const DemonstrativosDeclaracao d = demonstrativos(c);
    return CadastrosDeclaracao{c.identificacao->contribuintes(),
                               c.conjuge->cadastro(),
                               c.inventariante->cadastro(),
                               c.dependente->cadastro(),
                               c.bens->cadastro(),
                               c.dividas->cadastro(),
                               c.rendPJ->cadastro(),
                               c.alimentando->cadastro(),
                               c.pagamentos->cadastro(),
                               c.rendimentoPFExterior->cadastro(),
                               c.rendIsentos->cadastro(),
                               c.rendTribExclusiva->cadastro(),
                               c.rendImpostoPago->cadastro(),
                               d.atividadeRural,
                               d.ganhosCapital,
                               d.moedaEstrangeira,
                               d.rendaVariavel};
}

// The holder is made once and never destroyed: the model ends only when
// someone asks (FabricaORVA::liberar), while everything it reaches is still
// alive, never in the destruction of statics at exit, whose order no unit
// controls. A model nobody ended is left to the end of the process.
std::unique_ptr<ModeloORVA>& modelo() {
    static auto* const unico = new std::unique_ptr<ModeloORVA>;
    return *unico;
}

}  // namespace

IFachadaORVA& FabricaORVA::fachada() {
    auto& unico = modelo();
    if (!unico) unico = std::make_unique<ModeloORVA>();
    return unico->fachada();
}

void FabricaORVA::liberar() { modelo().reset(); }

}  // namespace orva
