#pragma once
// "Como foi calculado?": the rule, the operation and the operands of one figure
// of the summaries, as the computation recorded them. An operand that is
// another figure opens its own explanation; one that comes from a ficha opens
// that ficha at that field (the jump of the pending issues). Back and forward
// go through the figures and fields seen, as a browser's do (Alt+Left,
// Alt+Right). One panel per main window, shown beside it.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "model/MemoriaCalculo.hpp"
#include "pending/Pendencia.hpp"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orva {

class PainelExplicacao : public QDialog {
    Q_OBJECT
  public:
    // The panel of that window, made on first use.
    static PainelExplicacao& obter(QWidget* janela);
    // How an operand from a ficha is opened: the main window's jump to a field.
    using AbrirCampo = std::function<void(const IdDeclaracao&, const Pendencia&)>;
    static void aoAbrirCampo(AbrirCampo abrir);

    // The explanation of the figure of the return, worked out anew; the history starts there.
    void explicar(const IdDeclaracao& id, FiguraCalculo figura);
    void voltar();
    void avancar();

    // What the panel shows: the figure, or nothing while a field is open.
    std::optional<FiguraCalculo> figuraMostrada() const;

  private:
    explicit PainelExplicacao(QWidget* janela);

    // A place of the history: a figure, or the field of a ficha.
    struct Passo {
        std::optional<FiguraCalculo> figura;
        OrigemOperando origem;
    };
    void seguir(const Passo& passo);
    void mostrar();
    void mostrarFigura(FiguraCalculo figura);
    void mostrarCampo(const OrigemOperando& origem);
    void abrirCampo(const OrigemOperando& origem);
    void limparOperandos();

    std::optional<IdDeclaracao> id_;
    MemoriaCalculo memoria_;
    std::vector<Passo> historico_;
    std::size_t posicao_ = 0;

    QLabel* figura_;
    QLabel* regra_;
    QLabel* calculo_;
    QVBoxLayout* operandos_;
    QPushButton* voltar_;
    QPushButton* avancar_;
};

}  // namespace orva
