#pragma once
// Test support for the identity, identification and taxable-income fichas: a
// few reference-table rows, in-memory stores for the income lists and the
// catalogue, and a printer for pending issues.
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IRepositorioDeclaracao.hpp"
#include "model/IRepositorioRendPF.hpp"
#include "model/IRepositorioRendPFDependente.hpp"
#include "model/IRepositorioRendPJ.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

// Internal linkage: other test headers may print issues their own way.
[[maybe_unused]] static void PrintTo(const Pendencia& p, std::ostream* os) {
    *os << (p.erro() ? "ERRO" : "AVISO") << " #" << p.item() << " [" << p.ficha() << " / " << p.campo() << "] "
        << p.mensagem();
}

namespace teste_cadastros {

// A valid CPF, CNPJ, voter title and receipt for the rows of the tests.
inline const std::string kCpfValido = "11144477735";
inline const std::string kOutroCpfValido = "52998224725";
inline const std::string kCnpjValido = "11222333000181";
inline const std::string kTituloValido = "0012345670698";

// The reference-table rows the tests rely on; installed for the object's lifetime.
class TabelasIdentificacao : public IConsultaTabelas {
public:
    TabelasIdentificacao() { IConsultaTabelas::instalar(this); }
    ~TabelasIdentificacao() override { IConsultaTabelas::instalar(nullptr); }
    TabelasIdentificacao(const TabelasIdentificacao&) = delete;
    TabelasIdentificacao& operator=(const TabelasIdentificacao&) = delete;

    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        if (!linhas_[tabela].contains(codigo)) throw ElementoTabelaInvalidoException();
    }
    void verificarOcupacao(const std::string& codigo) override {
        if (!ocupacoes_.contains(codigo)) throw ElementoTabelaInvalidoException();
    }

private:
    std::map<TabelaReferencia, std::set<std::string>> linhas_ = {
        {TabelaReferencia::NaturezaOcupacao, {"11", "12", "13", "61", "71", "72", "81"}},
        {TabelaReferencia::UFs, {"DF", "SP", "RJ"}},
        {TabelaReferencia::Paises, {"005", "105"}},
        {TabelaReferencia::Representacoes, {"001", "002"}},
    };
    std::set<std::string> ocupacoes_ = {"111", "212"};
};

inline IdDeclaracao declaracao(bool completa, const std::string& cpf = kCpfValido) {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome("MARIA DA SILVA");
    id.setCompleta(completa);
    return id;
}

// The catalogue's store: the index is the list of identities, in the order added.
class RepositorioDeclaracaoMemoria : public IRepositorioDeclaracao {
public:
    // What the store was asked to recover: the identity as it was at that moment.
    struct Recuperacao {};

    void salvarDeclaracao(const IdDeclaracao& id) override { salvas.push_back(id.identificador()); }
    bool podeAbrir(const IdDeclaracao& id) override { return localizarIdDeclaracao(id.identificador()) != nullptr; }
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override {
        recuperadas.push_back(id);
        throw Recuperacao{};  // the return object itself is not needed by these tests
    }
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override {
        std::vector<std::unique_ptr<IdDeclaracao>> ids;
        for (const auto& id : indice) ids.push_back(std::make_unique<IdDeclaracao>(id));
        return std::make_shared<ColecaoIdDeclaracoes>(std::move(ids));
    }
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) override {
        for (const auto& id : indice)
            if (id.identificador() == identificador) return std::make_unique<IdDeclaracao>(id);
        return nullptr;
    }
    void reiniciar() override {}
    void excluirDeclaracao(const IdDeclaracao& id) override {
        std::erase_if(indice, [&id](const IdDeclaracao& i) { return i.identificador() == id.identificador(); });
    }

    std::vector<IdDeclaracao> indice;
    std::vector<std::string> salvas;
    std::vector<IdDeclaracao> recuperadas;
};

// The income from legal entities of each return: two lists per identifier.
class RepositorioRendPJMemoria : public IRepositorioRendPJ {
public:
    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, Beneficiario lista) override {
        std::vector<RendPJ*> vista;
        for (auto& r : listas_[{id.identificador(), lista}]) vista.push_back(r.get());
        return std::make_shared<ColecaoRendPJ>(std::move(vista));
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    void incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) override {
        listas_[{id.identificador(), lista}].push_back(std::move(item));
    }
    void excluir(const IdDeclaracao& id, RendPJ* item) override {
        for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes})
            std::erase_if(listas_[{id.identificador(), b}], [item](const auto& p) { return p.get() == item; });
    }
    void atualizar(const IdDeclaracao&) override {}

    int salvamentos = 0;

private:
    std::map<std::pair<std::string, Beneficiario>, std::vector<std::unique_ptr<RendPJ>>> listas_;
};

// Twelve months per return, as a new return starts with them.
template <class Interface>
class RepositorioMesesMemoria : public Interface {
public:
    std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) override {
        auto& meses = meses_[id.identificador()];
        if (meses.empty())
            for (int m = 1; m <= 12; ++m) meses.push_back(std::make_unique<RendimentoPFExterior>(m));
        std::vector<RendimentoPFExterior*> vista;
        for (auto& r : meses) vista.push_back(r.get());
        auto& cpfs = cpfs_[id.identificador()];
        if (!cpfs) cpfs = std::make_shared<ListaCpfs>();
        return std::make_shared<ColecaoRendimentosPF>(std::move(vista), cpfs);
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }

    int salvamentos = 0;

private:
    std::map<std::string, std::vector<std::unique_ptr<RendimentoPFExterior>>> meses_;
    std::map<std::string, std::shared_ptr<ListaCpfs>> cpfs_;
};

}  // namespace teste_cadastros
}  // namespace orva
