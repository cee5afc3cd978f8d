#pragma once
// What the rural list fichas add to the list base: the place the tree node
// gives (the ficha's name ends in " - Brasil" or " - Exterior"), new items
// made in that place, and the heading row with the item's number and the
// navigator.
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "ui/demonstrativos/TLugarAR.hpp"
#include "ui/fichas/TFichaLista.hpp"
#include "ui/fichas/TGUITools.hpp"

namespace orva {

template <class Item, class Lista>
class TFichaListaAR : public TFichaLista<Item, Lista> {
public:
    void escolherNo(const QString& titulo) override {
        lugar_ = TLugarAR::doTitulo(titulo);
        this->setNome(TLugarAR::nomeFicha(base_, lugar_));
    }
    LocalAtividadeRural lugar() const { return lugar_; }
    bool exterior() const { return lugar_ == LocalAtividadeRural::Exterior; }

protected:
    TFichaListaAR(const char* base, std::string textoExclusao)
        : TFichaLista<Item, Lista>(TLugarAR::nomeFicha(base, LocalAtividadeRural::Brasil), std::move(textoExclusao)),
          base_(base) {}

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
    const char* base_;
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    QLabel* numero_ = nullptr;
};

}  // namespace orva
