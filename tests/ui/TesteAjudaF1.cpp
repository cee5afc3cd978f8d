// The help where the user is: F1 in every ficha of both trees, in the quotas
// frame, in every window and dialog the program shows and in a message that
// offers help opens the topic of that place, and that topic has its page with
// real text; every topic the program declares has its page.
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "AmbienteUi.hpp"
#include "calc/Conversao.hpp"
#include "files/RecuperarCopia.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendPJ.hpp"
#include "print/DocumentoRelatorio.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/demonstrativos/TFMReceitasDespesasExteriorAR.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"
#include "ui/demonstrativos/TfmBensAR.hpp"
#include "ui/demonstrativos/TfmDividasAR.hpp"
#include "ui/demonstrativos/TfmIdentificacaoAR.hpp"
#include "ui/demonstrativos/TfmRebanhoAR.hpp"
#include "ui/demonstrativos/TfmReceitasDespesasAR.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/demonstrativos/TfmResultadoAR.hpp"
#include "ui/demonstrativos/TfrAvisoRendaVariavel.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNomeAlimentando.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmRendPFCpfDependentes.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfrEnderecoExterior.hpp"
#include "ui/dialogos/TfrImpostoPagar.hpp"
#include "ui/dialogos/TfrImpostoRestituir.hpp"
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"
#include "ui/dialogos/TfrMsgGateway.hpp"
#include "ui/dialogos/TfrOcupacaoPrincipal.hpp"
#include "ui/dialogos/TfrOpcaoDeclaracao.hpp"
#include "ui/dialogos/TfrParcelamentoImposto.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"
#include "ui/dialogos/TopicosAjuda.hpp"
#include "ui/fichas/TFMContribuinte.hpp"
#include "ui/fichas/TFMDependentes.hpp"
#include "ui/fichas/TFMRendPJ.hpp"
#include "ui/fichas/TFMRendPjDependentes.hpp"
#include "ui/fichas/TFmInformacoesObrigatorias.hpp"
#include "ui/fichas/TfmBens.hpp"
#include "ui/fichas/TfmConjuge.hpp"
#include "ui/fichas/TfmDividas.hpp"
#include "ui/fichas/TfmImpPago.hpp"
#include "ui/fichas/TfmInventariante.hpp"
#include "ui/fichas/TfmPagtos.hpp"
#include "ui/fichas/TfmRendImpPago.hpp"
#include "ui/fichas/TfmRendImpPagoDependente.hpp"
#include "ui/fichas/TfmRendPF.hpp"
#include "ui/fichas/TfmRendPFDependente.hpp"
#include "ui/fichas/TfmRendimentoIsento.hpp"
#include "ui/fichas/TfmTribExcl.hpp"
#include "ui/fichas/TfrLimiteImpostoExterior.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoGanhoCapital.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"
#include "ui/impressao/TfrImpressao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"
#include "ui/principal/DialogosPrincipal.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/resumo/TfmResumoCalculo.hpp"
#include "ui/resumo/TfmResumoCompleta.hpp"
#include "ui/resumo/TfmResumoOutras.hpp"
#include "ui/resumo/TfmResumoSimples.hpp"
#include "ui/resumo/TfmTransportes.hpp"

using namespace orva;

namespace {

const QString kPaginas = QStringLiteral(ORVA_DATA_DIR "/ajuda");

// A page worth opening: it exists and says something beyond its title.
QString problemaDaPagina(int topico) {
    QFile arquivo(QDir(kPaginas).filePath(QString::number(topico) + ".html"));
    if (!arquivo.open(QIODevice::ReadOnly)) return QStringLiteral("sem a página %1.html").arg(topico);
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(arquivo.readAll()));
    const QString texto = documento.toPlainText().simplified();
    if (texto.size() < 350) return QStringLiteral("página %1.html quase vazia: %2").arg(topico).arg(texto);
    return {};
}

// The main window's help goes through its dialogs: the topics asked for.
class DialogosAjuda : public DialogosPrincipal {
public:
    explicit DialogosAjuda(QList<int>& pedidos) : pedidos_(pedidos) {}
    void ajuda(int topico) override { pedidos_ << topico; }

private:
    QList<int>& pedidos_;
};

void fecharAjuda() { delete TfmAjuda::janela(); }

// A window over another (or after a modal one) is active once the platform says so.
bool ativar(QWidget& janela) {
    for (int espera = 0; espera < 50 && QApplication::activeWindow() != janela.window(); ++espera) {
        janela.activateWindow();
        QTest::qWait(20);
    }
    return QApplication::activeWindow() == janela.window();
}

// F1 pressed where the focus is in an active window; the topic the help window
// then shows (0 when none opened).
int f1(QWidget& janela, QWidget* foco = nullptr) {
    fecharAjuda();
    janela.show();
    if (!ativar(janela)) return -1;
    if (foco) foco->setFocus();
    QWidget* alvo = foco ? foco : (janela.focusWidget() ? janela.focusWidget() : &janela);
    QTest::keyClick(alvo, Qt::Key_F1);
    const int topico = TfmAjuda::janela() ? TfmAjuda::janela()->topico() : 0;
    fecharAjuda();
    return topico;
}

// F1 in the next modal window as soon as it is active; the topic the help
// window then shows goes to `mostrado`, and the modal window is closed.
void f1NoProximoModal(int& mostrado) {
    fecharAjuda();
    mostrado = 0;
    teste_ui::quandoModal([&mostrado](QWidget& modal) {
        if (QTest::qWaitForWindowActive(&modal)) {
            QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_F1);
            mostrado = TfmAjuda::janela() ? TfmAjuda::janela()->topico() : 0;
            fecharAjuda();
        }
        modal.close();
    });
}

// What each ficha's F1 opens, by its frame (the two rural nodes of a kind
// share theirs; the foreign-currency fichas share one title).
const std::map<QString, int>& topicosDasFichas() {
    static const std::map<QString, int> topicos = {
        {"FMContribuinte", 3001},             // Identificação do Contribuinte
        {"FmInformacoesObrigatorias", 3010},  // Outras Informações Obrigatórias
        {"FMRendPJ", 3020},                   // Rend. Trib. Receb. de PJ pelo Titular
        {"FMRendPjDependentes", 3021},        // ... pelos Dependentes
        {"fmRendPF", 3022},                   // Rend. Trib. Receb. de PF/Exterior pelo Titular
        {"fmRendPFDependente", 3023},         // ... pelos Dependentes
        {"fmRendimentoIsento", 3025},         // Rend. Isentos e não-tributáveis
        {"fmTribExcl", 3030},                 // Rend. Sujeitos à Trib. Exclusiva/Definitiva
        {"fmImpPago", 3035},                  // Imposto Pago
        {"fmRendImpPago", 3040},              // Demais Rendimentos e Imposto Pago do Titular
        {"fmRendImpPagoDependente", 3041},    // ... dos Dependentes
        {"fmTransportes", 3340},              // Transportes
        {"FMDependentes", 3050},              // Dependentes
        {"fmPagtos", 3055},                   // Pagamentos e Doações Efetuados
        {"fmBens", 3060},                     // Bens e Direitos
        {"fmDividas", 3070},                  // Dívidas e Ônus Reais
        {"fmConjuge", 3080},                  // Informações do Cônjuge
        {"fmInventariante", 3090},            // Espólio
        {"fmIdentificacaoAR", 3200},          // Dados e Identificação do Imóvel Explorado
        {"fmReceitasDespesasAR", 3210},       // Receitas e Despesas - Brasil
        {"FMReceitasDespesasExteriorAR", 3215},  // Receitas e Despesas - Exterior
        {"fmResultadoAR", 3220},              // Apuração do Resultado
        {"fmRebanhoAR", 3230},                // Movimentação do Rebanho
        {"fmBensAR", 3240},                   // Bens da Atividade Rural
        {"fmDividasAR", 3250},                // Dívidas Vinculadas à Atividade Rural
        {"fmBensImoveis", 10501},             // Ganhos de Capital - Bens Imóveis
        {"fmBensMoveis", 10501},              // ... Bens Móveis
        {"fmBensParticipacoes", 10501},       // ... Participações Societárias
        {"fmVarCambialAlienacaoReais", 10503},             // Rend. Auferidos em Reais
        {"fmVarCambialAlienacaoMoedaEstrangeira", 10503},  // ... em Moeda Estrangeira
        {"fmVarCambialAmbasMoedas", 10503},                // ... em Reais e em Moeda Estrangeira
        {"fmVarCambialAlienacaoEspecie", 10503},           // Espécie
        {"fmRendaVariavel", 3290},            // Renda Variável
        {"fmResumoCompleta", 3300},           // Rendimentos Tributáveis e Deduções
        {"fmResumoCalculo", 3310},            // Cálculo do Imposto
        {"fmResumoOutras", 3320},             // Outras informações
        {"fmResumoSimples", 3330},            // Resumo da Declaração (simplificada)
    };
    return topicos;
}

// A return with tax to pay: the quotas field of its calculation is open.
void comImpostoAPagar(IFachadaORVA& f, const IdDeclaracao& id) {
    auto item = std::make_unique<RendPJ>();
    item->setCgcCpf("11222333000181");
    item->setNomeFontePagadora("EMPRESA EXEMPLO LTDA");
    item->setRendimento(90000.0);
    f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
}

struct Janela {
    explicit Janela(bool completa, const std::function<void(IFachadaORVA&, const IdDeclaracao&)>& preparar = {}) {
        id = ambiente.novaDeclaracao(completa);
        if (preparar) preparar(FabricaORVA::fachada(), id);
        FabricaORVA::fachada().declaracoes().reiniciar();
        janela = std::make_unique<TFMPrincipal>(std::make_unique<DialogosAjuda>(pedidos));
        janela->resize(1024, 740);
        janela->show();
        janela->abrirDeclaracao(id);
        janela->activateWindow();
        ambiente.mensagens->limpar();
    }
    ~Janela() {
        janela.reset();
        TFrameGenerico::destruirTodas();
    }
    // F1 where the focus is; the topic the window asked for.
    int f1(QWidget* foco) {
        pedidos.clear();
        // The ficha takes its first field once it shows; then the focus is moved.
        QCoreApplication::processEvents();
        if (foco) foco->setFocus();
        if (foco && QApplication::focusWidget() != foco) return -100;
        QTest::keyClick(foco ? foco : janela.get(), Qt::Key_F1);
        return pedidos.size() == 1 ? pedidos.front() : -static_cast<int>(pedidos.size());
    }
    teste_ui::AmbienteUi ambiente;
    IdDeclaracao id;
    QList<int> pedidos;
    std::unique_ptr<TFMPrincipal> janela;
};

// The control of the shown ficha that takes the focus: its first field, else
// the frame itself.
QWidget* campoDaFicha(TFrameGenerico& frame) {
    for (QWidget* w : frame.findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return &frame;
}

}  // namespace

class TesteAjudaF1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TfmAjuda::setPasta(kPaginas); }
    void fichasDasArvores_data();
    void fichasDasArvores();
    void quadroDeQuotas();
    void listaDePendencias();
    void janelas();
    void assistentePorPagina();
    void mensagemComAjuda();
    void escolhaDePasta();
    void pdfSemImpressora();
    void tabelaDasJanelas();
    void topicosDoProgramaTemPagina();
};

void TesteAjudaF1::fichasDasArvores_data() {
    QTest::addColumn<bool>("completa");
    QTest::newRow("completa") << true;
    QTest::newRow("simplificada") << false;
}

// Every node of the tree, in reading order: F1 in the first field of its
// ficha asks for the ficha's topic.
void TesteAjudaF1::fichasDasArvores() {
    QFETCH(bool, completa);
    const teste_ui::RespostasModais avisos(teste_ui::RespostasModais::Mapa{
        {QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}},
        {QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira"), {QStringLiteral("&OK")}}});
    Janela j(completa);
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    int fichas = 0;
    for (QTreeWidgetItemIterator it(j.janela->arvore()); *it; ++it) {
        // As a click on the node: the tree takes the focus, then the node is chosen.
        j.janela->arvore()->setFocus();
        j.janela->arvore()->setCurrentItem(*it);
        j.ambiente.mensagens->limpar();
        // The notices some fichas show as they open are answered (the imported
        // demonstratives') or closed (the variable income's): the window is
        // active again.
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != j.janela.get() && w->isVisible()) w->close();
        QVERIFY(ativar(*j.janela));
        TFrameGenerico* frame = j.janela->frameAtual();
        QVERIFY2(frame, qPrintable((*it)->text(0)));
        const QString titulo = j.janela->tituloFicha();
        const auto esperado = topicosDasFichas().find(frame->objectName());
        QVERIFY2(esperado != topicosDasFichas().end(), qPrintable("ficha sem tópico esperado: " + titulo));
        QWidget* campo = campoDaFicha(*frame);
        const int noCampo = j.f1(campo);
        QVERIFY2(noCampo == esperado->second, qPrintable(QStringLiteral("%1: F1 abriu %2 no campo %3, esperado %4")
                                                             .arg(titulo)
                                                             .arg(noCampo)
                                                             .arg(campo->objectName())
                                                             .arg(esperado->second)));
        QVERIFY2(problemaDaPagina(esperado->second).isEmpty(), qPrintable(problemaDaPagina(esperado->second)));
        QVERIFY2(TopicosAjuda::registrado(esperado->second), qPrintable(titulo));
        ++fichas;
    }
    QVERIFY(fichas > 30);
}

// The quotas frame inside the calculation has its own page (the rest of the
// page keeps the calculation's, as the walk over the trees shows).
void TesteAjudaF1::quadroDeQuotas() {
    Janela j(true, comImpostoAPagar);
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Cálculo do Imposto")));
    auto* quotas = j.janela->frameAtual()->findChild<QSpinBox*>(QStringLiteral("edNumeroQuotas"));
    QVERIFY(quotas);
    QVERIFY(quotas->isEnabled());
    QCOMPARE(j.f1(quotas), 3360);
    QVERIFY(problemaDaPagina(3360).isEmpty());
}

// The pending list: docked, the main window asks for its topic; in its own
// window, F1 there opens it.
void TesteAjudaF1::listaDePendencias() {
    Janela j(true);
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    TFMPendencias::verificar(*j.janela, j.id, true);
    QCOMPARE(j.f1(TFMPendencias::instancia()->lista()), TFMPendencias::kTopicoAjuda);
    TFMPendencias::verificar(*j.janela, j.id, false);
    QCOMPARE(f1(*TFMPendencias::instancia(), TFMPendencias::instancia()->lista()), TFMPendencias::kTopicoAjuda);
    QVERIFY(problemaDaPagina(TFMPendencias::kTopicoAjuda).isEmpty());
}

// Every window and dialog, made as the program makes it: F1 opens the page of
// its topic.
void TesteAjudaF1::janelas() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    using Fabrica = std::function<std::unique_ptr<QWidget>()>;
    struct Caso {
        const char* janela;
        Fabrica criar;
        int topico;
    };
    const std::string pasta = TIni::instancia().dirAplicacao();
    const std::vector<TfrTransmitirDeclaracao::Unidade> unidades = {{QStringLiteral("Pasta do programa"), pasta}};
    const std::vector<Caso> casos = {
        {"nova declaração", [] { return std::make_unique<TfmNovaDeclaracao>(); }, 11505},
        {"escolha do modelo", [] { return std::make_unique<TfrOpcaoDeclaracao>(); }, 1003},
        {"abrir", [] { return std::make_unique<TfmAbrirDeclaracao>(); }, 11509},
        {"excluir", [] { return std::make_unique<TfmExcluirDeclaracao>(); }, 15511},
        {"cópia de segurança", [] { return std::make_unique<TfmGravarCopia>(); }, 11515},
        {"restauração da cópia",
         [] {
             return std::make_unique<TOpenDialogORVA>(nullptr, QStringLiteral("Restauração"), QStringLiteral("Arquivos"),
                                                      QStringLiteral("*.DBK"), QStringLiteral("&Restaurar"), 11515,
                                                      QString());
         },
         11515},
        {"gravação para entrega",
         [] {
             return std::make_unique<TfmGravarDeclaracao>(
                 TfmGravarDeclaracao::AbrirPendencias{},
                 std::vector<DestinoGravacao>{{QStringLiteral("Pasta do programa"), "", false}});
         },
         15516},
        {"dados da restituição", [&id] { return std::make_unique<TfrImpostoRestituir>(id); }, 15516},
        {"quotas do imposto", [&id] { return std::make_unique<TfrImpostoPagar>(id); }, 3360},
        {"transmissão", [&unidades] { return std::make_unique<TfrTransmitirDeclaracao>(unidades, nullptr); },
         15532},
        {"sem o programa de transmissão", [] { return std::make_unique<TFmNaoExisteVolpex>(); }, 15535},
        {"pagamento pela internet",
         [] { return std::make_unique<TfrMsgGateway>(GatewayAdaptor::Oferta::Agendamento, "x.DEC"); }, 15534},
        {"impressão da declaração",
         [] { return std::make_unique<TfrImpressao>(Impressao::Declaracao, nullptr); }, 15513},
        {"impressão do Darf", [] { return std::make_unique<TfrImpressao>(Impressao::Darf, nullptr); }, 15522},
        {"impressão do recibo", [&unidades] { return std::make_unique<TfrImpressaoRecibo>(unidades); },
         15530},
        {"importação do carnê-leão", [&id] { return std::make_unique<TFMImportacaoCarneLeao>(nullptr, id); },
         4010},
        {"seleção do carnê-leão",
         [&id] { return std::make_unique<TFMImportacaoTelaSelecaoCarneLeao>(nullptr, id); }, 4010},
        {"importação rural", [&id] { return std::make_unique<TFMImportacaoAtividadeRural>(nullptr, id); },
         17508},
        {"seleção rural",
         [&id] { return std::make_unique<TFMImportacaoTelaSelecaoAtividadeRural>(nullptr, id); }, 17508},
        {"importação de ganhos de capital",
         [&id] {
             return std::make_unique<TFMImportacaoGanhoCapital>(nullptr, id,
                                                                TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
         },
         10501},
        {"seleção de moeda estrangeira",
         [&id] {
             return std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(
                 nullptr, id, TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
         },
         10503},
        {"aviso de ganhos de capital", [] { return std::make_unique<TFmAvisoAbreGC>(); }, 10501},
        {"aviso de moeda estrangeira", [] { return std::make_unique<TFmAvisoAbreGCME>(); }, 10503},
        {"aviso de renda variável", [] { return std::make_unique<TfrAvisoRendaVariavel>(nullptr); }, 3290},
        {"representações consulares", [&fachada] { return std::make_unique<TfrEnderecoExterior>(fachada); },
         3002},
        {"ocupação principal", [&fachada] { return std::make_unique<TfrOcupacaoPrincipal>(fachada); }, 3004},
        {"CPF dos dependentes",
         [] { return std::make_unique<TfmRendPFCpfDependentes>(std::vector<std::string>{"52998224725"}); },
         3024},
        {"ganhos de capital isentos",
         [&fachada, &id] {
             return std::make_unique<TfrIsentosGanhosCapital>(fachada.rendimentos().rendIsentos(id));
         },
         3026},
        {"limite do imposto pago no exterior",
         [] { return std::make_unique<TfrLimiteImpostoExterior>(1000.0, 800.0, 200.0); }, 3035},
        {"dependentes do pagamento",
         [&fachada, &id] {
             return std::make_unique<TfmBeneficiarioPagamento>(fachada, id,
                                                               TfmBeneficiarioPagamento::Lista::Dependentes, 0);
         },
         3058},
        {"alimentandos do pagamento",
         [&fachada, &id] {
             return std::make_unique<TfmBeneficiarioPagamento>(fachada, id,
                                                               TfmBeneficiarioPagamento::Lista::Alimentandos, 0);
         },
         3059},
        {"nome do alimentando", [] { return std::make_unique<TfmNomeAlimentando>(1, QStringLiteral("ANA")); },
         3059},
        // The one calculator and the one tutorial, closed with the case.
        {"calculadora", [] { return std::unique_ptr<QWidget>(&TfrmCalculadora::abrir(nullptr)); }, 15550},
        {"abertura", [] { return std::make_unique<TfmAvisoTeste>(nullptr, nullptr); }, 504},
        {"tutorial", [] { return std::unique_ptr<QWidget>(&TfmTutorial::mostrar(nullptr)); }, 504},
        {"busca na ajuda", [] { return std::make_unique<TfmBuscaAjuda>(); }, 505},
    };
    for (const Caso& caso : casos) {
        const std::unique_ptr<QWidget> janela = caso.criar();
        const int topico = f1(*janela);
        QVERIFY2(topico == caso.topico,
                 qPrintable(QStringLiteral("%1: F1 abriu %2, esperado %3").arg(caso.janela).arg(topico).arg(caso.topico)));
        QVERIFY2(TopicosAjuda::registrado(topico), caso.janela);
        QVERIFY2(problemaDaPagina(topico).isEmpty(), qPrintable(problemaDaPagina(topico)));
    }
}

// The income-receipt wizard moves its topic with its page.
void TesteAjudaF1::assistentePorPagina() {
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true);
    QList<int> pedidos;
    TfmAssistenteComprovante assistente(id, [&pedidos](int topico) { pedidos << topico; });
    assistente.show();
    QVERIFY(QTest::qWaitForWindowActive(&assistente));
    QTest::keyClick(assistente.focusWidget(), Qt::Key_F1);
    QCOMPARE(pedidos, QList<int>{TfmAssistenteComprovante::kTopicos[0]});
    for (int topico : TfmAssistenteComprovante::kTopicos) {
        QVERIFY2(problemaDaPagina(topico).isEmpty(), qPrintable(problemaDaPagina(topico)));
    }
}

// A question that offers help (the previous year's import): F1 there opens its
// topic while the question waits for its answer.
void TesteAjudaF1::mensagemComAjuda() {
    int mostrado = 0;
    f1NoProximoModal(mostrado);
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.texto = "Deseja importar dados da declaração de 2003?";
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao, BotaoMsg::Ajuda};
    pedido.contextoAjuda = 11506;
    ServicoMensagensQt().mostrar(pedido);
    QCOMPARE(mostrado, 11506);
}

// The folder asked by the transmission and by the receipt's printing, when the
// place is not one of the known ones: F1 there opens the page of the window
// that asks.
void TesteAjudaF1::escolhaDePasta() {
    teste_ui::AmbienteUi ambiente;
    TfrTransmitirDeclaracao transmitir({{QStringLiteral("Outra pasta"), ""}}, nullptr);
    int mostrado = 0;
    f1NoProximoModal(mostrado);
    transmitir.escolherUnidade(0);
    QCOMPARE(mostrado, TfrTransmitirDeclaracao::kTopicoAjuda);
    TfrImpressaoRecibo recibo({{QStringLiteral("Outra pasta"), ""}});
    f1NoProximoModal(mostrado);
    recibo.escolherUnidade(0);
    QCOMPARE(mostrado, TfrImpressaoRecibo::kAjuda);
}

// With no printer the pages go to a PDF file: F1 in the dialog that asks for
// it opens the page on difficulties in printing; closing it writes nothing.
void TesteAjudaF1::pdfSemImpressora() {
    teste_ui::AmbienteUi ambiente;
    DocumentoRelatorio documento;
    documento.nomeTrabalho = "12345678909-ORVA 2004";
    int mostrado = 0;
    f1NoProximoModal(mostrado);
    QVERIFY(!SaidaImpressao::gravarPdf(nullptr, {documento}));
    QCOMPARE(mostrado, TfrImpressao::kAjudaDificuldade);

    // The file name's field is named by its caption, in Portuguese.
    QString nomeDoCampo;
    teste_ui::quandoModal([&nomeDoCampo](QWidget& dialogo) {
        if (auto* campo = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            if (QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(campo))
                nomeDoCampo = acessivel->text(QAccessible::Name);
        dialogo.close();
    });
    SaidaImpressao::gravarPdf(nullptr, {documento});
    QVERIFY2(nomeDoCampo.contains(QStringLiteral("Nome do arquivo")), qPrintable(nomeDoCampo));
}

// The table of topics, kept without the windows, names each window's own
// topics under the same place, and no topic that no window carries.
void TesteAjudaF1::tabelaDasJanelas() {
    const std::vector<TopicosAjuda::Topico> daJanela = {
        // The Help menu, the welcome and the screen.
        {TfmAjuda::kConteudo, "Conteúdo"},
        {TFMPrincipal::kTopicoInstrucoes, "Instruções de Preenchimento"},
        {TFMPrincipal::kTopicoProgramas, "Programas de ORVA Disponibilizados pela NRX"},
        {TFMPrincipal::kTopicoComoFazer, "Como Fazer para"},
        {TFMPrincipal::kTopicoPerguntas, "Perguntas mais Freqüentes"},
        {TfmAvisoTeste::kTopicoErrosFrequentes, "Erros mais Freqüentes no Preenchimento da Declaração"},
        {TFMPrincipal::kTopicoMonitor, "aviso de tela pequena"},
        {TfmTutorial::kTopicoAjuda, "Tutorial e janela de abertura"},
        {TfmBuscaAjuda::kTopico, "Busca por Palavra-Chave"},
        // The fichas and the dialogs they open.
        {TFMContribuinte::kTopicoAjuda, "Identificação do Contribuinte"},
        {TfrEnderecoExterior::kTopicoAjuda, "Representações Consulares"},
        {TFMContribuinte::kTopicoEmail, "pergunta do correio eletrônico"},
        {TfrOcupacaoPrincipal::kTopicoAjuda, "Ocupação Principal"},
        {TFmInformacoesObrigatorias::kTopicoAjuda, "Outras Informações Obrigatórias"},
        {TFMRendPJ::kTopicoAjuda, "Rend. Trib. Receb. de PJ pelo Titular"},
        {TFMRendPjDependentes::kTopicoAjuda, "Rend. Trib. Receb. de PJ pelos Dependentes"},
        {TfmRendPF::kTopicoAjuda, "Rend. Trib. Receb. de PF/Exterior pelo Titular"},
        {TfmRendPFDependente::kTopicoAjuda, "Rend. Trib. Receb. de PF/Exterior pelos Dependentes"},
        {TfmRendPFCpfDependentes::kTopicoAjuda, "CPF dos dependentes"},
        {TfmRendimentoIsento::kTopicoAjuda, "Rend. Isentos e não-tributáveis"},
        {TfrIsentosGanhosCapital::kTopicoAjuda, "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"},
        {TfmTribExcl::kTopicoAjuda, "Rend. Sujeitos à Trib. Exclusiva/Definitiva"},
        {TfmImpPago::kTopicoAjuda, "Imposto Pago e limite do imposto pago no exterior"},
        {TfmRendImpPago::kTopicoAjuda, "Demais Rendimentos e Imposto Pago do Titular"},
        {TfmRendImpPagoDependente::kTopicoAjuda, "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {TFMDependentes::kTopicoAjuda, "Dependentes"},
        {TfmPagtos::kTopicoAjuda, "Pagamentos e Doações Efetuados"},
        {TfmPagtos::kTopicoLimitePrevidencia, "limite da previdência privada"},
        {TfmPagtos::kTopicoLimiteIncentivo, "limite das doações de incentivo"},
        {TfmBeneficiarioPagamento::kTopicoDependentes, "dependentes de um pagamento"},
        {TfmBeneficiarioPagamento::kTopicoAlimentandos, "alimentandos de um pagamento"},
        {TfmBens::kTopicoAjuda, "Bens e Direitos"},
        {TfmDividas::kTopicoAjuda, "Dívidas e Ônus Reais"},
        {TfmConjuge::kTopicoAjuda, "Informações do Cônjuge"},
        {TfmInventariante::kTopicoAjuda, "Espólio"},
        {TfmIdentificacaoAR::kTopicoAjuda, "Dados e Identificação do Imóvel Explorado"},
        {TfmReceitasDespesasAR::kTopicoAjuda, "Receitas e Despesas - Brasil"},
        {TFMReceitasDespesasExteriorAR::kTopicoAjuda, "Receitas e Despesas - Exterior"},
        {TfmResultadoAR::kTopicoAjuda, "Apuração do Resultado"},
        {TfmRebanhoAR::kTopicoAjuda, "Movimentação do Rebanho"},
        {TfmBensAR::kTopicoAjuda, "Bens da Atividade Rural"},
        {TfmDividasAR::kTopicoAjuda, "Dívidas Vinculadas à Atividade Rural"},
        {TfmRendaVariavel::kTopicoAjuda, "Renda Variável"},
        {TFichaGanhoCapital::kTopicoAjuda, "Ganhos de Capital e sua importação"},
        {TFichaVariacaoCambial::kTopicoAjuda, "Moeda Estrangeira e sua importação"},
        // The summaries and the quotas.
        {TfmResumoCompleta::kTopicoAjuda, "Rendimentos Tributáveis e Deduções"},
        {TfmResumoCalculo::kTopicoAjuda, "Cálculo do Imposto"},
        {TfmResumoOutras::kTopicoAjuda, "Outras informações"},
        {TfmResumoSimples::kTopicoAjuda, "Resumo da Declaração Simplificada"},
        {TfmTransportes::kTopicoAjuda, "Transportes"},
        {Conversao::kTopicoAjuda, "conversão entre os modelos"},
        {TfrParcelamentoImposto::kTopicoAjuda, "quotas do imposto a pagar"},
        // The commands' dialogs.
        {TfrOpcaoDeclaracao::kTopicoAjuda, "escolha do modelo"},
        {TfmNovaDeclaracao::kTopicoAjuda, "Nova declaração"},
        {ImportaExercicioAnterior::kContextoAjuda, "importação da declaração de 2003"},
        {TfmAbrirDeclaracao::kTopicoAjuda, "Abrir declaração"},
        {TfmExcluirDeclaracao::kTopicoAjuda, "Exclusão de declaração"},
        {TfmExcluirDeclaracao::kTopicoBotaoAjuda, "confirmação da exclusão"},
        {TfmGravarCopia::kContextoAjuda, "Gravação de Cópia de Segurança"},
        {RecuperarCopia::kContextoAjuda, "Restauração de cópia de segurança"},
        {TfmGravarDeclaracao::kTopicoAjuda, "Gravação de Declaração e dados da restituição"},
        {TFMImportacaoCarneLeao::kTopicoAjuda, "Importação de dados do Carnê-leão"},
        {TFMImportacaoAtividadeRural::kTopicoAjuda, "Importação de dados de Atividade Rural"},
        {TfrImpressao::kAjudaDeclaracao, "Impressão da declaração"},
        {TfrImpressao::kAjudaDarf, "Impressão do Darf"},
        {TfrImpressao::kAjudaDificuldade, "dificuldade na impressão"},
        {TfrImpressao::kAjudaSelic, "juros das quotas"},
        {TfrImpressaoRecibo::kAjuda, "Impressão do recibo"},
        {TfrTransmitirDeclaracao::kTopicoAjuda, "Transmissão via Internet"},
        {TfrMsgGateway::kTopicoAjuda, "pagamento das quotas pela internet"},
        {TFmNaoExisteVolpex::kTopicoAjuda, "programa de transmissão não instalado"},
        {TFMPendencias::kTopicoAjuda, "Verificação de Pendências"},
        {TfrmCalculadora::kTopicoAjuda, "Calculadora"},
        // The income-receipt wizard, page by page.
        {TfmAssistenteComprovante::kTopicos[0], "Assistente: início"},
        {TfmAssistenteComprovante::kTopicos[1], "Assistente: fonte pagadora"},
        {TfmAssistenteComprovante::kTopicos[2], "Assistente: rendimentos tributáveis"},
        {TfmAssistenteComprovante::kTopicos[3], "Assistente: rendimentos isentos"},
        {TfmAssistenteComprovante::kTopicos[4], "Assistente: tributação exclusiva"},
    };
    const std::vector<TopicosAjuda::Topico>& tabela = TopicosAjuda::todos();
    QCOMPARE(tabela.size(), daJanela.size());
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        QCOMPARE(QString::fromUtf8(tabela[i].onde), QString::fromUtf8(daJanela[i].onde));
        QCOMPARE(tabela[i].numero, daJanela[i].numero);
    }
}

// Every topic the program declares has a page with real text.
void TesteAjudaF1::topicosDoProgramaTemPagina() {
    for (const TopicosAjuda::Topico& t : TopicosAjuda::todos()) {
        const QString problema = problemaDaPagina(t.numero);
        QVERIFY2(problema.isEmpty(), qPrintable(QString::fromUtf8(t.onde) + ": " + problema));
    }
}

QTEST_MAIN(TesteAjudaF1)
#include "TesteAjudaF1.moc"
