#pragma once
// What the demonstrative fichas whose items the companion program numbered
// share: the list fetched from the facade, one row per item with its number
// in two digits and its description, and the item opened by the number of its
// row. A ficha gives its list, the description and what opening an item makes
// available.
#include <QList>
#include <QString>
#include <memory>
#include <string>

#include "demonstratives/ColecaoPorNumeroItem.hpp"

namespace orva {

template <class Base, class Item>
class TFichaPorNumero : public Base {
public:
    void liberar() override {
        Base::liberar();
        atual_ = nullptr;
        itens_.reset();
    }

protected:
    using Base::Base;
    using typename Base::LinhaLista;

    virtual std::shared_ptr<const ColecaoPorNumeroItem<Item>> buscar() = 0;
    virtual const std::string& descricao(const Item& item) const = 0;
    // Before the item shows: its tabs made available, its parts made current.
    virtual void preparar(const Item& item) = 0;

    QList<LinhaLista> listar() override {
        atual_ = nullptr;
        itens_ = buscar();
        return Base::linhasPorNumero(*itens_, [this](const Item& item) { return descricao(item); });
    }
    bool abrirItem(const QString& numero) override {
        atual_ = itens_->porNumeroItem(numero.toInt());
        if (!atual_) return false;
        preparar(*atual_);
        this->mostrarItem(numero, Base::texto(descricao(*atual_)));
        return true;
    }

    // The item shown.
    const Item* atual_ = nullptr;

private:
    std::shared_ptr<const ColecaoPorNumeroItem<Item>> itens_;
};

}  // namespace orva
