/*
 * Keeps the rural fichas of each return in memory, keyed by the return's identifier, and builds
 * the real rural registries and demonstrative over those stores. The list stores hold items in the
 * order they were included, while the fixed-row stores create their numbered rows on the first
 * read. AmbienteRural declares its stores before the registries that take references to them, and
 * those registries before the demonstrative that groups them. Its helper methods hand fully filled
 * items to the registries. TabelasRurais supplies the reference-table rows the checks look up, and
 * Esperada turns an issue list into comparable values.
 */
#pragma once
// The rural-activity and variable-income demonstratives in memory: stores that
// keep one return's rows per identifier (the fixed rows created on first use,
// as a new return starts with them), the registries wired as the facade wires
// them, a few reference-table rows, and helpers that fill the fichas.
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "RepositoriosMemoria.hpp"
#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "demonstratives/CadastroRendaVariavel.hpp"
#include "demonstratives/DemonstrativoAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva::teste_rural {

// The rows the rural checks look up; installed for the object's lifetime.
class TabelasRurais : public IConsultaTabelas {
public:
    // Installs this object as the global lookup. A second instance replaces the first, and either
    // destructor clears the installed lookup, even when its own object is no longer the one
    // installed.
    TabelasRurais() { IConsultaTabelas::instalar(this); }
    ~TabelasRurais() override { IConsultaTabelas::instalar(nullptr); }
    // Copying is blocked because the installation holds this object's address: a copy would not be
    // installed, yet its destructor would still clear the lookup.
    TabelasRurais(const TabelasRurais&) = delete;
    TabelasRurais& operator=(const TabelasRurais&) = delete;

    // operator[] inserts an empty set for a table with no rows here, so every code of that table
    // is rejected. With TipoBensAR, "11" passes and "77" throws.
    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        if (!linhas_[tabela].contains(codigo)) throw ElementoTabelaInvalidoException();
    }
    // Every occupation code is rejected.
    void verificarOcupacao(const std::string&) override { throw ElementoTabelaInvalidoException(); }

private:
    std::map<TabelaReferencia, std::set<std::string>> linhas_ = {
        {TabelaReferencia::TipoAtividadesRurais, {"10", "11", "12", "13", "14", "15", "99"}},
        {TabelaReferencia::CondicoesExploracao, {"1", "2", "3", "4", "5", "6"}},
        {TabelaReferencia::TipoBensAR, {"11", "12", "99"}},
        {TabelaReferencia::Paises, {"023", "105"}},
    };
};

// A list ficha of the rural activity, in the order included.
template <class Interface>
class ListaMemoria : public Interface {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    // Builds a fresh view of raw pointers on each call. The items stay owned by dados_, so each
    // pointer stays valid until excluir removes it. The order argument is ignored, and an
    // identifier never seen gets an empty list.
    std::shared_ptr<C> recuperar(const IdDeclaracao& id, int = kOrdemDocumento) override {
        std::vector<T*> vista;
        for (auto& p : dados_[id.identificador()]) vista.push_back(p.get());
        return std::make_shared<C>(std::move(vista));
    }
    // Only counts calls, which lets the tests check that saving reached this store.
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        dados_[id.identificador()].push_back(std::move(item));
    }
    // Removes by pointer identity. A pointer that is not in the list leaves the list unchanged.
    void excluir(const IdDeclaracao& id, T* item) override {
        std::erase_if(dados_[id.identificador()], [item](const auto& p) { return p.get() == item; });
    }
    // Updating and reordering do nothing, so items always stay in inclusion order.
    void atualizar(const IdDeclaracao&) override {}
    void alterarOrdem(const IdDeclaracao&, int) override {}

    int salvamentos = 0;

private:
    std::map<std::string, std::vector<std::unique_ptr<T>>> dados_;
};

// Rows numbered 1 to N, created when a return is first asked for.
template <class Interface, int N>
class LinhasMemoria : public Interface {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    // On the first read of an identifier, creates N rows by passing 1..N to T's constructor, so
    // N=12 gives months 1 to 12. Later reads return the same rows, so edits made through the
    // pointers persist.
    std::shared_ptr<C> recuperar(const IdDeclaracao& id) override {
        auto& linhas = dados_[id.identificador()];
        if (linhas.empty())
            for (int n = 1; n <= N; ++n) linhas.push_back(std::make_unique<T>(n));
        std::vector<T*> vista;
        for (auto& p : linhas) vista.push_back(p.get());
        return std::make_shared<C>(std::move(vista));
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }

    int salvamentos = 0;

private:
    std::map<std::string, std::vector<std::unique_ptr<T>>> dados_;
};

constexpr auto kBrasil = LocalAtividadeRural::Brasil;
constexpr auto kExterior = LocalAtividadeRural::Exterior;

// The stores and registries of the rural fichas, wired as the facade wires them.
struct AmbienteRural {
    // Members are built in declaration order, so these stores must come before the registries
    // below, which are constructed with references to them.
    ListaMemoria<IRepositorioIdentificacaoAR> repIdBrasil, repIdExterior;
    LinhasMemoria<IRepositorioReceitasDespesasAR, 12> repReceitas;
    ListaMemoria<IRepositorioReceitasDespesasExteriorAR> repReceitasExterior;
    teste::RepositorioUnicoMemoria<IRepositorioResultadoAR> repResultadoBrasil, repResultadoExterior;
    LinhasMemoria<IRepositorioRebanhoAR, RebanhoAR::kEspecies> repRebanhoBrasil, repRebanhoExterior;
    ListaMemoria<IRepositorioBensAR> repBensBrasil, repBensExterior;
    ListaMemoria<IRepositorioDividasAR> repDividasBrasil, repDividasExterior;

    CadastroIdentificacaoAR identificacao{repIdBrasil, repIdExterior};
    CadastroReceitasDespesasAR receitas{repReceitas};
    CadastroReceitasDespesasExteriorAR receitasExterior{repReceitasExterior};
    // resultado also reads receitas and receitasExterior, which is why those two are declared
    // above it.
    CadastroResultadoAR resultado{repResultadoBrasil, repResultadoExterior, receitas, receitasExterior};
    CadastroRebanhoAR rebanho{repRebanhoBrasil, repRebanhoExterior};
    CadastroBensAR bens{repBensBrasil, repBensExterior};
    CadastroDividasAR dividas{repDividasBrasil, repDividasExterior};
    DemonstrativoAtividadeRural demonstrativo{
        {identificacao, receitas, receitasExterior, resultado, rebanho, bens, dividas}};

    // A property whose every field is sound (activity 10, sole owner).
    IdentificacaoAR& imovel(const IdDeclaracao& id, LocalAtividadeRural local) {
        // Each helper builds the item, keeps a reference to it, then moves ownership into the
        // registry. Moving the unique_ptr does not move the object, so the returned reference
        // stays valid while the store holds the item.
        auto i = std::make_unique<IdentificacaoAR>();
        i->setCodigo("10");
        i->setNomeImovel("FAZENDA BOA VISTA");
        i->setLocalizacaoImovel("RIO VERDE - GO");
        i->setArea(150.5);
        i->setParticipacao(100.0);
        i->setCondicaoExploracao("1");
        // Only a property in Brazil gets an NRX number; one abroad is left without it.
        if (local == kBrasil) i->setNumeroNRX("12345679");
        IdentificacaoAR& r = *i;
        identificacao.incluir(id, local, std::move(i));
        return r;
    }
    void mes(const IdDeclaracao& id, int m, double receita, double despesa) {
        // mes returns a pointer to a row that already exists, so the values are written in place
        // and nothing is included.
        ReceitasDespesasAR& r = *receitas.mes(id, m);
        r.setReceitaBrutaMensal(receita);
        r.setDespesasCusteioInvestimento(despesa);
    }
    ReceitaDespesaExteriorAR& pais(const IdDeclaracao& id, int codigo, double receita, double despesa,
                                   double dolar) {
        auto p = std::make_unique<ReceitaDespesaExteriorAR>();
        p->setPais(codigo);
        p->setReceitaBrutaAnual(receita);
        p->setDespesasCusteioInvestimento(despesa);
        p->setResultadoDolar(dolar);
        ReceitaDespesaExteriorAR& r = *p;
        receitasExterior.incluir(id, std::move(p));
        return r;
    }
    BemAR& bem(const IdDeclaracao& id, LocalAtividadeRural local, const std::string& codigo, int paisBem,
               const std::string& descricao, double valor) {
        auto b = std::make_unique<BemAR>();
        b->setCodigo(codigo);
        b->setPaisBem(paisBem);
        b->setDiscriminacao(descricao);
        b->setValor(valor);
        BemAR& r = *b;
        bens.incluir(id, local, std::move(b));
        return r;
    }
    DividaAR& divida(const IdDeclaracao& id, LocalAtividadeRural local, const std::string& descricao,
                     double anterior, double atual, double paga) {
        auto d = std::make_unique<DividaAR>();
        d->setDiscriminacao(descricao);
        d->setContraidaAnoAnterior(anterior);
        d->setContraidaAnoAtual(atual);
        d->setPagaAnoAtual(paga);
        DividaAR& r = *d;
        dividas.incluir(id, local, std::move(d));
        return r;
    }
};

// Builds the identifier and the CPF from the same string, so both default to one fixed return.
inline IdDeclaracao declaracao(bool completa = true, const std::string& cpf = "11144477735") {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome("JOSE DA SILVA");
    id.setCompleta(completa);
    return id;
}

// An issue as the tests expect it, ficha included.
struct Esperada {
    bool erro;
    int item;
    std::string mensagem;
    std::string campo;
    std::string ficha;
    // Defaulted equality compares all five fields in declaration order, so whole vectors of issues
    // can be compared in one expectation.
    friend bool operator==(const Esperada&, const Esperada&) = default;
};

// Keeps the list's order, so a test can check where each issue falls.
inline std::vector<Esperada> comoEsperadas(const ListaPendencias& lista) {
    std::vector<Esperada> r;
    for (const auto& p : lista) r.push_back({p.erro(), p.item(), p.mensagem(), p.campo(), p.ficha()});
    return r;
}

// Prints each issue in a form such as "ERRO #1 [Bens da Atividade Rural - Brasil / Tipo do Bem]
// Código de bem inválido", which gtest uses when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Esperada& p) {
    return os << (p.erro ? "ERRO" : "AVISO") << " #" << p.item << " [" << p.ficha << " / " << p.campo << "] "
              << p.mensagem;
}

}  // namespace orva::teste_rural
