#pragma once
// Returns in memory as the facade reaches them: a catalogue whose store keeps
// one open return at a time (of the identity's model, read again after a
// reset), the summaries' controller on it, the part of the facade the
// conversion asks for, a rural activity whose losses a test sets, and a
// scripted message service that records every dialog.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeclaracaoMemoria.hpp"
#include "calc/CalculosResumoCompleta.hpp"
#include "calc/ControladorResumos.hpp"
#include "calc/IFachadaConversao.hpp"
#include "core/Excecoes.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/CadastroDeclaracoes.hpp"
#include "model/IRepositorioDeclaracao.hpp"

namespace orva::teste_calculo {

using teste_declaracao::AmbienteDeclaracao;

constexpr Beneficiario kTitular = Beneficiario::Titular;
constexpr Beneficiario kDependentes = Beneficiario::Dependentes;

// Fills a complete return whose tax is 3173.10 (income of 30000.00, no
// deduction) with the withheld tax that leaves the balance asked for
// (negative for a refund).
inline void saldoDe(AmbienteDeclaracao& amb, const IdDeclaracao& id, double saldo) {
    amb.rendimentoPJ(id, kTitular, 30000.00, TClasseStr::arredondar(3173.10 - saldo));
}

// The store of returns. Like the XML store, it keeps the return's own fields
// (quotas, bank data, the two amounts of the complete model) when it saves, and
// builds the return again, of the identity's model, after a reset.
class CatalogoMemoria : public IRepositorioDeclaracao {
  public:
    explicit CatalogoMemoria(AmbienteDeclaracao& amb) : amb_(amb) {}

    void salvarDeclaracao(const IdDeclaracao& id) override {
        if (!aberta_ || idAberto_->identificador() != id.identificador())
            throw ERepositorioXMLError("Repositório XML - a declaração não foi recuperada");
        if (&id != idAberto_.get()) *idAberto_ = id;
        indice_.insert_or_assign(id.identificador(), id);
        auto& p = proprios_[id.identificador()];
        p.quotas = aberta_->numeroQuotas();
        p.banco = aberta_->informacoesBancarias();
        if (const auto* c = dynamic_cast<const DeclaracaoCompleta*>(aberta_.get())) {
            p.complementar = c->impostoComplementar();
            p.exterior = c->impostoPagoExteriorInformado();
        }
        ++salvamentos;
    }
    bool podeAbrir(const IdDeclaracao& id) override { return indice_.contains(id.identificador()); }
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override {
        if (aberta_ && idAberto_->identificador() == id.identificador()) return *aberta_;
        fechar();
        idAberto_ = std::make_unique<IdDeclaracao>(id);
        aberta_ = amb_.declaracao(*idAberto_);
        const auto p = proprios_.find(id.identificador());
        if (p != proprios_.end()) {
            aberta_->setNumeroQuotas(p->second.quotas);
            aberta_->informacoesBancarias() = p->second.banco;
            if (auto* c = dynamic_cast<DeclaracaoCompleta*>(aberta_.get())) {
                c->setImpostoComplementar(p->second.complementar);
                c->setImpostoPagoExterior(p->second.exterior);
            }
        }
        return *aberta_;
    }
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override {
        std::vector<std::unique_ptr<IdDeclaracao>> ids;
        for (const auto& [chave, id] : indice_) ids.push_back(std::make_unique<IdDeclaracao>(id));
        return std::make_shared<ColecaoIdDeclaracoes>(std::move(ids));
    }
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) override {
        const auto i = indice_.find(identificador);
        return i == indice_.end() ? nullptr : std::make_unique<IdDeclaracao>(i->second);
    }
    void reiniciar() override {
        fechar();
        ++reinicios;
    }
    void excluirDeclaracao(const IdDeclaracao& id) override { indice_.erase(id.identificador()); }

    // The open return, or nothing.
    Declaracao* aberta() const { return aberta_.get(); }
    // The identity as the index keeps it, or nothing.
    const IdDeclaracao* guardada(const std::string& identificador) const {
        const auto i = indice_.find(identificador);
        return i == indice_.end() ? nullptr : &i->second;
    }

    int salvamentos = 0;
    int reinicios = 0;

  private:
    struct Proprios {
        int quotas = 1;
        InformacoesBancarias banco;
        double complementar = 0.0;
        double exterior = 0.0;
    };

    void fechar() {
        aberta_.reset();  // before the identity it refers to
        idAberto_.reset();
    }

    AmbienteDeclaracao& amb_;
    std::map<std::string, IdDeclaracao> indice_;
    std::map<std::string, Proprios> proprios_;
    std::unique_ptr<IdDeclaracao> idAberto_;
    std::unique_ptr<Declaracao> aberta_;
};

// The part of the facade the conversion asks for, over the registries in
// memory; it writes down every saving it is asked for, in order.
class FachadaConversaoMemoria : public IFachadaConversao {
  public:
    FachadaConversaoMemoria(AmbienteDeclaracao& amb, CadastroDeclaracoes& declaracoes,
                            ControladorResumos& resumos)
        : amb_(amb), declaracoes_(declaracoes), resumos_(resumos) {}

    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override {
        return declaracoes_.recuperarDeclaracao(id);
    }
    void salvarDeclaracao(const IdDeclaracao& id) override {
        declaracoes_.salvarDeclaracao(id);
        gravacoes.push_back("Declaracao");
    }
    void reiniciar() override {
        declaracoes_.reiniciar();
        gravacoes.push_back("reiniciar");
    }
    void preencherResumoCompleta(const IdDeclaracao&, CalculosResumoCompleta& resumo) override {
        resumos_.preencherResumoCompleta(resumo);
    }
    RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) override {
        return amb_.rendImpostoPago.recuperar(id);
    }
    bool existeRendImpostoPago(const IdDeclaracao& id) override { return amb_.rendImpostoPago.existe(id); }
    void salvarRendImpostoPago(const IdDeclaracao& id) override {
        amb_.rendImpostoPago.salvar(id);
        gravacoes.push_back("RendImpostoPago");
    }
    RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) override {
        return amb_.isentos.recuperar(id);
    }
    void salvarRendIsentos(const IdDeclaracao& id) override {
        amb_.isentos.salvar(id);
        gravacoes.push_back("RendIsentos");
    }
    RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) override {
        return amb_.exclusivos.recuperar(id);
    }
    void salvarRendTribExclusiva(const IdDeclaracao& id) override {
        amb_.exclusivos.salvar(id);
        gravacoes.push_back("RendTribExclusiva");
    }
    double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) override {
        return amb_.rendPJ.totalDecimoTerceiro(id, lista);
    }
    bool temPrejuizoACompensarAR(const IdDeclaracao&) override {
        return amb_.rural.tributavel[0] < 0.0 || amb_.rural.tributavel[1] < 0.0 ||
               prejuizoAnterior[0] > 0.0 || prejuizoAnterior[1] > 0.0;
    }
    void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao&) override {
        prejuizoAnterior = {};
        gravacoes.push_back("ResultadoAR");
    }
    double ajusteSimulacaoSimplificadaAR(const IdDeclaracao&) override { return ajusteRural; }

    // Losses of previous years of Brazil and abroad, and the adjustment of the simulation.
    std::array<double, 2> prejuizoAnterior{};
    double ajusteRural = 0.0;
    std::vector<std::string> gravacoes;

  private:
    AmbienteDeclaracao& amb_;
    CadastroDeclaracoes& declaracoes_;
    ControladorResumos& resumos_;
};

// The dialogs answered from a script for the object's lifetime; the default
// answer is the first button.
struct MensagensRoteirizadas {
    MensagensRoteirizadas() : anterior(TMsgErro::instalar(servico)) {}
    ~MensagensRoteirizadas() { TMsgErro::instalar(anterior); }
    MensagensRoteirizadas(const MensagensRoteirizadas&) = delete;
    MensagensRoteirizadas& operator=(const MensagensRoteirizadas&) = delete;

    std::vector<std::string> textos() const { return servico->textos(); }

    std::shared_ptr<ServicoMensagensRoteirizado> servico =
        std::make_shared<ServicoMensagensRoteirizado>(true);
    std::shared_ptr<IServicoMensagens> anterior;
};

// One return of the given model, stored and open, with everything around it.
struct Cenario {
    explicit Cenario(bool completa) : id(teste_cadastros::declaracao(completa)) {
        declaracoes.recuperarDeclaracao(id);
        declaracoes.salvarDeclaracao(id);
        catalogo.salvamentos = 0;
    }

    Declaracao& declaracao() { return declaracoes.recuperarDeclaracao(id); }
    DeclaracaoCompleta& completa() { return dynamic_cast<DeclaracaoCompleta&>(declaracao()); }

    MensagensRoteirizadas mensagens;
    AmbienteDeclaracao amb;
    CatalogoMemoria catalogo{amb};
    CadastroDeclaracoes declaracoes{catalogo};
    ControladorResumos resumos{declaracoes};
    FachadaConversaoMemoria fachada{amb, declaracoes, resumos};
    IdDeclaracao id;
};

}  // namespace orva::teste_calculo
