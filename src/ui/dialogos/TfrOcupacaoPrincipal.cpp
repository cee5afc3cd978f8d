/*
 * Builds the main-occupation picker and the code-to-description lookup on one walk over the
 * occupation table, in which percorrerOcupacoes visits each occupation together with its group.
 * The dialog turns that walk into a two-level tree: groups are unselectable parents and
 * occupations are children carrying their codes. A click on an occupation, or OK while one is
 * current, closes it accepted. escolher returns the chosen code, or none on cancel; descricao
 * reuses the same walk without any window.
 */
#include "ui/dialogos/TfrOcupacaoPrincipal.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// Every occupation of every group, in the table's order.
void percorrerOcupacoes(IFachadaORVA& fachada,
                        const std::function<void(const ElementoTabela& grupo, const ElementoTabela&)>& visitar) {
    // The groups collection is a fresh value on each call, walked with proximo until it returns
    // null.
    ColecaoElementosTabela grupos = fachada.tabelas().ocupacoesPrincipais();
    while (ElementoTabela* grupo = grupos.proximo()) {
        ColecaoElementosTabela* ocupacoes = grupo->filhos();
        // Groups without a child collection are passed over and never get a tree node, since nodes
        // are made only as occupations are visited.
        if (!ocupacoes) continue;
        // Resetting the child cursor makes each walk start from the first occupation, whatever
        // position an earlier walk left it at.
        ocupacoes->setPosicaoCursor(0);
        while (const ElementoTabela* ocupacao = ocupacoes->proximo()) visitar(*grupo, *ocupacao);
    }
}

}  // namespace

TfrOcupacaoPrincipal::TfrOcupacaoPrincipal(IFachadaORVA& fachada, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frOcupacaoPrincipal"));
    setWindowTitle(QStringLiteral("Ocupação Principal"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(new QLabel(QStringLiteral("Clique na ocupação desejada:"), this));
    arvore_ = new QTreeWidget(this);
    arvore_->setObjectName(QStringLiteral("tvOcupacoes"));
    arvore_->setHeaderHidden(true);
    disposicao->addWidget(arvore_);

    // Group nodes keyed by code, each created on the first occupation of its group; groups sharing
    // a code share one node.
    std::map<std::string, QTreeWidgetItem*> grupos;
    percorrerOcupacoes(fachada, [&](const ElementoTabela& grupo, const ElementoTabela& ocupacao) {
        QTreeWidgetItem*& noGrupo = grupos[grupo.codigo()];
        if (!noGrupo) {
            noGrupo = new QTreeWidgetItem(arvore_, {QString::fromStdString(grupo.codigo() + " - " + grupo.descricao())});
            // Enabled but not selectable; codigoEscolhido also rejects any parentless node as a
            // further guard.
            noGrupo->setFlags(Qt::ItemIsEnabled);
        }
        auto* no = new QTreeWidgetItem(noGrupo, {QString::fromStdString(ocupacao.codigo() + " - " + ocupacao.descricao())});
        // The bare code is kept in UserRole, while the shown text is "code - description".
        no->setData(0, Qt::UserRole, QString::fromStdString(ocupacao.codigo()));
    });

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    disposicao->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        // OK with a group or nothing current does nothing and leaves the dialog open.
        if (!codigoEscolhido().empty()) accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click on an occupation chooses it.
    connect(arvore_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) {
        // Clicks on group nodes are ignored; on an occupation the clicked item is current by then,
        // so codigoEscolhido returns its code after the accept.
        if (no->parent()) accept();
    });
    resize(680, 460);
}

std::string TfrOcupacaoPrincipal::codigoEscolhido() const {
    const QTreeWidgetItem* no = arvore_->currentItem();
    return no && no->parent() ? no->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

std::optional<std::string> TfrOcupacaoPrincipal::escolher(IFachadaORVA& fachada, QWidget* pai) {
    TfrOcupacaoPrincipal dialogo(fachada, pai);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    // An accept comes only from the guarded OK or a click on an occupation, so this is the code of
    // the current occupation.
    return dialogo.codigoEscolhido();
}

std::optional<std::string> TfrOcupacaoPrincipal::descricao(IFachadaORVA& fachada, const std::string& codigo) {
    std::optional<std::string> achada;
    percorrerOcupacoes(fachada, [&](const ElementoTabela&, const ElementoTabela& ocupacao) {
        // The first occupation with the code wins; the walk still visits the rest, as the visitor
        // cannot stop it.
        if (!achada && ocupacao.codigo() == codigo) achada = ocupacao.descricao();
    });
    return achada;
}

}  // namespace orva
