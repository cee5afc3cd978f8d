/*
 * Edits a list of dependants' CPFs on a working copy. The constructor copies the caller's vector,
 * Incluir and Excluir change cpfs_, and mostrarLista redraws the list widget from it after each
 * change. editar writes the copy back into the caller's vector only when the dialog is accepted.
 */
#include "ui/dialogos/TfmRendPFCpfDependentes.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TfmRendPFCpfDependentes::TfmRendPFCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai)
    : QDialog(pai), cpfs_(cpfs) {
    setObjectName(QStringLiteral("fmRendPFCpfDependentes"));
    setWindowTitle(QStringLiteral("CPF dos Dependentes"));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* explicacao = new QLabel(QStringLiteral("Informe o CPF de cada dependente que recebeu rendimentos de "
                                                 "pessoas físicas ou do exterior."),
                                  this);
    explicacao->setWordWrap(true);
    disposicao->addWidget(explicacao);

    auto* g = new QGridLayout;
    edCpf_ = new QLineEdit(this);
    edCpf_->setObjectName(QStringLiteral("edCpf"));
    // 14 characters leave room for a CPF typed with its dots and dash, which incluir removes.
    edCpf_->setMaxLength(14);
    edCpf_->setAccessibleName(QStringLiteral("CPF do dependente"));
    edCpf_->setAccessibleDescription(QStringLiteral("CPF do dependente"));
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("&CPF do dependente:"), edCpf_);
    auto* btIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    btIncluir->setObjectName(QStringLiteral("btIncluir"));
    g->addWidget(btIncluir, 0, 2);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lwCpfs"));
    TGUITools::nomearFerramenta(lista_, QStringLiteral("CPFs informados"));
    auto* legendaLista = new QLabel(QStringLiteral("CPFs &informados:"), this);
    legendaLista->setBuddy(lista_);
    g->addWidget(legendaLista, 1, 0, Qt::AlignTop);
    g->addWidget(lista_, 1, 1);
    auto* excluir = new QPushButton(QStringLiteral("&Excluir"), this);
    excluir->setObjectName(QStringLiteral("btExcluir"));
    g->addWidget(excluir, 1, 2, Qt::AlignTop);
    disposicao->addLayout(g);

    auto* botoes = new QDialogButtonBox(this);
    auto* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btCancelar"));
    disposicao->addWidget(botoes);

    connect(btIncluir, &QPushButton::clicked, this, [this] {
        // The field is cleared only when incluir reports success, so an invalid CPF stays there
        // for correction.
        if (incluir(edCpf_->text())) edCpf_->clear();
        edCpf_->setFocus();
    });
    // Enter in the CPF includes it rather than closing the dialog.
    connect(edCpf_, &QLineEdit::returnPressed, btIncluir, &QPushButton::click);
    btIncluir->setAutoDefault(false);
    // OK is not auto-default either, so no button takes Enter from the field away from the
    // returnPressed connection.
    ok->setAutoDefault(false);
    connect(excluir, &QPushButton::clicked, this, [this] {
        const int linha = lista_->currentRow();
        // Row indexes match cpfs_ indexes because mostrarLista adds the items in vector order;
        // with no current row, currentRow is -1 and nothing happens.
        if (linha < 0 || linha >= static_cast<int>(cpfs_.size())) return;
        cpfs_.erase(cpfs_.begin() + linha);
        mostrarLista();
    });
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mostrarLista();
    setMinimumWidth(460);
}

bool TfmRendPFCpfDependentes::incluir(const QString& digitado) {
    // The stored form is the trimmed text without its mask, and duplicates are compared in that
    // form.
    const std::string cpf = TClasseStr::tirarMascara(TClasseStr::trim(digitado.toStdString()));
    return TGUITools::aplicar([&] {
        try {
            Validador::validarCpf(cpf);
        } catch (const Exception&) {
            // Any validator Exception becomes the single message kCpfInvalido.
            throw EErroOrva(kCpfInvalido);
        }
        // A CPF already in the list is not added again, and no exception is raised for it.
        if (std::find(cpfs_.begin(), cpfs_.end(), cpf) == cpfs_.end()) cpfs_.push_back(cpf);
        mostrarLista();
    });
}

void TfmRendPFCpfDependentes::mostrarLista() {
    lista_->clear();
    for (const std::string& cpf : cpfs_) lista_->addItem(QString::fromStdString(Formatador::formatarCpf(cpf)));
    // The last row is selected, so Excluir with no click removes the newest CPF.
    if (!cpfs_.empty()) lista_->setCurrentRow(static_cast<int>(cpfs_.size()) - 1);
}

bool TfmRendPFCpfDependentes::editar(std::vector<std::string>& cpfs, QWidget* pai) {
    TfmRendPFCpfDependentes dialogo(cpfs, pai);
    if (dialogo.exec() != QDialog::Accepted) return false;
    // Reached only on OK; cancelling leaves the caller's vector as it was.
    cpfs = dialogo.cpfs();
    return true;
}

}  // namespace orva
