/*
 * Shows the consular representations, taken from the tables facade, in a tree and returns the code
 * of the one chosen. The constructor fills the tree once; escolher runs the dialog modally and
 * reads the first column of the current row. Either OK or a double click on a row accepts, and a
 * cancel or an accept with no row selected yields no code.
 */
#include "ui/dialogos/TfrEnderecoExterior.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoRepresentacao.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TfrEnderecoExterior::TfrEnderecoExterior(IFachadaORVA& fachada, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frEnderecoExterior"));
    setWindowTitle(QStringLiteral("Representações Consulares"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(new QLabel(QStringLiteral("Selecione a representação consular:"), this));
    lista_ = new QTreeWidget(this);
    lista_->setObjectName(QStringLiteral("lvRepresentacoes"));
    ColecaoRepresentacao representacoes = fachada.tabelas().representacoes();
    // Four column widths, handed to the filling helper together with the representations
    // collection.
    constexpr int kLarguras[4] = {45, 170, 140, 420};
    TGUITools::preencherRepresentacoes(*lista_, kLarguras, representacoes);
    disposicao->addWidget(lista_);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    disposicao->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts at once, like OK, so codigoEscolhido reads the row the user acted on.
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(820, 460);
}

std::string TfrEnderecoExterior::codigoEscolhido() const {
    const QTreeWidgetItem* linha = lista_->currentItem();
    // The code is the first column's text; with no current row the result is an empty string.
    return linha ? linha->text(0).toStdString() : std::string();
}

std::optional<std::string> TfrEnderecoExterior::escolher(IFachadaORVA& fachada, QWidget* pai) {
    TfrEnderecoExterior dialogo(fachada, pai);
    // A rejection and an acceptance with nothing selected both give nullopt, so a caller never
    // receives an empty code.
    if (dialogo.exec() != QDialog::Accepted || dialogo.codigoEscolhido().empty()) return std::nullopt;
    return dialogo.codigoEscolhido();
}

}  // namespace orva
