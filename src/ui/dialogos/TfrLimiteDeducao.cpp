/*
 * Builds a modal worksheet from caller-given paragraphs and figure rows: each paragraph becomes a
 * word-wrapped label, each row a caption beside a formatted total in a grid, and a single default
 * OK button accepts. The static mostrar builds one on the stack and runs it until it is closed.
 */
#include "ui/dialogos/TfrLimiteDeducao.hpp"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

TfrLimiteDeducao::TfrLimiteDeducao(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                                   const std::vector<Linha>& linhas, int topico, QWidget* pai)
    : QDialog(pai) {
    setObjectName(nomeObjeto);
    setWindowTitle(titulo);
    TfmAjuda::ligar(*this, topico);
    auto* disposicao = new QVBoxLayout(this);
    for (const QString& paragrafo : paragrafos) {
        auto* texto = new QLabel(paragrafo, this);
        texto->setWordWrap(true);
        disposicao->addWidget(texto);
    }
    auto* valores = new QGridLayout;
    int linha = 0;
    // Rows enter the grid in the vector's order, grid row 0 first; an empty vector leaves the grid
    // empty and only the paragraphs and OK show.
    for (const Linha& l : linhas) {
        QLabel* valor = TGUITools::criarTotal(this, l.nomeObjeto);
        valor->setText(TGUITools::textoValor(l.valor));
        TGUITools::adicionarCampo(*valores, linha++, 0, l.legenda, valor);
        // The caption also becomes the figure label's accessible name, so the value is announced
        // with what it stands for.
        valor->setAccessibleName(l.legenda);
    }
    // Column 2 takes all spare width, so widening the dialog does not spread the caption and
    // figure apart.
    valores->setColumnStretch(2, 1);
    disposicao->addLayout(valores);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    disposicao->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(560);
}

void TfrLimiteDeducao::mostrar(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                               const std::vector<Linha>& linhas, int topico, QWidget* pai) {
    // Stack-allocated: exec blocks until OK or the window is closed, and the dialog is destroyed
    // on return.
    TfrLimiteDeducao dialogo(nomeObjeto, titulo, paragrafos, linhas, topico, pai);
    dialogo.exec();
}

}  // namespace orva
