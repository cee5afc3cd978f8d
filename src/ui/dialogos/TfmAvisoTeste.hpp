#pragma once
// The welcome window shown when the program starts: the page of the year's
// novelties, a button that closes it, and two panels leading to the tutorial
// and to the help topic on the most frequent mistakes. A link to "quit" in
// the page closes it too.
#include <QDialog>
#include <functional>

class QTextBrowser;
class QPushButton;

namespace orva {

class TfmAvisoTeste : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoErrosFrequentes = 17000;

    TfmAvisoTeste(std::function<void()> tutorial, std::function<void(int)> ajuda, QWidget* pai = nullptr);

    QPushButton* botaoFechar() const { return fechar_; }
    QPushButton* painelNovidades() const { return novidades_; }
    QPushButton* painelErros() const { return erros_; }
    QTextBrowser* pagina() const { return pagina_; }

private:
    QTextBrowser* pagina_ = nullptr;
    QPushButton* fechar_ = nullptr;
    QPushButton* novidades_ = nullptr;
    QPushButton* erros_ = nullptr;
};

}  // namespace orva
