#pragma once
// The program's help: one window that shows the page of a topic, an HTML file
// named after the topic's number in the "ajuda" folder beside the program
// ("ajuda/501.html" is the contents). A topic without a page shows the contents
// with a line saying so.
#include <QString>
#include <QWidget>

class QAbstractButton;
class QShortcut;
class QTextBrowser;

namespace orva {

class TfmAjuda : public QWidget {
    Q_OBJECT
public:
    static constexpr int kConteudo = 501;

    // Shows the topic in the one help window, made on first use.
    static TfmAjuda& mostrar(int topico);
    // The folder of the pages; by default "ajuda" in the program's folder.
    static QString pasta();
    static void setPasta(const QString& pasta);
    // The open window, or none.
    static TfmAjuda* janela();
    // A page of the folder in a browser that leaves its links to the caller
    // (the welcome and the tutorial close on their link to "quit").
    static QTextBrowser* criarPagina(const QString& arquivo, QWidget* pai);

    // The property that carries a control's topic ("contextoAjuda"); a window,
    // a ficha or a part of one declares its topic with it.
    static constexpr const char* kPropriedade = "contextoAjuda";
    // The topic of a control: its own, else the nearest one among its parents
    // up to its window; 0 when none declares one.
    static int topicoDe(const QWidget* controle);
    // A window's help: the F1 key anywhere in it shows the topic of the control
    // with the focus (see topicoDe), the window's own unless a part of it
    // declares another. Answers the key's shortcut, owned by the window.
    static QShortcut* ligar(QWidget& janela, int topico);
    // ... and its help button shows the window's topic.
    static void ligar(QWidget& janela, QAbstractButton& botao, int topico);

    void exibirTopico(int topico);
    int topico() const { return topico_; }
    QTextBrowser* navegador() const { return navegador_; }

private:
    TfmAjuda();

    QTextBrowser* navegador_ = nullptr;
    int topico_ = 0;
};

}  // namespace orva
