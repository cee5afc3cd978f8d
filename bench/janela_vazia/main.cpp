// An empty main window that ends as soon as it has been painted: what any Qt
// Widgets program pays to start, for comparison with orva2002.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class Janela : public QMainWindow {
protected:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !pintada_) {
            pintada_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QMainWindow::event(evento);
    }

private:
    bool pintada_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    Janela janela;
    janela.setWindowTitle(QStringLiteral("janela vazia"));
    janela.resize(800, 600);
    janela.show();
    return aplicacao.exec();
}
