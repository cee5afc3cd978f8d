/*
 * RepositorioListaMemoria owns each return's items in a map from the return's identifier to a
 * vector of unique_ptr, and recuperar builds a fresh collection of raw pointers into that vector.
 * Those pointers stay valid until excluir removes the item or the repository is destroyed. salvar
 * in both templates only counts calls in salvamentos, for tests to read. RepositorioUnicoMemoria
 * keeps one item per return.
 */
#pragma once
// In-memory stand-ins for the store's ficha repositories: they keep one return's
// items per identifier, as the XML store does for the open return.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Colecao.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::teste {

template <class Interface>
class RepositorioListaMemoria : public Interface {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    // Document order is insertion order. kOrdemCodigo sorts the pointers stably by codigo, so
    // items with equal codes keep the order they were added in. An unknown identifier gets an
    // empty entry and an empty collection.
    std::shared_ptr<C> recuperar(const IdDeclaracao& id, int ordem = kOrdemDocumento) override {
        std::vector<T*> vista;
        for (auto& p : dados_[id.identificador()]) vista.push_back(p.get());
        if (ordem == kOrdemCodigo)
            std::stable_sort(vista.begin(), vista.end(),
                             [](const T* a, const T* b) { return a->codigo() < b->codigo(); });
        return std::make_shared<C>(std::move(vista));
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        dados_[id.identificador()].push_back(std::move(item));
    }
    // Matches by address, so only the very object handed out by recuperar is removed. An unknown
    // pointer removes nothing.
    void excluir(const IdDeclaracao& id, T* item) override {
        auto& v = dados_[id.identificador()];
        v.erase(std::remove_if(v.begin(), v.end(), [item](const auto& p) { return p.get() == item; }), v.end());
    }
    // Order and update requests change nothing here.
    void atualizar(const IdDeclaracao&) override {}
    void alterarOrdem(const IdDeclaracao&, int) override {}

    int salvamentos = 0;

private:
    std::map<std::string, std::vector<std::unique_ptr<T>>> dados_;
};

template <class Interface>
class RepositorioUnicoMemoria : public Interface {
public:
    using T = typename Interface::Item;
    T& recuperar(const IdDeclaracao& id) override {
        auto& p = dados_[id.identificador()];
        // The first request for a return creates a default-constructed item. Later requests answer
        // that same object, so changes made through the reference persist.
        if (!p) p = std::make_unique<T>();
        return *p;
    }
    void salvar(const IdDeclaracao&) override { ++salvamentos; }
    int salvamentos = 0;

private:
    std::map<std::string, std::unique_ptr<T>> dados_;
};

}  // namespace orva::teste
