#pragma once
// The calculator window "Calculadora": a seven-segment display with the
// memory and operator marks, the keys, the paper tape, the choice of decimal
// places and "&Transportar", which drags the display's value into a money edit
// or a grid cell of a ficha. Not modal; the figures live in Calculadora, so
// the window may be closed (and freed) and opened again on the same state, with
// an empty tape. Every key also works from the keyboard ("M" first for the
// memory keys).
#include <QPointer>
#include <functional>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orva {

class Calculadora;
class TLCD;

class TfrmCalculadora : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15550;
    static constexpr const char* kDicaTransportar =
        "Após acionar este botão, clique no campo para onde o valor do visor deve ser transportado.";
    static constexpr const char* kDicaVisor =
        "Clique e arraste com o mouse o valor do visor para\r\no campo onde se deseja transportar o valor.";

    // Creates the window the first time (owned by `dono`) and shows it; later
    // only shows it again.
    static TfrmCalculadora& abrir(QWidget* dono);
    // The window when it exists.
    static TfrmCalculadora* janela();

    TLCD& display() const { return *display_; }
    QPlainTextEdit& fita() const { return *fita_; }
    // The keyboard's key, as the window's key preview takes it; false when the
    // key means nothing to the calculator.
    bool teclar(char tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TfrmCalculadora(QWidget* dono);
    QPushButton* criarTecla(const char* nome, const QString& legenda, const QString& nomeAcessivel);
    void criarControles();
    // Runs a key of the calculator and shows its state.
    void executar(const std::function<void()>& acao);
    void mostrarEstado();
    void iniciarArraste();

    Calculadora& calculadora_;
    TLCD* display_ = nullptr;
    QLabel* lbMemoria_ = nullptr;
    QLabel* lbSom_ = nullptr;
    QLabel* lbSub_ = nullptr;
    QLabel* lbMult_ = nullptr;
    QLabel* lbDiv_ = nullptr;
    QWidget* paDisplay_ = nullptr;
    QPlainTextEdit* fita_ = nullptr;
    QRadioButton* rbFixa2_ = nullptr;
    QRadioButton* rbFixa4_ = nullptr;
    QRadioButton* rbLivre_ = nullptr;
    QPushButton* btTransportar_ = nullptr;
    bool arrastou_ = false;

    static QPointer<TfrmCalculadora> janela_;
};

}  // namespace orva
