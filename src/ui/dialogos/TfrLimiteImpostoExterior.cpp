/*
 * Shows the fixed worksheet for the limit on tax paid abroad: three built-in paragraphs explaining
 * the rule, then three figures (tax due with and without the foreign income, and the resulting
 * limit), each under its caption, and a default OK that accepts. Unlike the generic worksheet, the
 * texts, captions and object names are fixed here; the caller passes only the three amounts.
 * mostrar runs it modally on the stack.
 */
#include "ui/dialogos/TfrLimiteImpostoExterior.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fichas/TGUITools.hpp"

namespace orva {

namespace {

// The paragraphs are UTF-8 literals, converted with fromUtf8 below, and appear in array order.
const char* const kParagrafos[] = {
    "O imposto pago no exterior não pode exceder a diferença entre o imposto devido com a inclusão do respectivo "
    "rendimento do exterior e o imposto devido sem a inclusão desse rendimento.",
    "De acordo com os dados de sua declaração, o valor informado como imposto pago no exterior é maior que essa "
    "diferença.",
    "Na ficha Resumo da Declaração, para o cálculo do saldo de imposto a pagar ou do imposto a restituir, o programa "
    "considera o limite legal, mantendo, nesta ficha, o valor digitado apenas como referência.",
};

}  // namespace

TfrLimiteImpostoExterior::TfrLimiteImpostoExterior(double comExterior, double semExterior, double limite,
                                                   QWidget* pai)
    : QDialog(pai) {
    setObjectName(QStringLiteral("frLimiteImpostoExterior"));
    setWindowTitle(QStringLiteral("Limite de imposto pago no exterior"));
    auto* disposicao = new QVBoxLayout(this);
    for (const char* paragrafo : kParagrafos) {
        auto* texto = new QLabel(QString::fromUtf8(paragrafo), this);
        texto->setWordWrap(true);
        disposicao->addWidget(texto);
    }
    auto* valores = new QGridLayout;
    // Captions are UTF-8 and object names plain ASCII, hence fromUtf8 and fromLatin1 below; the
    // array order fixes grid rows 0 to 2, with the limit always last.
    const struct {
        const char* legenda;
        const char* nomeObjeto;
        double valor;
    } linhas[] = {
        {"Imposto devido com os rendimentos no exterior", "lbComExterior", comExterior},
        {"Imposto devido sem os rendimentos no exterior", "lbSemExterior", semExterior},
        {"Diferença a ser considerada para o cálculo do imposto (limite legal)", "lbLimite", limite},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        QLabel* valor = TGUITools::criarTotal(this, QString::fromLatin1(l.nomeObjeto));
        valor->setText(TGUITools::textoValor(l.valor));
        TGUITools::adicionarCampo(*valores, linha++, 0, QString::fromUtf8(l.legenda), valor);
        // The caption doubles as the figure label's accessible name.
        valor->setAccessibleName(QString::fromUtf8(l.legenda));
    }
    disposicao->addLayout(valores);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    disposicao->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(560);
}

// The three amounts are only displayed; nothing here checks that limite equals comExterior minus
// semExterior.
void TfrLimiteImpostoExterior::mostrar(double comExterior, double semExterior, double limite, QWidget* pai) {
    TfrLimiteImpostoExterior dialogo(comExterior, semExterior, limite, pai);
    dialogo.exec();
}

}  // namespace orva
