#pragma once
// The consular representations, from which the identification ficha takes
// the code of a place abroad ("Cod. EX").
#include <QDialog>
#include <optional>
#include <string>

class QTreeWidget;

namespace orva {

class IFachadaORVA;

class TfrEnderecoExterior : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3002;
    TfrEnderecoExterior(IFachadaORVA& fachada, QWidget* pai = nullptr);

    // The code of the chosen representation, or none.
    static std::optional<std::string> escolher(IFachadaORVA& fachada, QWidget* pai);

    QTreeWidget* lista() const { return lista_; }
    std::string codigoEscolhido() const;

private:
    QTreeWidget* lista_ = nullptr;
};

}  // namespace orva
