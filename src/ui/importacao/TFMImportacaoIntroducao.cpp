/*
 * Builds the introduction dialog of one import and starts its file selection screen. The
 * constructor lays out a bold title, the wrapped explanation and the Selecionar, Fechar and Ajuda
 * buttons. Selecionar runs selecionar: it asks the profile's confirmar question first when there
 * is one, then shows modally the selection screen that the subclass builds in criarSelecao. The
 * introduction closes as accepted only when that screen was accepted, and Fechar rejects it.
 */
#include "ui/importacao/TFMImportacaoIntroducao.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fachada/FabricaORVA.hpp"
#include "ui/dialogos/PerguntasImportacaoJanela.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGenerica.hpp"

namespace orva {

TFMImportacaoIntroducao::TFMImportacaoIntroducao(QWidget* pai, const IdDeclaracao& id,
                                                 const Apresentacao& apresentacao)
    : QDialog(pai), id_(id), confirmar_(apresentacao.confirmar) {
    setObjectName(QStringLiteral("FMImportacaoIntroducao"));
    setWindowTitle(apresentacao.titulo);
    setProperty("contextoAjuda", apresentacao.topicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* titulo = new QLabel(apresentacao.titulo, this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    // The title is 1.2 times the label's own point size, for example 9 points become 10.8.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    titulo->setFont(fonte);
    disposicao->addWidget(titulo);
    auto* texto = new QLabel(apresentacao.texto, this);
    texto->setObjectName(QStringLiteral("lbExplicacao"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(440);
    disposicao->addWidget(texto);

    auto* botoes = new QHBoxLayout;
    btSelecionar_ = new QPushButton(QStringLiteral("&Selecionar Arquivos..."), this);
    btSelecionar_->setObjectName(QStringLiteral("btSelecionar"));
    btSelecionar_->setToolTip(QStringLiteral("Escolhe os arquivos exportados e importa os seus dados."));
    // Being the default button, Enter in the dialog starts the selection.
    btSelecionar_->setDefault(true);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFechar"));
    fechar->setToolTip(apresentacao.dicaFechar);
    auto* ajuda = new QPushButton(QStringLiteral("A&juda"), this);
    ajuda->setObjectName(QStringLiteral("btAjuda"));
    ajuda->setToolTip(QStringLiteral("Esclarecimentos sobre a importação."));
    botoes->addStretch(1);
    for (QPushButton* b : {btSelecionar_, fechar, ajuda}) {
        // Screen readers get the same text as the tooltip for each of the three buttons.
        b->setAccessibleDescription(b->toolTip());
        botoes->addWidget(b);
    }
    disposicao->addLayout(botoes);

    TfmAjuda::ligar(*this, *ajuda, apresentacao.topicoAjuda);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btSelecionar_, &QPushButton::clicked, this, &TFMImportacaoIntroducao::selecionar);
}

// A new question object is built on each click. With no confirmar the selection screen opens at
// once, and a false answer leaves the introduction as it was. The selection screen belongs to the
// unique_ptr and is destroyed when this call ends. If it was closed without importing, the
// introduction stays open for another try.
void TFMImportacaoIntroducao::selecionar() {
    PerguntasImportacaoJanela perguntas;
    if (confirmar_ && !confirmar_(FabricaORVA::fachada(), id_, perguntas)) return;
    const std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> selecao = criarSelecao();
    if (selecao->exec() == QDialog::Accepted) accept();
}

}  // namespace orva
