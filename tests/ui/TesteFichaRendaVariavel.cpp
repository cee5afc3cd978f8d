// The variable-income ficha: what is typed month by month, losses with their
// "-", reaches the same year's totals as the same months read from another
// installation's exchange file; the notice comes each time the ficha opens and
// is closed from the keyboard; every label the months' checks give opens the
// ficha on its month and field.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <map>
#include <set>

#include "IntercambioDemonstrativos.hpp"
#include "JanelaFichas.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;
using teste_ui::RespostasModais;

namespace {

// The ficha title comes from the catalogue, the same source the pending issues use, as
// verificacaoNomeiaCadaCampoDoMes compares.
const QString kFicha = QString::fromStdString(CatalogoFichas::titulo(IdFicha::RendaVariavel));
const QString kAviso = QStringLiteral("ORVA 2004");

// The exchange file's names of the markets, in the ficha's order.
const char* const kMercadosXML[] = {
    "MercVistaAcoes",      "MercVistaOuro",      "MercVistaOuroFora", "MercOpcoesAcoes",  "MercOpcoesOuro",
    "MercOpcoesForaBolsa", "MercOpcoesOutros",   "MercFuturoDolarEUA", "MercFuturoIndices", "MercFuturoJuros",
    "MercFuturoOutros",    "MercTermoAcoesOuro", "MercTermoOutros"};

// The month's own fields: the ficha's control and the exchange file's name.
const std::map<QString, const char*> kCamposMes = {
    {"edNegativoComum", "ResultNegAteMesAnteriorOpComuns"},
    {"edNegativoDayTrade", "ResultNegAteMesAnteriorOpDayTrade"},
    {"edIRFonteMes", "IRFonteDayTradeMes"},
    {"edIRFonteAnterior", "IRFonteDayTradeAnteriorJaneiro"},
    {"edImpostoPago", "ImpostoPago"},
};

// One typed value: "month|where|text", where is "C<line>" (common), "D<line>"
// (day-trade) or a field of the month.
struct Lancamento {
    int mes;
    QString alvo;
    QString texto;
};

// Splits on '|'. For example, "3|C11|-300,50" becomes month 3, target "C11" and text "-300,50".
Lancamento lancamento(const QString& s) {
    const QStringList p = s.split(QLatin1Char('|'));
    return {p[0].toInt(), p[1], p[2]};
}

// The same months as another installation writes them.
std::string arquivoIntercambio(const std::string& cpf, const QStringList& lancamentos) {
    // Values are gathered per month in three groups: common, day-trade, and the month's own
    // fields.
    std::map<int, std::map<QString, QString>> comuns, dayTrade, proprios;
    for (const QString& s : lancamentos) {
        const Lancamento l = lancamento(s);
        // Only the '.' thousands marks are removed, so "1.000" becomes "1000" while the decimal
        // comma of "-300,50" stays.
        const QString valor = QString(l.texto).remove(QLatin1Char('.'));
        if (l.alvo.startsWith(QLatin1Char('C')) || l.alvo.startsWith(QLatin1Char('D'))) {
            auto& tipo = l.alvo.startsWith(QLatin1Char('C')) ? comuns : dayTrade;
            tipo[l.mes][QString::fromLatin1(kMercadosXML[l.alvo.mid(1).toInt()])] = valor;
        } else {
            // at() throws for a target that is neither a grid cell nor one of the five month
            // fields.
            proprios[l.mes][QString::fromLatin1(kCamposMes.at(l.alvo))] = valor;
        }
    }
    // Builds the attribute text as name="value" pairs, in the map's key order.
    const auto atributos = [](const std::map<QString, QString>& a) {
        QString s;
        for (const auto& [nome, valor] : a) s += QStringLiteral(" %1=\"%2\"").arg(nome, valor);
        return s;
    };
    QString meses;
    // All twelve months are written. Months with nothing typed get empty elements, because
    // operator[] inserts empty maps for them.
    for (int m = 1; m <= 12; ++m) {
        meses += QStringLiteral("<RendaVariavel Mes=\"%1\"%2><GCComuns%3/><GCDayTrade%4/></RendaVariavel>")
                     .arg(m)
                     .arg(atributos(proprios[m]), atributos(comuns[m]), atributos(dayTrade[m]));
    }
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<REPOSITORIOS>\n<Declaracao") +
           teste::kNamespaceDeclaracao + ">\n" + teste::identidadeIntercambio(cpf, true) + "<RendaVariaveis>" +
           meses.toStdString() + "</RendaVariaveis>\n</Declaracao>\n</REPOSITORIOS>\n";
}

struct Totais {
    // The defaulted == compares every double exactly.
    double bases, ganhos, pago, irFonte, resultados, devido, aPagar;
    bool operator==(const Totais&) const = default;
};

Totais totais(const IdDeclaracao& id) {
    IFachadaORVA& f = fachada();
    return {f.rendaVariavel().totalBasesRendaVariavel(id),
            f.rendaVariavel().ganhosLiquidosRendaVariavel(id),
            f.rendaVariavel().totalImpostoPagoRendaVariavel(id),
            f.rendaVariavel().totalIRFonteRendaVariavel(id),
            f.rendaVariavel().totalResultadosRendaVariavel(id),
            f.rendaVariavel().totalImpostoDevidoRendaVariavel(id),
            f.rendaVariavel().totalImpostoAPagarRendaVariavel(id)};
}

// The totals are compared as text so that QCOMPARE shows both sets in full when they differ.
QString textoTotais(const Totais& t) {
    return QStringLiteral("bases %1 ganhos %2 pago %3 irfonte %4 resultados %5 devido %6 apagar %7")
        .arg(t.bases).arg(t.ganhos).arg(t.pago).arg(t.irFonte).arg(t.resultados).arg(t.devido).arg(t.aPagar);
}

// qobject_cast gives null if the current frame is another ficha, and this function dereferences
// the result, so callers open the ficha first.
TfmRendaVariavel& ficha(const JanelaFichas& j) { return *qobject_cast<TfmRendaVariavel*>(j.janela->frameAtual()); }

// Opens the ficha and closes its notice with the keyboard, as the user does.
void abrirFicha(JanelaFichas& j) {
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Renda Variável")));
    QCOMPARE(j.janela->tituloFicha(), kFicha);
    // The notice appears after navigation returns, so QTRY_VERIFY polls until it is visible or the
    // timeout expires.
    QTRY_VERIFY(ficha(j).aviso() && ficha(j).aviso()->isVisible());
    QCOMPARE(ficha(j).aviso()->windowTitle(), kAviso);
    QTest::keyClick(ficha(j).aviso(), Qt::Key_Return);
    // The notice pointer becomes null once the Return key has closed the notice.
    QTRY_VERIFY(!ficha(j).aviso());
    // The focus then goes to the first line's common operations.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ficha(j).grade()));
    QCOMPARE(ficha(j).grade()->currentRow(), 0);
    QCOMPARE(ficha(j).grade()->currentColumn(), 0);
}

void digitar(JanelaFichas& j, const Lancamento& l) {
    TfmRendaVariavel& f = ficha(j);
    // The month is changed only when needed, by clicking its btMes button.
    if (f.mes() != l.mes) {
        auto* botao = f.findChild<QAbstractButton*>(QStringLiteral("btMes%1").arg(l.mes));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(f.mes(), l.mes);
    }
    if (l.alvo.startsWith(QLatin1Char('C')) || l.alvo.startsWith(QLatin1Char('D'))) {
        TGradeAR& grade = *f.grade();
        grade.setFocus();
        // The row is the market index and the column is 0 for common operations and 1 for
        // day-trade. Each key goes to whatever has the focus, which is the cell editor once the
        // first key opens it, and Return commits the value.
        grade.setCurrentCell(l.alvo.mid(1).toInt(), l.alvo.startsWith(QLatin1Char('C')) ? 0 : 1);
        for (const QChar c : l.texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return;
    }
    auto* edit = f.findChild<QLineEdit*>(l.alvo);
    // Month fields are typed into directly and committed with Return.
    j.digitar(edit, l.texto);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class TesteFichaRendaVariavel : public QObject {
    Q_OBJECT
private slots:
    void digitadoIgualAoIntercambio_data();
    void digitadoIgualAoIntercambio();
    void verificacaoNomeiaCadaCampoDoMes();
    void campoDesconhecidoAvisa();
};

void TesteFichaRendaVariavel::digitadoIgualAoIntercambio_data() {
    QTest::addColumn<QStringList>("lancamentos");
    QTest::addColumn<QString>("ganhos");  // "Ganhos Líquidos" of the year, as the ficha shows it
    QTest::addColumn<int>("mes");         // a month whose computed lines are checked
    QTest::addColumn<QString>("base");    // its common and day-trade bases
    QTest::addColumn<QString>("aPagar");  // its tax to pay
    // February's common base, 3,000.00, is February's 8,000 minus the 5,000 loss carried from
    // January.
    QTest::newRow("perda de janeiro compensada em fevereiro")
        << QStringList{"1|C0|-5000", "2|C0|8000"} << "3.000,00" << 2 << "3.000,00 0,00" << "600,00";
    QTest::newRow("day-trade com IR fonte a compensar")
        << QStringList{"1|D8|1000", "1|edIRFonteMes|300", "2|D8|1000", "2|edIRFonteMes|50"} << "1.650,00" << 2
        << "0,00 1.000,00" << "50,00";
    // April's common base, 699,50, is April's 1,000 minus the 300,50 lost in March on the same
    // market.
    QTest::newRow("prejuízo de 2002, imposto pago e perda de março")
        << QStringList{"1|edNegativoComum|2000", "1|C0|10000", "1|edImpostoPago|1500", "3|C11|-300,50",
                       "4|C11|1000", "4|D2|-10"}
        << "7.199,50" << 4 << "699,50 0,00" << "139,90";
    // January's day-trade base, 400,00, is the 500 typed minus the 100 of earlier negative
    // day-trade results.
    QTest::newRow("IR fonte de meses anteriores em janeiro")
        << QStringList{"1|edIRFonteAnterior|80", "1|D0|500", "1|edNegativoDayTrade|100"} << "400,00" << 1
        << "0,00 400,00" << "0,00";
}

void TesteFichaRendaVariavel::digitadoIgualAoIntercambio() {
    QFETCH(QStringList, lancamentos);
    QFETCH(QString, ganhos);
    QFETCH(int, mes);
    QFETCH(QString, base);
    QFETCH(QString, aPagar);
    JanelaFichas j;
    // The window is activated first because keyboard focus, which the grid typing relies on, moves
    // only inside the active window.
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    abrirFicha(j);
    for (const QString& s : lancamentos) digitar(j, lancamento(s));
    // The month checked may differ from the last one typed into, so that month is shown before its
    // lines are read.
    ficha(j).mostrarMes(mes);
    const auto texto = [&j](const char* nome) {
        return ficha(j).findChild<QLineEdit*>(QString::fromLatin1(nome))->text();
    };
    QCOMPARE(texto("edComumBase") + " " + texto("edDayTradeBase"), base);
    QCOMPARE(texto("edImpostoAPagar"), aPagar);
    QCOMPARE(ficha(j).findChild<QLabel*>(QStringLiteral("lbTotalAno6"))->text(), ganhos);
    // Leaving the ficha saves it; the store holds what was typed.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Imposto Pago")));
    fachada().declaracoes().reiniciar();
    const Totais digitados = totais(j.id);

    QFile arquivo(j.ambiente.pasta.filePath(QStringLiteral("intercambio.xml")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray::fromStdString(arquivoIntercambio("52998224725", lancamentos)));
    arquivo.close();
    // The exchange file is imported as a separate return, whose id is checked before its totals
    // are read.
    const auto importada = fachada().declaracoes().importarDeclaracaoXML(arquivo.fileName().toStdString());
    QVERIFY(importada);
    const Totais importados = totais(*importada);
    QCOMPARE(textoTotais(digitados), textoTotais(importados));
    // Guards against both sides matching only because both are empty.
    QVERIFY(digitados.ganhos > 0.0);
}

// Every value of January out of range: the month's checks name each of the
// ficha's thirty fields once, on January (the jump to each is in
// TesteSaltoPendencias).
void TesteFichaRendaVariavel::verificacaoNomeiaCadaCampoDoMes() {
    ListaPendencias pendencias;
    // The issues are collected inside the setup, right after January is saved, before the window
    // opens.
    JanelaFichas j([&pendencias](IFachadaORVA& f, const IdDeclaracao& id) {
        RendaVariavel& janeiro = *f.rendaVariavel().mesRendaVariavel(id, 1);
        const double grande = 123456789012.0;
        // Common operations get a large loss and day-trade a large gain, in every market of
        // kOrdem.
        for (const MercadoRV m : GanhosLiquidosPerdas::kOrdem) {
            janeiro.comuns().setValor(m, -grande);
            janeiro.dayTrade().setValor(m, grande);
        }
        janeiro.setIrFonteDayTradeMes(grande);
        janeiro.setImpostoPago(grande);
        janeiro.setResultadoNegativoAnteriorComum(grande);
        janeiro.setResultadoNegativoAnteriorDayTrade(grande);
        f.rendaVariavel().salvarRendaVariavel(id);
        janeiro.verificarPendencias(pendencias);
    });
    // Thirty matches the thirteen markets of kMercadosXML in two columns plus the four month
    // fields set above.
    QCOMPARE(pendencias.size(), std::size_t{30});
    std::set<IdCampo> campos;
    for (const Pendencia& p : pendencias) {
        QCOMPARE(QString::fromStdString(p.ficha()), kFicha);
        QCOMPARE(p.item(), 1);
        QVERIFY2(CatalogoCampos::daFicha(p.idCampo(), IdFicha::RendaVariavel), p.campo().c_str());
        campos.insert(p.idCampo());
    }
    // Thirty distinct ids means no field is named twice.
    QCOMPARE(campos.size(), std::size_t{30});
}

void TesteFichaRendaVariavel::campoDesconhecidoAvisa() {
    JanelaFichas j;
    // The notice that opens with the ficha is answered with &OK, so that navigation is not left
    // waiting on it.
    RespostasModais respostas(RespostasModais::Mapa{{kAviso, QStringList{QStringLiteral("&OK")}}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Renda Variável")));
    try {
        // A field of another ficha.
        ficha(j).carregarComPendencia(j.id,
                                      Pendencia(true, 3, "x", IdCampo::BemARValor, IdFicha::RendaVariavel));
        QFAIL("campo desconhecido aceito");
    } catch (const EErroOrva& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ") + kFicha);
    }
}

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    TesteFichaRendaVariavel teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichaRendaVariavel.moc"
