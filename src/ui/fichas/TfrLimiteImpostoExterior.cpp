/*
 * Shows the tax-paid-abroad limit as a TfrLimiteDeducao dialog made of three fixed paragraphs and
 * three labeled amounts, with help from the ficha where the tax is typed. mostrar builds it and
 * runs it modally.
 */
#include "ui/fichas/TfrLimiteImpostoExterior.hpp"

#include "ui/fichas/TfmImpPago.hpp"

namespace orva {

namespace {

// Shown in this order above the three amounts.
const QStringList kParagrafos = {
    QStringLiteral("O imposto pago no exterior não pode exceder a diferença entre o imposto devido com a inclusão do "
                   "respectivo rendimento do exterior e o imposto devido sem a inclusão desse rendimento."),
    QStringLiteral("De acordo com os dados de sua declaração, o valor informado como imposto pago no exterior é maior "
                   "que essa diferença."),
    QStringLiteral("Na ficha Resumo da Declaração, para o cálculo do saldo de imposto a pagar ou do imposto a restituir, "
                   "o programa considera o limite legal, mantendo, nesta ficha, o valor digitado apenas como referência."),
};

}  // namespace

// The three amounts are displayed exactly as the caller passes them. The limit is not derived here
// from the other two.
TfrLimiteImpostoExterior::TfrLimiteImpostoExterior(double comExterior, double semExterior, double limite,
                                                   QWidget* pai)
    : TfrLimiteDeducao(QStringLiteral("frLimiteImpostoExterior"), QStringLiteral("Limite de imposto pago no exterior"),
                       kParagrafos,
                       {{QStringLiteral("Imposto devido com os rendimentos no exterior"), QStringLiteral("lbComExterior"),
                         comExterior},
                        {QStringLiteral("Imposto devido sem os rendimentos no exterior"), QStringLiteral("lbSemExterior"),
                         semExterior},
                        {QStringLiteral("Diferença a ser considerada para o cálculo do imposto (limite legal)"),
                         QStringLiteral("lbLimite"), limite}},
                       // the help of the ficha where the tax paid abroad is typed
                       TfmImpPago::kTopicoAjuda, pai) {}

// The dialog lives on the stack. exec blocks until it is closed, and the dialog is destroyed when
// mostrar returns.
void TfrLimiteImpostoExterior::mostrar(double comExterior, double semExterior, double limite, QWidget* pai) {
    TfrLimiteImpostoExterior dialogo(comExterior, semExterior, limite, pai);
    dialogo.exec();
}

}  // namespace orva
