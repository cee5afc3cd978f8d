/*
 * Builds the fichas' tree in the QTreeWidget from the model's node list and keeps a flat vector of
 * its items in build order, so a node's absolute index is both its place in nos_ and the number
 * stored in its own data. Each item also carries its ficha as an int, -1 for none, under a second
 * role. The lookups and the forward and backward searches read these roles and walk nos_ or the
 * parent links. construir must run before any lookup, and esvaziar clears the widget and nos_
 * together so the two stay in step.
 */
#include "ui/principal/NavegacaoArvore.hpp"

#include <QFontMetrics>
#include <QTreeWidget>
#include <algorithm>

#include "ui/principal/ArvoreFichas.hpp"

namespace orva {

namespace {

// Roles under column 0: the ficha's number (-1 when the node shows none) and the node's absolute
// index.
constexpr int kPapelFicha = Qt::UserRole;
constexpr int kPapelIndice = Qt::UserRole + 1;

}  // namespace

void NavegacaoArvore::construir(bool completa) {
    esvaziar();
    // ultimos[k] is the last item made at depth k; trimming to the node's level and then pushing
    // it keeps that true. Levels 0,1,2,1 give [a], [a,b], [a,b,c], then d under a and [a,d]. A
    // node of level n needs one of level n-1 before it.
    std::vector<QTreeWidgetItem*> ultimos;  // the last node of each depth
    for (const NoArvore& no : ArvoreFichas::nos(completa)) {
        QTreeWidgetItem* item = no.nivel == 0
                                    ? new QTreeWidgetItem(&arvore_)  // owned by the tree
                                    : new QTreeWidgetItem(ultimos[static_cast<std::size_t>(no.nivel - 1)]);
        item->setText(0, QString::fromUtf8(ArvoreFichas::legenda(no)));
        item->setData(0, kPapelFicha, no.ficha ? static_cast<int>(*no.ficha) : -1);
        item->setData(0, kPapelIndice, static_cast<int>(nos_.size()));
        ultimos.resize(static_cast<std::size_t>(no.nivel));
        ultimos.push_back(item);
        nos_.push_back(item);
        if (no.expandido) item->setExpanded(true);
    }
    // The expansion of a child root is set after its children exist.
    for (std::size_t i = 0; i < nos_.size(); ++i) {
        if (ArvoreFichas::nos(completa)[i].expandido) nos_[i]->setExpanded(true);
    }
    for (QTreeWidgetItem* no : nos_) no->setToolTip(0, no->text(0));
}

void NavegacaoArvore::esvaziar() {
    arvore_.clear();
    nos_.clear();
}

std::optional<IdFicha> NavegacaoArvore::ficha(const QTreeWidgetItem* no) {
    const int ficha = no ? no->data(0, kPapelFicha).toInt() : -1;
    if (ficha < 0) return std::nullopt;
    return static_cast<IdFicha>(ficha);
}

int NavegacaoArvore::indice(const QTreeWidgetItem* no) {
    return no ? no->data(0, kPapelIndice).toInt() : -1;
}

QTreeWidgetItem* NavegacaoArvore::comFicha(int aPartirDe) const {
    for (int i = std::max(aPartirDe, 0); i < static_cast<int>(nos_.size()); ++i) {
        if (ficha(nos_[static_cast<std::size_t>(i)])) return nos_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

QTreeWidgetItem* NavegacaoArvore::anteriorComFicha(int antesDe) const {
    // Stops at index 1, so the root at 0 is never returned; an index of 1 or less gives null.
    for (int i = antesDe - 1; i >= 1; --i) {
        if (ficha(nos_[static_cast<std::size_t>(i)])) return nos_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

QTreeWidgetItem* NavegacaoArvore::porTitulo(const QString& titulo) const {
    for (QTreeWidgetItem* no : nos_) {
        if (no->text(0) == titulo) return no;
    }
    return nullptr;
}

QTreeWidgetItem* NavegacaoArvore::daFicha(IdFicha f) const {
    for (QTreeWidgetItem* no : nos_) {
        if (ficha(no) == f) return no;
    }
    return nullptr;
}

std::vector<QTreeWidgetItem*> NavegacaoArvore::irmaosAnteriores(QTreeWidgetItem* no) const {
    std::vector<QTreeWidgetItem*> itens;
    // Climbs from the node to the top level, taking at each level the siblings before it, nearest
    // first.
    for (; no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int posicao = pai ? pai->indexOfChild(no) : arvore_.indexOfTopLevelItem(no);
        for (int i = posicao - 1; i >= 0; --i) itens.push_back(pai ? pai->child(i) : arvore_.topLevelItem(i));
    }
    return itens;
}

std::vector<QTreeWidgetItem*> NavegacaoArvore::irmaosPosteriores(QTreeWidgetItem* no) const {
    std::vector<QTreeWidgetItem*> itens;
    for (; no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int posicao = pai ? pai->indexOfChild(no) : arvore_.indexOfTopLevelItem(no);
        const int quantidade = pai ? pai->childCount() : arvore_.topLevelItemCount();
        for (int i = posicao + 1; i < quantidade; ++i)
            itens.push_back(pai ? pai->child(i) : arvore_.topLevelItem(i));
    }
    return itens;
}

int NavegacaoArvore::larguraSugerida(int minima) const {
    int largura = minima;
    const QFontMetrics medidas(arvore_.font());
    for (QTreeWidgetItem* no : nos_) {
        // Only the first two levels count. A level-1 caption of 100 px with indentation 20 needs
        // 100+40+16=156.
        const int nivel = no->parent() ? (no->parent()->parent() ? 2 : 1) : 0;
        if (nivel <= 1) {
            largura = std::max(
                largura, medidas.horizontalAdvance(no->text(0)) + (nivel + 1) * arvore_.indentation() + 16);
        }
    }
    return largura;
}

}  // namespace orva
