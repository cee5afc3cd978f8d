#pragma once
// The number of quotas of the tax to pay, where the quotas frame and the
// simplified summary page show it: the field, enabled only while there is tax
// to pay, and the value of one quota beside it. Filling the field is the
// page's own first change; the user's changes are kept within the maximum
// (with its message) and stored in the return, the first of them bringing the
// notice about the interest of the later quotas.
#include <QObject>
#include <functional>

#include "calc/RegrasQuotas.hpp"

class QLabel;
class QSpinBox;

namespace orva {

class AvisoJurosQuotas;
class Declaracao;

class CampoQuotas : public QObject {
    Q_OBJECT
public:
    struct Acesso {
        std::function<Declaracao&()> declaracao;
        std::function<void()> alterado;  // after every change, the page's own included
        bool avisoSoComImposto = false;  // the notice only while there is tax to pay
    };

    // The field and the label belong to the page; the notice is the page's own
    // for the whole run of the program.
    CampoQuotas(QSpinBox* campo, QLabel* valorQuota, AvisoJurosQuotas& aviso, Acesso acesso);

    // Shows the return's choice; answers what is shown.
    RegrasQuotas::Parcelamento carregar();
    // Disabled fields are painted in the colour of the buttons.
    void setHabilitado(bool habilitado);

private:
    void aoMudar(int digitado);

    QSpinBox* campo_;
    QLabel* valorQuota_;
    AvisoJurosQuotas& aviso_;
    Acesso acesso_;
    bool preenchendo_ = false;
};

}  // namespace orva
