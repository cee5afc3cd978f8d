#pragma once
// "Busca por Palavra-Chave": the words typed are looked for in the text of the
// help pages and the topics that hold them all are listed, the best first; the
// topic chosen (double click, Enter or "&Exibir") is the dialog's answer, shown
// then in the help window.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orva {

class TfmBuscaAjuda : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopico = 505;
    static constexpr const char* kNenhum = "Nenhum tópico da ajuda contém essas palavras.";

    explicit TfmBuscaAjuda(QWidget* pai = nullptr);

    // Runs the dialog; the topic chosen, or 0 when it was closed.
    static int executar(QWidget* pai);

    void buscar();
    int topicoEscolhido() const { return escolhido_; }

    QLineEdit* campoPalavras() const { return palavras_; }
    QListWidget* lista() const { return lista_; }
    QLabel* situacao() const { return situacao_; }
    QPushButton* botaoExibir() const { return exibir_; }

private:
    void escolher();

    QLineEdit* palavras_ = nullptr;
    QPushButton* buscar_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLabel* situacao_ = nullptr;
    QPushButton* exibir_ = nullptr;
    int escolhido_ = 0;
};

}  // namespace orva
