#include "ui/base/CampoCodigo.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Excecoes.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

CampoCodigo::CampoCodigo(QWidget* pai, const QString& nomeObjeto, int largura, Acesso acesso,
                         std::function<void()> alterado)
    : QObject(pai),
      grade_(new QComboBox(pai)),    // owned by the ficha
      descricao_(new QLabel(pai)),  // owned by the ficha
      largura_(largura),
      acesso_(std::move(acesso)),
      alterado_(std::move(alterado)) {
    grade_->setObjectName(nomeObjeto);
    grade_->setEditable(true);
    grade_->setInsertPolicy(QComboBox::NoInsert);  // a typed code is never added to the table's rows
    grade_->setMaximumWidth(70);
    if (largura > 0) grade_->lineEdit()->setMaxLength(largura);
    descricao_->setObjectName(nomeObjeto + QStringLiteral("Descricao"));
    descricao_->setWordWrap(true);
    connect(grade_, &QComboBox::activated, this, [this] { digitado(); });
    connect(grade_->lineEdit(), &QLineEdit::editingFinished, this, [this] { digitado(); });
    // A code typed to the table's width is taken at once.
    connect(grade_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (largura_ > 0 && texto.trimmed().size() == largura_) digitado();
    });
}

std::string CampoCodigo::codigoNumerico(int codigo, int largura) {
    return codigo == 0 ? std::string() : QStringLiteral("%1").arg(codigo, largura, 10, QLatin1Char('0')).toStdString();
}

void CampoCodigo::colocar(QGridLayout& grade, int linha, int colunasDescricao) {
    TGUITools::adicionarCampo(grade, linha, 0, QStringLiteral("Código"), grade_);
    grade.addWidget(descricao_, linha, 2, 1, colunasDescricao);
}

void CampoCodigo::mostrar() {
    if (ativo_ && !ativo_()) return;
    mostrando_ = true;
    recusado_.clear();
    const QString codigo = QString::fromStdString(acesso_.ler());
    grade_->setEditText(codigo);
    descricao_->setText(TGUITools::descricaoDoCodigo(*grade_, codigo));
    mostrando_ = false;
}

void CampoCodigo::digitado() {
    if (mostrando_ || (ativo_ && !ativo_())) return;
    const QString codigo = grade_->currentText().trimmed();
    // A code the entity refused is said once: typing it to the width and then
    // leaving the field does not repeat the message.
    if (codigo.toStdString() == acesso_.ler() || codigo == recusado_) return;
    const bool aceito = TGUITools::aplicar([&] { acesso_.gravar(codigo.toStdString()); });
    const QString descricao = TGUITools::descricaoDoCodigo(*grade_, codigo);
    descricao_->setText(descricao);
    recusado_ = aceito ? QString() : codigo;
    if (!aceito) return;
    if (descricao.isEmpty() && !(codigo.isEmpty() && acesso_.vazioSemAviso)) {
        try {
            acesso_.validar();
        } catch (const Exception& falha) {
            descricao_->setText(QString::fromUtf8(falha.what()));
            TGUITools::mostrarFalha(falha);
        }
    }
    alterado_();
}

}  // namespace orva
