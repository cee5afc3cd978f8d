// The fichas of the taxpayer's identification, of the other mandatory
// information and of the assets inside the main window, and the pending-issue
// list: F5, the click that takes the user to the field, the docked list.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "JanelaFichas.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "model/Bem.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/fichas/TFrameGenerico.hpp"
#include "ui/fichas/TfmBens.hpp"

using namespace orva;

namespace {

struct BemInicial {
    const char* codigo;
    const char* discriminacao;
    double anterior;
    double atual;
};

// A complete return kept in the store, with these assets, open in the window.
class Janela : public teste_ui::JanelaFichas {
public:
    explicit Janela(std::initializer_list<BemInicial> bens = {}) : JanelaFichas(comBens(bens)) {}

    TfmBens& bens() const { return dynamic_cast<TfmBens&>(*janela->frameAtual()); }

private:
    static Preparo comBens(std::initializer_list<BemInicial> bens) {
        std::vector<BemInicial> lista(bens);
        return [lista](IFachadaORVA& fachada, const IdDeclaracao& id) {
            for (const BemInicial& b : lista) {
                auto bem = std::make_unique<Bem>();
                bem->setCodigo(b.codigo);
                bem->setDiscriminacao(b.discriminacao);
                bem->setValorAnoAnterior(b.anterior);
                bem->setValorAnoAtual(b.atual);
                fachada.incluirBem(id, std::move(bem));
            }
            if (!lista.empty()) fachada.salvarBens(id);
        };
    }
};

using teste_ui::fachada;


QStringList textos(const teste_ui::AmbienteUi& ambiente) {
    QStringList lista;
    for (const std::string& t : ambiente.mensagens->textos()) lista << QString::fromStdString(t);
    return lista;
}

std::string textoValor(double v) { return TClasseStr::textoDecimal(v, 2); }

}  // namespace

class TesteFichas : public QObject {
    Q_OBJECT
private slots:
    void f5ListaAsPerguntasSemResposta();
    void listaEncaixadaNaJanela();
    void cliqueLevaAoCampo();
    void cliqueNaFichaMostradaGuardaODigitado();
    void campoDesconhecidoDaPendencia();
    void fichasCarregamEGravamCampos();
    void perguntasGravadasAoResponder();
    void navegadorDosBens();
    void codigoDoBemFixaLocalizacao();
    void pesquisaPorCodigo();
    void naturezaDaOcupacao();
    void enderecoNoBrasilENoExterior();
};

void TesteFichas::f5ListaAsPerguntasSemResposta() {
    Janela j;
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    const TFMPendencias* lista = TFMPendencias::instancia();
    QVERIFY(lista);
    QVERIFY(lista->isWindow() && lista->isVisible());
    QCOMPARE(lista->windowTitle(), QStringLiteral("Verificação de Pendências"));

    QStringList perguntas;
    for (const Pendencia& p : lista->pendencias()) {
        if (p.ficha() == "Outras Informações Obrigatórias") perguntas << QString::fromStdString(p.mensagem());
    }
    QCOMPARE(perguntas,
             (QStringList{"Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta",
                          "Pergunta \"Esta declaração é em conjunto\" sem resposta",
                          "Pergunta \"Esta declaração é retificadora\" sem resposta"}));
    // The ficha's heading, then its three issues as the list shows them.
    const QListWidget& linhas = *lista->lista();
    const auto titulo = linhas.findItems(QStringLiteral("Outras Informações Obrigatórias"), Qt::MatchExactly);
    QCOMPARE(titulo.size(), 1);
    const int cabecalho = linhas.row(titulo.front());
    QVERIFY(!titulo.front()->data(Qt::UserRole).isValid());
    QCOMPARE(linhas.item(cabecalho + 3)->text(),
             QStringLiteral("Pergunta \"Esta declaração é retificadora\" sem resposta."));
    QVERIFY(lista->erros() >= 3);
    // The printout has the list's lines, each with its kind.
    const auto relatorio = lista->linhasRelatorio();
    QCOMPARE(static_cast<int>(relatorio.size()), linhas.count());
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho)].tipo, QStringLiteral("        "));
    QVERIFY(relatorio[static_cast<std::size_t>(cabecalho)].cabecalho);
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho) + 1].tipo, QStringLiteral("ERRO  - "));
    QCOMPARE(relatorio[static_cast<std::size_t>(cabecalho) + 1].texto, linhas.item(cabecalho + 1)->text());
    int avisosImpressos = 0;
    for (const auto& linha : relatorio) avisosImpressos += linha.tipo == QStringLiteral("AVISO - ");
    QCOMPARE(avisosImpressos, lista->avisos());
    QCOMPARE(lista->findChild<QLabel*>("lbErros")->text(), QString::number(lista->erros()));
    QCOMPARE(lista->findChild<QLabel*>("lbAvisos")->text(), QString::number(lista->avisos()));

    // Once answered, the questions leave the list at the next F5.
    Declaracao& d = fachada().recuperarDeclaracao(j.id);
    d.setMudancaEndereco(kNao);
    d.setDeclaracaoConjunta(kNao);
    d.id().setRetificadora(kNao);
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    QCOMPARE(j.linhaDaPendencia("Outras Informações Obrigatórias", "Pergunta \"Esta declaração é em conjunto\""), -1);
}

void TesteFichas::listaEncaixadaNaJanela() {
    Janela j;
    j.janela->acao("acMostrarPendencias")->trigger();
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    TFMPendencias* lista = TFMPendencias::instancia();
    QVERIFY(!lista->isWindow());
    QVERIFY(j.janela->painelPendencias()->isAncestorOf(lista));
    QVERIFY(j.janela->painelPendencias()->isVisible());
    QVERIFY(lista->lista()->count() > 0);
    // Back to a window of its own: one list all the same.
    j.janela->acao("acMostrarPendencias")->trigger();
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    QCOMPARE(TFMPendencias::instancia(), lista);
    QVERIFY(lista->isWindow() && lista->isVisible());
}

void TesteFichas::cliqueLevaAoCampo() {
    struct Caso {
        const char* ficha;
        const char* campo;
        int item;
        const char* controle;
    };
    const Caso casos[] = {
        {"Outras Informações Obrigatórias", "Pergunta \"Esta declaração é em conjunto\"", 0, "rbSimConjunta"},
        {"Identificação do Contribuinte", "Data de Nascimento", 0, "edDataNascimento"},
        {"Identificação do Contribuinte", "Nome do Logradouro", 0, "edLogradouro"},
        {"Bens e Direitos", "Descricao do bem ou direito", 2, "edDiscriminacao"},
    };
    Janela j({{"11", "CASA NA PRAIA", 1000.0, 1000.0}, {"21", "", 500.0, 0.0}});
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    for (const Caso& caso : casos) {
        const int linha = j.linhaDaPendencia(caso.ficha, caso.campo, caso.item);
        QVERIFY2(linha >= 0, caso.campo);
        TFMPendencias::instancia()->clicarLinha(linha);
        QCOMPARE(j.janela->frameAtual()->nome(), QString::fromUtf8(caso.ficha));
        QCOMPARE(j.janela->tituloFicha(), QString::fromUtf8(caso.ficha));
        j.janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     QString::fromLatin1(caso.controle));
        if (caso.item > 0) QCOMPARE(j.bens().numeroAtual(), caso.item);
    }
}

void TesteFichas::cliqueNaFichaMostradaGuardaODigitado() {
    Janela j({{"11", "CASA NA PRAIA", 1000.0, 1000.0}, {"21", "", 500.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    QTest::keyRelease(j.janela->arvore(), Qt::Key_F5);
    j.janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.janela.get()));
    j.digitar(j.controle<QLineEdit>("edValorAnoAtual"), QStringLiteral("1500"));
    // The issue of the second asset, on the ficha being shown.
    TFMPendencias::instancia()->clicarLinha(j.linhaDaPendencia("Bens e Direitos", "Descricao do bem ou direito", 2));
    QCOMPARE(j.bens().numeroAtual(), 2);
    fachada().reiniciar();
    QCOMPARE(textoValor(fachada().listarBens(j.id)->primeiro()->valorAnoAtual()), std::string("1500.00"));
}

void TesteFichas::campoDesconhecidoDaPendencia() {
    Janela j;
    for (const char* ficha : {"Identificação do Contribuinte", "Outras Informações Obrigatórias", "Bens e Direitos"}) {
        QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(ficha)));
        TFrameGenerico* frame = j.janela->frameAtual();
        try {
            frame->carregarComPendencia(j.id, Pendencia(true, 1, "x", "Campo que não existe", ficha));
            QFAIL(ficha);
        } catch (const EErroOrva& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ") + QString::fromUtf8(ficha));
        }
    }
}

void TesteFichas::fichasCarregamEGravamCampos() {
    using Leitor = std::string (*)(const IdDeclaracao&);
    struct Caso {
        const char* ficha;
        const char* controle;
        const char* digitado;
        const char* mostrado;  // when the ficha is shown again
        Leitor ler;
        const char* guardado;
    };
    const Caso casos[] = {
        {"Identificação do Contribuinte", "edDataNascimento", "15031970", "15/03/1970",
         [](const IdDeclaracao& id) { return fachada().contribuinte(id).dataNascimento().texto(); }, "15/03/1970"},
        {"Identificação do Contribuinte", "edLogradouro", "RUA DAS FLORES", "RUA DAS FLORES",
         [](const IdDeclaracao& id) { return fachada().contribuinte(id).endereco().logradouro(); }, "RUA DAS FLORES"},
        {"Identificação do Contribuinte", "edCep", "50030230", "50030-230",
         [](const IdDeclaracao& id) { return fachada().contribuinte(id).endereco().cep(); }, "50030230"},
        {"Identificação do Contribuinte", "edCpfConjuge", "52998224725", "529.982.247-25",
         [](const IdDeclaracao& id) { return fachada().contribuinte(id).conjuge().cpf(); }, "52998224725"},
        // The e-mail asks whether the taxpayer may be written to; the script answers "Sim".
        {"Identificação do Contribuinte", "edEmail", "maria@exemplo.com.br", "maria@exemplo.com.br",
         [](const IdDeclaracao& id) {
             const Endereco& e = fachada().contribuinte(id).endereco();
             return e.email() + (e.contactarViaEmail() ? " autorizado" : "");
         },
         "maria@exemplo.com.br autorizado"},
        {"Bens e Direitos", "edValorAnoAnterior", "1.234,56", "1.234,56",
         [](const IdDeclaracao& id) { return textoValor(fachada().listarBens(id)->primeiro()->valorAnoAnterior()); },
         "1234.56"},
        {"Bens e Direitos", "edValorAnoAtual", "-2000,555", "2.000,55",
         [](const IdDeclaracao& id) { return textoValor(fachada().listarBens(id)->primeiro()->valorAnoAtual()); },
         "2000.55"},
        {"Bens e Direitos", "edDiscriminacao", "APARTAMENTO EM OLINDA", "APARTAMENTO EM OLINDA",
         [](const IdDeclaracao& id) { return fachada().listarBens(id)->primeiro()->discriminacao(); },
         "APARTAMENTO EM OLINDA"},
    };
    for (const Caso& caso : casos) {
        Janela j;
        QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(caso.ficha)));
        QWidget* campo = j.controle<QWidget>(caso.controle);
        QVERIFY2(campo, caso.controle);
        j.digitar(campo, QString::fromUtf8(caso.digitado));
        // Leaving the ficha stores the field being edited and saves.
        QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
        fachada().reiniciar();
        QCOMPARE(caso.ler(j.id), std::string(caso.guardado));
        QVERIFY(j.janela->navegarPorTitulo(QString::fromUtf8(caso.ficha)));
        campo = j.controle<QWidget>(caso.controle);
        const QString mostrado = qobject_cast<QPlainTextEdit*>(campo) ? qobject_cast<QPlainTextEdit*>(campo)->toPlainText()
                                                                      : qobject_cast<QLineEdit*>(campo)->text();
        QCOMPARE(mostrado, QString::fromUtf8(caso.mostrado));
    }
}

void TesteFichas::perguntasGravadasAoResponder() {
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Outras Informações Obrigatórias")));
    auto* recibo = j.controle<QLineEdit>("edReciboAnterior");
    QVERIFY(!recibo->isVisibleTo(j.janela->frameAtual()));
    j.controle<QRadioButton>("rbNaoConjunta")->click();
    j.controle<QRadioButton>("rbSimRetificadora")->click();
    QVERIFY(recibo->isVisibleTo(j.janela->frameAtual()));
    QCOMPARE(j.ambiente.mensagens->textos().front(),
             std::string("Após o prazo previsto para a entrega, não é admitida retificação da declaração de ajuste anual "
                         "que tenha por objeto a troca de modelo."));
    // Leaving with a question unanswered and no receipt: the receipt's warning
    // and the error about the questions.
    j.ambiente.mensagens->limpar();
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    QCOMPARE(textos(j.ambiente), (QStringList{"Nº do recibo da declaração anterior é obrigatório.",
                                              "As 3 perguntas desta ficha devem ser respondidas."}));

    // Saved as answered: the store read afresh has the answers; the rectifying
    // one belongs to the identity, as the catalogue keeps it.
    fachada().reiniciar();
    QCOMPARE(fachada().recuperarDeclaracao(j.id).declaracaoConjunta(), kNao);
    QCOMPARE(fachada().localizarIdDeclaracao(j.id.identificador())->retificadora(), kSim);
}

void TesteFichas::navegadorDosBens() {
    Janela j({{"11", "CASA", 100.0, 110.0}, {"21", "CARRO", 50.0, 40.0}, {"31", "ACOES", 10.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    TfmBens& bens = j.bens();
    QCOMPARE(bens.numeroAtual(), 1);
    QCOMPARE(j.controle<QLabel>("lbNumeroBem")->text(), QStringLiteral("Dados do Bem de n° 1"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("160,00"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAtual")->text(), QStringLiteral("150,00"));

    // A value typed refreshes the totals of the whole list at once.
    j.digitar(j.controle<QLineEdit>("edValorAnoAnterior"), QStringLiteral("1100"));
    j.controle<QWidget>("edDiscriminacao")->setFocus();
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("1.160,00"));
    j.digitar(j.controle<QLineEdit>("edValorAnoAnterior"), QStringLiteral("100"));

    QWidget* campo = j.controle<QWidget>("edDiscriminacao");
    campo->setFocus();
    const auto tecla = [&](Qt::Key k) { QTest::keyClick(campo, k, Qt::ControlModifier); };
    bens.navegador()->clicar(TORVANavigator::nbNext);
    QCOMPARE(bens.numeroAtual(), 2);
    tecla(Qt::Key_End);
    QCOMPARE(bens.numeroAtual(), 3);
    tecla(Qt::Key_Up);
    QCOMPARE(bens.numeroAtual(), 2);
    tecla(Qt::Key_Home);
    QCOMPARE(bens.numeroAtual(), 1);
    tecla(Qt::Key_Down);
    QCOMPARE(bens.numeroAtual(), 2);

    // A new asset left untouched is dropped when the user moves back.
    bens.navegador()->clicar(TORVANavigator::nbInsert);
    QCOMPARE(bens.quantidade(), 4);
    QVERIFY(bens.itemNovo());
    QCOMPARE(bens.numeroAtual(), 4);
    bens.navegador()->clicar(TORVANavigator::nbPrior);
    QCOMPARE(bens.quantidade(), 3);
    QCOMPARE(bens.numeroAtual(), 3);

    // A number beyond the list shows nothing new.
    auto* numero = j.controle<QLineEdit>("edProcuraNumero");
    j.digitar(numero, QStringLiteral("9"));
    campo->setFocus();
    QCOMPARE(bens.numeroAtual(), 3);
    j.digitar(numero, QStringLiteral("1"));
    campo->setFocus();
    QCOMPARE(bens.numeroAtual(), 1);

    // Deleting asks first; "Não" keeps the asset.
    j.ambiente.mensagens->enfileirar(BotaoMsg::Nao);
    tecla(Qt::Key_Delete);
    QCOMPARE(bens.quantidade(), 3);
    QCOMPARE(j.ambiente.mensagens->textos().back(), std::string("Deseja excluir este bem?"));
    tecla(Qt::Key_End);
    tecla(Qt::Key_Delete);
    QCOMPARE(bens.quantidade(), 2);
    QCOMPARE(bens.numeroAtual(), 2);
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("CARRO"));
    QCOMPARE(j.controle<QLabel>("lbTotalAnoAnterior")->text(), QStringLiteral("150,00"));
    fachada().reiniciar();
    QCOMPARE(fachada().listarBens(j.id)->contar(), 2);

    // Deleting the only asset starts a new empty one.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    tecla(Qt::Key_Delete);
    tecla(Qt::Key_Delete);
    QCOMPARE(j.bens().quantidade(), 1);
    QVERIFY(j.bens().itemNovo());
    QCOMPARE(QString::fromStdString(j.bens().bemAtual()->codigo()), QString());
    // Left untouched, the new asset is not kept.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Espólio")));
    fachada().reiniciar();
    QCOMPARE(fachada().listarBens(j.id)->contar(), 0);
}

void TesteFichas::codigoDoBemFixaLocalizacao() {
    Janela j({{"11", "CASA", 100.0, 110.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    Bem* bem = j.bens().bemAtual();
    auto* exterior = j.controle<QRadioButton>("rbExterior");
    auto* brasil = j.controle<QRadioButton>("rbBrasil");
    exterior->click();
    QVERIFY(bem->noExterior());
    QVERIFY(j.controle<QComboBox>("cbPaisBem")->isEnabled());

    struct Caso {
        const char* codigo;
        bool noExterior;
        bool escolhaLivre;
    };
    for (const Caso& caso : {Caso{"61", false, false}, Caso{"62", true, false}, Caso{"11", true, true}}) {
        auto* codigo = j.controle<QComboBox>("cbCodigoBem");
        j.digitar(codigo->lineEdit(), QString::fromLatin1(caso.codigo));
        QCOMPARE(QString::fromStdString(bem->codigo()), QString::fromLatin1(caso.codigo));
        QCOMPARE(bem->noExterior(), caso.noExterior);
        QCOMPARE(exterior->isChecked(), caso.noExterior);
        QCOMPARE(brasil->isEnabled(), caso.escolhaLivre);
        QCOMPARE(exterior->isEnabled(), caso.escolhaLivre);
    }
    // An unknown kind: the entity's message beside the field and in a dialog.
    j.ambiente.mensagens->limpar();
    j.digitar(j.controle<QComboBox>("cbCodigoBem")->lineEdit(), QStringLiteral("98"));
    QCOMPARE(j.controle<QLabel>("lbCodigoBem")->text(), QStringLiteral("Código de bem/direito em branco ou inválido"));
    QCOMPARE(textos(j.ambiente), QStringList{"Código de bem/direito em branco ou inválido."});
}

void TesteFichas::pesquisaPorCodigo() {
    Janela j({{"21", "CARRO", 50.0, 40.0}, {"11", "CASA", 100.0, 110.0}, {"31", "ACOES", 10.0, 0.0}});
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    TfmBens& bens = j.bens();
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("CARRO"));
    // Sorted by kind, the asset shown keeps its place in the new order.
    j.controle<QRadioButton>("rbPorCodigo")->click();
    QCOMPARE(bens.numeroAtual(), 2);
    auto* codigo = j.controle<QComboBox>("cbProcuraCodigo");
    QVERIFY(codigo->isEnabled());
    const auto procurar = [&](const QString& kind) {
        const int linha = codigo->findText(kind);
        QVERIFY(linha >= 0);
        codigo->setCurrentIndex(linha);
        emit codigo->activated(linha);
    };
    procurar(QStringLiteral("31"));
    QCOMPARE(QString::fromStdString(bens.bemAtual()->discriminacao()), QStringLiteral("ACOES"));
    QCOMPARE(bens.numeroAtual(), 3);
    // A kind with no asset says so under "Atenção" and stays where it was.
    j.ambiente.mensagens->limpar();
    procurar(QStringLiteral("12"));
    QCOMPARE(bens.numeroAtual(), 3);
    QCOMPARE(j.ambiente.mensagens->registro().size(), std::size_t{1});
    QCOMPARE(j.ambiente.mensagens->registro().front().titulo, std::string("Atenção"));
    QVERIFY(textos(j.ambiente).front().startsWith(QStringLiteral("Bem com código 12 não encontrado")));
}

void TesteFichas::naturezaDaOcupacao() {
    struct Caso {
        const char* codigo;
        const char* mensagem;  // the dialog's text, or nothing
        bool ocupacaoPedida;
        const char* guardado;  // the nature kept by the taxpayer
    };
    // In sequence on one return: an estate, then natures with and without a main occupation, then an unknown code.
    const Caso casos[] = {
        {"81", "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )", false,
         "81"},
        {"13", "Códigos 13, 61, 71 e 72 não exigem ocupação principal", true, "13"},
        {"11", nullptr, true, "11"},
        {"98", "Código de Natureza da Ocupação em branco ou inválido", true, "11"},
    };
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    auto* natureza = j.controle<QComboBox>("cbNaturezaOcupacao");
    auto* ocupacao = j.controle<QLineEdit>("edOcupacaoPrincipal");
    j.digitar(ocupacao, QStringLiteral("999"));
    j.controle<QLineEdit>("edNome")->setFocus();
    for (const Caso& caso : casos) {
        j.ambiente.mensagens->limpar();
        j.digitar(natureza->lineEdit(), QString::fromLatin1(caso.codigo));
        j.controle<QLineEdit>("edNome")->setFocus();
        const QStringList mostradas = textos(j.ambiente);
        QCOMPARE(mostradas.size(), caso.mensagem ? 1 : 0);
        if (caso.mensagem) QVERIFY2(mostradas.front().startsWith(QString::fromUtf8(caso.mensagem)), caso.codigo);
        QCOMPARE(ocupacao->isEnabled(), caso.ocupacaoPedida);
        QCOMPARE(fachada().contribuinte(j.id).naturezaOcupacao().codigo, std::string(caso.guardado));
    }
    // The estate cleared the main occupation typed before it.
    QCOMPARE(fachada().contribuinte(j.id).ocupacaoPrincipal().codigo, std::string());
}

void TesteFichas::enderecoNoBrasilENoExterior() {
    struct Caso {
        const char* tipo;
        const char* cidade;
        const char* cep;
        const char* ddd;
        bool paisVisivel;
    };
    const Caso casos[] = {
        {"rbExterior", "Cidade ", "ZIP", "DDI 0xx", true},
        {"rbBrasil", "Município", "CEP", "DDD 0xx", false},
    };
    Janela j;
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Identificação do Contribuinte")));
    const auto legendaDe = [&](const char* controle) {
        for (QLabel* legenda : j.janela->frameAtual()->findChildren<QLabel*>()) {
            if (legenda->buddy() && legenda->buddy()->objectName() == QLatin1String(controle)) return legenda->text();
        }
        return QString();
    };
    for (const Caso& caso : casos) {
        j.controle<QRadioButton>(caso.tipo)->click();
        QCOMPARE(fachada().contribuinte(j.id).endereco().noExterior(), caso.paisVisivel);
        QCOMPARE(legendaDe("edCidade"), QString::fromUtf8(caso.cidade));
        QCOMPARE(legendaDe("edCep"), QString::fromUtf8(caso.cep));
        QCOMPARE(legendaDe("edDddFone"), QString::fromUtf8(caso.ddd));
        QCOMPARE(j.controle<QComboBox>("cbPais")->isVisibleTo(j.janela->frameAtual()), caso.paisVisivel);
        QCOMPARE(j.controle<QComboBox>("cbUf")->isEnabled(), !caso.paisVisivel);
    }
    // An unknown state is refused and leaves the address without one.
    j.ambiente.mensagens->limpar();
    j.digitar(j.controle<QComboBox>("cbUf")->lineEdit(), QStringLiteral("pe"));
    j.controle<QLineEdit>("edNome")->setFocus();
    QCOMPARE(fachada().contribuinte(j.id).endereco().uf().codigo, std::string("PE"));
    j.digitar(j.controle<QComboBox>("cbUf")->lineEdit(), QStringLiteral("XX"));
    j.controle<QLineEdit>("edNome")->setFocus();
    QCOMPARE(textos(j.ambiente), QStringList{"UF em branco ou sigla inválida."});
    QCOMPARE(fachada().contribuinte(j.id).endereco().uf().codigo, std::string());
}

QTEST_MAIN(TesteFichas)
#include "TesteFichas.moc"
