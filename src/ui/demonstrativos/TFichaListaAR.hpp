#pragma once
// What the rural list fichas add to the list base: the place of the ficha the
// tree node shows (of Brazil or abroad), new items made in that place, and the
// heading row with the item's number and the navigator.
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "demonstratives/LugarAtividadeRural.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/fichas/TFichaLista.hpp"
#include "ui/fichas/TGUITools.hpp"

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

    // The item's number on the left, the navigator on the right.
    QHBoxLayout* criarTopo(const QString& nomeNavegador, const QStringList& dicas) {
        auto* topo = new QHBoxLayout;
        numero_ = TGUITools::criarNumeroItem(this, nomeNavegador + QStringLiteral("Numero"));
        topo->addWidget(numero_);
        topo->addStretch(1);
        topo->addWidget(this->criarNavegador(nomeNavegador, dicas));
        return topo;
    }
    // "Dados do Imóvel n° 2".
    void mostrarNumero(const QString& legenda) { numero_->setText(legenda + QString::number(this->numeroAtual())); }

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    QLabel* numero_ = nullptr;
};

}  // namespace orva
