#pragma once
// The record navigator of the list fichas: ten buttons (first, prior, next,
// last, insert, delete, edit, post, cancel, refresh) that only tell the ficha
// which one was clicked. The visible buttons share the width; Left and Right
// move a focus mark among them and Space clicks the marked one.
#include <QStringList>
#include <QWidget>
#include <array>
#include <set>

class QToolButton;

namespace orva {

class TORVANavigator : public QWidget {
    Q_OBJECT
public:
    enum Botao { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
    Q_ENUM(Botao)
    static constexpr int kBotoes = 10;
    static constexpr int kLarguraPadrao = 241;
    static constexpr int kAlturaPadrao = 25;
    static constexpr int kLarguraMinimaBotao = 20;
    static constexpr int kAlturaMinimaBotao = 18;

    explicit TORVANavigator(QWidget* pai = nullptr);
    // The navigator of a list ficha: first, prior, next, last, insert and
    // delete, one hint per button in that order (also the button's accessible
    // name), at six tenths of the usual width.
    static TORVANavigator* daLista(QWidget* pai, const QString& nomeObjeto, const QStringList& dicas);

    void setVisibleButtons(const std::set<Botao>& visiveis);
    const std::set<Botao>& visibleButtons() const { return visiveis_; }
    void setFlat(bool plano);
    bool flat() const { return plano_; }
    // One line per button in button order; an empty line keeps the button
    // without a hint.
    void setHints(const QStringList& dicas);

    QToolButton* botao(Botao b) const { return botoes_[static_cast<std::size_t>(b)]; }
    // The button the keyboard's focus mark is on.
    Botao marcado() const { return marcado_; }
    // As a click on the button. Enabling or disabling the navigator enables or
    // disables every button with it.
    void clicar(Botao b);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // BeforeBtnFirst ... BeforeBtnRefresh: the button clicked.
    void antesDoBotao(orva::TORVANavigator::Botao botao);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void dispor();
    void moverMarca(int passo);

    std::array<QToolButton*, kBotoes> botoes_{};
    std::set<Botao> visiveis_;
    Botao marcado_ = nbFirst;
    bool plano_ = false;
};

}  // namespace orva
