/*
 * Stores the imported items and carried totals of each return in memory. Each list hands out
 * read-only views of the items it owns, counts every read and counts saves per identifier. The two
 * repository classes expose their lists and their totals record through the interfaces. Each
 * class's limpar clears all of those for the one identifier it is given.
 */
#pragma once
// In-memory stand-ins for the store of the capital-gains and foreign-currency
// demonstratives: each list keeps one return's items per identifier in the
// order included, counts what the registries ask of it, and a clearing empties
// every list and total of that return only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RepositoriosMemoria.hpp"
#include "demonstratives/IRepositorioGanhosCapital.hpp"
#include "demonstratives/IRepositorioVariacaoCambial.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::teste_demonstrativos {

template <class T>
class ListaImportadaMemoria : public IRepositorioListaImportada<T> {
public:
    using ColecaoItens = typename IRepositorioListaImportada<T>::ColecaoItens;

    // Every call counts, including reads for returns with no items. The pointers in the view stay
    // valid until excluir or limpar removes their items.
    std::shared_ptr<const ColecaoItens> recuperar(const IdDeclaracao& id) override {
        ++recuperacoes;
        std::vector<const T*> vista;
        for (const auto& item : itens_[id.identificador()]) vista.push_back(item.get());
        return std::make_shared<const ColecaoItens>(std::move(vista));
    }
    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        itens_[id.identificador()].push_back(std::move(item));
    }
    void excluir(const IdDeclaracao& id, const T* item) override {
        // Matches by address. A pointer that is not in the list changes nothing.
        std::erase_if(itens_[id.identificador()], [item](const auto& p) { return p.get() == item; });
    }
    void salvar(const IdDeclaracao& id) override { ++salvamentos[id.identificador()]; }

    // Erases the identifier's whole entry, so the next read sees an empty list while other
    // identifiers keep their items.
    void limpar(const IdDeclaracao& id) { itens_.erase(id.identificador()); }

    int recuperacoes = 0;
    std::map<std::string, int> salvamentos;

private:
    std::map<std::string, std::vector<std::unique_ptr<T>>> itens_;
};

// The carried totals of each return; a return never imported has them at zero.
template <class T>
class TransportesMemoria : public teste::RepositorioUnicoMemoria<IRepositorioUnico<T>> {
public:
    // Assigns a value-initialized T through the reference that recuperar returns, which resets the
    // stored totals in place.
    void limpar(const IdDeclaracao& id) { this->recuperar(id) = T{}; }
};

class RepositorioGanhosCapitalMemoria : public IRepositorioGanhosCapital {
public:
    IRepositorioListaImportada<BemImovelGanhoCapital>& bensImoveis() override { return imoveis; }
    IRepositorioListaImportada<BemMovelGanhoCapital>& bensMoveis() override { return moveis; }
    IRepositorioListaImportada<BemParticipacaoSocietariaGanhoCapital>& participacoes() override {
        return participacoesSocietarias;
    }
    IRepositorioUnico<TransportesGanhoCapital>& transportes() override { return totais; }
    // Each part is cleared only for this identifier, and no part depends on another, so their
    // order does not matter.
    void limpar(const IdDeclaracao& id) override {
        imoveis.limpar(id);
        moveis.limpar(id);
        participacoesSocietarias.limpar(id);
        totais.limpar(id);
    }

    ListaImportadaMemoria<BemImovelGanhoCapital> imoveis;
    ListaImportadaMemoria<BemMovelGanhoCapital> moveis;
    ListaImportadaMemoria<BemParticipacaoSocietariaGanhoCapital> participacoesSocietarias;
    TransportesMemoria<TransportesGanhoCapital> totais;
};

class RepositorioVariacaoCambialMemoria : public IRepositorioVariacaoCambial {
public:
    IRepositorioListaImportada<VariacaoCambialReais>& reais() override { return operacoesReais; }
    IRepositorioListaImportada<VariacaoCambialMEstrangeira>& estrangeiras() override {
        return operacoesEstrangeiras;
    }
    IRepositorioListaImportada<VariacaoCambialMista>& mistas() override { return operacoesMistas; }
    IRepositorioListaImportada<Especie>& especies() override { return moedas; }
    IRepositorioUnico<TransportesVariacaoCambial>& transportes() override { return totais; }
    // Clears the four operation lists and the totals, matching the five parts the interface
    // exposes.
    void limpar(const IdDeclaracao& id) override {
        operacoesReais.limpar(id);
        operacoesEstrangeiras.limpar(id);
        operacoesMistas.limpar(id);
        moedas.limpar(id);
        totais.limpar(id);
    }

    ListaImportadaMemoria<VariacaoCambialReais> operacoesReais;
    ListaImportadaMemoria<VariacaoCambialMEstrangeira> operacoesEstrangeiras;
    ListaImportadaMemoria<VariacaoCambialMista> operacoesMistas;
    ListaImportadaMemoria<Especie> moedas;
    TransportesMemoria<TransportesVariacaoCambial> totais;
};

}  // namespace orva::teste_demonstrativos
