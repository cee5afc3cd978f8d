#pragma once
// The computed lines of one month of variable income, as the ficha shows them.
// Each month's carried values come from the month before, so a month is only
// ever computed as part of the chain from January.
namespace orva {

struct ApuracaoRendaVariavel {
    // The lines of one kind of operation (common or day-trade).
    struct Operacoes {
        double resultado = 0.0;     // "RESULTADO LÍQUIDO DO MÊS", not rounded
        double perdaAnterior = 0.0; // "Resultado Negativo até Mês Anterior"
        double base = 0.0;          // "BASE DE CÁLCULO DO IMPOSTO"
        double prejuizo = 0.0;      // "Prejuízo a Compensar", carried to the next month
        double imposto = 0.0;       // "IMPOSTO DEVIDO"
    };

    int mes = 0;
    Operacoes comum;
    Operacoes dayTrade;
    double impostoDevido = 0.0;      // "Total do Imposto Devido"
    double irFonteMes = 0.0;         // "IR Fonte de Day-Trade no Mês", as typed
    double irFonteAnterior = 0.0;    // January: typed; later: the previous month's to compensate
    double irFonteACompensar = 0.0;  // "IR Fonte de Day-Trade a Compensar"
    double impostoAPagar = 0.0;      // "Imposto a Pagar"
    double impostoPago = 0.0;        // "Imposto Pago", as typed
};

}  // namespace orva
