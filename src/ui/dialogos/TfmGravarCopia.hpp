#pragma once
// "Gravação de Cópia de Segurança": backup copies of the chosen returns written
// into a chosen folder. First the list of returns, then ("A&vançar >") the
// folders of the computer; "&Gravar" writes one copy after the other, showing
// whose, and may be cancelled between two copies.
#include <QDialog>
#include <QString>
#include <string>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeView;
class QWidget;

namespace orva {

class TfrListaIdDeclaracoes;

class TfmGravarCopia : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Gravação de Cópia de Segurança";
    static constexpr int kContextoAjuda = 11515;
    static constexpr const char* kTituloLista = "Selecione as declarações a serem copiadas e clique no botão Avançar:";
    static constexpr const char* kTituloListaVolta =
        "Selecione as declaraçoes a serem copiadas e clique no botão avançar:";
    static constexpr const char* kTituloPastas =
        "Selecione o destino para a gravação da cópia e clique no botão gravar:";
    static constexpr const char* kAvancar = "A&vançar >";
    static constexpr const char* kVoltar = "< &Voltar";
    static constexpr const char* kAviso = "Realizando cópia de segurança da declaração:";
    static constexpr const char* kPerguntaCancelar = "Deseja cancelar a cópia de segurança?";
    static constexpr const char* kCancelada = "Gravação cancelada pelo usuário";
    static constexpr const char* kConcluida = "Gravação concluída com sucesso";

    explicit TfmGravarCopia(QWidget* pai = nullptr);
    static void executar(QWidget* pai);

    // "A&vançar >" / "< &Voltar".
    void avancar();
    // A folder of the tree chosen, as a click on it does.
    void escolherPasta(const QString& pasta);
    // "&Gravar".
    void gravar();
    // "&Cancelar": during the copies, asks and stops after the current one.
    void cancelar();

    TfrListaIdDeclaracoes* lista() const { return lista_; }
    QPushButton* botaoAvancar() const { return avancar_; }
    QPushButton* botaoGravar() const { return gravar_; }
    QString titulo() const;
    bool mostrandoPastas() const;

    // Esc, and the window's close button: while copying, the question of "&Cancelar".
    void reject() override;

signals:
    // Before each copy: its number from 1.
    void copiando(int numero);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void marcarPasta();
    std::string pastaEscolhida() const;

    TfrListaIdDeclaracoes* lista_ = nullptr;
    QFileSystemModel* modelo_ = nullptr;
    QTreeView* pastas_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QLabel* titulo_ = nullptr;
    QWidget* painelAviso_ = nullptr;
    QLabel* declaracaoAtual_ = nullptr;
    QPushButton* avancar_ = nullptr;
    QPushButton* gravar_ = nullptr;
    bool pastaMarcada_ = false;
    bool copiando_ = false;
    bool cancelado_ = false;
};

}  // namespace orva
