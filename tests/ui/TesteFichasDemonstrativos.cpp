// The fichas of the imported demonstratives (capital gains and foreign-
// currency gains): each shows the companion program's file figure for figure,
// the tabs its items make available, the notices of the companion programs
// shown when they should be and only then, nothing typed or dropped into
// them, and "&Importar" showing the new demonstrative.
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <set>

#include "DemonstrativosImportados.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/Especie.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/demonstrativos/TFichaDemonstrativo.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"
#include "ui/demonstrativos/TfmVarCambialAlienacaoEspecie.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;
using teste_ui::RespostasModais;

namespace {

// Qt Test cases that open each demonstrative ficha by navigating to its node title. They run
// either with both companion files imported (through Demonstrativos) or with nothing imported, and
// then read the widgets back through TFichaDemonstrativo's accessors. mostrado turns a textual
// place into the text shown there, so each data row of itemMostraOArquivo is a list of
// "place=text" pairs and every mismatch is reported in one message. RespostasModais answers the
// notice dialogs by title and records each one it sees, and the notice tests compare that record.
// These constants are the node titles, used both for navigation and as data-row values.
const QString kImoveis = QStringLiteral("Ganhos de Capital - Bens Imóveis");
const QString kMoveis = QStringLiteral("Ganhos de Capital - Bens Móveis");
const QString kParticipacoes = QStringLiteral("Ganhos de Capital - Participações Societárias");
const QString kReais = QStringLiteral("Rend. Auferidos em Reais");
const QString kDolar = QStringLiteral("Rend. Auferidos em Moeda Estrangeira");
const QString kMistas = QStringLiteral("Rend. Auferidos em Reais e em Moeda Estrangeira");
const QString kEspecie = QStringLiteral("Espécie");

// Every notice is answered with its button, and remembered.
RespostasModais::Mapa respostasAvisos() {
    // Maps each dialog title to the button pressed on it: "&OK" for both notices. The titles come
    // from each notice's kTitulo, read as UTF-8, so a notice whose title changes is still matched.
    return {{QString::fromUtf8(TFmAvisoAbreGC::kTitulo), {QStringLiteral("&OK")}},
            {QString::fromUtf8(TFmAvisoAbreGCME::kTitulo), {QStringLiteral("&OK")}}};
}

// Yields null when the current frame is not a TFichaDemonstrativo, which is why callers follow it
// with QVERIFY(f).
TFichaDemonstrativo* ficha(const JanelaFichas& j) {
    return qobject_cast<TFichaDemonstrativo*>(j.janela->frameAtual());
}

// A null grid or a cell without an item both give an empty string, so a cell that was never filled
// compares equal to an expectation such as "grdPrazo[12,2]=".
QString celula(const QTableWidget* grade, int linha, int coluna) {
    const QTableWidgetItem* item = grade ? grade->item(linha, coluna) : nullptr;
    return item ? item->text() : QString();
}

// What the ficha shows at a place of the item page: "lista[r,c]" and
// "grdNome[r,c]" are cells of the list or of a grid, "cabecalho" the header
// strip, "abas" the availability of each tab (1 or 0), "visível:" a field or
// grid shown by the item, "negrito:" the rows of a grid drawn bold ("12", "1,3");
// anything else is a field by its description.
QString mostrado(TFichaDemonstrativo& f, const QString& lugar) {
    // Captures name, row and column, e.g. "grdPrazo[2,3]" gives grid grdPrazo, row 2, column 3.
    // The name must be word characters only, so a field description with spaces never matches
    // here. The expression is static, so it is compiled once for all calls.
    static const QRegularExpression celulaDe(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]$"));
    if (const auto m = celulaDe.match(lugar); m.hasMatch()) {
        // "lista" is the item list reached through listaItens(). Any other name is looked up as a
        // child QTableWidget by objectName, and a name that is not found reaches celula as null.
        const QTableWidget* grade = m.captured(1) == QStringLiteral("lista")
                                        ? f.listaItens()
                                        : f.findChild<QTableWidget*>(m.captured(1));
        return celula(grade, m.captured(2).toInt(), m.captured(3).toInt());
    }
    if (lugar == QStringLiteral("cabecalho")) return f.cabecalho()->text();
    if (lugar == QStringLiteral("abas")) {
        QString abas;
        // One character per tab, in tab order; "1101", for example, means only the third tab
        // (index 2) is disabled.
        for (int i = 0; i < f.abas()->count(); ++i)
            abas += f.abas()->isTabEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        return abas;
    }
    if (lugar.startsWith(QStringLiteral("visível:"))) {
        // mid(8) skips the eight characters of "visível:". "?" means no field has that
        // description.
        QWidget* w = f.campo(lugar.mid(8));
        if (!w) return QStringLiteral("?");
        // "sim" only when neither the widget nor its direct parent has been explicitly hidden.
        // isHidden is used instead of isVisible, so the answer does not depend on whether the
        // window itself is on screen.
        return !w->isHidden() && !w->parentWidget()->isHidden() ? QStringLiteral("sim")
                                                                : QStringLiteral("não");
    }
    // "negrito:" is also eight characters. Only the font of the item in column 0 decides whether a
    // row counts as bold. The result is the row indices joined by commas, or empty when no row is
    // bold.
    if (lugar.startsWith(QStringLiteral("negrito:"))) {
        const auto* grade = f.findChild<QTableWidget*>(lugar.mid(8));
        if (!grade) return QStringLiteral("?");
        QStringList negrito;
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 0) && grade->item(r, 0)->font().bold()) negrito << QString::number(r);
        return negrito.join(QLatin1Char(','));
    }
    // "linhas:" is seven characters. The row count includes a totals row, e.g. grdPrazo gives 13:
    // Jan to Dez in rows 0–11 and Totais in row 12.
    if (lugar.startsWith(QStringLiteral("linhas:"))) {
        const auto* grade = f.findChild<QTableWidget*>(lugar.mid(7));
        return grade ? QString::number(grade->rowCount()) : QStringLiteral("?");
    }
    // Any other place is taken as a field description. An unknown field, or one that is not a
    // QLineEdit, gives "(sem campo)", which no expectation in the data uses.
    const auto* edit = qobject_cast<QLineEdit*>(f.campo(lugar));
    return edit ? edit->text() : QStringLiteral("(sem campo)");
}

// Opens the ficha of that node with both demonstratives imported.
struct Demonstrativos {
    // Members are built in declaration order, so j exists first, then avisos registers its
    // answers, and only then does the body navigate. Any notice raised by the navigation is
    // therefore answered and recorded.
    explicit Demonstrativos(const QString& no) : avisos(respostasAvisos()) {
        QVERIFY(j.janela->navegarPorTitulo(no));
    }
    // The window is created with importarDemonstrativos, so every ficha opened through this struct
    // has items to list.
    JanelaFichas j{teste_ui::importarDemonstrativos};
    RespostasModais avisos;
};

}  // namespace

// Each slot with a _data twin is run once per row added there. The others run once.
class TesteFichasDemonstrativos : public QObject {
    Q_OBJECT
  private slots:
    void itemMostraOArquivo_data();
    void itemMostraOArquivo();
    void avisoSoNasFichasQueOTem_data();
    void avisoSoNasFichasQueOTem();
    void semDemonstrativoNadaAbre_data();
    void semDemonstrativoNadaAbre();
    void camposNaoAceitamDigitacaoNemCalculadora();
    void abaIndisponivelRecusaAEscolha();
    void especieNumeraEPercorreAsAlienacoes();
    void importarMostraONovoDemonstrativo();
    void camposLidosSaoNomeadosEDescritos_data();
    void camposLidosSaoNomeadosEDescritos();
};

// Each row names a node and the list row to open, then gives "place=text" expectations. Worked
// numbers in this row: a sale of 60.000,00 against a cost of 50.000,00 gives 10.000,00. The 35%
// reduction removes 3.500,00, which leaves 6.500,00. The Totais row's 975,00 is 15% of 6.500,00.
void TesteFichasDemonstrativos::itemMostraOArquivo_data() {
    QTest::addColumn<QString>("no");
    QTest::addColumn<int>("linha");              // of the list, opened with "&Abrir ..."
    QTest::addColumn<QStringList>("esperados");  // "place=text"
    QTest::newRow("imóvel em permuta, a prazo, percentual único")
        << kImoveis << 0
        << QStringList{
               "lista[0,0]=07",
               "lista[0,1]=APARTAMENTO 302 EDIFICIO SOLAR",
               "lista[1,0]=12",
               "lista[2,0]=03",
               "cabecalho=07 - APARTAMENTO 302 EDIFICIO SOLAR",
               "abas=1111",
               "Identificação - Adquirente - Nome=CONSTRUTORA ALVORADA LTDA",
               "Identificação - Adquirente - CPF/CNPJ=11.222.333/0001-81",
               "Identificação - Dados do Imóvel - Rua, Avenida, Praça, etc.=RUA DAS ACACIAS",
               "Identificação - Dados do Imóvel - Número=145",
               "Identificação - Dados do Imóvel - Complemento=APTO 302",
               "Identificação - Dados do Imóvel - Bairro=ASA SUL",
               "Identificação - Dados do Imóvel - CEP=70345020",
               "Identificação - Dados do Imóvel - Município=BRASILIA",
               "Identificação - Dados do Imóvel - UF=DF",
               "Identificação - Dados da Operação - Descrição=permuta com torna",
               "Identificação - Dados da Operação - Data de Aquisição=15/03/1985",
               "Identificação - Dados da Operação - Data de Alienação=20/05/2003",
               "Identificação - Dados da Operação - Valor de Alienação (R$)=60.000,00",
               "Apuração - Custo de Aquisição=50.000,00",
               "Apuração - Ganho de capital - Resultado 1=10.000,00",
               "visível:Apuração - Custo de Aquisição da Torna=sim",
               "Apuração - Custo de Aquisição da Torna=1.234,00",
               "visível:Redução - Percentual único - Percentual de Redução=sim",
               "visível:Redução - Redução por ano=não",
               "Redução - Percentual único - Valor Passível de Redução - Resultado 1=10.000,00",
               "Redução - Percentual único - Percentual de Redução=35,00%",
               "Redução - Resultado - Valor de Redução=3.500,00",
               "Redução - Resultado - Ganho de Capital - Resultado 2=6.500,00",
               "visível:Cálculo do imposto - Alienação a prazo=sim",
               "linhas:grdPrazo=13",
               "grdPrazo[0,0]=Jan",
               "grdPrazo[0,1]=0,00",
               "grdPrazo[2,0]=Mar",
               "grdPrazo[2,1]=20.000,00",
               "grdPrazo[2,2]=66,67",
               "grdPrazo[2,3]=2.166,45",
               "grdPrazo[2,4]=324,97",
               "grdPrazo[4,1]=40.000,00",
               "grdPrazo[11,0]=Dez",
               "grdPrazo[12,0]=Totais",
               "negrito:grdPrazo=12",
               "grdPrazo[12,1]=60.000,00",
               "grdPrazo[12,2]=",
               "grdPrazo[12,3]=6.500,00",
               "grdPrazo[12,4]=975,00",
               "Cálculo do imposto - Rendimentos - Rendimento Sujeito à Tributação Exclusiva=6.500,00"};
    // abas=1101: the reduction tab is disabled for this item. The empty Data de Alienação is the
    // date outside the exercise. 4.000,00 at 15% gives the 600,00 due and paid.
    QTest::newRow("imóvel vendido à vista, data fora do exercício")
        << kImoveis << 1
        << QStringList{"cabecalho=12 - TERRENO LOTE 5 QUADRA 8",
                       "abas=1101",
                       "Identificação - Adquirente - CPF/CNPJ=529.982.247-25",
                       "Identificação - Dados da Operação - Data de Aquisição=10/10/1998",
                       "Identificação - Dados da Operação - Data de Alienação=",
                       "visível:Apuração - Custo de Aquisição da Torna=não",
                       "visível:Cálculo do imposto - Alienação a prazo=não",
                       "Cálculo do imposto - Alienação à vista - Ganho de Capital=4.000,00",
                       "Cálculo do imposto - Alienação à vista - Alíquota=15%",
                       "Cálculo do imposto - Alienação à vista - Imposto Devido em Reais=600,00",
                       "Cálculo do imposto - Alienação à vista - Imposto Pago em Reais=600,00"};
    // abas=1010 leaves only the first and third tabs usable. The reduction is shown as a two-row
    // year grid instead of a single percentage, and 8.000,00 less 1.200,00 of reduction gives
    // 6.800,00.
    QTest::newRow("imóvel com redução por ano")
        << kImoveis << 2
        << QStringList{"cabecalho=03 - CASA RUA B 10",
                       "abas=1010",
                       "visível:Redução - Redução por ano=sim",
                       "visível:Redução - Percentual único - Percentual de Redução=não",
                       "linhas:grdReducao=2",
                       "grdReducao[0,0]=40,00%",
                       "grdReducao[0,1]=3.200,00",
                       "grdReducao[0,2]=25,00%",
                       "grdReducao[0,3]=800,00",
                       "grdReducao[1,2]=8,33%",
                       "Redução - Resultado - Valor de Redução=1.200,00",
                       "Redução - Resultado - Ganho de Capital - Resultado 2=6.800,00"};
    // A movable good has three tabs. The gain of 5.000,00 at 15% gives 750,00.
    QTest::newRow("bem móvel")
        << kMoveis << 0
        << QStringList{
               "lista[0,0]=02",
               "lista[0,1]=AUTOMOVEL GM VECTRA 2001",
               "abas=111",
               "Identificação - Adquirente - CPF/CNPJ=33.444.555/0001-72",
               "Identificação - Especificação do móvel e dados da operação - Especificação=AUTOMOVEL GM "
               "VECTRA 2001",
               "Identificação - Especificação do móvel e dados da operação - Descrição=VENDA",
               "Identificação - Especificação do móvel e dados da operação - Data de Aquisição=05/01/2001",
               "Identificação - Especificação do móvel e dados da operação - Data de Alienação=12/08/2003",
               "Identificação - Especificação do móvel e dados da operação - Valor de Alienação "
               "(R$)=35.000,00",
               "Apuração - Ganho de capital - Resultado 1=5.000,00",
               "Cálculo do imposto - Alienação à vista - Ganho de Capital=5.000,00",
               "Cálculo do imposto - Alienação à vista - Imposto Devido em Reais=750,00"};
    // The cost grid multiplies 1000 shares by 1,2345 to give 1.234,50. 9.000,00 minus that gives
    // 7.765,50, and 15% of it is 1.164,825, shown rounded as 1.164,83. Only March carries a
    // payment in grdPrazo.
    QTest::newRow("participação societária, só março a prazo")
        << kParticipacoes << 0
        << QStringList{"lista[0,0]=01",
                       "lista[0,1]=INDUSTRIA PAULISTA SA",
                       "cabecalho=01 - INDUSTRIA PAULISTA SA",
                       "abas=1111",
                       "Identificação - Adquirente - CPF/CNPJ=529.982.247-25",
                       "Identificação - Especificação da participação societária - CNPJ da "
                       "sociedade=11.222.333/0001-81",
                       "Identificação - Especificação da participação societária - Município=SAO PAULO",
                       "Identificação - Especificação da participação societária - UF=SP",
                       "Identificação - Dados da Operação - Valor de Alienação (R$)=9.000,00",
                       "Identificação - Dados da Operação - Data de Alienação=01/02/2003",
                       "grdCusto[0,0]=Ação ordinária nominativa",
                       "grdCusto[0,1]=1000",
                       "grdCusto[0,2]=1,2345",
                       "grdCusto[0,3]=1.234,50",
                       "Custo de Aquisição - Total do custo de aquisição em Reais=1.234,50",
                       "grdPrazo[1,1]=0,00",
                       "grdPrazo[2,1]=9.000,00",
                       "grdPrazo[3,1]=0,00",
                       "grdPrazo[12,3]=7.765,50",
                       "grdPrazo[12,4]=1.164,83",
                       "grdPrazo[12,5]=862,50"};
    // Three instalments in reais give four grid rows, the bold TOTAL row being row 3. With an
    // adjustment, row 2 leaves columns 3 and 7 empty; the row "sem ajuste" below shows values in
    // those cells.
    QTest::newRow("reais em três parcelas com ajuste")
        << kReais << 0
        << QStringList{"lista[0,0]=01",
                       "lista[0,1]=ACOES DA XYZ INC",
                       "lista[2,0]=03",
                       "abas=111",
                       "Identificação - Adquirente - CPF/CNPJ=00.360.305/0001-04",
                       "Identificação - Dados do Bem, Direito ou Aplicação Financeira - Endereço do imóvel="
                       "1200 BRICKELL AVE, MIAMI",
                       "Identificação - Dados da Operação - Data de Aquisição=10/01/1999",
                       "Identificação - Valor de Aquisição (R$)=18.000,00",
                       "Identificação - Valor de Alienação (R$)=30.000,00",
                       "visível:Apuração - Valores em Reais=sim",
                       "linhas:grdParcelasReais=4",
                       "grdParcelasReais[0,0]=15/03/2003",
                       "grdParcelasReais[0,3]=4.000,00",
                       "grdParcelasReais[2,0]=15/09/2003",
                       "grdParcelasReais[2,1]=10.000,00",
                       "grdParcelasReais[2,2]=6.000,00",
                       "grdParcelasReais[2,3]=",
                       "grdParcelasReais[2,7]=",
                       "grdParcelasReais[3,0]=TOTAL",
                       "negrito:grdParcelasReais=3",
                       "grdParcelasReais[3,3]=12.000,00",
                       "grdParcelasReais[3,6]=1.800,00",
                       "Ajuste - Valores em Reais - Ganho de Capital 4=11.850,00",
                       "Ajuste - Valores em Reais - Saldo de imposto devido=577,50",
                       "Ajuste - Valores em Reais - Imposto devido relativo às parcelas anteriores=1.800,00"};
    // A single payment disables the third tab (abas=110) and hides the instalment grid. The
    // adjustment field stays empty.
    QTest::newRow("reais à vista")
        << kReais << 1
        << QStringList{"cabecalho=02 - APARTAMENTO EM MIAMI",
                       "abas=110",
                       "visível:Apuração - Valores em Reais=não",
                       "Apuração - Valor da Alienação, Liquidação ou Resgate (R$)=30.000,00",
                       "Apuração - Ganho de capital 1 em Reais=12.000,00",
                       "Apuração - Imposto pago (R$)=1.800,00",
                       "Ajuste - Valores em Reais - Ganho de Capital 4="};
    QTest::newRow("reais em três parcelas sem ajuste")
        << kReais << 2
        << QStringList{"abas=110", "grdParcelasReais[2,3]=4.000,00", "grdParcelasReais[2,7]=600,00",
                       "grdParcelasReais[3,0]=TOTAL"};
    // A gain of 5.000,00 US$ at a rate of 2,89 gives 14.450,00 R$. 15% of that is 2.167,50.
    QTest::newRow("dólar à vista")
        << kDolar << 0
        << QStringList{
               "lista[0,1]=TITULOS DO TESOURO AMERICANO",
               "abas=11",
               "Identificação - Aquisição - Rend. em Moeda Estrangeira - Valor de Aquisição (US$)=10.000,00",
               "Identificação - Aquisição - Rend. em Moeda Estrangeira - Valor de Alienação (US$)=15.000,00",
               "Apuração - Ganho de capital 1 (US$)=5.000,00",
               "Apuração - Cotação US$ / R$=2,89",
               "Apuração - Ganho de capital 1 (R$)=14.450,00",
               "Apuração - Imposto devido (R$)=2.167,50",
               "visível:Apuração - Valores em Dólares=não"};
    // The dollar grid has one instalment plus TOTAL; its 8.880,00 R$ and 15% of it, 1.332,00,
    // appear in the consolidated grid. There they add to the 600,00 of the reais part to give
    // 1.932,00. The rate cell stays empty on the TOTAL row.
    QTest::newRow("reais e dólar em parcelas")
        << kMistas << 0
        << QStringList{
               "cabecalho=01 - CASA EM ORLANDO",
               "abas=11011",
               "Identificação - Aquisição - Rendimentos em reais - Valor de Aquisição (R$)=18.000,00",
               "Identificação - Aquisição - Rendimentos em moeda estrangeira - Valor de Alienação (US$)="
               "26.000,00",
               "linhas:grdParcelasReais=4",
               "grdParcelasReais[2,7]=600,00",
               "linhas:grdParcelasDolar=2",
               "grdParcelasDolar[0,0]=10/04/2003",
               "grdParcelasDolar[0,4]=2,96",
               "grdParcelasDolar[0,5]=8.880,00",
               "grdParcelasDolar[1,0]=TOTAL",
               "negrito:grdParcelasDolar=1",
               "grdParcelasDolar[1,4]=",
               "grdParcelasDolar[1,5]=17.760,00",
               "visível:Imp. consolidado - Imposto por data=sim",
               "grdConsolidado[0,0]=10/04/2003",
               "grdConsolidado[0,1]=600,00",
               "grdConsolidado[0,2]=1.332,00",
               "grdConsolidado[0,3]=1.932,00"};
    // 1.000,00 units at an average cost of 3,40 give 3.400,00. Against 3.500,00 of sale that is a
    // gain of 100,00. The currency's consolidated gain of 310,00 gives 46,50 of tax at 15%.
    QTest::newRow("moeda em espécie")
        << kEspecie << 0
        << QStringList{"lista[0,0]=01",
                       "lista[0,1]=EURO",
                       "lista[1,0]=02",
                       "lista[1,1]=LIBRA ESTERLINA",
                       "cabecalho=01 - EURO",
                       "abas=11",
                       "Custo/Alienação - Adquirente - Nome=CASA DE CAMBIO SOL",
                       "Custo/Alienação - Adquirente - CPF/CNPJ=529.982.247-25",
                       "Custo/Alienação - Dados da Operação - Data de Alienação=02/05/2003",
                       "Custo/Alienação - Dados da Operação - Valor de Alienação (R$)=3.500,00",
                       "Custo/Alienação - Dados da Operação - Quant. da moeda alienada=1.000,00",
                       "Custo/Alienação - Dados da Operação - Custo médio (R$)=3,40",
                       "Custo/Alienação - Dados da Operação - Custo total de aquisição (R$)=3.400,00",
                       "Custo/Alienação - Dados da Operação - Ganho de capital (R$)=100,00",
                       "Consolidação da moeda - Valores em Reais - Ganho de capital=310,00",
                       "Consolidação da moeda - Valores em Reais - Imposto devido=46,50"};
    // A currency with no disposal shows empty buyer and sale fields but a consolidated gain of
    // 0,00.
    QTest::newRow("moeda em espécie sem alienação")
        << kEspecie << 1
        << QStringList{"cabecalho=02 - LIBRA ESTERLINA", "Custo/Alienação - Adquirente - Nome=",
                       "Custo/Alienação - Dados da Operação - Valor de Alienação (R$)=",
                       "Consolidação da moeda - Valores em Reais - Ganho de capital=0,00"};
}

// Selects the row, opens it with the button, then checks every pair before going back to the list.
void TesteFichasDemonstrativos::itemMostraOArquivo() {
    QFETCH(QString, no);
    QFETCH(int, linha);
    QFETCH(QStringList, esperados);
    Demonstrativos d(no);
    TFichaDemonstrativo* f = ficha(d.j);
    QVERIFY(f);
    // The open button is enabled only when the list holds imported items.
    QVERIFY(f->botaoAbrir()->isEnabled());
    f->listaItens()->selectRow(linha);
    QTest::mouseClick(f->botaoAbrir(), Qt::LeftButton);
    QVERIFY(f->naPaginaItem());
    // Opening an item always starts on its first tab.
    QCOMPARE(f->abas()->currentIndex(), 0);
    QStringList diferentes;
    for (const QString& esperado : esperados) {
        // The place is the text before the first '='. The expected text is everything after it, so
        // an expected value may itself contain '=' but a place may not.
        const QString lugar = esperado.section(QLatin1Char('='), 0, 0);
        const QString texto = esperado.section(QLatin1Char('='), 1);
        const QString visto = mostrado(*f, lugar);
        if (visto != texto)
            diferentes << lugar + QStringLiteral(": \"") + visto + QStringLiteral("\" em vez de \"") + texto +
                              QLatin1Char('"');
    }
    // Collecting every mismatch before failing shows all wrong places of a row in one run, instead
    // of stopping at the first.
    QVERIFY2(diferentes.isEmpty(), diferentes.join(QLatin1Char('\n')).toUtf8().constData());
    // "&Sair" goes back to the list.
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btSair")), Qt::LeftButton);
    QVERIFY(!f->naPaginaItem());
}

// Only the imóveis and reais nodes expect a notice, each with its own title.
void TesteFichasDemonstrativos::avisoSoNasFichasQueOTem_data() {
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("aviso");  // empty: none
    QTest::newRow("imóveis") << kImoveis << QString::fromUtf8(TFmAvisoAbreGC::kTitulo);
    QTest::newRow("móveis") << kMoveis << QString();
    QTest::newRow("participações") << kParticipacoes << QString();
    QTest::newRow("reais") << kReais << QString::fromUtf8(TFmAvisoAbreGCME::kTitulo);
    QTest::newRow("moeda estrangeira") << kDolar << QString();
    QTest::newRow("ambas") << kMistas << QString();
    QTest::newRow("espécie") << kEspecie << QString();
}

// No demonstrative is imported here, so the notice depends only on which node is opened.
void TesteFichasDemonstrativos::avisoSoNasFichasQueOTem() {
    QFETCH(QString, no);
    QFETCH(QString, aviso);
    JanelaFichas j;
    RespostasModais avisos(respostasAvisos());
    // An empty title means the recorded list must stay empty.
    const QStringList esperados = aviso.isEmpty() ? QStringList() : QStringList{aviso};
    QVERIFY(j.janela->navegarPorTitulo(no));
    QCOMPARE(avisos.vistos, esperados);
    // Every activation shows it again.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    QVERIFY(j.janela->navegarPorTitulo(no));
    QCOMPARE(avisos.vistos, esperados + esperados);
}

// One row per demonstrative node, named after its title.
void TesteFichasDemonstrativos::semDemonstrativoNadaAbre_data() {
    QTest::addColumn<QString>("no");
    for (const QString& no : {kImoveis, kMoveis, kParticipacoes, kReais, kDolar, kMistas, kEspecie}) {
        QTest::newRow(no.toUtf8().constData()) << no;
    }
}

// Without an import every node lists a single empty row, and no way of opening reaches the item
// page.
void TesteFichasDemonstrativos::semDemonstrativoNadaAbre() {
    QFETCH(QString, no);
    JanelaFichas j;
    RespostasModais avisos(respostasAvisos());
    QVERIFY(j.janela->navegarPorTitulo(no));
    TFichaDemonstrativo* f = ficha(j);
    QVERIFY(f);
    // One empty row, "&Abrir ..." disabled; a double click or Enter opens nothing.
    QCOMPARE(f->listaItens()->rowCount(), 1);
    QCOMPARE(celula(f->listaItens(), 0, 0), QString());
    QVERIFY(!f->botaoAbrir()->isEnabled());
    // The double click targets the centre of column 1 of row 0, on the viewport where the view
    // receives mouse events.
    QTest::mouseDClick(f->listaItens()->viewport(), Qt::LeftButton, {},
                       f->listaItens()->visualRect(f->listaItens()->model()->index(0, 1)).center());
    f->listaItens()->setFocus();
    QTest::keyClick(f->listaItens(), Qt::Key_Return);
    QVERIFY(!f->naPaginaItem());
}

// Opens the first item, a sale in instalments, and then tries every way of changing a value.
void TesteFichasDemonstrativos::camposNaoAceitamDigitacaoNemCalculadora() {
    Demonstrativos d(kImoveis);
    TFichaDemonstrativo* f = ficha(d.j);
    f->listaItens()->setFocus();
    QTest::keyClick(f->listaItens(), Qt::Key_Return);  // Enter opens the selected item
    QVERIFY(f->naPaginaItem());
    const QString lugar = QStringLiteral("Identificação - Dados da Operação - Valor de Alienação (R$)");
    auto* valor = qobject_cast<QLineEdit*>(f->campo(lugar));
    QVERIFY(valor);
    valor->setFocus();
    // Typing "999" and then Backspace must leave the text as it was, so neither insertion nor
    // deletion is let through.
    QTest::keyClicks(valor, QStringLiteral("999"));
    QTest::keyClick(valor, Qt::Key_Backspace);
    QCOMPARE(valor->text(), QStringLiteral("60.000,00"));
    // The calculator's value is refused.
    std::unique_ptr<QMimeData> dados(ReceptorCalculadora::criarDados(QStringLiteral("       1.500,25")));
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(valor, &entrada);
    QVERIFY(!entrada.isAccepted());
    QCOMPARE(valor->text(), QStringLiteral("60.000,00"));
    // A click on the other choice puts the companion program's answer back.
    QList<QRadioButton*> escolhas = f->findChildren<QRadioButton*>();
    QCOMPARE(escolhas.size(), 2);
    QVERIFY(escolhas[0]->isChecked());  // "Sim": paid in instalments
    // Clicking the other radio button must leave the original choice checked.
    QTest::mouseClick(escolhas[1], Qt::LeftButton);
    QVERIFY(escolhas[0]->isChecked());
    QVERIFY(!escolhas[1]->isChecked());
    // A grid cell takes no typing either.
    auto* prazo = f->findChild<QTableWidget*>(QStringLiteral("grdPrazo"));
    QCOMPARE(prazo->editTriggers(), QAbstractItemView::NoEditTriggers);
    // After all these attempts the frame must not be marked as modified.
    QVERIFY(!(d.j.janela->frameAtual()->modificado()));
}

// List row 1 is the item whose data row expects abas=1101, i.e. tab 2 disabled.
void TesteFichasDemonstrativos::abaIndisponivelRecusaAEscolha() {
    Demonstrativos d(kImoveis);
    TFichaDemonstrativo* f = ficha(d.j);
    f->listaItens()->selectRow(1);  // the sale without the reduction page
    f->abrirSelecionado();
    QTabBar* barra = f->abas()->tabBar();
    QVERIFY(!barra->isTabEnabled(2));
    // A click on the disabled tab keeps index 0, while a click on the enabled tab 3 does switch to
    // it.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    QCOMPARE(f->abas()->currentIndex(), 0);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
    QCOMPARE(f->abas()->currentIndex(), 3);
    // Opening another item starts again on its first tab.
    f->sair();
    f->listaItens()->selectRow(0);
    f->abrirSelecionado();
    QCOMPARE(f->abas()->currentIndex(), 0);
    QVERIFY(barra->isTabEnabled(2));
}

// The window imports the standard currency file and then adds items 3 to 11, each with its own
// currency name, all under record type "77".
void TesteFichasDemonstrativos::especieNumeraEPercorreAsAlienacoes() {
    // Eleven currencies, the first with its three disposals.
    JanelaFichas j([](IFachadaORVA& f, const IdDeclaracao& id) {
        std::vector<std::string> linhas = teste_ui::arquivoVariacaoCambial(id.cpf());
        for (long long item = 3; item <= 11; ++item) {
            linhas.push_back(teste_ui::linhaVC(
                id.cpf(), "77", {{"NR_ITEM", item}, {"NM_MOEDA", "MOEDA " + std::to_string(item)}}));
        }
        teste_ui::importarLinhas<ImportadorVariacaoCambial>(f, id, linhas, "moedas.me3");
    });
    QVERIFY(j.janela->navegarPorTitulo(kEspecie));
    auto* f = qobject_cast<TfmVarCambialAlienacaoEspecie*>(j.janela->frameAtual());
    QVERIFY(f);
    QCOMPARE(f->listaItens()->rowCount(), 11);
    // The expected numbers put a "0" before every item number, so items 10 and 11 read "010" and
    // "011".
    const QStringList numeros{"01", "02", "03", "04", "05", "06", "07", "08", "09", "010", "011"};
    for (int i = 0; i < numeros.size(); ++i) QCOMPARE(celula(f->listaItens(), i, 0), numeros[i]);
    // Row 10 is the eleventh item, whose header combines "011" with its currency name.
    f->listaItens()->selectRow(10);
    f->abrirSelecionado();
    QCOMPARE(f->cabecalho()->text(), QStringLiteral("011 - MOEDA 11"));
    f->sair();
    f->listaItens()->selectRow(0);
    f->abrirSelecionado();
    const QString nome = QStringLiteral("Custo/Alienação - Adquirente - Nome");
    struct Passo {
        TORVANavigator::Botao botao;
        const char* adquirente;
    };
    // The first currency's three disposals, in order, are sold to CASA DE CAMBIO SOL, AGENCIA
    // TURISMO LUA and MARIA SOUZA. Next at the last disposal and Prior at the first stay where
    // they are.
    const Passo passos[] = {
        {TORVANavigator::nbNext, "AGENCIA TURISMO LUA"},  {TORVANavigator::nbLast, "MARIA SOUZA"},
        {TORVANavigator::nbNext, "MARIA SOUZA"},  // the last again
        {TORVANavigator::nbPrior, "AGENCIA TURISMO LUA"}, {TORVANavigator::nbFirst, "CASA DE CAMBIO SOL"},
        {TORVANavigator::nbPrior, "CASA DE CAMBIO SOL"},  // the first again
    };
    for (const Passo& p : passos) {
        f->navegador()->clicar(p.botao);
        QCOMPARE(mostrado(*f, nome), QString::fromUtf8(p.adquirente));
    }
}

namespace {

// The window's import commands read the test's files.
class DialogosImportacao : public DialogosPrincipal {
public:
    // Counts each call and imports the prepared lines through the application's facade under a
    // fixed file name.
    void importarLucrino(const IdDeclaracao& id) override {
        ++importacoes;
        teste_ui::importarLinhas<ImportadorGanhoCapital>(FabricaORVA::fachada(), id, ganhos, "novo.ge3");
    }
    void importarLucrinoCambial(const IdDeclaracao& id) override {
        ++importacoes;
        teste_ui::importarLinhas<ImportadorVariacaoCambial>(FabricaORVA::fachada(), id, cambial, "novo.me3");
    }
    // Filled by the test before the window takes ownership of this object.
    std::vector<std::string> ganhos;
    std::vector<std::string> cambial;
    int importacoes = 0;
};

}  // namespace

// Builds its own main window instead of using JanelaFichas, so that the import dialogs can be
// replaced by DialogosImportacao.
void TesteFichasDemonstrativos::importarMostraONovoDemonstrativo() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    auto dialogos = std::make_unique<DialogosImportacao>();
    // The raw pointer is taken before the move, so that the counter can be read after the window
    // owns the object.
    DialogosImportacao* importacao = dialogos.get();
    importacao->ganhos = teste_ui::arquivoGanhosCapital(id.cpf());
    importacao->cambial = teste_ui::arquivoVariacaoCambial(id.cpf());
    TFMPrincipal janela(std::move(dialogos));
    // A fixed size and an exposed window let the mouse clicks below land on real widget geometry.
    janela.resize(1024, 740);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    janela.abrirDeclaracao(id);
    // Answers are registered only after the declaration is open, so only notices from navigation
    // and import are recorded.
    RespostasModais avisos(respostasAvisos());
    struct Caso {
        QString no;
        QString primeiro;
        QStringList avisos;  // shown on opening and again after the import
    };
    // Imóveis shows its notice twice, once on opening and once after the import. Espécie shows
    // none.
    const Caso casos[] = {
        {kImoveis,
         QStringLiteral("APARTAMENTO 302 EDIFICIO SOLAR"),
         {QString::fromUtf8(TFmAvisoAbreGC::kTitulo), QString::fromUtf8(TFmAvisoAbreGC::kTitulo)}},
        {kEspecie, QStringLiteral("EURO"), {}},
    };
    for (const Caso& c : casos) {
        // Cleared per case, so each case compares only its own notices.
        avisos.vistos.clear();
        QVERIFY(janela.navegarPorTitulo(c.no));
        auto* f = qobject_cast<TFichaDemonstrativo*>(janela.frameAtual());
        // Before the import the list is empty, so opening is disabled. After the import the first
        // row must hold the new item and enable opening.
        QVERIFY(!f->botaoAbrir()->isEnabled());
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btImportar")), Qt::LeftButton);
        QCOMPARE(celula(f->listaItens(), 0, 1), c.primeiro);
        QVERIFY(f->botaoAbrir()->isEnabled());
        QCOMPARE(avisos.vistos, c.avisos);
    }
    // One import per case.
    QCOMPARE(importacao->importacoes, 2);
    // The declaration is closed and all frames are destroyed before the local window goes out of
    // scope.
    janela.fecharDeclaracao();
    TFrameGenerico::destruirTodas();
}

void TesteFichasDemonstrativos::camposLidosSaoNomeadosEDescritos_data() {
    QTest::addColumn<QString>("no");
    for (const QString& no : {kImoveis, kMoveis, kParticipacoes, kReais, kDolar, kMistas, kEspecie}) {
        QTest::newRow(no.toUtf8().constData()) << no;
    }
}

// Opens whichever item is selected in the list of the freshly imported demonstrative.
void TesteFichasDemonstrativos::camposLidosSaoNomeadosEDescritos() {
    QFETCH(QString, no);
    Demonstrativos d(no);
    TFichaDemonstrativo* f = ficha(d.j);
    f->abrirSelecionado();
    // A read-only field is still read by its caption and told apart by its description.
    std::set<QString> descricoes;
    // For each bound field, the accessible name must contain its trimmed caption, and the
    // description must be non-empty and unique. The set catches two fields that a screen reader
    // could not tell apart.
    for (const VinculoCampo& v : f->tabelaCampos().vinculos()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(v.controle.data());
        const QString nome = i->text(QAccessible::Name);
        const QString descricao = i->text(QAccessible::Description);
        const QByteArray qual = (v.controle->objectName() + QLatin1Char(' ') + v.legenda).toUtf8();
        QVERIFY2(nome.contains(v.legenda.trimmed()), qual.constData());
        QVERIFY2(!descricao.isEmpty(), qual.constData());
        QVERIFY2(descricoes.insert(descricao).second,
                 ("descrição repetida: " + descricao).toUtf8().constData());
    }
    // Radio buttons, which are not in the field table, must also name their text, and their
    // descriptions must differ from every field's.
    for (QRadioButton* b : f->findChildren<QRadioButton*>()) {
        QVERIFY(b->accessibleName().contains(b->text()));
        QVERIFY(descricoes.insert(b->accessibleDescription()).second);
    }
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteFichasDemonstrativos)

#include "TesteFichasDemonstrativos.moc"
