/*
 * Ties a spin box holding the number of quotas to the return and keeps a label with the value of
 * one quota beside it. `carregar` reads the installment plan, shows its count with signals blocked
 * and then runs the change handler once itself under the `preenchendo_` flag. Every change, the
 * user's or that one, goes through `aoMudar`. It lets the quota rules correct the number, writes
 * any correction back silently, refreshes the label and calls `alterado`.
 */
#include "ui/base/CampoQuotas.hpp"

#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

#include "calc/AvisoJurosQuotas.hpp"
#include "model/Declaracao.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

CampoQuotas::CampoQuotas(QSpinBox* campo, QLabel* valorQuota, AvisoJurosQuotas& aviso, Acesso acesso)
    : QObject(campo), campo_(campo), valorQuota_(valorQuota), aviso_(aviso), acesso_(std::move(acesso)) {
    // The box allows 0 to 99; the quota rules may narrow that further in `aoMudar`.
    campo_->setRange(0, 99);
    connect(campo_, &QSpinBox::valueChanged, this, &CampoQuotas::aoMudar);
}

RegrasQuotas::Parcelamento CampoQuotas::carregar() {
    const RegrasQuotas::Parcelamento p = RegrasQuotas::parcelamento(acesso_.declaracao());
    setHabilitado(p.saldoAPagar > 0.0);
    {
        // Blocked so this `setValue` does not run `aoMudar` on its own; it is called explicitly
        // below, with the flag set.
        const QSignalBlocker quieto(campo_);
        campo_->setValue(p.numeroQuotas);
    }
    // The rollback restores the flag when `carregar` returns, even on an exception, so only this
    // one call counts as filling.
    const QScopedValueRollback<bool> preenchendo(preenchendo_, true);
    aoMudar(p.numeroQuotas);
    return p;
}

void CampoQuotas::setHabilitado(bool habilitado) {
    campo_->setEnabled(habilitado);
    QPalette cores = campo_->palette();
    // A disabled field takes the parent's Button colour as its background; this needs the field to
    // have a parent widget.
    cores.setColor(QPalette::Base, campo_->parentWidget()->palette().color(habilitado ? QPalette::Base : QPalette::Button));
    campo_->setPalette(cores);
}

void CampoQuotas::aoMudar(int digitado) {
    Declaracao& declaracao = acesso_.declaracao();
    const bool habilitado = campo_->isEnabled();
    // The second argument is false while filling and, with `avisoSoComImposto`, also while the
    // return has no tax to pay.
    aviso_.aoAlterar(habilitado, !preenchendo_ && (!acesso_.avisoSoComImposto || declaracao.temImpostoAPagar()));
    if (habilitado) {
        const RegrasQuotas::Resultado r = RegrasQuotas::informarNumeroQuotas(declaracao, digitado);
        // If the rules cap a typed 12 at, say, 8, then 8 is written back with signals blocked, so
        // `aoMudar` is not entered again.
        if (r.numeroQuotas != digitado) {
            const QSignalBlocker quieto(campo_);
            campo_->setValue(r.numeroQuotas);
        }
    }
    // The label is read from the return, so it matches the stored quotas even when the field is
    // disabled.
    valorQuota_->setText(TGUITools::textoValor(declaracao.quotas().valor));
    acesso_.alterado();
}

}  // namespace orva
