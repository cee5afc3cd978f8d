#pragma once
// The number of quotas in which the tax to pay is paid: at most six, none below
// fifty reais (the arithmetic is the return's maximoQuotas and quotas, which
// every screen, file and slip asks for the number and the value shown).
// The quotas frame, the simplified summary page, the quotas dialog of the
// delivery file and orvacli all keep the typed number within these bounds.
#include "model/Declaracao.hpp"

namespace orva {

class RegrasQuotas {
  public:
    static constexpr const char* kMensagemLimite =
        "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que "
        "cada uma não seja inferior a R$ 50,00.";

    struct Ajuste {
        int numeroQuotas;
        bool acimaDoMaximo;  // the typed number was brought down to the maximum
    };
    // A number above the maximum becomes the maximum; then 0 or less becomes 1.
    static Ajuste ajustar(int digitado, int maximo);

    // What the quotas frame shows when it is activated: the balance to pay
    // (never negative), the number of quotas within the maximum and the value
    // of one quota. Filling the field is the page's own first change, which
    // stores the number shown when there is tax to pay.
    struct Parcelamento {
        double saldoAPagar;
        int maximoQuotas;
        int numeroQuotas;
        double valorQuota;
    };
    static Parcelamento parcelamento(Declaracao& declaracao);

    struct Resultado {
        int numeroQuotas;  // as stored in the return
        double valorQuota;
        bool acimaDoMaximo = false;  // the number given was brought down to the maximum
    };
    // A number given by the user. With tax to pay it is adjusted and stored;
    // with nothing to pay the field is disabled and nothing is stored. Either
    // way the answer carries the stored number and the value of one quota, for
    // the caller to show, and whether the number was above the maximum (the
    // caller then tells kMensagemLimite its own way).
    static Resultado guardarNumeroQuotas(Declaracao& declaracao, int digitado);
    // The same, with the message of the limit shown by the message service.
    static Resultado informarNumeroQuotas(Declaracao& declaracao, int digitado);
};

}  // namespace orva
