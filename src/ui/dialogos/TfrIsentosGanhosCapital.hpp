#pragma once
// "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital": the exempt
// capital gains the taxpayer notifies (small-value assets, the sole property,
// the reduction on other properties, foreign cash) beside those the program
// carries over from the capital-gains demonstratives, the totals of each
// column and the amount the exempt-income ficha shows on its capital-gains
// line. Each typed amount is stored in the exempt income as it is left.
#include <QDialog>
#include <QString>
#include <optional>

#include "pending/IdCampo.hpp"

class QLabel;

namespace orva {

class RendIsentosNaoTributaveis;
class TabelaCampos;

class TfrIsentosGanhosCapital : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital";
    static constexpr int kTopicoAjuda = 3026;

    TfrIsentosGanhosCapital(RendIsentosNaoTributaveis& isentos, QWidget* pai = nullptr);
    ~TfrIsentosGanhosCapital() override;

    // Shows the dialog modally until "&OK", with the focus on the field of that
    // label (the first amount when empty or unknown); true when an amount changed.
    static bool mostrar(RendIsentosNaoTributaveis& isentos, QWidget* pai,
                        std::optional<IdCampo> campoFoco = std::nullopt);

    const TabelaCampos& tabelaCampos() const { return *campos_; }

private:
    void mostrarTotais();

    RendIsentosNaoTributaveis& isentos_;
    TabelaCampos* campos_ = nullptr;
    QLabel* lbTotalInformados_ = nullptr;
    QLabel* lbTotalTransportados_ = nullptr;
    QLabel* lbTotalLinha02_ = nullptr;
    bool alterado_ = false;
};

}  // namespace orva
