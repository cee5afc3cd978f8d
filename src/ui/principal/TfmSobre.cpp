/*
 * Builds the "Sobre" dialog on the stack and runs it modally. It shows a bold, enlarged title,
 * then the description of the return with kVersao appended, and a single OK button wired to
 * accept. exec blocks until the user closes the dialog, and the dialog and every widget parented
 * to it are destroyed when the function returns.
 */
#include "ui/principal/TfmSobre.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

void TfmSobre::mostrar(QWidget* pai) {
    QDialog sobre(pai);
    sobre.setObjectName(QStringLiteral("fmSobre"));
    sobre.setWindowTitle(QStringLiteral("Sobre o ORVA 2004"));
    // Binds the dialog to the help's contents topic, so help asked from it opens the contents
    // page.
    TfmAjuda::ligar(sobre, TfmAjuda::kConteudo);
    auto* disposicao = new QVBoxLayout(&sobre);
    auto* titulo = new QLabel(QStringLiteral("ORVA 2004"), &sobre);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    // The title is six points larger than the label's default font, so it stands out above the
    // text.
    fonte.setPointSize(fonte.pointSize() + 6);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(titulo);
    auto* texto = new QLabel(QStringLiteral("Declaração de Ajuste Anual do Imposto de Renda Pessoa Física\n"
                                            "Exercício 2004 - Ano-calendário 2003\n\nVersão ") +
                                 QString::fromLatin1(kVersao),
                             &sobre);
    texto->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(texto);
    auto* botoes = new QDialogButtonBox(&sobre);
    botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &sobre, &QDialog::accept);
    disposicao->addWidget(botoes);
    // The dialog is local, so nothing outlives this call.
    sobre.exec();
}

}  // namespace orva
