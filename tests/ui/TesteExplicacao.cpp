// "Como foi calculado?" on the summary pages: the panel opened from a figure's
// button, a figure whose limit decides, an operand followed to its ficha's
// field (the focus lands on the field's control), and back to the explanation.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/Pagamento.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/resumo/PainelExplicacao.hpp"

using namespace orva;
using teste_ui::JanelaFichas;

namespace {

// The education of the holder above its limit: 2500.00 paid, 1998.00 deducted.
void instrucaoAcimaDoLimite(IFachadaORVA& f, const IdDeclaracao& id) {
    auto p = f.deducoes().novoPagamento(id);
    p->setCodigo("01");
    p->setNome("ESCOLA");
    p->setNiBeneficiario("11222333000181");
    p->setValorPago(2500.00);
    f.deducoes().incluirPagamento(id, std::move(p));
    f.deducoes().salvarPagamentos(id);
}

// The operand button of the panel whose caption starts so.
QPushButton* operando(PainelExplicacao& painel, const QString& inicio) {
    for (QPushButton* b : painel.findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("operando")) && b->text().startsWith(inicio)) return b;
    return nullptr;
}

void mostrarFicha(const JanelaFichas& j, IdFicha ficha) {
    const QString titulo = QString::fromStdString(CatalogoFichas::titulo(ficha));
    const auto nos = j.janela->arvore()->findItems(titulo, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!nos.isEmpty());
    j.janela->arvore()->setCurrentItem(nos.front());
    QTRY_COMPARE(j.janela->fichaAtual(), std::optional<IdFicha>(ficha));
}

}  // namespace

class TesteExplicacao : public QObject {
    Q_OBJECT
  private slots:
    void doLimiteAoCampoEDeVolta();
};

void TesteExplicacao::doLimiteAoCampoEDeVolta() {
    JanelaFichas j(instrucaoAcimaDoLimite, true);
    mostrarFicha(j, IdFicha::ResumoRendimentos);

    // The figure's own button, as the keyboard reaches it.
    QToolButton* instrucao = nullptr;
    for (QToolButton* b : j.janela->frameAtual()->findChildren<QToolButton*>())
        if (b->accessibleName() == QStringLiteral("Como foi calculado? - DEDUÇÕES - Despesas com Instrução"))
            instrucao = b;
    QVERIFY(instrucao);
    QCOMPARE(instrucao->focusPolicy(), Qt::StrongFocus);
    instrucao->click();
    PainelExplicacao& painel = PainelExplicacao::obter(j.janela.get());
    QTRY_VERIFY(painel.isVisible());
    QCOMPARE(painel.figuraMostrada(), std::optional<FiguraCalculo>(FiguraCalculo::Instrucao));
    QCOMPARE(painel.findChild<QLabel*>(QStringLiteral("lbFigura"))->text(),
             QStringLiteral("Despesas com Instrução: 1.998,00"));

    // The holder's part, held at its limit.
    QPushButton* titular = operando(painel, QStringLiteral("+ Despesas com Instrução do Titular:"));
    QVERIFY(titular);
    titular->click();
    QCOMPARE(painel.figuraMostrada(), std::optional<FiguraCalculo>(FiguraCalculo::InstrucaoTitular));
    QCOMPARE(painel.findChild<QLabel*>(QStringLiteral("lbCalculo"))->text(),
             QStringLiteral("Cálculo: Até R$ 1.998,00 (limite aplicado)"));
    QPushButton* informada = operando(painel, QStringLiteral("Despesas com Instrução do Titular Informadas"));
    QVERIFY(informada);
    informada->click();

    // The payment itself: its ficha opens at its field.
    QPushButton* pagamento = operando(painel, QStringLiteral("+ Valor do Pagamento"));
    QVERIFY(pagamento);
    QVERIFY(pagamento->text().endsWith(QStringLiteral("2.500,00")));
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    pagamento->click();
    QTRY_COMPARE(j.janela->fichaAtual(), std::optional<IdFicha>(IdFicha::Pagamentos));
    // The control with the focus is the field's: it is described by the field's label.
    const QString rotulo = QString::fromStdString(CatalogoCampos::rotulo(IdCampo::PagamentoValorPago));
    const auto focoNoCampo = [&] {
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco->accessibleDescription().isEmpty() && foco->parentWidget())
            foco = foco->parentWidget();
        return foco && j.janela->frameAtual()->isAncestorOf(foco) && foco->accessibleDescription() == rotulo;
    };
    QTRY_VERIFY(focoNoCampo());
    QCOMPARE(painel.figuraMostrada(), std::nullopt);

    // Back, from the panel's keyboard: the explanation the operand was followed from.
    painel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&painel));
    auto* voltar = painel.findChild<QPushButton*>(QStringLiteral("btVoltar"));
    voltar->setFocus();
    QTest::keyClick(voltar, Qt::Key_Space);
    QCOMPARE(painel.figuraMostrada(), std::optional<FiguraCalculo>(FiguraCalculo::InstrucaoTitularInformada));
    painel.voltar();
    painel.voltar();
    QCOMPARE(painel.figuraMostrada(), std::optional<FiguraCalculo>(FiguraCalculo::Instrucao));
    QVERIFY(!voltar->isEnabled());
    painel.avancar();
    QCOMPARE(painel.figuraMostrada(), std::optional<FiguraCalculo>(FiguraCalculo::InstrucaoTitular));
    painel.close();
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteExplicacao teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteExplicacao.moc"
