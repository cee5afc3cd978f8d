#pragma once
// Test support for the fichas of dependents, payments, assets, debts and the
// exempt and exclusive income: a few reference-table rows and in-memory stores
// that keep the last order number with the list, as the XML store does.
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "model/ColecaoNumerada.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva::teste_fichas {

// The rows the tests rely on; installed for the lifetime of the object.
class TabelasFichas : public IConsultaTabelas {
public:
    TabelasFichas() { IConsultaTabelas::instalar(this); }
    ~TabelasFichas() override { IConsultaTabelas::instalar(nullptr); }
    TabelasFichas(const TabelasFichas&) = delete;
    TabelasFichas& operator=(const TabelasFichas&) = delete;

    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override {
        if (!linhas_[tabela].contains(codigo)) throw ElementoTabelaInvalidoException();
    }
    void verificarOcupacao(const std::string&) override { throw ElementoTabelaInvalidoException(); }

private:
    std::map<TabelaReferencia, std::set<std::string>> linhas_ = {
        {TabelaReferencia::Dependencias, {"11", "21", "22"}},
        {TabelaReferencia::TipoPagamentos,
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}},
        {TabelaReferencia::TipoBens, {"11", "12", "61", "62"}},
        {TabelaReferencia::TipoDivida, {"11", "12"}},
        {TabelaReferencia::Paises, {"005", "105"}},
    };
};

// A list store whose collection (with its last order number) lives as long as
// the return's list, as the XML store keeps "ultimoNroOrdem" with the list.
template <class Interface>
class RepositorioNumeradoMemoria : public Interface {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    std::shared_ptr<C> recuperar(const IdDeclaracao& id, int = kOrdemDocumento) override {
        auto& lista = listas_[id.identificador()];
        if (!lista.colecao) lista.colecao = std::make_shared<C>();
        std::vector<T*> vista;
        for (auto& item : lista.itens) vista.push_back(item.get());
        lista.colecao->substituirItens(std::move(vista));
        return lista.colecao;
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        listas_[id.identificador()].itens.push_back(std::move(item));
    }
    void excluir(const IdDeclaracao& id, T* item) override {
        std::erase_if(listas_[id.identificador()].itens, [item](const auto& p) { return p.get() == item; });
    }
    void atualizar(const IdDeclaracao&) override {}
    void alterarOrdem(const IdDeclaracao&, int) override {}

    int salvamentos = 0;

private:
    struct Lista {
        std::vector<std::unique_ptr<T>> itens;
        std::shared_ptr<C> colecao;
    };
    std::map<std::string, Lista> listas_;
};

// The identity of a complete return of a valid CPF.
inline IdDeclaracao declaracao(const std::string& cpf = "11144477735") {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome("MARIA DA SILVA");
    id.setCompleta(true);
    return id;
}

// An issue as the tests expect it: error or warning, item, message, field.
struct PendenciaEsperada {
    bool erro;
    int item;
    std::string mensagem;
    std::string campo;
};

inline std::vector<PendenciaEsperada> semFicha(const ListaPendencias& lista) {
    std::vector<PendenciaEsperada> r;
    for (const auto& p : lista) r.push_back({p.erro(), p.item(), p.mensagem(), p.campo()});
    return r;
}

inline bool operator==(const PendenciaEsperada& a, const PendenciaEsperada& b) {
    return a.erro == b.erro && a.item == b.item && a.mensagem == b.mensagem && a.campo == b.campo;
}

inline std::ostream& operator<<(std::ostream& os, const PendenciaEsperada& p) {
    return os << (p.erro ? "ERRO" : "AVISO") << " #" << p.item << " [" << p.campo << "] " << p.mensagem;
}

}  // namespace orva::teste_fichas
