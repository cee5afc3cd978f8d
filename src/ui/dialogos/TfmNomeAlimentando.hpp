#pragma once
// The name of an alimony recipient, with the order number that keys it: asked
// when a recipient is added to the list of the payments ficha and when its
// name is changed. Leaving the name (other than towards "&Cancelar") with a
// name that breaks the name rule says "Nome inválido".
#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace orva {

class TfmNomeAlimentando : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kNomeInvalido = "Nome inválido";

    TfmNomeAlimentando(int chave, const QString& nome, QWidget* pai = nullptr);

    // The name typed, or nothing when the user cancelled.
    static std::optional<QString> editar(int chave, const QString& nome, QWidget* pai);

    QString nome() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* edNome_;
    QPushButton* cancelar_;
};

}  // namespace orva
