#pragma once
// The tree of the fichas of the open return's model and the ways through it:
// its nodes in tree order (a node's absolute index is its place there), the
// ficha each shows, the node with a ficha from a place on or before it, by
// caption and by ficha, and the siblings before and after a node and its
// ancestors (the menus of the previous and next buttons).
#include <QString>
#include <optional>
#include <vector>

#include "pending/IdFicha.hpp"

class QTreeWidget;
class QTreeWidgetItem;

namespace orva {

class NavegacaoArvore {
  public:
    explicit NavegacaoArvore(QTreeWidget& arvore) : arvore_(arvore) {}

    // The tree of that model, made anew: every node with its caption, its
    // ficha and its index, expanded as the model says.
    void construir(bool completa);
    // The tree emptied.
    void esvaziar();

    const std::vector<QTreeWidgetItem*>& nos() const { return nos_; }
    static std::optional<IdFicha> ficha(const QTreeWidgetItem* no);
    // -1 for none.
    static int indice(const QTreeWidgetItem* no);

    // The first node with a ficha at or after that index.
    QTreeWidgetItem* comFicha(int aPartirDe) const;
    // The last node with a ficha before that index (the first node, the
    // model's root, never).
    QTreeWidgetItem* anteriorComFicha(int antesDe) const;
    QTreeWidgetItem* porTitulo(const QString& titulo) const;
    QTreeWidgetItem* daFicha(IdFicha ficha) const;
    std::vector<QTreeWidgetItem*> irmaosAnteriores(QTreeWidgetItem* no) const;
    std::vector<QTreeWidgetItem*> irmaosPosteriores(QTreeWidgetItem* no) const;
    // Wide enough for the captions of the first two levels in the tree's font,
    // and never under `minima`.
    int larguraSugerida(int minima) const;

  private:
    QTreeWidget& arvore_;
    std::vector<QTreeWidgetItem*> nos_;  // in tree order: the absolute index
};

}  // namespace orva
