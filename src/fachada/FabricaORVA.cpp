#include "fachada/FabricaORVA.hpp"

#include <memory>

#include "fachada/FachadaORVA.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "model/GanhosCapitalVazio.hpp"
#include "model/MoedaEstrangeiraVazia.hpp"
#include "store/RepositorioORVAXML.hpp"
#include "store/RepositoriosFichasXML.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"

namespace orva {

namespace {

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

    std::unique_ptr<RepositorioORVAXML> repositorio_;
    std::unique_ptr<RepositoriosFichasXML> fichas_;
    std::unique_ptr<FachadaORVA> fachada_;
};

CadastrosDeclaracao cadastrosDeclaracao(const ControladoresORVA& c);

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
    // demonstratives (and the exclusive one the 13th salaries of the income from
    // legal entities). The capital-gains and foreign-currency demonstratives
    // have no store yet: until they do, they carry nothing.
    const IDemonstrativoGanhosCapital& ganhosCapital = GanhosCapitalVazio::instancia();
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira = MoedaEstrangeiraVazia::instancia();
    c.rendIsentos = std::make_unique<ControladorRendIsentosNaoTributaveis>(
        std::make_unique<CadastroRendIsentosNaoTributaveis>(r.isentos), declaracoes, ganhosCapital, moedaEstrangeira);
    c.rendTribExclusiva = std::make_unique<ControladorRendTribExclusiva>(
        std::make_unique<CadastroRendTribExclusiva>(r.exclusivos), declaracoes, c.rendPJ->cadastro(), ganhosCapital,
        moedaEstrangeira);
    return c;
}

CadastrosDeclaracao cadastrosDeclaracao(const ControladoresORVA& c) {
    return CadastrosDeclaracao{
        c.identificacao->contribuintes(), c.conjuge->cadastro(),       c.inventariante->cadastro(),
        c.dependente->cadastro(),         c.bens->cadastro(),          c.dividas->cadastro(),
        c.rendPJ->cadastro(),             c.alimentando->cadastro(),   c.pagamentos->cadastro(),
        c.rendimentoPFExterior->cadastro(), c.rendIsentos->cadastro(), c.rendTribExclusiva->cadastro(),
        c.rendImpostoPago->cadastro()};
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
