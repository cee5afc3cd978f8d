#pragma once
// "Quotas do Imposto a Pagar": asked while the delivery file is written when
// the return has tax to pay; the quotas frame in its panel and one "&OK".
#include <QDialog>

#include "model/IdDeclaracao.hpp"

namespace orva {

class TfrParcelamentoImposto;

class TfrImpostoPagar : public QDialog {
    Q_OBJECT
public:
    TfrImpostoPagar(const IdDeclaracao& id, QWidget* pai = nullptr);
    ~TfrImpostoPagar() override;

    // Shows the dialog; true when it was closed with OK.
    static bool executar(const IdDeclaracao& id, QWidget* pai);

    TfrParcelamentoImposto& quadro() const { return quadro_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    IdDeclaracao id_;
    QWidget* painel_ = nullptr;
    TfrParcelamentoImposto& quadro_;
    bool ativo_ = false;
};

}  // namespace orva
