/*
 * Keeps a return's chosen number of quotas within the maximum the return allows, and reads back
 * the resulting number and value. ajustar is the pure rule, and guardarNumeroQuotas applies it to
 * the return. informarNumeroQuotas also shows the notice when the typed number was too high.
 */
#include "calc/RegrasQuotas.hpp"

#include <algorithm>

#include "core/TMsgErro.hpp"

namespace orva {

// Caps, then floors at one: 10 with a maximum of 8 gives 8, flagged; 0 or a negative number gives
// 1, not flagged.
RegrasQuotas::Ajuste RegrasQuotas::ajustar(int digitado, int maximo) {
    Ajuste ajuste{digitado, false};
    if (ajuste.numeroQuotas > maximo) {
        ajuste.numeroQuotas = maximo;
        ajuste.acimaDoMaximo = true;
    }
    if (ajuste.numeroQuotas <= 0) ajuste.numeroQuotas = 1;
    return ajuste;
}

RegrasQuotas::Parcelamento RegrasQuotas::parcelamento(Declaracao& declaracao) {
    const int maximo = declaracao.maximoQuotas();
    if (maximo > 0) declaracao.setNumeroQuotas(std::min(maximo, declaracao.numeroQuotas()));
    const Declaracao::Quotas quotas = declaracao.quotas();
    // A negative balance is shown as zero to pay.
    return {std::max(0.0, declaracao.saldoImposto()), maximo, quotas.numero, quotas.valor};
}

RegrasQuotas::Resultado RegrasQuotas::guardarNumeroQuotas(Declaracao& declaracao, int digitado) {
    const int maximo = declaracao.maximoQuotas();
    bool acimaDoMaximo = false;
    // Nothing to pay: the field is disabled, and the maximum has just set the choice to 0.
    if (maximo > 0) {
        const Ajuste ajuste = ajustar(digitado, maximo);
        acimaDoMaximo = ajuste.acimaDoMaximo;
        declaracao.setNumeroQuotas(ajuste.numeroQuotas);
    }
    const Declaracao::Quotas quotas = declaracao.quotas();
    return {quotas.numero, quotas.valor, acimaDoMaximo};
}

RegrasQuotas::Resultado RegrasQuotas::informarNumeroQuotas(Declaracao& declaracao, int digitado) {
    const Resultado resultado = guardarNumeroQuotas(declaracao, digitado);
    if (resultado.acimaDoMaximo) TMsgErro::mostrarInformacao(kMensagemLimite);
    return resultado;
}

}  // namespace orva
