// Grid helpers of the fichas: the keyboard walk from cell to cell, the month
// names, filling a drop-down grid once, and the record navigator.
#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <QTreeWidget>

#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ColecaoRepresentacao.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TORVANavigator.hpp"

using namespace orva;

// Registers DirecaoCelula with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// data column of that type.
Q_DECLARE_METATYPE(orva::DirecaoCelula)

class TesteGUITools : public QObject {
    Q_OBJECT
private slots:
    void proximaCelula_data();
    void proximaCelula();
    void meses();
    void gradePreenchidaUmaVez();
    void representacoes();
    void navegador();
};

// Each row is a start cell, a direction and the expected cell. At the edge of a row or column the
// walk wraps: Direita from (3,7), the last column, goes to (4,1); Abaixo from (13,4), the last
// row, goes to (1,5); Acima from (1,4) goes to (13,3). The first and last cells stay put.
void TesteGUITools::proximaCelula_data() {
    // A monthly grid: row 0 and column 0 are fixed; rows 1 to 13, columns 1 to 7.
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<DirecaoCelula>("direcao");
    QTest::addColumn<int>("novaLinha");
    QTest::addColumn<int>("novaColuna");
    using D = DirecaoCelula;
    QTest::newRow("direita no meio") << 3 << 2 << D::Direita << 3 << 3;
    QTest::newRow("direita na última coluna desce") << 3 << 7 << D::Direita << 4 << 1;
    QTest::newRow("direita no fim fica") << 13 << 7 << D::Direita << 13 << 7;
    QTest::newRow("esquerda na primeira coluna sobe") << 4 << 1 << D::Esquerda << 3 << 7;
    QTest::newRow("esquerda no início fica") << 1 << 1 << D::Esquerda << 1 << 1;
    QTest::newRow("abaixo no meio") << 5 << 4 << D::Abaixo << 6 << 4;
    QTest::newRow("abaixo na última linha vai à próxima coluna") << 13 << 4 << D::Abaixo << 1 << 5;
    QTest::newRow("acima na primeira linha volta à coluna anterior") << 1 << 4 << D::Acima << 13 << 3;
    QTest::newRow("acima no início fica") << 1 << 1 << D::Acima << 1 << 1;
}

void TesteGUITools::proximaCelula() {
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(DirecaoCelula, direcao);
    QFETCH(int, novaLinha);
    QFETCH(int, novaColuna);
    // 14 rows by 8 columns give rows 0 to 13 and columns 0 to 7. The test checks both the returned
    // Celula and that moverCelula also moved the grid's current cell.
    QTableWidget grade(14, 8);
    grade.setCurrentCell(linha, coluna);
    const Celula c = TGUITools::moverCelula(grade, direcao, 1, 1);
    QCOMPARE(c.linha, novaLinha);
    QCOMPARE(c.coluna, novaColuna);
    QCOMPARE(grade.currentRow(), novaLinha);
    QCOMPARE(grade.currentColumn(), novaColuna);
}

// Month names go in rows 1 to 12 of the column given; rows 0 and 13 get no item at all.
void TesteGUITools::meses() {
    QTableWidget grade(14, 3);
    TGUITools::escreverMeses(grade, 0);
    QStringList escritos;
    for (int linha = 1; linha <= 12; ++linha) escritos << grade.item(linha, 0)->text();
    QCOMPARE(escritos, (QStringList{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}));
    QVERIFY(!grade.item(0, 0));
    QVERIFY(!grade.item(13, 0));
}

// Filling the same combo twice, from two collections over one list, still leaves two rows, so a
// second preencherGrade does not append. Each row carries two columns, code and name.
void TesteGUITools::gradePreenchidaUmaVez() {
    auto lista = std::make_shared<ListaElementosTabela>();
    lista->push_back(std::make_unique<ElementoTabela>("001", "BANCO DO BRASIL S.A."));
    lista->push_back(std::make_unique<ElementoTabela>("104", "CAIXA ECONOMICA FEDERAL"));
    QComboBox grade;
    ColecaoElementosTabela bancos(lista);
    TGUITools::preencherGrade(grade, 30, bancos, 400);
    ColecaoElementosTabela deNovo(lista);
    TGUITools::preencherGrade(grade, 30, deNovo, 400);
    QCOMPARE(grade.count(), 2);
    QCOMPARE(grade.model()->columnCount(), 2);
    QCOMPARE(grade.model()->index(1, 0).data().toString(), QStringLiteral("104"));
    QCOMPARE(grade.model()->index(1, 1).data().toString(), QStringLiteral("CAIXA ECONOMICA FEDERAL"));
}

// The tree gets the four headers and widths given, one item per representation in list order, and
// the first item as current.
void TesteGUITools::representacoes() {
    auto lista = std::make_shared<ListaRepresentacoes>();
    lista->push_back(std::make_unique<Representacao>("001", "BUENOS AIRES", "ARGENTINA", "CONSULADO-GERAL"));
    lista->push_back(std::make_unique<Representacao>("002", "LISBOA", "PORTUGAL", "CONSULADO-GERAL"));
    ColecaoRepresentacao representacoes(lista);
    QTreeWidget vista;
    const int larguras[4] = {40, 120, 120, 160};
    TGUITools::preencherRepresentacoes(vista, larguras, representacoes);
    QCOMPARE(vista.headerItem()->text(0), QStringLiteral("Cód"));
    QCOMPARE(vista.headerItem()->text(3), QStringLiteral("Representação"));
    QCOMPARE(vista.topLevelItemCount(), 2);
    QCOMPARE(vista.topLevelItem(1)->text(2), QStringLiteral("PORTUGAL"));
    QCOMPARE(vista.currentItem(), vista.topLevelItem(0));
    QCOMPARE(vista.columnWidth(1), 120);
}

// The default size is 241 by 25. With six buttons across 245 pixels, 245 / 6 is 40 with 5 left
// over, so each visible button is 40 or 41 wide and together they cover all 245. The loop treats
// every button up to nbDelete as visible and the rest as hidden.
void TesteGUITools::navegador() {
    TORVANavigator navegador;
    QCOMPARE(navegador.size(), QSize(241, 25));
    navegador.setVisibleButtons({TORVANavigator::nbFirst, TORVANavigator::nbPrior, TORVANavigator::nbNext,
                                 TORVANavigator::nbLast, TORVANavigator::nbInsert, TORVANavigator::nbDelete});
    navegador.resize(245, 25);
    navegador.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navegador));
    // The visible buttons share the width; the others are out of sight.
    int largura = 0;
    for (int b = 0; b < TORVANavigator::kBotoes; ++b) {
        const QToolButton* botao = navegador.botao(static_cast<TORVANavigator::Botao>(b));
        if (b <= TORVANavigator::nbDelete) {
            QVERIFY(botao->width() == 40 || botao->width() == 41);
            largura += botao->width();
        } else {
            QVERIFY(botao->isHidden());
        }
    }
    QCOMPARE(largura, 245);
    // nbLast starts right after nbNext ends, with no gap between neighbours.
    QCOMPARE(navegador.botao(TORVANavigator::nbLast)->x(), navegador.botao(TORVANavigator::nbNext)->geometry().right() + 1);

    QSignalSpy cliques(&navegador, &TORVANavigator::antesDoBotao);
    // Hints are taken by position; an empty string leaves that button without a tooltip.
    navegador.setHints({"Primeiro", "", "Próximo"});
    QCOMPARE(navegador.botao(TORVANavigator::nbFirst)->toolTip(), QStringLiteral("Primeiro"));
    QCOMPARE(navegador.botao(TORVANavigator::nbPrior)->toolTip(), QString());
    // Right twice, then Space: the third visible button.
    QTest::keyClick(&navegador, Qt::Key_Right);
    QTest::keyClick(&navegador, Qt::Key_Right);
    QTest::keyClick(&navegador, Qt::Key_Space);
    // Space clicks the marked button once, emitting antesDoBotao with nbNext as its argument.
    QCOMPARE(cliques.size(), 1);
    QCOMPARE(cliques[0][0].value<TORVANavigator::Botao>(), TORVANavigator::nbNext);
    // The mark stops at the last visible button.
    for (int i = 0; i < 10; ++i) QTest::keyClick(&navegador, Qt::Key_Right);
    QCOMPARE(navegador.marcado(), TORVANavigator::nbDelete);
    // A disabled navigator disables its buttons, and Space then emits nothing, so the spy count
    // stays at 1.
    navegador.setEnabled(false);
    QVERIFY(!navegador.botao(TORVANavigator::nbFirst)->isEnabled());
    QTest::keyClick(&navegador, Qt::Key_Space);
    QCOMPARE(cliques.size(), 1);
}

QTEST_MAIN(TesteGUITools)
#include "TesteGUITools.moc"
