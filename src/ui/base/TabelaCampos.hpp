#pragma once
// The per-field wiring of a ficha, as one table: for each field its caption,
// its identity (IdCampo, whose label the engine gives: the control's
// accessible description, and what takes a pending issue to the control), the
// control, how the entity's value is shown and how typed text is stored, and
// the kind of value. A field no check names has a description of its own.
// The load, the exit handling, the pending-issue jump, the accessibility and
// the tests all read the same table.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pending/IdCampo.hpp"

class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace orva {

class CampoFicha;

// A field's identity, with the label the engine gives it; or, for a field no
// check names, only a description of its own.
struct RotuloCampo {
    RotuloCampo(IdCampo id);  // NOLINT(google-explicit-constructor): a row names its field either way
    RotuloCampo(QString descricao) : texto(std::move(descricao)) {}  // NOLINT(google-explicit-constructor)
    RotuloCampo(const char* descricao)
        : texto(QString::fromUtf8(descricao)) {}  // NOLINT(google-explicit-constructor)
    std::optional<IdCampo> campo;
    QString texto;
};

enum class TipoValor { Dinheiro, Texto, Codigo, Data, Identificador, SimNao };

struct VinculoCampo {
    QString legenda;  // the caption shown beside the control
    QString rotulo;   // the control's accessible description: the field's label
    QPointer<QWidget> controle;
    TipoValor tipo = TipoValor::Texto;
    // The entity's value as the control shows it. Empty for a field the ficha
    // shows and stores itself (a code drop-down, a pair of answer buttons).
    std::function<QString()> ler;
    // Stores the typed text in the entity; a failure raises the entity's message.
    std::function<void(const QString&)> gravar;
    // An identifier shown without its marks while it is typed.
    std::function<QString()> lerSemMarcas;
    // The field's identity; nothing for a field no check names.
    std::optional<IdCampo> campo;
};

class TabelaCampos : public QObject {
    Q_OBJECT
public:
    // `alterado` runs after a field stored a value other than the one it had.
    TabelaCampos(QObject* pai, std::function<void()> alterado);

    // Names and describes the control; an edit with a setter stores what was
    // typed when the user leaves it.
    void adicionar(VinculoCampo vinculo);
    void adicionar(const RotuloCampo& rotulo, VinculoCampo vinculo);
    // The usual kinds, over the entity's own getter and setter.
    void dinheiro(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                  std::function<double()> ler, std::function<void(double)> gravar);
    void texto(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
               std::function<std::string()> ler, std::function<void(const std::string&)> gravar);
    // Shown with its marks (`formatado`), typed without them; stored stripped of marks.
    void identificador(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                       std::function<std::string()> semMarcas, std::function<std::string()> formatado,
                       std::function<void(const std::string&)> gravar);
    // Only named, described and found by its identity: the ficha does the rest.
    void proprio(const QString& legenda, const RotuloCampo& rotulo, QWidget* controle,
                 TipoValor tipo = TipoValor::Codigo);

    // Creates the control of the row's kind, places it with its caption in
    // the grid and binds it; answers the control (for a choice, the box of
    // its buttons).
    QWidget* colocar(QGridLayout& grade, const CampoFicha& campo);

    // Another field the entity's checks name that this control shows (an issue
    // whose message is its own label): the pending-issue jump finds the control
    // by it too; the control keeps its one description.
    void outroCampo(IdCampo campo, QWidget* controle);

    // While this answers false (a list with no item shown) the fields neither
    // read nor store anything.
    void setAtivo(std::function<bool()> ativo) { ativo_ = std::move(ativo); }
    // Every field with a getter shows the entity's value, unmodified, and so
    // does every calculated amount.
    void mostrar() const;
    // Only the calculated amounts, after a field changed what they sum.
    void mostrarCalculados() const;
    // The control of the field; nothing for a field the table does not have.
    QWidget* controle(IdCampo campo) const;
    const std::vector<VinculoCampo>& vinculos() const { return vinculos_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A calculated amount, and a choice among radio buttons.
    struct Calculado {
        QPointer<QWidget> controle;
        std::function<double()> ler;
    };
    struct Escolha {
        QButtonGroup* grupo;
        std::function<std::optional<int>()> ler;
    };

    void aoSair(QLineEdit* edit, const VinculoCampo& vinculo);
    void memoDeixado(QWidget* memo, const VinculoCampo& vinculo);
    QWidget* colocarEscolha(QGridLayout& grade, const CampoFicha& campo);
    const VinculoCampo* vinculoDe(const QObject* controle) const;

    std::function<void()> alterado_;
    std::function<bool()> ativo_ = [] { return true; };
    std::vector<VinculoCampo> vinculos_;
    std::vector<std::pair<IdCampo, QPointer<QWidget>>> outrosCampos_;
    std::vector<Calculado> calculados_;
    std::vector<Escolha> escolhas_;
};

}  // namespace orva
