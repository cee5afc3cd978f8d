// A return filled in through the income and tax fichas, as a user types it,
// computes through `orvacli calcular --json` to the same figures as the same
// data set on the entities of another return, written to a backup copy
// (`orvacli copia`) and restored from it into another store (`orvacli
// restaurar`): the fichas store what the files carry. Both models.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "core/TIni.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TGradeAR.hpp"

using namespace orva;
using teste_ui::JanelaFichas;

namespace {

const char* const kCpfArquivo = "52998224725";

// What is typed, ficha by ficha: the tree node (or the monthly income grid),
// the control and the text; a cell of the grid is "linha,coluna".
struct Digitacao {
    const char* no;
    const char* controle;
    const char* texto;
};
const char* const kRendPF = "RendPF";

const std::vector<Digitacao> kCompleta = {
    {"pelo Titular", "edCnpjCpfFonte", "11222333000181"},
    {"pelo Titular", "edNomeFonte", "ALFA COMERCIO LTDA"},
    {"pelo Titular", "edRendimento", "48.000,00"},
    {"pelo Titular", "edPrevidencia", "4.800,00"},
    {"pelo Titular", "edDecimoTerceiro", "4.000,00"},
    {"pelo Titular", "edImpostoRetido", "5.200,00"},
    {kRendPF, "0,0", "3000"},
    {kRendPF, "0,6", "150"},
    {kRendPF, "1,3", "106"},
    {kRendPF, "2,5", "500"},
    {kRendPF, "5,1", "1200"},
    {"Rend. Isentos e não-tributáveis", "edIndenizacao", "10.000"},
    {"Rend. Isentos e não-tributáveis", "edPoupanca", "850,50"},
    {"Rend. Sujeitos à Trib. Exclusiva/Definitiva", "edAplicacoes", "1.200"},
    {"Imposto Pago", "edImpostoComplementar", "300"},
};

const std::vector<Digitacao> kSimplificada = {
    {"pelo Titular", "edCnpjCpfFonte", "11222333000181"},
    {"pelo Titular", "edNomeFonte", "ALFA COMERCIO LTDA"},
    {"pelo Titular", "edRendimento", "48.000,00"},
    {"pelo Titular", "edImpostoRetido", "5.200,00"},
    {"do Titular", "edRendTribPF", "6.000"},
    {"do Titular", "edCarneLeao", "400"},
    {"do Titular", "edRendIsentos", "2.000"},
    {"do Titular", "edDecimoTerceiro", "3.000"},
    {"do Titular", "edRendTribExclusiva", "500"},
    {"dos Dependentes", "edRendTribPF", "1.000"},
};

// The same data set directly on the entities of a return of its own.
void montarPelasEntidades(IFachadaORVA& f, bool completa) {
    auto id = f.declaracoes().iniciarNovaDeclaracao(kCpfArquivo);
    f.declaracoes().confirmarNovaDeclaracao(*id, kCpfArquivo, "JOSE DA SILVA", completa);
    auto fonte = std::make_unique<RendPJ>();
    fonte->setCgcCpf("11222333000181");
    fonte->setNomeFontePagadora("ALFA COMERCIO LTDA");
    fonte->setRendimento(48000.0);
    fonte->setImpostoRetidoFonte(5200.0);
    if (completa) {
        fonte->setPrevidenciaOficial(4800.0);
        fonte->setDecimoTerceiro(4000.0);
    }
    f.rendimentos().incluirRendPJ(*id, std::move(fonte), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(*id, Beneficiario::Titular);
    if (completa) {
        const auto meses = f.rendimentos().mesesRendimentosPF(*id, Beneficiario::Titular);
        meses->mes(1)->setRendPF(3000.0);
        meses->mes(1)->setCarneLeao(150.0);
        meses->mes(2)->setDeducaoDependentes(106.0);
        meses->mes(3)->setLivroCaixa(500.0);
        meses->mes(6)->setRendExterior(1200.0);
        f.rendimentos().salvarRendimentosPF(*id, Beneficiario::Titular);
        RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(*id);
        isentos.setIsentoIndenizacao(10000.0);
        isentos.setIsentoPoupanca(850.50);
        f.rendimentos().salvarRendIsentos(*id);
        f.rendimentos().rendTribExclusiva(*id).setRendAplicacoesFinanceiras(1200.0);
        f.rendimentos().salvarRendTribExclusiva(*id);
        dynamic_cast<DeclaracaoCompleta&>(f.declaracoes().recuperarDeclaracao(*id))
            .setImpostoComplementar(300.0);
        f.declaracoes().salvarDeclaracao(*id);
        return;
    }
    RendImpostoPago& demais = f.rendimentos().rendImpostoPago(*id);
    demais.setRendTribPF(6000.0);
    demais.setImpComplementar(400.0);
    demais.setRendIsentosNaoTributaveis(2000.0);
    demais.setDecimoTerceiroTitular(3000.0);
    demais.setRendTribExclusiva(500.0);
    demais.setRendTribPFDependentes(1000.0);
    f.rendimentos().salvarRendImpostoPago(*id);
}

// Runs orvacli over that store; its standard output, or nothing when it fails.
QByteArray orvacli(const QString& dados, const QStringList& argumentos) {
    QProcess processo;
    processo.setWorkingDirectory(QString::fromStdString(TIni::instancia().dirAplicacao()));
    processo.start(QStringLiteral(ORVA_BIN_DIR "/orvacli"),
                   QStringList{QStringLiteral("--dados"), dados, QStringLiteral("--tabelas"),
                               QStringLiteral(ORVA_DATA_DIR "/TabelasBase/")} +
                       argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        qWarning() << argumentos << processo.readAllStandardError() << processo.readAllStandardOutput();
        return {};
    }
    return processo.readAllStandardOutput();
}

QJsonObject calcular(const QString& dados, const QString& cpf) {
    return QJsonDocument::fromJson(orvacli(dados, {QStringLiteral("calcular"), cpf, QStringLiteral("--json")}))
        .object();
}

// Types as the user does, on the ficha of `no` (reached when it is not the one
// shown); the field or cell is left by going on to the next.
void digitar(JanelaFichas& j, const Digitacao& d, QString& noAtual) {
    const QString no = QString::fromUtf8(d.no);
    if (no != noAtual) {
        QVERIFY(no == kRendPF ? j.irParaRendPF(false) : j.janela->navegarPorTitulo(no));
        noAtual = no;
    }
    if (no == kRendPF) {
        TGradeAR& g = *j.controle<TGradeAR>("grRendPF");
        const QStringList celula = QString::fromLatin1(d.controle).split(QLatin1Char(','));
        g.setFocus();
        g.setCurrentCell(celula[0].toInt(), celula[1].toInt());
        QTest::keyClicks(&g, QString::fromLatin1(d.texto).left(1));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(d.texto).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return;
    }
    auto* campo = j.controle<QLineEdit>(d.controle);
    QVERIFY2(campo, d.controle);
    j.digitar(campo, QString::fromUtf8(d.texto));
    QTest::keyClick(campo, Qt::Key_Tab);
}

}  // namespace

class TesteFichasCalculo : public QObject {
    Q_OBJECT
private slots:
    void fichasIgualAoArquivo_data();
    void fichasIgualAoArquivo();
};

void TesteFichasCalculo::fichasIgualAoArquivo_data() {
    QTest::addColumn<bool>("completa");
    QTest::newRow("completa") << true;
    QTest::newRow("simplificada") << false;
}

void TesteFichasCalculo::fichasIgualAoArquivo() {
    QFETCH(bool, completa);
    JanelaFichas j([completa](IFachadaORVA& f, const IdDeclaracao&) { montarPelasEntidades(f, completa); }, completa);
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    QString noAtual;
    for (const Digitacao& d : completa ? kCompleta : kSimplificada) {
        digitar(j, d, noAtual);
        if (QTest::currentTestFailed()) return;
    }
    // Leaving the last ficha saves it; the window lets the returns go.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    QVERIFY(j.textos().isEmpty());
    j.janela.reset();
    FabricaORVA::liberar();

    const QString dados = QString::fromStdString(TIni::instancia().dirDados());
    QTemporaryDir copias;
    QTemporaryDir outroArmazem;
    QVERIFY(!orvacli(dados, {QStringLiteral("copia"), QString::fromLatin1(kCpfArquivo), QStringLiteral("--pasta"),
                             copias.path(), QStringLiteral("--sim")})
                 .isNull());
    const QStringList arquivos = QDir(copias.path()).entryList({QStringLiteral("*.DBK"), QStringLiteral("*.dbk")});
    QCOMPARE(arquivos.size(), 1);
    QVERIFY(!orvacli(outroArmazem.path(), {QStringLiteral("restaurar"), QDir(copias.path()).filePath(arquivos[0])})
                 .isNull());

    const QJsonObject pelasFichas = calcular(dados, QString::fromStdString(j.id.cpf()));
    const QJsonObject peloArquivo = calcular(outroArmazem.path(), QString::fromLatin1(kCpfArquivo));
    QVERIFY(!pelasFichas.isEmpty());
    QCOMPARE(pelasFichas, peloArquivo);
    // Not two empty returns: the typed figures are there.
    QCOMPARE(pelasFichas.value("VR_RENDJUR").toDouble(), 48000.00);
    QCOMPARE(pelasFichas.value("VR_IMPFONTE").toDouble(), 5200.00);
    QCOMPARE(pelasFichas.value("VR_TOTISENTOS").toDouble(), completa ? 10850.50 : 2000.00);
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteFichasCalculo teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteFichasCalculo.moc"
