#pragma once
// The program's main window. Without a return it shows a background and the
// commands on the catalogue of returns; with a return open it shows the tree of
// the fichas of that return's model, the selected ficha under a title bar and,
// when asked, the pending-issue panel. It activates one ficha frame at a time
// and reaches the returns only through the facade.
#include <QMainWindow>
#include <QPointer>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"
#include "ui/base/ComandosJanela.hpp"
#include "ui/principal/ArvoreFichas.hpp"
#include "ui/principal/DialogosPrincipal.hpp"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orva {

class AcoesPrincipal;
class AtalhosPrincipal;
class NavegacaoArvore;
class TFrameGenerico;

class TFMPrincipal : public QMainWindow, public ComandosJanela {
    Q_OBJECT
public:
    // The pages of the Help menu (besides the contents and the most frequent
    // errors) and the advice on a small screen.
    static constexpr int kTopicoInstrucoes = 502;
    static constexpr int kTopicoProgramas = 503;
    static constexpr int kTopicoComoFazer = 15501;
    static constexpr int kTopicoPerguntas = 16503;
    static constexpr int kTopicoMonitor = 15505;

    explicit TFMPrincipal(std::unique_ptr<DialogosPrincipal> dialogos = std::make_unique<DialogosPrincipal>(),
                          QWidget* pai = nullptr);
    ~TFMPrincipal() override;

    // Opens a return: builds the tree of its model and shows its first ficha.
    void abrirDeclaracao(const IdDeclaracao& id);
    // What the fichas ask: a command run as its action runs it, a return opened
    // once the event that asked is over.
    void executar(Comando comando) override;
    void reabrirDeclaracao(const IdDeclaracao& id) override;
    // Closes the open return: the shown ficha is left as for another ficha
    // (asked first whether it may be left, unless `perguntarFicha` is off) and
    // saves when it was changed, the frames are released and the facade forgets
    // the return. false, the return still open, when the ficha kept the user; a
    // failure to save raises and leaves the return open.
    bool fecharDeclaracao(bool perguntarFicha = true);
    // The "&Fechar..." command, with the confirmation of a large balance.
    void comandoFechar();
    // Takes the user to the ficha and field of a pending issue, by their identities.
    void irParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia);
    // The first node with that caption; a node without a ficha gives the next one
    // that has one. false when there is none.
    bool navegarPorTitulo(const QString& titulo);
    void fichaAnterior();
    void proximaFicha();
    // Brings the window to the front, restored when minimised.
    void ativarJanela();

    // What is done with an exception that nobody caught: storage errors close
    // the return, a corrupted table file ends the program, anything else is
    // shown when the configuration asks for it; every one is logged.
    void tratarExcecao(std::exception_ptr excecao);
    // How the program ends after a corrupted table file (tests watch it).
    void setEncerramento(std::function<void()> encerrar) { encerrar_ = std::move(encerrar); }

    // What tests and the other windows look at.
    const IdDeclaracao* declaracaoAberta() const { return aberta_.get(); }
    TFrameGenerico* frameAtual() const { return frameAtual_; }
    // The ficha shown, by its node.
    std::optional<IdFicha> fichaAtual() const;
    QTreeWidget* arvore() const { return arvore_; }
    QString tituloFicha() const;
    QWidget* areaFicha() const { return areaFicha_; }
    QWidget* painelPendencias() const { return painelPendencias_; }
    QMenu* menuFichas() const { return menuFichas_; }
    QAction* acao(const QString& nomeObjeto) const;
    // The menus of the previous and next buttons, as they would open now.
    std::vector<QString> itensMenuAnterior() const;
    std::vector<QString> itensMenuProximo() const;
    bool pendenciasNaJanela() const;
    // Places the pending-issue list in the panel at the window's right and
    // shows it (the list stays the caller's, parented to the panel).
    void encaixarPendencias(QWidget* lista);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criarAcoes();
    void criarMenus();
    void criarBarraFerramentas();
    void criarCentro();
    void verificarTela();

    void aplicarEstado(bool aberta);
    void atualizarComandosCatalogo();
    void construirArvore(bool completa);
    // A ficha changed what the tree shows: drawn again.
    void redesenharArvore();
    void descartarDeclaracao();
    void selecionarNo(QTreeWidgetItem* no, const Pendencia* pendencia = nullptr);
    // The tree's highlight on the node whose ficha is shown.
    void realcarNoAtual();
    void mostrarNo(QTreeWidgetItem* no, const Pendencia* pendencia);
    void reconstruirMenuFichas(QTreeWidgetItem* pai);
    void atualizarAnteriorProximo(int indice);
    void preencherMenuVizinhos(QMenu* menu, bool anteriores);
    void seguirFoco(bool seguir);
    // A focus change while the pending list is docked and shown runs the
    // verification again when the ficha shown is not the tree's choice, or is
    // one the list names.
    void atualizarPendenciasEncaixadas();

    // Commands that work on the catalogue close the open return first, with
    // the user's consent; false when the user kept it.
    bool fecharParaComando(const char* finalidade);
    void comandoNova();
    void comandoAbrir();
    void comandoExcluir();
    void comandoImportarAnterior();
    void comandoVerificar();
    void comandoGravarEntrega();
    void comandoTransmitir();
    void comandoCopiaGravar();
    void comandoCopiaRestaurar();
    void comandoConverter();
    void comandoAssistente();
    void comandoMensalino();
    void comandoMostrarArvore(bool mostrar);
    void comandoMostrarPendencias(bool naJanela);
    void comandoAjuda();
    void comandoSobre();
    // Before a command changes the return under the ficha shown: what the user
    // typed in it is stored (a failure to save keeps the command from running).
    void guardarFichaAtual();
    // After it: the ficha shows what the command made.
    void reexibirFichaAtual();
    int contextoAjudaDoFoco() const;

    std::unique_ptr<DialogosPrincipal> dialogos_;
    std::unique_ptr<IdDeclaracao> aberta_;
    TFrameGenerico* frameAtual_ = nullptr;
    QTreeWidgetItem* noAtual_ = nullptr;  // the node whose ficha is shown
    QTreeWidgetItem* paiFichas_ = nullptr;
    std::unique_ptr<NavegacaoArvore> navegacao_;
    std::map<IdFicha, TFrameGenerico*> frames_;
    bool confirmarSaldo_ = true;
    bool selecionando_ = false;
    bool seguindoFoco_ = false;
    bool atualizandoPendencias_ = false;
    std::function<void()> encerrar_;

    QStackedWidget* centro_ = nullptr;
    QSplitter* divisor_ = nullptr;
    QTreeWidget* arvore_ = nullptr;
    QLabel* barraTitulo_ = nullptr;
    QWidget* areaFicha_ = nullptr;
    QWidget* painelPendencias_ = nullptr;
    QMenu* menuPreenchimento_ = nullptr;
    QMenu* menuFichas_ = nullptr;
    QAction* acaoMenuFichas_ = nullptr;
    QMenu* menuAnterior_ = nullptr;
    QMenu* menuProximo_ = nullptr;
    std::unique_ptr<AcoesPrincipal> acoes_;
    AtalhosPrincipal* atalhos_ = nullptr;  // owned by the window
};

}  // namespace orva
