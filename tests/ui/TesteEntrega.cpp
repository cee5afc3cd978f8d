// The delivery dialogs: the notice when the transmission program is missing,
// the transmission dialog over the stand-in transmission program, the writing
// dialog transmitting at once, the payment gateway's offer and the backup-copy
// dialog with its cancel between two copies.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "AmbienteUi.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "core/Formatador.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/GeradorTXT.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/VolpexAdaptor.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"

using namespace orva;
using teste_ui::RespostasModais;
using M = MensagensTransmissao;

namespace {

// Name and CPF that gravarPronta uses by default; the dialog details and messages checked later
// show this CPF as "123.456.789-09", and the files written to TRANSMITIDAS are named from its
// digits.
constexpr char kCpf[] = "12345678909";
constexpr char kNome[] = "JOSE DA CONCEICAO AVILA";

// Yes to the offer of transmitting at once; every other question as the
// scripted service answers it ("no", the second button).
class Respostas : public IServicoMensagens {
public:
    // The transmit-now question is answered from transmitirAgora without reaching roteiro, so it
    // never uses up an answer queued with enfileirar. Every other question goes to roteiro first
    // and is recorded afterwards, so textos keeps every text in the order asked, and textos.back()
    // is the last message shown.
    BotaoMsg mostrar(const PedidoDialogo& pedido) override {
        if (pedido.texto == M::kTransmitirAgora) {
            textos.push_back(pedido.texto);
            return transmitirAgora ? BotaoMsg::Sim : BotaoMsg::Nao;
        }
        const BotaoMsg resposta = roteiro.mostrar(pedido);
        textos.push_back(pedido.texto);
        return resposta;
    }
    // Matches by prefix against everything recorded since the last clear, so a message that ends
    // in a date or a number, such as "… recebida em <data>", can be found by its fixed start.
    bool mostrou(const std::string& inicio) const {
        return std::any_of(textos.begin(), textos.end(), [&](const std::string& t) { return t.starts_with(inicio); });
    }
    // Besides answering, roteiro keeps whole requests in registro(), button captions included,
    // which transmissaoPeloDialogo inspects where the texts alone are not enough.
    ServicoMensagensRoteirizado roteiro{false};
    std::vector<std::string> textos;
    // Only gravacaoSemTransmitirDizComoEntregar sets this to false; every other test accepts the
    // offer.
    bool transmitirAgora = true;
};

// Each test builds its own Ambiente. The constructor installs respostas as the message service,
// points the ORVA section's folder key at "config" under the environment's folder and creates
// "GRAVADAS", so the files the dialogs read and write stay inside that folder.
struct Ambiente : teste_ui::AmbienteUi {
    Ambiente() {
        respostas = std::make_shared<Respostas>();
        TMsgErro::instalar(respostas);
        // The transmitter script is given this same "config" path in instalarTransmissor, which is
        // how VolpexAdaptor and the installed program find each other.
        TIni::instancia().escreverTexto(VolpexAdaptor::kSecaoOrva, VolpexAdaptor::kChavePasta, caminho("config"));
        gravadas = caminho("GRAVADAS");
        QDir().mkpath(QString::fromStdString(gravadas));
    }
    // Installing an empty function removes the browser hook that ofertaDoGateway installs, so no
    // later test calls a lambda that captured locals of a test that has ended.
    ~Ambiente() { GatewayAdaptor::instalarNavegador({}); }

    std::string caminho(const std::string& nome) const { return pasta.filePath(QString::fromStdString(nome)).toStdString(); }

    // The stand-in transmission program, installed by its script.
    void instalarTransmissor() {
        // Every path is wrapped in single quotes so a folder name with spaces reaches the script
        // as one argument. The script's output is discarded, and only its exit status, which must
        // be 0, is checked.
        const std::string comando = "'" ORVA_DATA_DIR "/../scripts/instalar-transmissor.sh' --biblioteca '" ORVA_BIN_DIR
                                    "/transmissor/libNAVIRO21.so' --pasta '" + caminho("volpexa") + "' --config '" +
                                    caminho("config") + "' > /dev/null";
        QCOMPARE(std::system(comando.c_str()), 0);
    }

    // The filled return, and its delivery file written into "GRAVADAS".
    std::string gravarPronta(const std::string& cpf = kCpf) {
        // The return is created and filled with normalised names, then its delivery file is
        // written into "GRAVADAS". The facade's returns are reset afterwards, so the dialog under
        // test starts from what was stored, not from this setup's open copy. The path returned is
        // what recibo() maps to the receipt file.
        auto id = teste::novaDeclaracao(FabricaORVA::fachada(), cpf, kNome, true);
        teste::preencherDeclaracao(FabricaORVA::fachada(), *id, {.texto = Formatador::normalizarNome});
        const std::string arquivo = GeradorTXT(FabricaORVA::fachada()).gravarEntrega(*id, gravadas);
        FabricaORVA::fachada().declaracoes().reiniciar();
        return arquivo;
    }

    std::shared_ptr<Respostas> respostas;
    std::string gravadas;
};

bool existe(const std::string& arquivo) { return QFile::exists(QString::fromStdString(arquivo)); }

std::string nome(const std::string& arquivo) { return std::filesystem::path(arquivo).filename().string(); }

// A receipt file existing at this derived path is how the tests tell that a transmission went
// through.
std::string recibo(const std::string& arquivo) { return GatewayAdaptor::arquivoRecibo(arquivo); }

// The selection is cleared before the first row is selected, so the change happens even when that
// row was already selected. This makes the dialog re-read the row's details and messages each time
// the helper is called.
void selecionarUnica(TfrListaId& lista) {
    QTreeWidget* arvore = lista.lista();
    arvore->clearSelection();
    arvore->topLevelItem(0)->setSelected(true);
}

}  // namespace

class TesteEntrega : public QObject {
    Q_OBJECT
private slots:
    void semTransmissorMostraAviso();
    void transmissaoPeloDialogo();
    void pastaSemDeclaracao();
    void variasDeUmaVez();
    void gravacaoTransmiteNaHora();
    void ofertaDoGateway();
    void copiaDeSeguranca();
    void copiaDeSegurancaNaoSomeDuranteACopia_data();
    void copiaDeSegurancaNaoSomeDuranteACopia();
    void gravacaoSemTransmitirDizComoEntregar();
    void reciboDoArquivoTransmitido();
};

// No transmitter is installed here, so transmitir() can only show the notice. vistos must end up
// holding that one title, which also proves that no other modal opened.
void TesteEntrega::semTransmissorMostraAviso() {
    Ambiente ambiente;
    DialogosPrincipalQt dialogos(false);
    QStringList vistos;
    teste_ui::quandoModal([&](QWidget& modal) {
        // The title is recorded before the type check, so a modal of the wrong kind still shows up
        // in vistos and fails the final comparison.
        vistos << modal.windowTitle();
        auto* aviso = qobject_cast<TFmNaoExisteVolpex*>(&modal);
        QVERIFY(aviso);
        QVERIFY(aviso->link()->text().contains(QStringLiteral("https://www.zentravia.example/")));
        QStringList textos;
        for (const QLabel* rotulo : modal.findChildren<QLabel*>()) textos << rotulo->text();
        // The label texts are compared exactly, double spaces included, so a change in their
        // wording or spacing fails here.
        QVERIFY(textos.contains(QStringLiteral("Acesse  o  endereço ")));
        QVERIFY(textos.contains(QStringLiteral(", faça  a")));
        QVERIFY(textos.contains(QStringLiteral("cópia do programa (download) e instale-o em seu computador.")));
        teste_ui::botaoComTexto(modal, QStringLiteral("&OK"))->click();
    });
    dialogos.transmitir();
    QCOMPARE(vistos, QStringList{QString::fromUtf8(TFmNaoExisteVolpex::kTitulo)});
}

void TesteEntrega::transmissaoPeloDialogo() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    const std::string arquivo = ambiente.gravarPronta();
    std::vector<std::string> impressos;
    // One unit, the application's folder. The callback is the receipt printing that the second
    // button of the receipt message triggers; it records only the file name, which is compared
    // with nome(arquivo).
    TfrTransmitirDeclaracao dialogo({{QStringLiteral("Pasta do programa"), TIni::instancia().dirAplicacao()}},
                                    [&](const std::string& transmitido) { impressos.push_back(nome(transmitido)); });
    dialogo.show();
    // No unit has been chosen yet, so there is nothing to select and transmitting stays disabled.
    QVERIFY(!dialogo.botaoTransmitir()->isEnabled());

    // The program's folder lists its "GRAVADAS"; its one file is selected and shown at once.
    dialogo.escolherUnidade(0);
    QVERIFY(dialogo.botaoUnidade(0)->isChecked());
    QCOMPARE(dialogo.lista()->lista()->topLevelItemCount(), 1);
    QCOMPARE(dialogo.detalhes(), QStringLiteral("CPF: 123.456.789-09\nNome: JOSE DA CONCEICAO AVILA\nOriginal"));
    QVERIFY(dialogo.botaoTransmitir()->isEnabled());

    // Transmitted: the receipt message, its "&Imprimir Recibo" (the second button), the gateway's offer.
    RespostasModais modais(RespostasModais::Mapa{{QStringLiteral("ORVA2004"), {QStringLiteral("&Sair")}}});
    dialogo.transmitir();
    QVERIFY(existe(recibo(arquivo)));
    QVERIFY(ambiente.respostas->mostrou("Declaração do CPF 123.456.789-09 recebida em "));
    // The receipt message is identified by its pair of buttons, "Fechar" and "Imprimir Recibo",
    // together with the "\rNº do Recibo: " line in its text.
    const auto& ultimo = ambiente.respostas->roteiro.registro();
    QVERIFY(std::any_of(ultimo.begin(), ultimo.end(), [](const PedidoDialogo& p) {
        return p.textoPrimeiroBotao == M::kBotaoFechar && p.textoSegundoBotao == M::kBotaoImprimirRecibo &&
               p.texto.find("\rNº do Recibo: ") != std::string::npos;
    }));
    QCOMPARE(impressos, std::vector<std::string>{nome(arquivo)});
    QCOMPARE(modais.vistos, QStringList{QStringLiteral("ORVA2004")});
    // A copy of the transmitted file goes to TRANSMITIDAS, named from the CPF and ending in .REC.
    QVERIFY(existe(ambiente.caminho("TRANSMITIDAS/12345678909-ORVA-2004-2003-ORIGI.REC")));
    // The row stays in the list after transmission, but the button is disabled, so the same file
    // cannot be sent again.
    QCOMPARE(dialogo.lista()->lista()->topLevelItemCount(), 1);
    QVERIFY(!dialogo.botaoTransmitir()->isEnabled());

    // Selected again: its receipt is shown and it may not go twice.
    const std::string hash = FabricaORVA::fachada().declaracoes().localizarIdDeclaracao(kCpf)->recibo();
    QVERIFY(!hash.empty());
    selecionarUnica(*dialogo.lista());
    QVERIFY(dialogo.detalhes().contains(QStringLiteral("N.Recibo: ") + QString::fromStdString(hash)));
    QCOMPARE(ambiente.respostas->textos.back(), std::string(M::kJaTransmitida));
    QVERIFY(!dialogo.botaoTransmitir()->isEnabled());

    // A receipt changed after it was written is corrupted.
    QFile rec(QString::fromStdString(recibo(arquivo)));
    QVERIFY(rec.open(QIODevice::ReadWrite));
    QByteArray bytes = rec.readAll();
    // Only the first byte of the first "RECEPCAO" is overwritten. The length stays the same, so
    // writing from offset 0 covers the old content exactly.
    bytes[bytes.indexOf("RECEPCAO")] = 'X';
    rec.seek(0);
    rec.write(bytes);
    rec.close();
    dialogo.lista()->lista()->clearSelection();
    selecionarUnica(*dialogo.lista());
    // Messages are shown closed with a full stop, so the constant is compared with "." appended.
    QCOMPARE(ambiente.respostas->textos.back(), std::string(M::kReciboCorrompido) + ".");
    QVERIFY(!dialogo.botaoTransmitir()->isEnabled());
}

// No delivery file has been written, so the program's folder yields kSemDeclaracao and an empty
// list. The "sumida" folder is never created, so choosing it yields kErroDrive. The empty callback
// means no receipt printing is wired in.
void TesteEntrega::pastaSemDeclaracao() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    TfrTransmitirDeclaracao dialogo({{QStringLiteral("Pasta do programa"), TIni::instancia().dirAplicacao()},
                                     {QStringLiteral("Sumida"), ambiente.caminho("sumida")}},
                                    {});
    dialogo.escolherUnidade(0);
    QCOMPARE(ambiente.respostas->textos.back(), std::string(M::kSemDeclaracao));
    QCOMPARE(dialogo.lista()->lista()->topLevelItemCount(), 0);
    dialogo.escolherUnidade(1);
    QCOMPARE(ambiente.respostas->textos.back(), std::string(M::kErroDrive));
    QVERIFY(!dialogo.botaoTransmitir()->isEnabled());
}

// Several rows: each is checked first, the one transmitted before is skipped
// with its warning, the others go; no gateway offer for several.
void TesteEntrega::variasDeUmaVez() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    const std::string primeira = ambiente.gravarPronta();
    const std::string segunda = ambiente.gravarPronta("11144477735");
    std::string mensagem;
    // The first file is transmitted directly, before the dialog opens. Its receipt bytes are kept
    // so the test can show that the dialog's skipping leaves that receipt untouched.
    QCOMPARE(VolpexAdaptor::transmitir(primeira, mensagem, 0), 0);
    const QByteArray reciboAntes = [&] {
        QFile f(QString::fromStdString(recibo(primeira)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    TfrTransmitirDeclaracao dialogo({{QStringLiteral("Pasta do programa"), TIni::instancia().dirAplicacao()}}, {});
    dialogo.show();
    dialogo.escolherUnidade(0);
    QCOMPARE(dialogo.lista()->lista()->topLevelItemCount(), 2);
    // With two rows and no selection nothing is detailed, and with both rows selected the details
    // stay empty as well.
    QVERIFY(dialogo.detalhes().isEmpty());
    RespostasModais modais(RespostasModais::Mapa{{QStringLiteral("ORVA2004"), {QStringLiteral("&Sair")}}});
    dialogo.lista()->lista()->selectAll();
    QVERIFY(dialogo.botaoTransmitir()->isEnabled());
    QVERIFY(dialogo.detalhes().isEmpty());
    // Clearing textos limits mostrou to what this transmission shows.
    ambiente.respostas->textos.clear();
    dialogo.transmitir();
    QVERIFY(ambiente.respostas->mostrou(M::kJaTransmitida));
    QVERIFY(existe(recibo(segunda)));
    QFile depois(QString::fromStdString(recibo(primeira)));
    QVERIFY(depois.open(QIODevice::ReadOnly));
    QCOMPARE(depois.readAll(), reciboAntes);
    // No "ORVA2004" modal appears, because several rows were transmitted.
    QVERIFY(modais.vistos.isEmpty());
    // The second return's stored record gained a receipt, so the skipped row did not stop the
    // rest.
    QVERIFY(!FabricaORVA::fachada().declaracoes().localizarIdDeclaracao("11144477735")->recibo().empty());
}

// The return is stored but no delivery file exists yet. Gravar writes it into "gravadas" and then
// asks whether to transmit, which Respostas answers "Sim".
void TesteEntrega::gravacaoTransmiteNaHora() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    auto id = teste::novaDeclaracao(FabricaORVA::fachada(), kCpf, kNome, true);
    teste::preencherDeclaracao(FabricaORVA::fachada(), *id, {.texto = Formatador::normalizarNome});
    FabricaORVA::fachada().declaracoes().reiniciar();
    TfmGravarDeclaracao dialogo({}, {{QStringLiteral("Pasta do programa"), ambiente.gravadas, false}});
    std::vector<std::string> impressos;
    dialogo.setImprimirRecibo([&](const std::string& transmitido) { impressos.push_back(transmitido); });
    dialogo.show();
    // The first row is made current so that gravar has a return to write.
    dialogo.lista()->lista()->setCurrentItem(dialogo.lista()->lista()->topLevelItem(0));
    // The map answers whichever of these modals appear, keyed by title. "ORVA2004" is listed
    // because transmitting at once leads to the gateway's offer.
    RespostasModais modais(RespostasModais::Mapa{{QStringLiteral("Quotas do Imposto a Pagar"), {QStringLiteral("&OK")}},
                                                 {QStringLiteral("Dados da Restituição"), {QStringLiteral("&OK")}},
                                                 {QStringLiteral("Gravação da Declaração"), {QStringLiteral("&Gravar")}},
                                                 {QStringLiteral("ORVA2004"), {QStringLiteral("&Sair")}}});
    QVERIFY(dialogo.gravar());
    QVERIFY(ambiente.respostas->mostrou(M::kTransmitirAgora));
    QVERIFY(existe(recibo(dialogo.arquivoGravado())));
    QVERIFY(ambiente.respostas->mostrou("Declaração do CPF 123.456.789-09 recebida em "));
    // Unlike the transmission dialog's callback, this one is given the full path of the written
    // file.
    QCOMPARE(impressos, std::vector<std::string>{dialogo.arquivoGravado()});
    const auto guardada = FabricaORVA::fachada().declaracoes().localizarIdDeclaracao(kCpf);
    QVERIFY(!guardada->recibo().empty());
    QCOMPARE(guardada->estadoEntrega(), EstadoEntrega::Transmitida);
    // Transmission at writing time leaves a .DEC copy in TRANSMITIDAS, where
    // transmissaoPeloDialogo found a .REC.
    QVERIFY(existe(ambiente.caminho("TRANSMITIDAS/12345678909-ORVA-2004-2003-ORIGI.DEC")));
}

void TesteEntrega::ofertaDoGateway() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    const std::string arquivo = ambiente.gravarPronta();
    std::string mensagem;
    // The gateway dialog is given an already transmitted file, so its receipt exists before any
    // offer is made.
    QCOMPARE(VolpexAdaptor::transmitir(arquivo, mensagem, 0), 0);
    std::vector<std::string> abertas;
    int resposta = GatewayAdaptor::kAberta;
    // resposta is captured by reference, so setting it later changes what every following "open"
    // reports. abertas records each page requested.
    GatewayAdaptor::instalarNavegador([&](const std::string& pagina) {
        abertas.push_back(pagina);
        return resposta;
    });

    TfrMsgGateway agendamento(GatewayAdaptor::Oferta::Agendamento, arquivo);
    QCOMPARE(agendamento.mensagem()->text(), QString::fromUtf8(M::kGatewayMensagem1));
    QCOMPARE(agendamento.botaoContinuar()->text(), QStringLiteral("&Continuar"));
    agendamento.show();
    agendamento.botaoContinuar()->click();
    QCOMPARE(agendamento.result(), int(QDialog::Accepted));
    // The page opened is a local url.htm in the environment's folder. Its content redirects to the
    // payment page with the return's parameters, as the check below shows.
    QCOMPARE(abertas, std::vector<std::string>{ambiente.caminho("url.htm")});
    QFile pagina(QString::fromStdString(abertas.front()));
    QVERIFY(pagina.open(QIODevice::ReadOnly));
    QVERIFY(pagina.readAll().contains("location='https://pagamento.zentravia.example/pir2004/kvtpf2004.asp?parametros="));

    // The authority's page, and a desktop that cannot open it: the dialog stays.
    resposta = GatewayAdaptor::kSemPrograma;
    TfrMsgGateway pagina2(GatewayAdaptor::Oferta::PaginaNrx, arquivo);
    QCOMPARE(pagina2.mensagem()->text(), QString::fromUtf8(M::kGatewayMensagem2));
    QCOMPARE(pagina2.botaoContinuar()->text(), QStringLiteral("Página da NRX"));
    pagina2.show();
    pagina2.botaoContinuar()->click();
    QCOMPARE(ambiente.respostas->textos.back(), std::string(M::kSemInternet));
    QVERIFY(pagina2.isVisible());
}

void TesteEntrega::copiaDeSeguranca() {
    Ambiente ambiente;
    // Five returns, so the complete run in the second half of this test ends with five .DBK files.
    const char* cpfs[] = {"11144477735", "52998224725", "39053344705", "98765432100", "12345678909"};
    for (const char* cpf : cpfs) ambiente.novaDeclaracao(true, cpf, std::string("CONTRIBUINTE ") + cpf);
    const QString destino = QString::fromStdString(ambiente.caminho("copias"));
    QDir().mkpath(destino);
    const auto copias = [&] {
        return QDir(destino).entryList({QStringLiteral("*.DBK")}, QDir::Files).size();
    };

    TfmGravarCopia dialogo;
    dialogo.show();
    // Avançar needs a selection, and Gravar needs a chosen folder as well.
    QVERIFY(!dialogo.botaoAvancar()->isEnabled());
    dialogo.lista()->lista()->selectAll();
    QVERIFY(dialogo.botaoAvancar()->isEnabled());
    QVERIFY(!dialogo.botaoGravar()->isEnabled());
    // Each avancar switches between the list and the folder page and swaps the button caption. The
    // third call, after the pair checked here, returns to the folders before a folder is chosen.
    dialogo.avancar();
    QVERIFY(dialogo.mostrandoPastas());
    QCOMPARE(dialogo.titulo(), QString::fromUtf8(TfmGravarCopia::kTituloPastas));
    QCOMPARE(dialogo.botaoAvancar()->text(), QStringLiteral("< &Voltar"));
    QVERIFY(!dialogo.botaoGravar()->isEnabled());
    // Twice: back to the list, with the lower-case wording of its title.
    dialogo.avancar();
    QVERIFY(!dialogo.mostrandoPastas());
    QCOMPARE(dialogo.titulo(), QString::fromUtf8(TfmGravarCopia::kTituloListaVolta));
    QCOMPARE(dialogo.botaoAvancar()->text(), QStringLiteral("A&vançar >"));
    dialogo.avancar();
    dialogo.escolherPasta(destino);
    QVERIFY(dialogo.botaoGravar()->isEnabled());

    // Cancelled during the second copy: it stops after that copy.
    ambiente.respostas->roteiro.enfileirar(BotaoMsg::Sim);
    QObject::connect(&dialogo, &TfmGravarCopia::copiando, &dialogo, [&](int numero) {
        if (numero == 2) dialogo.cancelar();
    });
    dialogo.gravar();
    QCOMPARE(copias(), 2);
    QVERIFY(ambiente.respostas->mostrou(TfmGravarCopia::kPerguntaCancelar));
    QCOMPARE(ambiente.respostas->textos.back(), std::string(TfmGravarCopia::kCancelada) + ".");
    QCOMPARE(dialogo.result(), int(QDialog::Rejected));

    // The whole run, the two copies already there kept as they are ("no" to replacing them).
    TfmGravarCopia outra;
    outra.show();
    outra.lista()->lista()->selectAll();
    outra.avancar();
    outra.escolherPasta(destino);
    outra.gravar();
    QCOMPARE(copias(), 5);
    QCOMPARE(ambiente.respostas->textos.back(), std::string(TfmGravarCopia::kConcluida) + ".");
    QCOMPARE(outra.result(), int(QDialog::Accepted));
}

// Esc or the window's close button while the copies are written asks as
// "&Cancelar" does, and the dialog stays until the copy being written is done:
// "Sim" stops after it, "Não" goes on to the end.
void TesteEntrega::copiaDeSegurancaNaoSomeDuranteACopia_data() {
    // parar is the answer queued for the cancel question, and copias is the expected number of
    // .DBK files. With three returns, "Não" writes all three and "Sim" stops at two.
    QTest::addColumn<bool>("tecla");  // Esc; else the close button
    QTest::addColumn<bool>("parar");
    QTest::addColumn<int>("copias");
    QTest::newRow("Esc, sim") << true << true << 2;
    QTest::newRow("Esc, não") << true << false << 3;
    QTest::newRow("fechar, sim") << false << true << 2;
    QTest::newRow("fechar, não") << false << false << 3;
}

void TesteEntrega::copiaDeSegurancaNaoSomeDuranteACopia() {
    QFETCH(bool, tecla);
    QFETCH(bool, parar);
    QFETCH(int, copias);
    Ambiente ambiente;
    for (const char* cpf : {"11144477735", "52998224725", "39053344705"})
        ambiente.novaDeclaracao(true, cpf, std::string("CONTRIBUINTE ") + cpf);
    const QString destino = QString::fromStdString(ambiente.caminho("copias"));
    QDir().mkpath(destino);

    TfmGravarCopia dialogo;
    dialogo.show();
    dialogo.lista()->lista()->selectAll();
    dialogo.avancar();
    dialogo.escolherPasta(destino);
    ambiente.respostas->roteiro.enfileirar(parar ? BotaoMsg::Sim : BotaoMsg::Nao);
    bool visivelDepois = false;
    // Esc or close() is sent while copy 2 is being written, and the visibility is read at once,
    // before the copy ends. The dialog must still be shown at that moment.
    QObject::connect(&dialogo, &TfmGravarCopia::copiando, &dialogo, [&](int numero) {
        if (numero != 2) return;
        if (tecla)
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        else
            dialogo.close();
        visivelDepois = dialogo.isVisible();
    });
    dialogo.gravar();
    QVERIFY(visivelDepois);
    QVERIFY(ambiente.respostas->mostrou(TfmGravarCopia::kPerguntaCancelar));
    QCOMPARE(int(QDir(destino).entryList({QStringLiteral("*.DBK")}, QDir::Files).size()), copias);
    QCOMPARE(ambiente.respostas->textos.back(),
             std::string(parar ? TfmGravarCopia::kCancelada : TfmGravarCopia::kConcluida) + ".");
}

// Writing with the transmission program installed and "Não" to transmitting
// now: the user is told how to deliver.
void TesteEntrega::gravacaoSemTransmitirDizComoEntregar() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    // "Não" to transmitting now, so no transmission or gateway offer happens, and "ORVA2004" is
    // left out of the map.
    ambiente.respostas->transmitirAgora = false;
    auto id = teste::novaDeclaracao(FabricaORVA::fachada(), kCpf, kNome, true);
    teste::preencherDeclaracao(FabricaORVA::fachada(), *id, {.texto = Formatador::normalizarNome});
    FabricaORVA::fachada().declaracoes().reiniciar();
    TfmGravarDeclaracao dialogo({}, {{QStringLiteral("Pasta do programa"), ambiente.gravadas, false}});
    dialogo.show();
    dialogo.lista()->lista()->setCurrentItem(dialogo.lista()->lista()->topLevelItem(0));
    RespostasModais modais(RespostasModais::Mapa{{QStringLiteral("Quotas do Imposto a Pagar"), {QStringLiteral("&OK")}},
                                                 {QStringLiteral("Dados da Restituição"), {QStringLiteral("&OK")}},
                                                 {QStringLiteral("Gravação da Declaração"), {QStringLiteral("&Gravar")}}});
    QVERIFY(dialogo.gravar());
    QVERIFY(ambiente.respostas->mostrou(M::kTransmitirAgora));
    // The last message tells how to deliver, and no receipt file is made.
    QCOMPARE(ambiente.respostas->textos.back(), std::string(TfmGravarDeclaracao::kComoEntregar) + ".");
    QVERIFY(!existe(recibo(dialogo.arquivoGravado())));
}

// "&Imprimir Recibo" after a transmission: the receipt of the file just sent,
// straight to the printer; a file without its receipt is refused.
void TesteEntrega::reciboDoArquivoTransmitido() {
    Ambiente ambiente;
    ambiente.instalarTransmissor();
    const std::string arquivo = ambiente.gravarPronta();
    // Two files but only the first is transmitted, so the second has no receipt.
    const std::string semRecibo = ambiente.gravarPronta("11144477735");
    std::string mensagem;
    QCOMPARE(VolpexAdaptor::transmitir(arquivo, mensagem, 0), 0);
    QStringList trabalhos;
    // The hook stands in for the printer, collecting each document's job name and reporting
    // success.
    SaidaImpressao::instalar([&](QWidget*, const std::vector<DocumentoRelatorio>& documentos) {
        for (const DocumentoRelatorio& d : documentos) trabalhos << QString::fromStdString(d.nomeTrabalho);
        return true;
    });
    // The empty map with vistos checked afterwards shows that printing opens no modal dialog.
    const RespostasModais modais(RespostasModais::Mapa{});
    QVERIFY(TfrImpressaoRecibo::imprimirArquivo(nullptr, arquivo));
    QVERIFY(modais.vistos.isEmpty());
    QCOMPARE(trabalhos.size(), 1);
    // The job name starts with the CPF followed by "-Recibo".
    QVERIFY2(trabalhos.front().startsWith(QStringLiteral("12345678909-Recibo")), qPrintable(trabalhos.front()));
    // A file with no receipt is refused without printing. The message is compared without an added
    // full stop.
    QVERIFY(!TfrImpressaoRecibo::imprimirArquivo(nullptr, semRecibo));
    QCOMPARE(trabalhos.size(), 1);
    QCOMPARE(ambiente.respostas->textos.back(), std::string(TfrImpressaoReciboRB::kSemRecibo));
    // Installing an empty function removes the printer hook that captured local variables.
    SaidaImpressao::instalar({});
}

QTEST_MAIN(TesteEntrega)
#include "TesteEntrega.moc"
