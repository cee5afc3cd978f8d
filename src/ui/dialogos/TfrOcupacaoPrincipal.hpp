#pragma once
// "Ocupação Principal": the main occupations under their groups, from which
// the identification ficha takes a code by a click.
#include <QDialog>
#include <optional>
#include <string>

class QTreeWidget;

namespace orva {

class IFachadaORVA;

class TfrOcupacaoPrincipal : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3004;
    TfrOcupacaoPrincipal(IFachadaORVA& fachada, QWidget* pai = nullptr);

    // The code the user chose, or none.
    static std::optional<std::string> escolher(IFachadaORVA& fachada, QWidget* pai);
    // The description of an occupation, walking every occupation of every
    // group; none when no occupation has that code.
    static std::optional<std::string> descricao(IFachadaORVA& fachada, const std::string& codigo);

    QTreeWidget* arvore() const { return arvore_; }
    // The code of the chosen occupation; empty while a group or nothing is chosen.
    std::string codigoEscolhido() const;

private:
    QTreeWidget* arvore_ = nullptr;
};

}  // namespace orva
