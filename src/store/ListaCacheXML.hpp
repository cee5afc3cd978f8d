#pragma once
// The cache of one list ficha: the objects in document order (the master list,
// which owns them) and the collection handed to the model over them in the
// current sort order (the view list). The collection object is kept while the
// cache holds the same return, so that the last order number it hands out
// stays with the list.
#include <algorithm>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "model/IRepositorioLista.hpp"
#include "store/CodecXML.hpp"
#include "store/FabricaColecaoXML.hpp"

namespace orva {

// The model's collection with its view list open to the cache that fills it.
template <class C>
class ColecaoVista : public C {
public:
    using C::C;
    ColecaoVista() = default;
    auto& itensVista() { return this->itens_; }
};

template <class T, class C>
class ListaCacheXML {
public:
    ListaCacheXML() : colecao_(std::make_shared<ColecaoVista<C>>()) {}
    ~ListaCacheXML() { colecao_->itensVista().clear(); }
    ListaCacheXML(const ListaCacheXML&) = delete;
    ListaCacheXML& operator=(const ListaCacheXML&) = delete;

    // The items of the container replace the cache; the collection is new.
    void ler(pugi::xml_node container, const char* nomeItem) {
        trocar(FabricaColecaoXML<T>::ler(container, nomeItem));
        if constexpr (kNumerada)
            colecao_->setUltimoNroOrdem(FabricaColecaoXML<T>::lerUltimoNroOrdem(container));
    }
    void esvaziar() { trocar({}); }

    // Fills a new container from the master list (document order).
    void escrever(pugi::xml_node container, const char* nomeItem) const {
        std::optional<int> ultimo;
        if constexpr (kNumerada) ultimo = colecao_->ultimoNroOrdem();
        FabricaColecaoXML<T>::escrever(container, mestre_, nomeItem, ultimo);
    }

    // The item joins the end of both lists; the current order is then applied.
    T& acrescentar(std::unique_ptr<T> item) {
        T& novo = *item;
        colecao_->itensVista().push_back(item.get());
        mestre_.push_back(std::move(item));
        aplicarOrdem(kManterOrdem);
        return novo;
    }
    // The item leaves both lists and is freed; false when it is not in this list.
    bool remover(const T* item) {
        const auto it =
            std::find_if(mestre_.begin(), mestre_.end(), [item](const auto& p) { return p.get() == item; });
        if (it == mestre_.end()) return false;
        auto& vista = colecao_->itensVista();
        vista.erase(std::remove(vista.begin(), vista.end(), item), vista.end());
        mestre_.erase(it);
        return true;
    }
    bool contem(const T* item) const {
        return std::any_of(mestre_.begin(), mestre_.end(), [item](const auto& p) { return p.get() == item; });
    }

    // 1 keeps the current index; 0 is document order; 2 ascending by code (a
    // code that is not a number counts as 0; equal codes keep document order).
    void aplicarOrdem(int ordem) {
        if (ordem == kManterOrdem) ordem = ordem_;
        if (ordem_ == kOrdemDocumento && ordem == kOrdemDocumento) return;
        ordem_ = ordem;
        auto& vista = colecao_->itensVista();
        vista.clear();
        for (const auto& p : mestre_) vista.push_back(p.get());
        if constexpr (requires(const T& t) { t.codigo(); }) {
            if (ordem == kOrdemCodigo)
                std::stable_sort(vista.begin(), vista.end(), [](const T* a, const T* b) {
                    return codigoNumerico(*a) < codigoNumerico(*b);
                });
        }
    }

    std::shared_ptr<C> colecao() const { return colecao_; }
    const std::vector<std::unique_ptr<T>>& itens() const { return mestre_; }

private:
    static constexpr int kManterOrdem = 1;
    static constexpr bool kNumerada = requires(C & c) { c.setUltimoNroOrdem(0); };

    static long long codigoNumerico(const T& item) { return CodecXML::lerInteiro(item.codigo()).value_or(0); }

    void trocar(std::vector<std::unique_ptr<T>> itens) {
        // Whoever still holds the old collection sees it empty, never freed items.
        colecao_->itensVista().clear();
        colecao_ = std::make_shared<ColecaoVista<C>>();
        mestre_ = std::move(itens);
        for (const auto& p : mestre_) colecao_->itensVista().push_back(p.get());
        if (ordem_ != kOrdemDocumento) {
            const int ordem = ordem_;
            ordem_ = kOrdemDocumento;
            aplicarOrdem(ordem);
        }
    }

    std::vector<std::unique_ptr<T>> mestre_;
    std::shared_ptr<ColecaoVista<C>> colecao_;
    int ordem_ = kOrdemDocumento;
};

}  // namespace orva
