/*
 * Asks whether the return is to be the complete or the simplified model. Two boxed notes explain
 * the simplified regime and advise choosing the complete one when unsure. The two choice buttons
 * set completa_ and accept, Cancelar rejects, and Ajuda is tied to the help topic. perguntar
 * returns true for complete, false for simplified and none when the dialog is cancelled or closed.
 */
#include "ui/dialogos/TfrOpcaoDeclaracao.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

QGroupBox* quadro(const char* titulo, const QString& texto, QWidget* pai) {
    auto* grupo = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto* rotulo = new QLabel(texto, grupo);
    // Plain text, so names in angle brackets such as <Ajuda> are shown literally instead of being
    // read as rich-text tags.
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    auto* disposicao = new QVBoxLayout(grupo);
    disposicao->addWidget(rotulo);
    return grupo;
}

}  // namespace

TfrOpcaoDeclaracao::TfrOpcaoDeclaracao(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfrOpcaoDeclaracao"));
    setWindowTitle(QStringLiteral("ORVA 2004"));
    auto* completa = new QPushButton(QStringLiteral("&Declaração Completa"), this);
    auto* simplificada = new QPushButton(QStringLiteral("Declaração &Simplificada"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* ajuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    // Enter picks the complete model, matching the advice in the second note.
    completa->setDefault(true);
    connect(completa, &QPushButton::clicked, this, [this] {
        // completa_ is set before accept so that perguntar can read it once exec returns.
        completa_ = true;
        accept();
    });
    connect(simplificada, &QPushButton::clicked, this, [this] {
        completa_ = false;
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Ties the Ajuda button to kTopicoAjuda; the first note points the user to it and to F1.
    TfmAjuda::ligar(*this, *ajuda, kTopicoAjuda);

    auto* botoes = new QHBoxLayout;
    // The buttons appear left to right in the order listed here.
    for (QPushButton* b : {completa, simplificada, cancelar, ajuda}) botoes->addWidget(b);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(quadro("REGIME DE TRIBUTAÇÃO SIMPLIFICADA",
                                 QStringLiteral("A opção pela Declaração Simplificada poderá ser feita para qualquer "
                                                "valor de rendimento tributável, permitido o desconto de 20% dos "
                                                "rendimentos, limitado a R$9.400,00, dispensadas a comprovação de "
                                                "despesas e a discriminação de suas espécies. Se tiver rendimentos "
                                                "de atividade rural, clique em <Ajuda>, ou pressione a tecla F1."),
                                 this));
    // The explicit line break puts the advice and the later comparison on separate lines.
    disposicao->addWidget(quadro("OPÇÃO DE DECLARAÇÃO",
                                 QStringLiteral("Se não tiver certeza sobre a melhor opção, escolha <Declaração "
                                                "Completa>. \nAo final, quando for gravar a declaração para entrega "
                                                "à NRX, o programa informará se a Declaração Simplificada lhe é mais "
                                                "favorável."),
                                 this));
    disposicao->addLayout(botoes);
    // A fixed width makes the wrapped notes decide the height.
    setFixedWidth(560);
}

std::optional<bool> TfrOpcaoDeclaracao::perguntar(QWidget* pai) {
    TfrOpcaoDeclaracao dialogo(pai);
    // Any rejection, by Cancelar or by closing the window, yields none; otherwise the result is
    // the model of the button that accepted.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.completa();
}

}  // namespace orva
