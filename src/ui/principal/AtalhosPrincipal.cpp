/*
 * Filters the main window's keys. eventFilter lets through everything except key presses and
 * releases inside janela_.janela. It turns the F5 release into a verification and hands each press
 * to teclaPressionada. Returning true consumes the key; false lets Qt deliver it as usual. The
 * Janela callbacks are the only link to the window.
 */
#include "ui/principal/AtalhosPrincipal.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <utility>

#include "ui/base/TFrameGenerico.hpp"

namespace orva {

// The window is the QObject parent, so the filter is destroyed with it.
AtalhosPrincipal::AtalhosPrincipal(Janela janela) : QObject(janela.janela), janela_(std::move(janela)) {}

bool AtalhosPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(objeto);
    // Keys of dialogs and other top-level windows pass untouched, since the filter sits on the
    // application.
    if (!widget || widget->window() != janela_.janela) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tipo == QEvent::KeyRelease) {
        // Auto-repeated releases are skipped, so holding F5 runs the verification once; the
        // release is consumed only when verificar says it ran.
        return tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat() && janela_.verificar();
    }
    return teclaPressionada(widget, *tecla);
}

bool AtalhosPrincipal::teclaPressionada(QWidget* widget, const QKeyEvent& tecla) {
    TFrameGenerico* frame = janela_.frameAtual();
    // The modifiers must be Ctrl alone: Ctrl+Shift+Up is not consumed. Without a frame these keys
    // reach the focused widget.
    if (tecla.modifiers() == Qt::ControlModifier && frame) {
        switch (tecla.key()) {
            case Qt::Key_Delete:
                frame->excluirItem();
                return true;
            case Qt::Key_Home:
                frame->primeiroItem();
                return true;
            case Qt::Key_End:
                frame->ultimoItem();
                return true;
            case Qt::Key_Up:
                frame->itemAnterior();
                return true;
            case Qt::Key_Down:
                frame->proximoItem();
                return true;
            default:
                break;
        }
    }
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        tecla.modifiers() == Qt::NoModifier) {
        // Enter moves on as Tab does, except where it has a meaning of its own:
        // grids and the cell being typed in them, buttons and texts of several lines.
        const QWidget* foco = QApplication::focusWidget();
        // Two parents up from the focus is where a grid sits when the focus is the editor of one
        // of its cells, inside the view's viewport.
        const QWidget* vista = foco && foco->parentWidget() ? foco->parentWidget()->parentWidget() : nullptr;
        const bool proprio =
            !foco || qobject_cast<const QAbstractItemView*>(foco) ||
            qobject_cast<const QAbstractItemView*>(vista) || qobject_cast<const QAbstractButton*>(foco) ||
            qobject_cast<const QTextEdit*>(foco) || qobject_cast<const QPlainTextEdit*>(foco);
        // Comparing with the focus makes the step happen once per key, for the focused widget
        // only, even if the event reaches other widgets too.
        if (!proprio && widget == foco) {
            janela_.avancar();
            return true;
        }
    }
    if (tecla.key() == Qt::Key_Tab && tecla.modifiers() == Qt::NoModifier && frame &&
        widget == QApplication::focusWidget()) {
        // After Tab's own handling.
        QTimer::singleShot(0, janela_.janela, [frameAtual = janela_.frameAtual] {
            if (TFrameGenerico* f = frameAtual()) f->aoTabular();
        });
    }
    return false;
}

}  // namespace orva
