#pragma once
// What the rural list fichas add to the list base: the place of the ficha the
// tree node shows (of Brazil or abroad) and new items made in that place.
#include <memory>

#include "demonstratives/LugarAtividadeRural.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TFichaLista.hpp"

namespace orva {

template <class Item, class Lista>
class TFichaListaAR : public TFichaLista<Item, Lista> {
public:
    void escolherFicha(IdFicha ficha) override {
        lugar_ = LugarAtividadeRural::daFicha(ficha);
        this->setNome(QString::fromStdString(CatalogoFichas::titulo(ficha)));
    }
    LocalAtividadeRural lugar() const { return lugar_; }
    bool exterior() const { return lugar_ == LocalAtividadeRural::Exterior; }

protected:
    // Named after the ficha of Brazil until the tree chooses.
  TFichaListaAR(IdFicha noBrasil, std::string textoExclusao,
                typename TFichaLista<Item, Lista>::AcessoItens itens)
      : TFichaLista<Item, Lista>(QString::fromStdString(CatalogoFichas::titulo(noBrasil)),
                                 std::move(textoExclusao), std::move(itens)) {}

  std::unique_ptr<Item> criarItem() override {
      auto item = std::make_unique<Item>();
      item->setLugar(lugar_);
      return item;
    }

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
};

}  // namespace orva
