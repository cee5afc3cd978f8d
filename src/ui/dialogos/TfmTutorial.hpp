#pragma once
// The tutorial: the instructions for filling in a return, one page after the
// other, in a window kept on top beside the main window. One at a time;
// showing it again brings back the same window. A link to "quit" closes it.
#include <QWidget>

class QTextBrowser;

namespace orva {

class TfmTutorial : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 504;
    // Shows the one tutorial window, made on first use, placed below the top of
    // the main window by a tenth of that window's height.
    static TfmTutorial& mostrar(QWidget* principal);
    static TfmTutorial* janela();

    QTextBrowser* pagina() const { return pagina_; }

private:
    TfmTutorial();
    QTextBrowser* pagina_ = nullptr;
};

}  // namespace orva
