#pragma once
// The per-field wiring of a ficha, as one table: for each field its caption,
// the label the entity's checks give it (which is also the control's accessible
// description and the key of its pending issues), the control, how the
// entity's value is shown and how typed text is stored, and the kind of value.
// The load, the exit handling, the pending-issue jump, the accessibility and
// the tests all read the same table.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace orva {

enum class TipoValor { Dinheiro, Texto, Codigo, Data, Identificador, SimNao };

struct VinculoCampo {
    QString legenda;  // the caption shown beside the control
    QString rotulo;   // the entity's label for the field in verification
    QPointer<QWidget> controle;
    TipoValor tipo = TipoValor::Texto;
    // The entity's value as the control shows it. Empty for a field the ficha
    // shows and stores itself (a code drop-down, a pair of answer buttons).
    std::function<QString()> ler;
    // Stores the typed text in the entity; a failure raises the entity's message.
    std::function<void(const QString&)> gravar;
    // An identifier shown without its marks while it is typed.
    std::function<QString()> lerSemMarcas;
};

class TabelaCampos : public QObject {
    Q_OBJECT
public:
    // `alterado` runs after a field stored a value other than the one it had.
    TabelaCampos(QObject* pai, std::function<void()> alterado);

    // Names and describes the control; an edit with a setter stores what was
    // typed when the user leaves it.
    void adicionar(VinculoCampo vinculo);
    // The usual kinds, over the entity's own getter and setter.
    void dinheiro(const QString& legenda, const QString& rotulo, QLineEdit* edit, std::function<double()> ler,
                  std::function<void(double)> gravar);
    void texto(const QString& legenda, const QString& rotulo, QLineEdit* edit, std::function<std::string()> ler,
               std::function<void(const std::string&)> gravar);
    // Shown with its marks (`formatado`), typed without them; stored stripped of marks.
    void identificador(const QString& legenda, const QString& rotulo, QLineEdit* edit,
                       std::function<std::string()> semMarcas, std::function<std::string()> formatado,
                       std::function<void(const std::string&)> gravar);
    // Only named, described and found by its label: the ficha does the rest.
    void proprio(const QString& legenda, const QString& rotulo, QWidget* controle,
                 TipoValor tipo = TipoValor::Codigo);

    // Another label the entity's checks give the same field (an issue whose
    // message is its own label): the pending-issue jump finds the control by
    // it too; the control keeps its one description.
    void outroRotulo(const QString& rotulo, QWidget* controle);

    // While this answers false (a list with no item shown) the fields neither
    // read nor store anything.
    void setAtivo(std::function<bool()> ativo) { ativo_ = std::move(ativo); }
    // Every field with a getter shows the entity's value, unmodified.
    void mostrar() const;
    // The control of the field with that label; nothing for an unknown label.
    QWidget* controle(const QString& rotulo) const;
    const std::vector<VinculoCampo>& vinculos() const { return vinculos_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aoSair(QLineEdit* edit, const VinculoCampo& vinculo);
    const VinculoCampo* vinculoDe(const QObject* controle) const;

    std::function<void()> alterado_;
    std::function<bool()> ativo_ = [] { return true; };
    std::vector<VinculoCampo> vinculos_;
    std::vector<std::pair<QString, QPointer<QWidget>>> outrosRotulos_;
};

}  // namespace orva
