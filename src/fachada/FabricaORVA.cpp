#include "fachada/FabricaORVA.hpp"

#include <memory>

#include "fachada/FachadaORVA.hpp"
#include "model/AtividadeRuralVazia.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "model/GanhosCapitalVazio.hpp"
#include "model/MoedaEstrangeiraVazia.hpp"
#include "model/RendaVariavelVazia.hpp"
#include "store/RepositorioORVAXML.hpp"
#include "store/RepositoriosFichasXML.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {

namespace {

// The supplementary demonstratives as a return sees them. Those whose store
// the program does not have yet are the empty stand-ins: nothing filled,
// nothing carried over.
struct DemonstrativosDeclaracao {
    const IDemonstrativoAtividadeRural& atividadeRural = AtividadeRuralVazia::instancia();
    const IDemonstrativoGanhosCapital& ganhosCapital = GanhosCapitalVazio::instancia();
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira = MoedaEstrangeiraVazia::instancia();
    const IDemonstrativoRendaVariavel& rendaVariavel = RendaVariavelVazia::instancia();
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
    CadastrosDeclaracao cadastrosDeclaracao(const ControladoresORVA& c) const;

    std::unique_ptr<RepositorioORVAXML> repositorio_;
    std::unique_ptr<RepositoriosFichasXML> fichas_;
    DemonstrativosDeclaracao demonstrativos_;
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

    // The exempt and the exclusively taxed income carry amounts over from the
    // demonstratives, and the exclusive one the 13th salaries of the income
    // from legal entities.
    const DemonstrativosDeclaracao& d = demonstrativos_;
    c.rendIsentos = std::make_unique<ControladorRendIsentosNaoTributaveis>(
        std::make_unique<CadastroRendIsentosNaoTributaveis>(r.isentos), declaracoes, d.ganhosCapital,
        d.moedaEstrangeira, d.atividadeRural);
    c.rendTribExclusiva = std::make_unique<ControladorRendTribExclusiva>(
        std::make_unique<CadastroRendTribExclusiva>(r.exclusivos), declaracoes, c.rendPJ->cadastro(), d.ganhosCapital,
        d.moedaEstrangeira, d.rendaVariavel);
    return c;
}

CadastrosDeclaracao ModeloORVA::cadastrosDeclaracao(const ControladoresORVA& c) const {
    const DemonstrativosDeclaracao& d = demonstrativos_;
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

std::unique_ptr<ModeloORVA>& modelo() {
    static std::unique_ptr<ModeloORVA> unico;
    return unico;
}

}  // namespace

IFachadaORVA& FabricaORVA::fachada() {
    auto& unico = modelo();
    if (!unico) unico = std::make_unique<ModeloORVA>();
    return unico->fachada();
}

void FabricaORVA::liberar() { modelo().reset(); }

}  // namespace orva
