#pragma once
// The refund's bank account as the delivery file takes it. The widths of its
// fields are those of the taxpayer's record of the delivery file, and every
// screen and command that takes the account takes them from here, so that an
// account is never cut between the summary page, the refund dialog and the
// file.
#include <string>

#include "model/InformacoesBancarias.hpp"

namespace orva {

class IdDeclaracao;

class ContaRestituicao {
public:
    struct Larguras {
        int banco;
        int agencia;
        int dvAgencia;
        int conta;
        int dvConta;
    };
    // The widths of NR_BANCO, NR_AGENCIA, NR_DV_AGENCIA, NR_CONTA and NR_DV_CONTA.
    static const Larguras& larguras();

    // The account given outside the refund dialog (orvacli) checked as the
    // dialog's fields take it: each field within its width. Raises EErroOrva
    // naming the field.
    static void conferirLarguras(const InformacoesBancarias& dados);

    // What the writing for delivery says on the command line when the refund
    // has no account yet: the refund dialog's reason and the command that
    // gives the account.
    static std::string semConta(const std::string& motivo, const IdDeclaracao& id);
};

}  // namespace orva
