#pragma once
// "Transmissão via internet": what the main window shows in place of the
// transmission dialog when the transmission program is not installed, with the
// link to the tax authority's site where it is found.
#include <QDialog>

class QLabel;

namespace orva {

class TFmNaoExisteVolpex : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15535;
    static constexpr const char* kTitulo = "Transmissão via internet";

    explicit TFmNaoExisteVolpex(QWidget* pai = nullptr);
    static void executar(QWidget* pai);

    QLabel* link() const { return link_; }

private:
    QLabel* link_ = nullptr;
};

}  // namespace orva
