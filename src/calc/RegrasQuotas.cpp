#include "calc/RegrasQuotas.hpp"

#include <algorithm>

#include "core/TMsgErro.hpp"

namespace orva {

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
    return {std::max(0.0, declaracao.saldoImposto()), maximo, quotas.numero, quotas.valor};
}

RegrasQuotas::Resultado RegrasQuotas::informarNumeroQuotas(Declaracao& declaracao, int digitado) {
    const int maximo = declaracao.maximoQuotas();
    // Nothing to pay: the field is disabled, and the maximum has just set the choice to 0.
    if (maximo > 0) {
        const Ajuste ajuste = ajustar(digitado, maximo);
        if (ajuste.acimaDoMaximo) TMsgErro::mostrarInformacao(kMensagemLimite);
        declaracao.setNumeroQuotas(ajuste.numeroQuotas);
    }
    const Declaracao::Quotas quotas = declaracao.quotas();
    return {quotas.numero, quotas.valor};
}

}  // namespace orva
