#pragma once
// A ficha of a fixed set of numbered rows that the user neither adds nor
// removes (the twelve months of the variable income and of the rural receipts
// in Brazil, the five species of a herd): its container holds one item element
// per row. Recover answers every row, numbers 1 to N in order, a row missing
// from the document taken as an empty one; save writes the container anew from
// the rows and saves the return document.
#include <memory>
#include <vector>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/FabricaColecaoXML.hpp"
#include "store/ListaCacheXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

template <class Interface, auto Numero, int kLinhas>
class RepositorioLinhasFixasXML : public Interface, protected RepositorioFichaXML {
public:
    using T = typename Interface::Item;
    using C = typename Interface::ColecaoItens;

    // The rows of a rural ficha belong to the place of the repository.
    RepositorioLinhasFixasXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor,
                              const char* item, LocalAtividadeRural lugar = LocalAtividadeRural::Brasil)
        : RepositorioFichaXML(repositorio, descritor), item_(item), lugar_(lugar) {}
    ~RepositorioLinhasFixasXML() override { esvaziarColecao(); }

    std::shared_ptr<C> recuperar(const IdDeclaracao& id) override {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
        return colecao_;
    }

    void salvar(const IdDeclaracao& id) override {
        exigirCarregado(id, mensagens().salvarAntes());
        executarOperacaoXML(mensagens().salvando(), [&] {
            gravarContainer(
                [&](pugi::xml_node novo) { FabricaColecaoXML<T>::escrever(novo, linhas_, item_); });
        });
    }

protected:
    void lerDoDom(pugi::xml_node container) override {
        auto linhas = FabricaColecaoXML<T>::ler(container, item_);
        completarLinhasNumeradas(linhas, kLinhas, Numero);
        if constexpr (requires(T & t) { t.setLugar(LocalAtividadeRural::Brasil); })
            for (auto& l : linhas) l->setLugar(lugar_);
        trocar(std::move(linhas));
    }
    void esvaziarCache() override { trocar({}); }

private:
    void esvaziarColecao() {
        // Whoever still holds the old collection sees it empty, never freed rows.
        if (colecao_) colecao_->itensVista().clear();
    }
    void trocar(std::vector<std::unique_ptr<T>> linhas) {
        esvaziarColecao();
        linhas_ = std::move(linhas);
        colecao_ = std::make_shared<ColecaoVista<C>>();
        for (const auto& l : linhas_) colecao_->itensVista().push_back(l.get());
    }

    const char* item_;
    const LocalAtividadeRural lugar_;
    std::vector<std::unique_ptr<T>> linhas_;
    std::shared_ptr<ColecaoVista<C>> colecao_ = std::make_shared<ColecaoVista<C>>();
};

}  // namespace orva
