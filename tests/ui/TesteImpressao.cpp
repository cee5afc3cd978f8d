// The print dialogs through their widgets: the return whole or in parts (the
// boxes of its model, the demonstratives, the warnings), several returns from
// the list, the slips' quotas (the interest warning, the boxes beyond the
// quotas disabled, the refusal below R$10,00, the bar-code slip of the first
// quota only), and the receipt dialog offering only the files with a receipt.
// The pages are caught on their way out instead of being printed.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "AmbienteUi.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "print/ImpressaoDarf.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "ui/impressao/TfrImpressao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"

using namespace orva;

namespace {

namespace fs = std::filesystem;

// Folder of sample declaration and receipt files in the source tree, copied into temporary folders
// by reciboSoDeArquivosComRecibo; kDecRecibo is the declaration file used there.
constexpr char kRecibos[] = ORVA_SOURCE_DIR "/tests/files/recibos/";
constexpr char kDecRecibo[] = "12345678909-ORVA-2004-2003-ORIGI.DEC";

// The reports handed out, by print job and by section title.
struct Saidas {
    // Installs capture hooks in place of real output. Each report delivery counts once in entregas
    // however many documents it carries, adds every document's job name and each non-empty section
    // title, and answers resultado. Each bar-code slip adds its textoLivre and answers
    // resultadoDarf.
    Saidas() {
        SaidaImpressao::instalar([this](QWidget*, const std::vector<DocumentoRelatorio>& documentos) {
            ++entregas;
            for (const DocumentoRelatorio& d : documentos) {
                trabalhos << QString::fromStdString(d.nomeTrabalho);
                for (const SecaoRelatorio& s : d.secoes) {
                    if (!s.titulo.empty()) secoes << QString::fromStdString(s.titulo);
                }
            }
            return resultado;
        });
        SaidaImpressao::instalarDarf([this](QWidget*, const DarfAdaptor& darf) {
            darfs << QString::fromStdString(darf.textoLivre);
            return resultadoDarf;
        });
    }
    // Installing empty functions on the way out keeps later tests from calling hooks that capture
    // a destroyed this.
    ~Saidas() {
        SaidaImpressao::instalar({});
        SaidaImpressao::instalarDarf({});
    }
    int entregas = 0;
    QStringList trabalhos;
    QStringList secoes;
    QStringList darfs;
    bool resultado = true;  // false: the user closed the preview, or the PDF could not be saved
    // Same as resultado for the bar-code slips; false makes the dialog report
    // ImpressaoDarf::kMensagemFalha instead of the end message.
    bool resultadoDarf = true;
};

struct Ambiente : teste_ui::AmbienteUi {
    QStringList textos() const {
        QStringList t;
        for (const std::string& s : mensagens->textos()) t << QString::fromStdString(s);
        return t;
    }
    // The help context of the first recorded message with exactly this text, or -1 when it was
    // never shown; the tests compare with -1 to check that a message was absent.
    int ajudaDe(const QString& texto) const {
        for (const PedidoDialogo& p : mensagens->registro()) {
            if (QString::fromStdString(p.texto) == texto) return p.contextoAjuda;
        }
        return -1;
    }
    // A return with tax to pay in the quotas chosen.
    IdDeclaracao comImposto(double rendimento, int quotas, const std::string& cpf = "11144477735") {
        // Adds one company income of rendimento to the holder and saves it, then sets the number
        // of quotas on the return and saves that too. With 12740.0 and one quota,
        // semDarfEAbaixoDoMinimo expects a quota above zero but under ImpressaoDarf::kValorMinimo.
        IdDeclaracao id = novaDeclaracao(true, cpf);
        IFachadaORVA& f = FabricaORVA::fachada();
        auto rend = std::make_unique<RendPJ>();
        rend->setCgcCpf("11222333000181");
        rend->setNomeFontePagadora("EMPRESA LTDA");
        rend->setRendimento(rendimento);
        f.rendimentos().incluirRendPJ(id, std::move(rend), Beneficiario::Titular);
        f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
        f.declaracoes().recuperarDeclaracao(id).setNumeroQuotas(quotas);
        f.declaracoes().salvarDeclaracao(id);
        return id;
    }
};

// nullptr when no box has the text, so QVERIFY on the result checks that such a box exists.
QCheckBox* caixaComTexto(const std::vector<QCheckBox*>& caixas, const QString& texto) {
    for (QCheckBox* c : caixas) {
        if (c->text() == texto) return c;
    }
    return nullptr;
}

// One "1" or "0" per box, in order, for comparing the enabled pattern with a data row.
QStringList habilitadas(const std::array<QCheckBox*, 6>& caixas) {
    QStringList r;
    for (QCheckBox* c : caixas) r << (c->isEnabled() ? "1" : "0");
    return r;
}

}  // namespace

class TesteImpressao : public QObject {
    Q_OBJECT
private slots:
    void declaracaoInteiraComSeusDemonstrativos();
    void partesDaDeclaracao();
    void soRendaVariavel();
    void variasDaLista();
    void quotasDoDarf_data();
    void quotasDoDarf();
    void darfComCodigoDeBarras();
    void fimSoDepoisDeImpresso_data();
    void fimSoDepoisDeImpresso();
    void darfComCodigoDeBarrasDeVarias();
    void semDarfEAbaixoDoMinimo();
    void reciboSoDeArquivosComRecibo();
};

void TesteImpressao::declaracaoInteiraComSeusDemonstrativos() {
    Ambiente a;
    Saidas saidas;
    const IdDeclaracao id = a.novaDeclaracao(true);
    RendaVariavel* mes = FabricaORVA::fachada().rendaVariavel().mesRendaVariavel(id, 2);
    mes->comuns().setValor(MercadoRV::VistaAcoes, 100.0);
    FabricaORVA::fachada().rendaVariavel().salvarRendaVariavel(id);
    // Given one return, iniciar opens on the Selecao page with the whole return checked. One click
    // makes one delivery carrying both jobs, the dialog ends accepted, and "Fim da impressão." is
    // the last message.
    TfrImpressao d(Impressao::Declaracao, &id);
    QVERIFY(d.iniciar());
    QCOMPARE(d.windowTitle(), QStringLiteral("ORVA 2004 Impressão"));
    QCOMPARE(d.pagina(), TfrImpressao::Selecao);
    QCOMPARE(d.cpfSelecionado(), QStringLiteral("CPF selecionado: 111.444.777-35"));
    QVERIFY(d.todaDeclaracao()->isChecked());
    d.botaoImprimir()->click();
    QCOMPARE(saidas.entregas, 1);
    // No rural property: no rural demonstrative; the variable income is filled.
    QCOMPARE(saidas.trabalhos, QStringList({"111.444.777-35-Declaração-ORVA 2004",
                                            "111.444.777-35-Renda Variável-ORVA2004"}));
    QCOMPARE(a.textos().back(), QStringLiteral("Fim da impressão."));
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TesteImpressao::partesDaDeclaracao() {
    Ambiente a;
    Saidas saidas;
    const IdDeclaracao id = a.novaDeclaracao(true);
    // Checking partesDeclaracao switches to the Partes page, whose section boxes all start
    // unchecked.
    TfrImpressao d(Impressao::Declaracao, &id);
    d.partesDeclaracao()->setChecked(true);
    QCOMPARE(d.pagina(), TfrImpressao::Partes);
    const std::vector<QCheckBox*>& caixas = d.caixasSecoes();
    // The sections of the complete model, the optional "Memória de cálculo" and the summary.
    QCOMPARE(int(caixas.size()), 17);
    QVERIFY(caixaComTexto(caixas, "Espolio"));
    QVERIFY(caixaComTexto(caixas, "Memória de cálculo"));
    // Tab runs over the sections, then the summary, then the demonstratives.
    QCOMPARE(caixas[0]->nextInFocusChain(), caixas[1]);
    QCOMPARE(d.marcarQuadros()->nextInFocusChain(), caixaComTexto(caixas, "RESUMO"));
    QCOMPARE(caixaComTexto(caixas, "RESUMO")->nextInFocusChain(), d.caixasDemonstrativos()[0]);
    for (QCheckBox* c : caixas) QVERIFY(!c->isChecked());

    // Nothing checked: the warning, and the page stays.
    d.botaoImprimir()->click();
    QCOMPARE(a.textos().back(), QStringLiteral("Selecione o que deseja imprimir."));
    QCOMPARE(d.pagina(), TfrImpressao::Partes);
    QCOMPARE(saidas.entregas, 0);

    // The group's box checks every section but the summary, and clears them again.
    d.marcarQuadros()->setChecked(true);
    QVERIFY(caixaComTexto(caixas, "Dependentes")->isChecked());
    QVERIFY(!caixaComTexto(caixas, "RESUMO")->isChecked());
    d.marcarQuadros()->setChecked(false);
    QVERIFY(!caixaComTexto(caixas, "Dependentes")->isChecked());

    // With three boxes checked, the result is one declaration job whose section titles come in
    // upper case, in the order listed, with the summary last.
    caixaComTexto(caixas, "Dívidas e ônus reais")->setChecked(true);
    caixaComTexto(caixas, "Informações do cônjuge")->setChecked(true);
    caixaComTexto(caixas, "RESUMO")->setChecked(true);
    d.botaoImprimir()->click();
    QCOMPARE(saidas.trabalhos, QStringList({"111.444.777-35-Declaração-ORVA 2004"}));
    QCOMPARE(saidas.secoes, QStringList({"DÍVIDAS E ÔNUS REAIS", "INFORMAÇÕES DO CÔNJUGE", "RESUMO"}));
    QCOMPARE(a.textos().back(), QStringLiteral("Fim da impressão."));
}

void TesteImpressao::soRendaVariavel() {
    Ambiente a;
    Saidas saidas;
    const IdDeclaracao id = a.novaDeclaracao(false);
    RendaVariavel* mes = FabricaORVA::fachada().rendaVariavel().mesRendaVariavel(id, 1);
    mes->dayTrade().setValor(MercadoRV::FuturoDolar, 50.0);
    FabricaORVA::fachada().rendaVariavel().salvarRendaVariavel(id);
    TfrImpressao d(Impressao::Declaracao, &id);
    d.partesDeclaracao()->setChecked(true);
    // The simplified model's boxes.
    QVERIFY(caixaComTexto(d.caixasSecoes(), "Transportes"));
    QVERIFY(!caixaComTexto(d.caixasSecoes(), "Pagamentos e doações efetuados"));
    // marcarDemonstrativos checks every demonstrative box. With boxes 1 and 2 cleared again and no
    // section box checked, the variable-income job is the only one delivered, filled by the
    // month-1 day-trade value.
    d.marcarDemonstrativos()->setChecked(true);
    for (QCheckBox* c : d.caixasDemonstrativos()) QVERIFY(c->isChecked());
    d.caixasDemonstrativos()[1]->setChecked(false);
    d.caixasDemonstrativos()[2]->setChecked(false);
    d.botaoImprimir()->click();
    QCOMPARE(saidas.trabalhos, QStringList({"111.444.777-35-Renda Variável-ORVA2004"}));
}

void TesteImpressao::variasDaLista() {
    Ambiente a;
    Saidas saidas;
    a.novaDeclaracao(true, "11144477735", "MARIA DA SILVA");
    a.novaDeclaracao(false, "52998224725", "JOAO DE SOUZA");
    // With no return given, the dialog opens on the Lista page. Ok with nothing selected only
    // warns; with all selected, one delivery carries one declaration job per return and a single
    // "Fim da impressão." follows.
    TfrImpressao d(Impressao::Declaracao, nullptr);
    QCOMPARE(d.pagina(), TfrImpressao::Lista);
    QVERIFY(d.botaoOk()->isVisible() || !d.isVisible());
    d.botaoOk()->click();
    QCOMPARE(a.textos().back(), QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir !"));
    d.lista()->lista()->selectAll();
    d.botaoOk()->click();
    QCOMPARE(saidas.entregas, 1);
    QCOMPARE(saidas.trabalhos.size(), 2);
    QVERIFY(saidas.trabalhos.contains("111.444.777-35-Declaração-ORVA 2004"));
    QVERIFY(saidas.trabalhos.contains("529.982.247-25-Declaração-ORVA 2004"));
    QCOMPARE(a.textos().count("Fim da impressão."), 1);
}

// Three quotas enable the first three of six boxes and bring the Selic warning with its help
// context; a single quota enables one box and shows no warning.
void TesteImpressao::quotasDoDarf_data() {
    QTest::addColumn<int>("quotas");
    QTest::addColumn<QStringList>("habilitadas");
    QTest::addColumn<bool>("avisoSelic");
    QTest::newRow("três quotas") << 3 << QStringList({"1", "1", "1", "0", "0", "0"}) << true;
    QTest::newRow("quota única") << 1 << QStringList({"1", "0", "0", "0", "0", "0"}) << false;
}

void TesteImpressao::quotasDoDarf() {
    QFETCH(int, quotas);
    QFETCH(QStringList, habilitadas);
    QFETCH(bool, avisoSelic);
    Ambiente a;
    Saidas saidas;
    const IdDeclaracao id = a.comImposto(40000.0, quotas);
    TfrImpressao d(Impressao::Darf, &id);
    QVERIFY(d.iniciar());
    QCOMPARE(d.pagina(), TfrImpressao::Quotas);
    QCOMPARE(::habilitadas(d.caixasQuotas()), habilitadas);
    QCOMPARE(a.ajudaDe(QString::fromUtf8(TfrImpressao::kAvisoSelic)), avisoSelic ? TfrImpressao::kAjudaSelic : -1);

    // The first click has nothing checked and only warns. todasQuotas then checks the boxes while
    // box 5 stays clear, and each quota becomes its own job: for 3 quotas the names carry 1ª, 2ª
    // and 3ª quota.
    d.botaoImprimir()->click();
    QCOMPARE(a.textos().back(), QStringLiteral("Selecione o que deseja imprimir."));
    d.todasQuotas()->setChecked(true);
    QVERIFY(!d.caixasQuotas()[5]->isChecked());
    d.botaoImprimir()->click();
    QStringList esperados;
    for (int q = 1; q <= quotas; ++q) esperados << QStringLiteral("111.444.777-35-Darf-%1ª quota-ORVA 2004").arg(q);
    QCOMPARE(saidas.trabalhos, esperados);
    QCOMPARE(a.textos().back(), QStringLiteral("Fim da impressão."));
}

void TesteImpressao::darfComCodigoDeBarras() {
    Ambiente a;
    Saidas saidas;
    const IdDeclaracao id = a.comImposto(60000.0, 4);
    // With four quotas the bar-code slip still enables only the first box, shows
    // kAvisoCodigoBarras as the first message and gives no Selic warning. resultadoDarf false
    // makes the one slip, "Quota 1", fail, so the last message is kMensagemFalha with a period and
    // the end message never appears.
    TfrImpressao d(Impressao::DarfCodigoBarras, &id);
    QVERIFY(d.iniciar());
    QCOMPARE(a.textos().front(), QString::fromUtf8(TfrImpressao::kAvisoCodigoBarras));
    QCOMPARE(::habilitadas(d.caixasQuotas()), QStringList({"1", "0", "0", "0", "0", "0"}));
    QCOMPARE(a.ajudaDe(QString::fromUtf8(TfrImpressao::kAvisoSelic)), -1);
    d.caixasQuotas()[0]->setChecked(true);
    saidas.resultadoDarf = false;
    d.botaoImprimir()->click();
    QCOMPARE(saidas.darfs, QStringList({"Quota 1"}));
    QCOMPARE(a.textos().back(), QString::fromUtf8(ImpressaoDarf::kMensagemFalha) + ".");
    QVERIFY(!a.textos().contains(QStringLiteral("Fim da impressão.")));
}

// "Fim da impressão." only after pages went out: a preview closed or a PDF not
// saved says nothing more, a slip the library did not print says so; the
// dialog stays where it was for another try.
void TesteImpressao::fimSoDepoisDeImpresso_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("saiu");
    QTest::addColumn<QString>("ultimo");
    const QString fim = QStringLiteral("Fim da impressão.");
    const QString falhaDarf = QString::fromUtf8(ImpressaoDarf::kMensagemFalha) + ".";
    QTest::newRow("declaração impressa") << int(Impressao::Declaracao) << true << fim;
    QTest::newRow("declaração cancelada") << int(Impressao::Declaracao) << false << QString();
    QTest::newRow("darf impresso") << int(Impressao::Darf) << true << fim;
    QTest::newRow("darf cancelado") << int(Impressao::Darf) << false << QString();
    QTest::newRow("darf com código de barras impresso") << int(Impressao::DarfCodigoBarras) << true << fim;
    QTest::newRow("darf com código de barras não impresso") << int(Impressao::DarfCodigoBarras) << false << falhaDarf;
}

// modo travels as int because the data column is declared int, and is cast back here. On the
// Quotas page one box must be checked, or the click would only warn. Exactly one output call is
// made either way, and only messages after antes are judged; a failure leaves the page unchanged
// and the dialog rejected, while a success ends it accepted.
void TesteImpressao::fimSoDepoisDeImpresso() {
    QFETCH(int, modo);
    QFETCH(bool, saiu);
    QFETCH(QString, ultimo);
    Ambiente a;
    Saidas saidas;
    saidas.resultado = saiu;
    saidas.resultadoDarf = saiu;
    const IdDeclaracao id = a.comImposto(40000.0, 1);
    TfrImpressao d(static_cast<Impressao>(modo), &id);
    QVERIFY(d.iniciar());
    const TfrImpressao::Pagina pagina = d.pagina();
    if (pagina == TfrImpressao::Quotas) d.caixasQuotas()[0]->setChecked(true);
    const int antes = a.textos().size();
    d.botaoImprimir()->click();
    QCOMPARE(saidas.entregas + int(saidas.darfs.size()), 1);
    const QStringList ditos = a.textos().mid(antes);
    QCOMPARE(ditos.isEmpty() ? QString() : ditos.back(), ultimo);
    QCOMPARE(ditos.contains(QStringLiteral("Fim da impressão.")), saiu);
    if (!saiu) QCOMPARE(d.pagina(), pagina);
    QCOMPARE(d.result(), saiu ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

// Several returns' bar-code slips from the list: the same warning as for one, once.
void TesteImpressao::darfComCodigoDeBarrasDeVarias() {
    // Both returns are made with tax, one with 2 quotas and one with 1; selecting both from the
    // list yields two slips.
    Ambiente a;
    Saidas saidas;
    a.comImposto(60000.0, 2);
    a.comImposto(50000.0, 1, "52998224725");
    TfrImpressao d(Impressao::DarfCodigoBarras, nullptr);
    d.lista()->lista()->selectAll();
    d.botaoOk()->click();
    QCOMPARE(saidas.darfs.size(), 2);
    QCOMPARE(a.textos().count(QString::fromUtf8(TfrImpressao::kAvisoCodigoBarras)), 1);
    QCOMPARE(a.textos().front(), QString::fromUtf8(TfrImpressao::kAvisoCodigoBarras));
    QCOMPARE(a.textos().back(), QStringLiteral("Fim da impressão."));
}

void TesteImpressao::semDarfEAbaixoDoMinimo() {
    Ambiente a;
    Saidas saidas;
    // A return with no tax makes iniciar fail at once with kMensagemSemDarf and a period, and
    // leaves the dialog rejected.
    const IdDeclaracao semImposto = a.novaDeclaracao(true);
    TfrImpressao nada(Impressao::Darf, &semImposto);
    QVERIFY(!nada.iniciar());
    QCOMPARE(a.textos().back(), QString::fromUtf8(ImpressaoDarf::kMensagemSemDarf) + ".");
    QCOMPARE(nada.result(), int(QDialog::Rejected));

    // Just above the exempt band: a balance of a few reais.
    const IdDeclaracao pequeno = a.comImposto(12740.0, 1, "52998224725");
    const double quota = FabricaORVA::fachada().declaracoes().recuperarDeclaracao(pequeno).valorQuota();
    // The quota must lie strictly between 0 and kValorMinimo for this case to test the floor; the
    // failure text prints the quota.
    QVERIFY2(quota > 0.0 && quota < ImpressaoDarf::kValorMinimo, qPrintable(QString::number(quota)));
    TfrImpressao d(Impressao::Darf, &pequeno);
    QVERIFY(d.iniciar());
    d.caixasQuotas()[0]->setChecked(true);
    // A quota under the minimum is refused with kMensagemValorMinimo, and nothing is delivered.
    d.botaoImprimir()->click();
    QCOMPARE(a.textos().back(), QString::fromUtf8(ImpressaoDarf::kMensagemValorMinimo));
    QCOMPARE(saidas.entregas, 0);
}

void TesteImpressao::reciboSoDeArquivosComRecibo() {
    Ambiente a;
    Saidas saidas;
    const fs::path pasta = a.pasta.filePath("volume").toStdString();
    fs::create_directories(pasta);
    // One file with its receipt under the short name, one without a receipt.
    fs::copy_file(std::string(kRecibos) + kDecRecibo, pasta / kDecRecibo);
    fs::copy_file(std::string(kRecibos) + "chave-padrao.REC", pasta / "12345678.REC");
    fs::copy_file(std::string(kRecibos) + kDecRecibo, pasta / "52998224725-ORVA-2004-2003-ORIGI.DEC");
    const fs::path vazia = a.pasta.filePath("vazia").toStdString();
    fs::create_directories(vazia);
    fs::copy_file(std::string(kRecibos) + kDecRecibo, vazia / kDecRecibo);

    // Each unit pairs a label with a folder path, and escolherUnidade picks them by their index in
    // this order.
    TfrImpressaoRecibo d({{QStringLiteral("Volume"), pasta.string()}, {QStringLiteral("Vazia"), vazia.string()}});
    QCOMPARE(d.windowTitle(), QStringLiteral("Impressão do Recibo"));
    // Unit 1, "Vazia", holds only a declaration with no receipt, so the dialog reports kSemRecibo
    // and lists nothing.
    d.escolherUnidade(1);
    QCOMPARE(a.textos().back(), QString::fromUtf8(TfrImpressaoReciboRB::kSemRecibo));
    QCOMPARE(d.lista()->lista()->topLevelItemCount(), 0);

    // In "Volume" only the declaration whose receipt sits beside it under the short name is
    // listed; the second declaration is left out. Imprimir waits for a selection, whose details
    // show the CPF and that the return is an original.
    d.escolherUnidade(0);
    QCOMPARE(d.lista()->lista()->topLevelItemCount(), 1);
    QVERIFY(!d.botaoImprimir()->isEnabled());
    d.lista()->lista()->topLevelItem(0)->setSelected(true);
    QVERIFY(d.detalhes().contains(QStringLiteral("CPF: 123.456.789-09")));
    QVERIFY(d.detalhes().contains(QStringLiteral("Original")));
    QVERIFY(d.botaoImprimir()->isEnabled());
    // Printing delivers one receipt job and clears the list's selection.
    d.botaoImprimir()->click();
    QCOMPARE(saidas.trabalhos, QStringList({"12345678909-Recibo-ORVA 2004"}));
    QVERIFY(d.lista()->lista()->selectedItems().isEmpty());
}

QTEST_MAIN(TesteImpressao)
#include "TesteImpressao.moc"
