/*
 * Builds the search box of a list ficha and routes its events to the three callbacks in `Acoes`.
 * The radio buttons switch which input is enabled and ask for the new order. The number edit and
 * the code drop-down ask for an item to be shown. The box starts in document order with the
 * drop-down disabled, but it does not call `ordenar` itself.
 */
#include "ui/base/PesquisaLista.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/IRepositorioLista.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

PesquisaLista::PesquisaLista(QWidget* pai, const QString& opcaoCodigo, const QString& legendaCodigo, Acoes acoes)
    : QGroupBox(QStringLiteral("Pesquisa"), pai),
      acoes_(std::move(acoes)),
      rbPorNumero_(new QRadioButton(QStringLiteral("N° do Item"), this)),  // owned by the box
      rbPorCodigo_(new QRadioButton(opcaoCodigo, this)),
      edNumero_(new QLineEdit(this)),
      cbCodigo_(new QComboBox(this)) {
    rbPorNumero_->setObjectName(QStringLiteral("rbPorNumero"));
    rbPorCodigo_->setObjectName(QStringLiteral("rbPorCodigo"));
    // This start matches what `ordemEscolhida(kOrdemDocumento)` would set, without calling back
    // into the ficha.
    rbPorNumero_->setChecked(true);
    edNumero_->setObjectName(QStringLiteral("edProcuraNumero"));
    edNumero_->setMaximumWidth(70);
    cbCodigo_->setObjectName(QStringLiteral("cbProcuraCodigo"));
    cbCodigo_->setMaximumWidth(70);
    cbCodigo_->setEnabled(false);
    auto* legendaNumero = new QLabel(QStringLiteral("  N° do Item:"), this);
    auto* legendaDoCodigo = new QLabel(legendaCodigo, this);
    legendaNumero->setBuddy(edNumero_);
    legendaDoCodigo->setBuddy(cbCodigo_);
    auto* p = new QGridLayout(this);
    p->addWidget(rbPorNumero_, 0, 0);
    p->addWidget(rbPorCodigo_, 0, 1);
    p->addWidget(legendaNumero, 1, 0);
    p->addWidget(legendaDoCodigo, 1, 1);
    p->addWidget(edNumero_, 2, 0);
    p->addWidget(cbCodigo_, 2, 1);

    // The search is no field of the item: named for what it does.
    QString semDoisPontos = legendaCodigo;
    // Only a trailing colon is dropped: "código do bem:" gives the name "código do bem a mostrar".
    if (semDoisPontos.endsWith(QLatin1Char(':'))) semDoisPontos.chop(1);
    TGUITools::nomearFerramenta(rbPorNumero_, QStringLiteral("Pesquisa por N° do Item"));
    TGUITools::nomearFerramenta(rbPorCodigo_, QStringLiteral("Pesquisa por ") + opcaoCodigo);
    TGUITools::nomearFerramenta(edNumero_, QStringLiteral("N° do Item a mostrar"));
    TGUITools::nomearFerramenta(cbCodigo_, semDoisPontos + QStringLiteral(" a mostrar"));

    // `clicked` fires only on user action, so checking a button from code does not reorder the
    // list.
    connect(rbPorNumero_, &QRadioButton::clicked, this, [this] { ordemEscolhida(kOrdemDocumento); });
    connect(rbPorCodigo_, &QRadioButton::clicked, this, [this] { ordemEscolhida(kOrdemCodigo); });
    connect(edNumero_, &QLineEdit::editingFinished, this, [this] {
        // `editingFinished` also fires when focus merely leaves the edit. The modified flag keeps
        // an untouched edit from repeating the search, and it is cleared so the next exit without
        // typing does nothing.
        if (!edNumero_->isModified()) return;
        edNumero_->setModified(false);
        // A text that is not a number is ignored.
        bool numero = false;
        // " 12 " gives 12; an empty text or "abc" leaves `numero` false.
        const int n = edNumero_->text().trimmed().toInt(&numero);
        if (numero) acoes_.mostrarNumero(n);
    });
    // `activated` fires on every user choice, even of the item already selected, and the trimmed
    // text is passed on.
    connect(cbCodigo_, &QComboBox::activated, this,
            [this] { acoes_.mostrarCodigo(cbCodigo_->currentText().trimmed().toStdString()); });
}

void PesquisaLista::ordemEscolhida(int ordem) {
    // Only the input matching the chosen order stays enabled.
    edNumero_->setEnabled(ordem == kOrdemDocumento);
    cbCodigo_->setEnabled(ordem == kOrdemCodigo);
    acoes_.ordenar(ordem);
}

}  // namespace orva
