// The summary pages of both models: the figures they show are those of the
// headless calculation, the quotas field follows the balance to pay, the bank
// fields follow the refund and the taxpayer's address, the pending issues of
// the bank and quota fields open them, and the conversion from the menu leaves
// the return as orvacli's conversion does.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "calc/Conversao.hpp"
#include "calc/RegrasQuotas.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "ui/base/QuadroBancario.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/resumo/TfmResumo.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

// The page titles the tests navigate by. ir checks that the window ends on a ficha with exactly
// the asked title. kSimplificada is the simplified model's summary, which also holds that model's
// quotas and bank fields, as tituloQuotas shows.
const QString kCalculo = QStringLiteral("Cálculo do Imposto");
const QString kRendimentos = QStringLiteral("Rendimentos Tributáveis e Deduções");
const QString kOutras = QStringLiteral("Outras informações");
const QString kSimplificada = QStringLiteral("Resumo da Declaração");
const QString kTransportes = QStringLiteral("Transportes");

// A return with one paying company: its income and the tax it withheld.
JanelaFichas::Preparo comRendimento(double rendimento, double retido, bool noExterior = false) {
    // The lambda captures by value, so the returned Preparo keeps the income, the tax withheld and
    // the flag after this call returns. It includes and saves one RendPJ for the holder. When
    // noExterior is set, it marks the taxpayer's address as abroad and saves it, which the bank
    // tests use to reach the refund abroad.
    return [=](IFachadaORVA& f, const IdDeclaracao& id) {
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf("11222333000181");
        item->setNomeFontePagadora("EMPRESA EXEMPLO LTDA");
        item->setRendimento(rendimento);
        item->setImpostoRetidoFonte(retido);
        f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
        f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
        if (noExterior) {
            f.identificacao().contribuinte(id).endereco().setTipoEndereco(Endereco::kExterior);
            f.identificacao().salvarContribuinte(id);
        }
    };
}

// QVERIFY and QCOMPARE in a helper return from ir only. The calling test goes on after a failure,
// which Qt Test has already recorded.
void ir(JanelaFichas& j, const QString& titulo) {
    QVERIFY(j.janela->navegarPorTitulo(titulo));
    QCOMPARE(j.janela->tituloFicha(), titulo);
}

// Used only after ir has reached a summary page, so the current frame is taken as a TfmResumo.
TfmResumo& pagina(const JanelaFichas& j) { return *dynamic_cast<TfmResumo*>(j.janela->frameAtual()); }

double valorMostrado(QString texto) {
    return texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Runs orvacli with the base tables, with the store folder as the working directory. It waits up
// to 60 s and parses standard output as JSON. A missing or non-object document gives an empty
// object, so callers check for a key they know before comparing.
QJsonObject orvacli(const QString& pasta, const QStringList& argumentos) {
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(QStringLiteral(ORVA_BIN_DIR "/orvacli"),
                   QStringList{QStringLiteral("--tabelas"), QStringLiteral(ORVA_DATA_DIR "/TabelasBase/")} + argumentos);
    processo.waitForFinished(60000);
    return QJsonDocument::fromJson(processo.readAllStandardOutput()).object();
}

// The headless calculation of one return, taken by its CPF as JSON: the expected figures for the
// pages.
QJsonObject calculo(const QString& pasta, const IdDeclaracao& id) {
    return orvacli(pasta, {QStringLiteral("calcular"), QString::fromStdString(id.cpf()), QStringLiteral("--json")});
}

// Copies every file under de, subfolders included. The destination is para plus the path after de:
// "/a/x/y.dat" under de "/a" becomes para + "/x/y.dat". mkpath runs first because QFile::copy does
// not create folders.
void copiarPasta(const QString& de, const QString& para) {
    QDirIterator it(de, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = para + origem.mid(de.size());
        QDir().mkpath(QFileInfo(destino).path());
        QFile::copy(origem, destino);
    }
}

// One line of a page and the field of the headless calculation it shows.
struct Conferencia {
    // pagina is the title navigated to. grupo and linha find the line through TfmResumo::linha,
    // and grupo is empty for a line outside any group, such as IMPOSTO A RESTITUIR. chave is the
    // key in orvacli's JSON. The texts are UTF-8, and the keys are read as Latin-1.
    const char* pagina;
    const char* grupo;
    const char* linha;
    const char* chave;
};

// The lines of the complete model, spread over its three summary pages.
const Conferencia kCompleta[] = {
    {"Rendimentos Tributáveis e Deduções", "RENDIMENTOS TRIBUTÁVEIS", "Recebidos de Pessoas Jurídicas pelo Titular",
     "VR_RENDJUR"},
    {"Rendimentos Tributáveis e Deduções", "RENDIMENTOS TRIBUTÁVEIS", "TOTAL", "VR_TOTTRIB"},
    {"Rendimentos Tributáveis e Deduções", "DEDUÇÕES", "Contribuição à Previdência Oficial", "VR_PREVOF"},
    {"Rendimentos Tributáveis e Deduções", "DEDUÇÕES", "TOTAL", "VR_DEDUC"},
    {"Cálculo do Imposto", "IMPOSTO DEVIDO", "Base de Cálculo", "VR_BASECALC"},
    {"Cálculo do Imposto", "IMPOSTO DEVIDO", "Imposto", "impostoTabela"},
    {"Cálculo do Imposto", "IMPOSTO DEVIDO", "Imposto Devido", "VR_IMPDEV"},
    {"Cálculo do Imposto", "IMPOSTO PAGO", "Imposto Retido na Fonte do Titular", "VR_IMPFONTE"},
    {"Cálculo do Imposto", "IMPOSTO PAGO", "TOTAL", "VR_TOTIMPPAGO"},
    {"Cálculo do Imposto", "", "IMPOSTO A RESTITUIR", "VR_IMPREST"},
    {"Outras informações", "OUTRAS INFORMAÇÕES", "Rendimentos Isentos e Não-Tributáveis", "VR_TOTISENTOS"},
    {"Outras informações", "OUTRAS INFORMAÇÕES", "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
     "VR_TOTEXCLUS"},
};

// The lines of the simplified model: all on its summary page except the last, which is on
// Transportes.
const Conferencia kSimplificadaLinhas[] = {
    {"Resumo da Declaração", "RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO",
     "Rendimentos Tributáveis Recebidos de P.J. pelo Titular", "VR_RENDJUR"},
    {"Resumo da Declaração", "RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO", "Total de Rendimentos Tributáveis",
     "VR_TOTTRIB"},
    {"Resumo da Declaração", "RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO", "Desconto Simplificado", "VR_DEDUC"},
    {"Resumo da Declaração", "CÁLCULO DO IMPOSTO", "Base de Cálculo do Imposto", "VR_BASECALC"},
    {"Resumo da Declaração", "CÁLCULO DO IMPOSTO", "Imposto Devido", "VR_IMPDEV"},
    {"Resumo da Declaração", "CÁLCULO DO IMPOSTO", "Imposto Retido na Fonte do Titular", "VR_IMPFONTE"},
    {"Resumo da Declaração", "CÁLCULO DO IMPOSTO", "Imposto a Restituir", "VR_IMPREST"},
    {"Resumo da Declaração", "CÁLCULO DO IMPOSTO", "Saldo do Imposto a Pagar", "VR_IMPPAGAR"},
    {"Resumo da Declaração", "OUTRAS INFORMAÇÕES", "Rendimentos Isentos e Não-Tributáveis", "VR_TOTISENTOS"},
    {"Transportes", "RENDIMENTO TRIBUTÁVEL", "01. Resultado Tributável da Atividade Rural", "transporte01"},
};

// The number of quotas and the value of one, as the page shows them.
struct Quotas {
    // campo is the spin box with the number of quotas. valor is the value of one quota as the page
    // shows it, in Brazilian format, to be read with valorMostrado.
    QSpinBox* campo;
    QString valor;
};
// The complete model's page embeds a TfrParcelamentoImposto, which is read through its accessors.
// Otherwise the simplified page's controls are found by object name.
Quotas quotasMostradas(const JanelaFichas& j) {
    QWidget* frame = j.janela->frameAtual();
    if (auto* quadro = frame->findChild<TfrParcelamentoImposto*>())
        return {quadro->campoQuotas(), quadro->valorQuota()->text()};
    return {frame->findChild<QSpinBox*>(QStringLiteral("edNumeroQuotas")),
            frame->findChild<QLabel*>(QStringLiteral("lbValorQuota"))->text()};
}

// The page that holds the quotas and the bank fields in each model.
QString tituloQuotas(bool completa) { return completa ? kCalculo : kSimplificada; }

}  // namespace

// Each slot with a _data twin runs once per row that the twin adds, fetching the columns with
// QFETCH.
class TesteResumo : public QObject {
    Q_OBJECT
private slots:
    void paginasConferemComOrvacli_data();
    void paginasConferemComOrvacli();
    void declaracaoVaziaMostraZeros_data();
    void declaracaoVaziaMostraZeros();
    void quotasSeguemOSaldo_data();
    void quotasSeguemOSaldo();
    void camposBancarios_data();
    void camposBancarios();
    void codigoDeBancoDigitado_data();
    void codigoDeBancoDigitado();
    void conversaoPeloMenu_data();
    void conversaoPeloMenu();
    void ofertaEmColunas();
};

// Each model is tried both ways. Income of 90.000,00 with 3.000,00 withheld leaves a balance to
// pay; 40.000,00 with 9.000,00 withheld gives a refund.
void TesteResumo::paginasConferemComOrvacli_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::newRow("completa, a pagar") << true << 90000.0 << 3000.0;
    QTest::newRow("completa, a restituir") << true << 40000.0 << 9000.0;
    QTest::newRow("simplificada, a pagar") << false << 90000.0 << 3000.0;
    QTest::newRow("simplificada, a restituir") << false << 40000.0 << 9000.0;
}

void TesteResumo::paginasConferemComOrvacli() {
    QFETCH(bool, completa);
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    // The window and orvacli read the same store at j.ambiente.pasta, so the figures the pages
    // show and the headless figures come from one return.
    JanelaFichas j(comRendimento(rendimento, retido), completa);
    const QJsonObject esperado = calculo(j.ambiente.pasta.path(), j.id);
    // If orvacli failed or printed nothing, the object would be empty and every expected value
    // would read as 0. This check stops the comparisons from running against zeros.
    QVERIFY(esperado.contains(QStringLiteral("VR_IMPDEV")));

    // A generic lambda, so both arrays of different lengths go through one body. Each line is
    // navigated to, read, required to be non-empty, and matched within 0.005, half a cent. The
    // failure message names the line and the text shown.
    const auto conferir = [&](const auto& linhas) {
        for (const Conferencia& c : linhas) {
            ir(j, QString::fromUtf8(c.pagina));
            const QString mostrado = pagina(j).linha(QString::fromUtf8(c.grupo), QString::fromUtf8(c.linha));
            QVERIFY2(!mostrado.isEmpty(), c.linha);
            QVERIFY2(qAbs(valorMostrado(mostrado) - esperado.value(QString::fromLatin1(c.chave)).toDouble()) < 0.005,
                     qPrintable(QString::fromUtf8(c.linha) + QStringLiteral(": ") + mostrado));
        }
    };
    if (completa)
        conferir(kCompleta);
    else
        conferir(kSimplificadaLinhas);

    // The quotas as the return keeps them, on the page that has them.
    ir(j, tituloQuotas(completa));
    // The number of quotas and the value of one are compared exactly with NR_QUOTAS and VR_QUOTA.
    // The complete model's frame also shows the balance, which must equal VR_IMPPAGAR.
    const Quotas quotas = quotasMostradas(j);
    QCOMPARE(quotas.campo->value(), esperado.value(QStringLiteral("NR_QUOTAS")).toInt());
    QCOMPARE(valorMostrado(quotas.valor), esperado.value(QStringLiteral("VR_QUOTA")).toDouble());
    if (completa) {
        auto* quadro = j.janela->frameAtual()->findChild<TfrParcelamentoImposto*>();
        QCOMPARE(valorMostrado(quadro->saldo()->text()), esperado.value(QStringLiteral("VR_IMPPAGAR")).toDouble());
    }
}

// The figure pages of each model. The simplified model has no separate income or other-information
// pages.
void TesteResumo::declaracaoVaziaMostraZeros_data() {
    QTest::addColumn<QStringList>("paginas");
    QTest::addColumn<bool>("completa");
    QTest::newRow("completa") << QStringList{kRendimentos, kCalculo, kOutras} << true;
    QTest::newRow("simplificada") << QStringList{kSimplificada, kTransportes} << false;
}

// An empty preparation leaves the return blank. Every label whose object name starts with lbLinha
// must read "0,00". The emptiness check keeps the loop from passing when the pattern matches no
// label.
void TesteResumo::declaracaoVaziaMostraZeros() {
    QFETCH(QStringList, paginas);
    QFETCH(bool, completa);
    JanelaFichas j({}, completa);
    for (const QString& titulo : paginas) {
        ir(j, titulo);
        const QList<QLabel*> figuras = j.janela->frameAtual()->findChildren<QLabel*>(
            QRegularExpression(QStringLiteral("^lbLinha")));
        QVERIFY(!figuras.isEmpty());
        for (QLabel* figura : figuras) QCOMPARE(figura->text(), QStringLiteral("0,00"));
    }
}

// habilitado says whether the field is enabled. digitado is set into it, numero is the value it
// must end with, and mensagemLimite says whether RegrasQuotas::kMensagemLimite must have been
// shown. Typing 7 ends at 6 with the message, and 0 ends at 1 without it. On a refund the field
// stays disabled at 0.
void TesteResumo::quotasSeguemOSaldo_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::addColumn<bool>("habilitado");
    QTest::addColumn<int>("digitado");
    QTest::addColumn<int>("numero");       // as the field ends
    QTest::addColumn<bool>("mensagemLimite");
    // The complete model's tax on 90.000,00 leaves a large balance: six quotas.
    QTest::newRow("completa, seis quotas") << true << 90000.0 << 3000.0 << true << 6 << 6 << false;
    QTest::newRow("completa, sete é demais") << true << 90000.0 << 3000.0 << true << 7 << 6 << true;
    QTest::newRow("completa, zero é uma") << true << 90000.0 << 3000.0 << true << 0 << 1 << false;
    QTest::newRow("completa, a restituir") << true << 40000.0 << 9000.0 << false << 3 << 0 << false;
    // A balance below 100,00 is paid in one quota.
    QTest::newRow("simplificada, saldo pequeno") << false << 16500.0 << 0.0 << true << 2 << 1 << true;
    QTest::newRow("simplificada, a restituir") << false << 40000.0 << 9000.0 << false << 3 << 0 << false;
}

// The number that is typed must be clamped on the page and then persisted unchanged once the page
// is left.
void TesteResumo::quotasSeguemOSaldo() {
    QFETCH(bool, completa);
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    QFETCH(bool, habilitado);
    QFETCH(int, digitado);
    QFETCH(int, numero);
    QFETCH(bool, mensagemLimite);
    JanelaFichas j(comRendimento(rendimento, retido), completa);
    ir(j, tituloQuotas(completa));
    QSpinBox* campo = quotasMostradas(j).campo;
    QCOMPARE(campo->isEnabled(), habilitado);
    // Earlier messages are dropped, so the check below sees only those that setValue raised.
    j.ambiente.mensagens->limpar();
    // A disabled field is left untouched, so the row's numero is what the page set by itself.
    if (habilitado) campo->setValue(digitado);
    QCOMPARE(campo->value(), numero);
    QCOMPARE(j.textos().contains(QString::fromUtf8(RegrasQuotas::kMensagemLimite)), mensagemLimite);

    // Leaving the page saves the number chosen.
    ir(j, completa ? kRendimentos : kTransportes);
    // Leaving the page saves the return. The façade is restarted before the return is recovered,
    // and the quotas read back must equal the field's final value.
    fachada().declaracoes().reiniciar();
    QCOMPARE(fachada().declaracoes().recuperarDeclaracao(j.id).quotas().numero, numero);
}

// Per model: a refund in Brazil keeps the stored 237/1234 and enables the fields. A refund abroad
// disables them and shows 001/0686-6 over an empty account. Returning to Brazil clears a stored
// 001/0686. With nothing refunded (0 withheld), the fields are disabled and cleared.
void TesteResumo::camposBancarios_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("retido");  // on 40.000,00
    QTest::addColumn<bool>("noExterior");
    QTest::addColumn<QString>("bancoGuardado");  // before the page is shown
    QTest::addColumn<QString>("agenciaGuardada");
    QTest::addColumn<bool>("habilitados");
    QTest::addColumn<QString>("banco");  // shown
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<QString>("dvAgencia");
    for (const bool completa : {true, false}) {
        const char* modelo = completa ? "completa" : "simplificada";
        QTest::addRow("%s, restituição no Brasil", modelo)
            << completa << 9000.0 << false << "237" << "1234" << true << "237" << "1234" << "";
        QTest::addRow("%s, restituição no exterior", modelo)
            << completa << 9000.0 << true << "" << "" << false << "001" << "0686" << "6";
        // The account of an earlier address abroad is removed.
        QTest::addRow("%s, de volta ao Brasil", modelo)
            << completa << 9000.0 << false << "001" << "0686" << true << "" << "" << "";
        // Nothing to refund: the account is cleared.
        QTest::addRow("%s, sem restituição", modelo)
            << completa << 0.0 << false << "237" << "1234" << false << "" << "" << "";
    }
}

// The preparation adds the income, then stores the row's bank and agency before the page is first
// shown. The page must then enable, fill or clear the fields as the row expects.
void TesteResumo::camposBancarios() {
    QFETCH(bool, completa);
    QFETCH(double, retido);
    QFETCH(bool, noExterior);
    QFETCH(QString, bancoGuardado);
    QFETCH(QString, agenciaGuardada);
    QFETCH(bool, habilitados);
    QFETCH(QString, banco);
    QFETCH(QString, agencia);
    QFETCH(QString, dvAgencia);
    JanelaFichas j(
        [&](IFachadaORVA& f, const IdDeclaracao& id) {
            comRendimento(40000.0, retido, noExterior)(f, id);
            InformacoesBancarias& dados = f.declaracoes().recuperarDeclaracao(id).informacoesBancarias();
            dados.setCodigoBanco(bancoGuardado.toStdString());
            dados.setCodigoAgencia(agenciaGuardada.toStdString());
            f.declaracoes().salvarDeclaracao(id);
        },
        completa);
    ir(j, tituloQuotas(completa));
    auto* cbBanco = j.controle<QComboBox>("cbBanco");
    QCOMPARE(cbBanco->isEnabled(), habilitados);
    QCOMPARE(j.controle<QLineEdit>("edAgencia")->isEnabled(), habilitados);
    QCOMPARE(cbBanco->currentText(), banco);
    QCOMPARE(j.controle<QLineEdit>("edAgencia")->text(), agencia);
    QCOMPARE(j.controle<QLineEdit>("edDvAgencia")->text(), dvAgencia);
    // The bank's name from the table beside its code.
    QCOMPARE(j.controle<QLabel>("cbBancoDescricao")->text().isEmpty(), banco.isEmpty());

    // What the page shows is what is kept once it is left.
    ir(j, completa ? kRendimentos : kTransportes);
    fachada().declaracoes().reiniciar();
    const InformacoesBancarias& dados =
        fachada().declaracoes().recuperarDeclaracao(j.id).informacoesBancarias();
    QCOMPARE(QString::fromStdString(dados.codigoBanco()), banco);
    QCOMPARE(QString::fromStdString(dados.codigoAgencia()), agencia);
    QCOMPARE(QString::fromStdString(dados.dvAgencia()), dvAgencia);
}

// A code in the bank table is stored silently. An unknown code shows kCodigoBancoInvalido followed
// by a full stop, and the 237 seeded by the preparation stays stored.
void TesteResumo::codigoDeBancoDigitado_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("mensagem");
    for (const bool completa : {true, false}) {
        const char* modelo = completa ? "completa" : "simplificada";
        QTest::addRow("%s, banco da tabela", modelo) << completa << "341" << "341" << "";
        // A code the table does not know never reaches the return.
        QTest::addRow("%s, banco inexistente", modelo)
            << completa << "999" << "237" << QString::fromUtf8(RegrasRestituicao::kCodigoBancoInvalido) + ".";
    }
}

void TesteResumo::codigoDeBancoDigitado() {
    QFETCH(bool, completa);
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    QFETCH(QString, mensagem);
    JanelaFichas j(
        [](IFachadaORVA& f, const IdDeclaracao& id) {
            comRendimento(40000.0, 9000.0)(f, id);
            f.declaracoes().recuperarDeclaracao(id).informacoesBancarias().setCodigoBanco("237");
            f.declaracoes().salvarDeclaracao(id);
        },
        completa);
    // The window is made active before typing, because Qt delivers focus events only in an active
    // window. The test expects the message once the focus moves from the combo to edAgencia.
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    ir(j, tituloQuotas(completa));
    auto* cbBanco = j.controle<QComboBox>("cbBanco");
    j.digitar(cbBanco->lineEdit(), digitado);
    j.controle<QLineEdit>("edAgencia")->setFocus();
    // Messages are joined with '|', so a row expects exactly the one message or none at all.
    QCOMPARE(j.textos().join(QLatin1Char('|')), mensagem);

    ir(j, completa ? kRendimentos : kTransportes);
    fachada().declaracoes().reiniciar();
    QCOMPARE(QString::fromStdString(
                 fachada().declaracoes().recuperarDeclaracao(j.id).informacoesBancarias().codigoBanco()),
             guardado);
}

// respostas are BotaoMsg values stored as int, one per question, in the order asked. Ok confirms
// the conversion and Cancelar refuses it. mensagem is the last message shown: the success text, or
// the confirmation question when it is refused.
void TesteResumo::conversaoPeloMenu_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("retificadora");
    QTest::addColumn<QList<int>>("respostas");  // BotaoMsg, in the order asked
    QTest::addColumn<bool>("convertida");
    QTest::addColumn<QString>("mensagem");  // the last one shown
    const QList<int> confirma{static_cast<int>(BotaoMsg::Ok)};
    const QList<int> cancela{static_cast<int>(BotaoMsg::Cancelar)};
    QTest::newRow("completa para simplificada") << true << false << confirma << true
                                                << "Os dados da Declaração Completa foram transferidos para a "
                                                   "Declaração Simplificada.";
    QTest::newRow("simplificada para completa") << false << false << confirma << true
                                                << "Os dados da Declaração Simplificada foram transferidos para a "
                                                   "Declaração Completa.";
    QTest::newRow("cancelada na confirmação") << true << false << cancela << false
                                              << "Na conversão da declaração, serão aproveitados os dados comuns aos "
                                                 "dois modelos (Completo e Simplificado). Os demais serão "
                                                 "desconsiderados.";
}

void TesteResumo::conversaoPeloMenu() {
    QFETCH(bool, completa);
    QFETCH(bool, retificadora);
    QFETCH(QList<int>, respostas);
    QFETCH(bool, convertida);
    QFETCH(QString, mensagem);
    JanelaFichas j(
        [retificadora](IFachadaORVA& f, const IdDeclaracao& id) {
            comRendimento(60000.0, 4000.0)(f, id);
            if (retificadora) {
                Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
                d.id().setRetificadora(kSim);
                f.declaracoes().salvarDeclaracao(d.id());
            }
            // Income from individuals reaches the other model's own ficha.
            if (id.completa()) {
                const auto meses = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular);
                meses->mes(1)->setRendPF(10000.0);
                meses->mes(2)->setRendExterior(2000.0);
                meses->mes(3)->setCarneLeao(500.0);
                f.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
            }
        },
        completa);
    // The same return, converted by orvacli in a copy of the store.
    QTemporaryDir copia;
    // The copy is taken before the window converts anything, so orvacli starts from the same data.
    // When the row is refused, the copy stays unconverted and the window's store must still equal
    // it.
    copiarPasta(j.ambiente.pasta.path(), copia.path());
    if (convertida) orvacli(copia.path(), {QStringLiteral("converter"), QString::fromStdString(j.id.cpf()),
                                           QStringLiteral("--sim")});

    ir(j, tituloQuotas(completa));
    // The answers are queued before the action fires, so the message service returns them in turn
    // when each question is asked.
    for (const int r : respostas) j.ambiente.mensagens->enfileirar(static_cast<BotaoMsg>(r));
    j.janela->acao(QStringLiteral("acConverter"))->trigger();

    QCOMPARE(j.textos().last(), mensagem);
    // Opened again in its model, its tree the model's.
    QVERIFY(j.janela->declaracaoAberta());
    // The model flips only on conversion. A complete return converted is simplified, and
    // Transportes exists only in the simplified tree. So Transportes is reachable exactly when
    // completa equals convertida, for example true and true.
    QCOMPARE(j.janela->declaracaoAberta()->completa(), completa != convertida);
    QCOMPARE(j.janela->navegarPorTitulo(kTransportes), completa == convertida);
    // The store's identity for the CPF must show the same model as the window.
    QCOMPARE(FabricaORVA::fachada().declaracoes().localizarIdDeclaracao(j.id.cpf())->completa(),
             completa != convertida);

    const QJsonObject pelaJanela = calculo(j.ambiente.pasta.path(), j.id);
    // Both stores are calculated and must give identical JSON. Requiring "modelo" stops two empty
    // objects from comparing equal.
    QVERIFY(pelaJanela.contains(QStringLiteral("modelo")));
    QCOMPARE(pelaJanela, calculo(copia.path(), j.id));
}

// Shows a confirmation with a conversion table. The modal callback reads columns 1 and 2 of the
// gbTabela grid row by row, counts the rows where both cells are right-aligned, and answers Não.
void TesteResumo::ofertaEmColunas() {
    teste_ui::AmbienteUi ambiente;
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.titulo = "Confirmação";
    // As the expected columns show, the first two values fill the Completa column (0,00 and
    // 173,10) and the last two fill Simplificada (1.304,40 and 0,00), under a header row.
    pedido.tabela = Conversao::tabelaOferta({0.0, 173.10, 1304.40, 0.0});
    pedido.texto = "não mostrado";
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao};
    QStringList colunaCompleta;
    QStringList colunaSimplificada;
    int alinhadasADireita = 0;
    teste_ui::quandoModal([&](QWidget& janela) {
        auto* grade = qobject_cast<QGridLayout*>(janela.findChild<QGroupBox*>(QStringLiteral("gbTabela"))->layout());
        for (int l = 0; l < grade->rowCount(); ++l) {
            auto* completa = qobject_cast<QLabel*>(grade->itemAtPosition(l, 1)->widget());
            auto* simplificada = qobject_cast<QLabel*>(grade->itemAtPosition(l, 2)->widget());
            colunaCompleta << completa->text();
            colunaSimplificada << simplificada->text();
            alinhadasADireita += (completa->alignment() & Qt::AlignRight) && (simplificada->alignment() & Qt::AlignRight);
        }
        QVERIFY(!janela.findChildren<QLabel*>().contains(nullptr));
        teste_ui::botaoComTexto(janela, QStringLiteral("&Não"))->click();
    });
    // mostrar blocks until the callback clicks Não and returns that button.
    QCOMPARE(ServicoMensagensQt().mostrar(pedido), BotaoMsg::Nao);
    QCOMPARE(colunaCompleta, (QStringList{"Completa", "0,00", "173,10"}));
    QCOMPARE(colunaSimplificada, (QStringList{"Simplificada", "1.304,40", "0,00"}));
    // All three rows, the header included, must have both cells right-aligned.
    QCOMPARE(alinhadasADireita, 3);
}

// QTEST_MAIN creates the application and runs every private slot of TesteResumo.
QTEST_MAIN(TesteResumo)
#include "TesteResumo.moc"
