// The income-receipt wizard as the user types a receipt into it: what the
// return computes afterwards, compared with the same receipt typed straight
// into the fichas; a cancelled wizard; the pages, the checks while typing and
// the names a screen reader gives its boxes.
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>

#include "AmbienteUi.hpp"
#include "core/TIni.hpp"
#include "fachada/TransporteComprovante.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"

using namespace orva;

namespace {

// Two different CPFs give two separate returns: one is filled through the wizard and the other
// through the fichas, and at the end the two are calculated and compared.
constexpr const char* kCpfAssistente = "11144477735";
constexpr const char* kCpfFichas = "52998224725";

// One receipt, box by box, as typed on the wizard's pages.
const std::map<QString, QString> kCaixas = {
    {"edNomeFonte", "EMPRESA LTDA"},
    {"edCnpjCpfFonte", "11222333000181"},
    {"edTotalRendimentos", "60000,00"},
    {"edPrevidenciaOficial", "5000,00"},
    {"edPrevidenciaPrivada", "2000,00"},
    {"edPensaoAlimenticia", "3000,00"},
    {"edImpostoRetido", "8000,00"},
    {"edIsentoAposentadoria", "1000,00"},
    {"edDiarias", "500,00"},
    {"edLucrosDividendos", "2000,00"},
    {"edIndenizacoes", "1500,00"},
    {"edOutrosIsentos", "300,00"},
    {"edDescricaoIsentos", "BOLSA"},
    {"edDecimoTerceiro", "5000,00"},
    {"edOutrosExclusivos", "700,00"},
    {"edDescricaoExclusivos", "PREMIO"},
};

// Every facade call in these tests goes through this accessor. calcular releases the same facade
// before it runs orvacli.
IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

// A click on the radio button's circle.
void marcar(const QWidget& assistente, const char* nome) {
    // The name must belong to a radio button in the wizard, because a null result is dereferenced
    // on the next line.
    auto* botao = assistente.findChild<QRadioButton*>(nome);
    // The click lands 6 pixels from the left edge, at half the height, where the indicator sits.
    // Using a real mouse event runs the wizard's click handling, which setChecked would bypass.
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
}

// This returns nullptr when no QLineEdit has that object name. preencherEFinalizar checks for that
// with QVERIFY2, while other callers assume the box exists.
QLineEdit* caixa(const QWidget& assistente, const QString& nome) {
    return assistente.findChild<QLineEdit*>(nome);
}

// Types the receipt page by page, as the user does, and finishes.
void preencherEFinalizar(TfmAssistenteComprovante& assistente) {
    // A failing QCOMPARE or QVERIFY inside this void helper returns only from the helper. The test
    // is already marked failed, but the caller goes on running its own checks.
    for (int pagina = 0; pagina < TfmAssistenteComprovante::kPaginas; ++pagina) {
        QCOMPARE(assistente.pagina(), pagina);
        for (const auto& [nome, texto] : kCaixas) {
            QLineEdit* edit = caixa(assistente, nome);
            QVERIFY2(edit, qPrintable(nome));
            // Page widgets are numbered from 1 while pagina counts from 0, so page 0 is "Pagina1".
            // Boxes on other pages are skipped, so each box is typed only once, on its own page.
            if (!assistente.findChild<QWidget*>(QStringLiteral("Pagina%1").arg(pagina + 1))->isAncestorOf(edit))
                continue;
            // Selecting first makes the typed text replace what the box already shows instead of
            // being appended to it.
            edit->selectAll();
            QTest::keyClicks(edit, texto);  // a disabled box takes nothing
        }
        // Page index 2 holds the private-pension amount. Without a kind marked, leaving it shows
        // kInformeTipo and stores no payment, as paginasBotoesEAjuda checks.
        if (pagina == 2) marcar(assistente, "rbPrevidenciaPrivada");
        // On the last iteration this button is Finalizar, so this click ends the wizard.
        QTest::mouseClick(assistente.botaoAvancar(), Qt::LeftButton);
    }
}

// The same receipt typed straight into the fichas of the other return.
void preencherFichas(const IdDeclaracao& id) {
    IFachadaORVA& f = fachada();
    auto item = std::make_unique<RendPJ>();
    item->setNomeFontePagadora("EMPRESA LTDA");
    item->setCgcCpf("11222333000181");
    item->setRendimento(60000.00);
    item->setImpostoRetidoFonte(8000.00);
    // In the simplified model the wizard's deduction boxes are disabled (see
    // modeloSimplificadoInibeDeducoes), so only the complete return gets the official pension and
    // the thirteenth on the source itself.
    if (id.completa()) {
        item->setPrevidenciaOficial(5000.00);
        item->setDecimoTerceiro(5000.00);
    }
    // The source is included and then saved for the holder. The saved record is what orvacli later
    // reads from the store.
    f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    if (id.completa()) {
        RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(id);
        isentos.setIsentoAposentadoria(1000.00);
        // The wizard's allowances (500) and other exempt amounts (300) both land in isentoOutros,
        // giving 800. The exempt total is then 1000 + 800 + 2000 + 1500 = 5300, the VR_TOTISENTOS
        // checked later.
        isentos.setIsentoOutros(500.00 + 300.00);
        isentos.setIsentoLucros(2000.00);
        isentos.setIsentoIndenizacao(1500.00);
        f.rendimentos().salvarRendIsentos(id);
        // This 700, plus the 5000 thirteenth set on the source, makes the 5700 checked as
        // VR_TOTEXCLUS.
        f.rendimentos().rendTribExclusiva(id).setOutros(700.00);
        f.rendimentos().salvarRendTribExclusiva(id);
        // Private pension (2000) and alimony (3000) each become a payment under their own code.
        // The list is saved once, after both are included.
        for (const auto& [codigo, valor] : {std::pair{Pagamento::kPrevidenciaPrivada, 2000.00},
                                            std::pair{Pagamento::kPensaoAlimenticia, 3000.00}}) {
            auto pagamento = f.deducoes().novoPagamento(id);
            pagamento->setCodigo(codigo);
            pagamento->setValorPago(valor);
            f.deducoes().incluirPagamento(id, std::move(pagamento));
        }
        f.deducoes().salvarPagamentos(id);
    } else {
        // The simplified return keeps only totals: exempt 1000 + 500 + 2000 + 1500 + 300 = 5300,
        // exclusive 700, and the holder's thirteenth of 5000 on its own line.
        RendImpostoPago& demais = f.rendimentos().rendImpostoPago(id);
        demais.setRendIsentosNaoTributaveis(5300.00);
        demais.setRendTribExclusiva(700.00);
        demais.setDecimoTerceiroTitular(5000.00);
        f.rendimentos().salvarRendImpostoPago(id);
    }
}

// The figures of `orvacli calcular --json` for the return of that CPF.
QJsonObject calcular(const char* cpf) {
    FabricaORVA::liberar();  // the two never hold the same return open
    QProcess orvacli;
    // orvacli runs from the application directory against the same data directory the test writes
    // to, with the base tables from the data directory.
    orvacli.setWorkingDirectory(QString::fromStdString(TIni::instancia().dirAplicacao()));
    orvacli.start(QStringLiteral(ORVA_BIN_DIR "/orvacli"),
                  {QStringLiteral("--dados"), QString::fromStdString(TIni::instancia().dirDados()),
                   QStringLiteral("--tabelas"), QStringLiteral(ORVA_DATA_DIR "/TabelasBase/"),
                   QStringLiteral("calcular"), QString::fromLatin1(cpf), QStringLiteral("--json")});
    // The process gets up to 60 seconds. A timeout or a non-zero exit logs stderr and returns an
    // empty object, which the caller's isEmpty check turns into a failure.
    if (!orvacli.waitForFinished(60000) || orvacli.exitCode() != 0) {
        qWarning() << orvacli.readAllStandardError();
        return {};
    }
    // Output that is not a JSON object also yields an empty object.
    return QJsonDocument::fromJson(orvacli.readAllStandardOutput()).object();
}

// Every file of the store, by name, with its bytes.
std::map<QString, QByteArray> arquivosDoArmazem() {
    std::map<QString, QByteArray> arquivos;
    // The walk is recursive and lists files only. Keys are full paths, so the same name in two
    // subdirectories stays distinct.
    QDirIterator it(QString::fromStdString(TIni::instancia().dirDados()), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile arquivo(it.next());
        arquivo.open(QIODevice::ReadOnly);
        // After next(), filePath() is the path of the entry just read.
        arquivos[it.filePath()] = arquivo.readAll();
    }
    return arquivos;
}

}  // namespace

// QTestLib calls each private slot as a separate test. A slot ending in _data supplies the rows
// for the slot of the same name.
class TesteAssistente : public QObject {
    Q_OBJECT
private slots:
    void assistenteIgualAsFichas_data();
    void assistenteIgualAsFichas();
    void cancelarNaoMudaNada();
    void paginasBotoesEAjuda();
    void modeloSimplificadoInibeDeducoes();
    void conferenciasAoDigitar();
    void semDeclaracao();
    void nomesAcessiveis();
};

void TesteAssistente::assistenteIgualAsFichas_data() {
    // Each row runs assistenteIgualAsFichas once, first with the complete model and then with the
    // simplified one.
    QTest::addColumn<bool>("completa");
    QTest::newRow("completa") << true;
    QTest::newRow("simplificada") << false;
}

void TesteAssistente::assistenteIgualAsFichas() {
    QFETCH(bool, completa);
    teste_ui::AmbienteUi ambiente;
    // Both returns use the same model as the row, so only the way of entry differs between them.
    const IdDeclaracao pelaAssistente = ambiente.novaDeclaracao(completa, kCpfAssistente, "MARIA DA SILVA");
    const IdDeclaracao pelasFichas = ambiente.novaDeclaracao(completa, kCpfFichas, "JOSE DA SILVA");

    {
        // The wizard lives only inside this block, so it is destroyed before the facade is reset
        // and the returns are calculated.
        TfmAssistenteComprovante assistente(pelaAssistente, {});
        assistente.show();
        preencherEFinalizar(assistente);
        // Accepted is the dialog's result after Finalizar on the last page.
        QCOMPARE(assistente.result(), int(QDialog::Accepted));
    }
    // The last message shown must be the receipt transport's success text.
    QCOMPARE(ambiente.mensagens->textos().back(), std::string(TransporteComprovante::kSucesso));
    fachada().declaracoes().reiniciar();
    preencherFichas(pelasFichas);

    const QJsonObject assistente = calcular(kCpfAssistente);
    const QJsonObject fichas = calcular(kCpfFichas);
    QVERIFY(!assistente.isEmpty());
    // The whole objects must match. Since the two returns differ in CPF and name, this can only
    // hold if the output carries no field that reflects either of them.
    QCOMPARE(assistente, fichas);
    // Not two empty returns: the receipt's figures are there.
    QCOMPARE(assistente.value("VR_RENDJUR").toDouble(), 60000.00);
    QCOMPARE(assistente.value("VR_IMPFONTE").toDouble(), 8000.00);
    QCOMPARE(assistente.value("VR_TOTISENTOS").toDouble(), 5300.00);
    QCOMPARE(assistente.value("VR_TOTEXCLUS").toDouble(), 5700.00);
    // The complete model deducts at least the official pension, private pension and alimony, 5000
    // + 2000 + 3000 = 10000. The >= leaves room for anything else the calculation adds.
    if (completa) QVERIFY(assistente.value("VR_DEDUC").toDouble() >= 5000.00 + 2000.00 + 3000.00);
}

void TesteAssistente::cancelarNaoMudaNada() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    // A byte-for-byte snapshot of the whole store, taken before the wizard opens.
    const auto antes = arquivosDoArmazem();
    {
        TfmAssistenteComprovante assistente(id, {});
        assistente.show();
        // Every box is typed regardless of its page and without selecting first. What is typed
        // does not matter, because it must all be discarded.
        for (const auto& [nome, texto] : kCaixas) QTest::keyClicks(caixa(assistente, nome), texto);
        // Four clicks move from page 0 to page 4, the last one, so Cancelar is pressed where
        // Finalizar would have saved.
        for (int i = 0; i < 4; ++i) QTest::mouseClick(assistente.botaoAvancar(), Qt::LeftButton);
        QCOMPARE(assistente.botaoAvancar()->text(), QStringLiteral("&Finalizar"));
        QTest::mouseClick(assistente.botaoCancelar(), Qt::LeftButton);
        QCOMPARE(assistente.result(), int(QDialog::Rejected));
    }
    // Cancelling must leave every file of the store unchanged in both name and content.
    QCOMPARE(arquivosDoArmazem(), antes);
    fachada().declaracoes().reiniciar();
    // The facade also shows nothing of the receipt: no source, no payment, and no other exempt
    // amount.
    QCOMPARE(fachada().rendimentos().listarRendPJ(id, Beneficiario::Titular)->contar(), 0);
    QCOMPARE(fachada().deducoes().listarPagamentos(id)->contar(), 0);
    QCOMPARE(fachada().rendimentos().rendIsentos(id).isentoOutros(), 0.0);
}

void TesteAssistente::paginasBotoesEAjuda() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    std::vector<int> topicos;
    // The callback records each help topic asked for, in order.
    TfmAssistenteComprovante assistente(id, [&topicos](int t) { topicos.push_back(t); });
    assistente.show();
    // The focus checks below only make sense once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&assistente));
    QCOMPARE(assistente.windowTitle(), QString::fromUtf8(TfmAssistenteComprovante::kTitulo));
    QVERIFY(assistente.findChild<QRadioButton*>("rbTitular")->isChecked());
    QVERIFY(!assistente.botaoVoltar()->isEnabled());
    // The widget expected to hold the focus when each page opens, indexed by page.
    const char* primeiros[] = {"rbTitular", "edNomeFonte", "edTotalRendimentos", "edIsentoAposentadoria",
                               "edDecimoTerceiro"};
    for (int pagina = 0; pagina < TfmAssistenteComprovante::kPaginas; ++pagina) {
        QCOMPARE(assistente.pagina(), pagina);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(primeiros[pagina]));
        QCOMPARE(assistente.botaoVoltar()->isEnabled(), pagina > 0);
        QCOMPARE(assistente.botaoAvancar()->text(), pagina == 4 ? QStringLiteral("&Finalizar")
                                                                : QStringLiteral("Ava&nçar >"));
        QTest::mouseClick(assistente.botaoAjuda(), Qt::LeftButton);
        QCOMPARE(topicos.back(), TfmAssistenteComprovante::kTopicos[pagina]);
        // The last page is not advanced, because that click would finish the wizard.
        if (pagina < 4) QTest::mouseClick(assistente.botaoAvancar(), Qt::LeftButton);
    }
    // One topic per page, in page order, matching kTopicos.
    QCOMPARE(topicos, (std::vector<int>{14010, 14011, 14012, 14013, 14003}));
    QTest::mouseClick(assistente.botaoVoltar(), Qt::LeftButton);
    QCOMPARE(assistente.pagina(), 3);

    // Enter moves to the next box.
    QWidget* primeiro = QApplication::focusWidget();
    QTest::keyClick(primeiro, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edDiarias"));

    // Leaving page 3 with a private pension and no kind: the notice, and no payment.
    QTest::mouseClick(assistente.botaoVoltar(), Qt::LeftButton);
    // The amount 100 is typed with no pension kind marked, since this test never clicks
    // rbPrevidenciaPrivada.
    caixa(assistente, "edPrevidenciaPrivada")->selectAll();
    QTest::keyClicks(caixa(assistente, "edPrevidenciaPrivada"), "100");
    // Clearing first makes the next comparison see only the messages caused by this click.
    ambiente.mensagens->limpar();
    QTest::mouseClick(assistente.botaoAvancar(), Qt::LeftButton);
    QCOMPARE(ambiente.mensagens->textos(), std::vector<std::string>{TfmAssistenteComprovante::kInformeTipo});
    // No kind is recorded, so no private-pension payment would be stored.
    QCOMPARE(assistente.comprovante().tipoPrevidencia, std::string());
    // Choosing a kind puts the focus on the amount.
    QTest::mouseClick(assistente.botaoVoltar(), Qt::LeftButton);
    marcar(assistente, "rbFapi");
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edPrevidenciaPrivada"));
    QCOMPARE(assistente.comprovante().tipoPrevidencia, std::string(Pagamento::kFAPI));
}

void TesteAssistente::modeloSimplificadoInibeDeducoes() {
    const struct {
        bool completa;
        const char* outrosIsentos;
        const char* outrosExclusivos;
    } casos[] = {{true, "07. Outros (Especifique)", "02. Outros (Especifique)"}, {false, "07. Outros", "02. Outros"}};
    for (const auto& caso : casos) {
        teste_ui::AmbienteUi ambiente;
        const IdDeclaracao id = ambiente.novaDeclaracao(caso.completa);
        TfmAssistenteComprovante assistente(id, {});
        assistente.show();
        for (const char* nome : {"edPrevidenciaOficial", "edPrevidenciaPrivada", "edPensaoAlimenticia"}) {
            QCOMPARE(caixa(assistente, nome)->isEnabled(), caso.completa);
            // NoFocus keeps Tab from stopping on the disabled deduction boxes in the simplified
            // model.
            QCOMPARE(caixa(assistente, nome)->focusPolicy() == Qt::NoFocus, !caso.completa);
        }
        // The pension kind's buttons are disabled together with the amounts.
        QCOMPARE(assistente.findChild<QRadioButton*>("rbFapi")->isEnabled(), caso.completa);
        // Their pages are not shown yet: hidden or not by the model.
        QCOMPARE(caixa(assistente, "edDescricaoIsentos")->isHidden(), !caso.completa);
        QCOMPARE(caixa(assistente, "edDescricaoExclusivos")->isHidden(), !caso.completa);
        QCOMPARE(assistente.findChild<QLabel*>("lbAvisoSimplificada")->isHidden(), caso.completa);
        QCOMPARE(assistente.findChild<QLabel*>("lbAvisoSimplificada")->text(),
                 QString::fromUtf8(TfmAssistenteComprovante::kAvisoSimplificada));
        QCOMPARE(caixa(assistente, "edOutrosIsentos")->accessibleName(), QString::fromUtf8(caso.outrosIsentos));
        QCOMPARE(caixa(assistente, "edOutrosExclusivos")->accessibleName(), QString::fromUtf8(caso.outrosExclusivos));
    }
}

void TesteAssistente::conferenciasAoDigitar() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    TfmAssistenteComprovante assistente(id, {});
    assistente.show();
    QVERIFY(QTest::qWaitForWindowActive(&assistente));
    auto* cpf = caixa(assistente, "edCpfDependente");
    // isVisibleTo checks the box's own hidden state relative to the dialog, before any page
    // change.
    QVERIFY(!cpf->isVisibleTo(&assistente));
    marcar(assistente, "rbDependente");
    QVERIFY(assistente.findChild<QRadioButton*>("rbDependente")->isChecked());
    QVERIFY(cpf->isVisible());
    QVERIFY(cpf->isEnabled());
    // Marking the dependent also moves the focus to the CPF box.
    QCOMPARE(QApplication::focusWidget(), cpf);

    // The dependent's CPF: blank is a warning, an invalid CPF an error; the
    // user goes on either way.
    const struct {
        const char* digitado;
        TipoMensagem tipo;  // of the dialog shown, when one is
        bool mostra;
    } cpfs[] = {{"", TipoMensagem::Aviso, true}, {"11144477700", TipoMensagem::Erro, true},
                {"11144477735", TipoMensagem::Aviso, false}};
    for (const auto& c : cpfs) {
        ambiente.mensagens->limpar();
        // The focus is put in the box first, so that moving it away afterwards triggers the check.
        cpf->setFocus();
        cpf->selectAll();
        QTest::keyClicks(cpf, c.digitado);
        assistente.findChild<QRadioButton*>("rbDependente")->setFocus();
        // registro counts the dialogs shown while leaving the box: one for a blank or rejected
        // CPF, none for the last one.
        QCOMPARE(ambiente.mensagens->registro().size(), std::size_t(c.mostra ? 1 : 0));
        if (c.mostra) QCOMPARE(ambiente.mensagens->registro().front().tipo, c.tipo);
    }
    // Only the last CPF typed is kept, as bare digits.
    QCOMPARE(assistente.comprovante().cpfDependente, std::string("11144477735"));

    // The source's identifier: digits while typing, marks afterwards, the
    // warning for an invalid one.
    QTest::mouseClick(assistente.botaoAvancar(), Qt::LeftButton);
    auto* ni = caixa(assistente, "edCnpjCpfFonte");
    const struct {
        const char* digitado;
        const char* mostrado;
        bool aviso;
    } nis[] = {{"11222333000181", "11.222.333/0001-81", false},
               {"11144477735", "111.444.777-35", false},
               {"1234567890123", "1234567890123", true}};
    for (const auto& n : nis) {
        ambiente.mensagens->limpar();
        ni->setFocus();
        QTest::keyClicks(ni, n.digitado);
        caixa(assistente, "edNomeFonte")->setFocus();
        QCOMPARE(ni->text(), QString::fromLatin1(n.mostrado));
        QCOMPARE(ambiente.mensagens->textos().size(), std::size_t(n.aviso ? 1 : 0));
        if (n.aviso) QCOMPARE(ambiente.mensagens->textos().front(), std::string(TfmAssistenteComprovante::kCnpjCpfInvalido));
        ni->setFocus();
        QCOMPARE(ni->text(), QString::fromLatin1(n.digitado));  // the digits again, to be corrected
        // Clearing makes the next row start from an empty box, since keyClicks appends.
        ni->clear();
    }
    QTest::mouseClick(assistente.botaoVoltar(), Qt::LeftButton);
    marcar(assistente, "rbTitular");
    // Going back to the holder hides and disables the dependent's CPF box again.
    QVERIFY(!cpf->isVisibleTo(&assistente) && !cpf->isEnabled());
}

void TesteAssistente::semDeclaracao() {
    teste_ui::AmbienteUi ambiente;
    // executar with null arguments must throw EErroOrva carrying kSemDeclaracao. If it returns
    // normally, QFAIL ends the test.
    try {
        TfmAssistenteComprovante::executar(nullptr, nullptr, {});
        QFAIL("sem declaração deveria falhar");
    } catch (const EErroOrva& falha) {
        QCOMPARE(std::string(falha.what()), std::string(TransporteComprovante::kSemDeclaracao));
    }
}

void TesteAssistente::nomesAcessiveis() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    TfmAssistenteComprovante assistente(id, {});
    // Every line edit needs a description and a name, and the name must contain the text of any
    // label whose buddy it is.
    for (QLineEdit* edit : assistente.findChildren<QLineEdit*>()) {
        QVERIFY2(!edit->accessibleDescription().isEmpty(), qPrintable(edit->objectName()));
        for (QLabel* legenda : assistente.findChildren<QLabel*>()) {
            if (legenda->buddy() == edit)
                QVERIFY2(edit->accessibleName().contains(legenda->text()), qPrintable(edit->objectName()));
        }
        QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
    }
    for (QAbstractButton* botao : assistente.findChildren<QAbstractButton*>()) {
        // Mnemonic marks are removed, so "&Finalizar" must be found as "Finalizar" in the
        // accessible name.
        const QString legenda = botao->text().remove(QLatin1Char('&'));
        QVERIFY2(!legenda.isEmpty() && botao->accessibleName().contains(legenda), qPrintable(botao->objectName()));
    }
}

QTEST_MAIN(TesteAssistente)
#include "TesteAssistente.moc"
