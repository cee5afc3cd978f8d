#pragma once
// The ficha "Espólio": the administrator of the estate of a deceased taxpayer,
// saved as each field is left.
#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QWidget;

namespace orva {

class Inventariante;

class TfmInventariante : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3090;

    TfmInventariante();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

protected:
    void campoAlterado() override;

private:
    Inventariante& inventariante();

    IdDeclaracao id_;
    QWidget* edCpf_ = nullptr;
};

}  // namespace orva
