/*
 * Binds an editable drop-down of codes and a description label to an entity's code through the
 * Acesso functions. mostrar pushes the code in, and digitado stores what the user chose or typed.
 */
#include "ui/demonstrativos/TCampoCodigoAR.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Excecoes.hpp"
#include "ui/fichas/TGUITools.hpp"

namespace orva {

TCampoCodigoAR::TCampoCodigoAR(QWidget* pai, const QString& nomeObjeto, Acesso acesso)
    : QObject(pai), grade_(new QComboBox(pai)), descricao_(new QLabel(pai)), acesso_(std::move(acesso)) {
    grade_->setObjectName(nomeObjeto);
    grade_->setEditable(true);
    // Typed codes are never added as new rows of the drop-down.
    grade_->setInsertPolicy(QComboBox::NoInsert);
    grade_->setMaximumWidth(70);
    descricao_->setObjectName(nomeObjeto + QStringLiteral("Descricao"));
    descricao_->setWordWrap(true);
    // Both choosing a row and leaving the typed text call digitado, so one change can arrive
    // twice; the comparison with the stored code stops the repeat.
    connect(grade_, &QComboBox::activated, this, [this] { digitado(); });
    connect(grade_->lineEdit(), &QLineEdit::editingFinished, this, [this] { digitado(); });
}

void TCampoCodigoAR::mostrar() {
    mostrando_ = true;
    const QString codigo = acesso_.ler();
    grade_->setEditText(codigo);
    descricao_->setText(TGUITools::descricaoDoCodigo(*grade_, codigo));
    mostrando_ = false;
}

void TCampoCodigoAR::digitado() {
    if (mostrando_) return;
    const QString codigo = grade_->currentText().trimmed();
    if (codigo == acesso_.ler()) return;
    const bool aceito = TGUITools::aplicar([&] { acesso_.gravar(codigo); });
    const QString descricao = TGUITools::descricaoDoCodigo(*grade_, codigo);
    descricao_->setText(descricao);
    // Only an accepted, non-empty code with no description in the grid asks the entity to
    // validate, and its message replaces the description.
    if (aceito && descricao.isEmpty() && !codigo.isEmpty()) {
        try {
            acesso_.validar();
        } catch (const Exception& falha) {
            descricao_->setText(QString::fromUtf8(falha.what()));
            TGUITools::mostrarFalha(falha);
        }
    }
    if (aceito) acesso_.alterado();
}

}  // namespace orva
