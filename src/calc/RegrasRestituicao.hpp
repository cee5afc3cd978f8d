#pragma once
// The bank data of a refund: the fixed account of the taxpayers living abroad,
// the bank fields of the summary pages, the check of the bank code, and which
// question the writing of the delivery file asks (refund account or quotas).
#include <string>
#include <string_view>

#include "model/Declaracao.hpp"
#include "model/InformacoesBancarias.hpp"

namespace orva {

class RegrasRestituicao {
  public:
    // Taxpayers abroad receive their refund at the New York branch of the Banco do Brasil.
    static constexpr const char* kBancoExterior = "001";
    static constexpr const char* kAgenciaExterior = "0686";
    static constexpr const char* kDvAgenciaExterior = "6";
    static constexpr const char* kMensagemExterior =
        "Os declarantes no exterior receberão sua restituição por meio da Agência Nova York do Banco do "
        "Brasil.%lBanco 001%lAgência 0686 DV 6";

    static constexpr const char* kCodigoBancoInvalido = "Código de Banco Inválido";
    static constexpr const char* kCodigoBancoSemTresDigitos = "O código do banco deve ter 3 dígitos";

    // The fixed account abroad: banco "001", agência "0686", DV "6", no account.
    static InformacoesBancarias bancoExterior();
    static bool enderecoNoExterior(const Declaracao& declaracao);

    // A refund asked while the delivery file is written, for a taxpayer living
    // abroad: the message is shown, the fixed account set, and true answered
    // (the caller saves the return and asks no refund dialog). Anyone else:
    // nothing happens and the answer is false.
    static bool restituicaoNoExterior(Declaracao& declaracao);
    // The same without the message: a taxpayer abroad gets the fixed account,
    // and the answer says whether the taxpayer is abroad.
    static bool contaNoExterior(Declaracao& declaracao);

    // The bank fields of a summary page when it is activated; answers whether
    // they are enabled. With a refund, a taxpayer abroad gets the fixed account
    // (and the page's flag is set) and anyone else may type it; without one the
    // data are cleared. The fixed account left from an earlier address abroad
    // is cleared when the page's flag is not set.
    static bool ativarCamposBancarios(Declaracao& declaracao, bool& contribuinteExterior);

    // The bank code typed in the refund dialog.
    enum class SituacaoCodigoBanco {
        Valido,      // in the banks table
        Vazio,       // message kCodigoBancoSemTresDigitos
        Invalido,    // three characters not in the table: message kCodigoBancoInvalido
        Incompleto,  // still being typed: no message, but no bank either
    };
    static SituacaoCodigoBanco verificarCodigoBanco(std::string_view codigo);

    // The refund account given outside the dialog (orvacli): the bank code must
    // be in the banks table, or EErroOrva is raised with the dialog's message
    // and the return keeps its data. A taxpayer abroad always gets the fixed account.
    static void informarDadosBancarios(Declaracao& declaracao, const InformacoesBancarias& dados);

    // What the writing of the delivery file asks before writing.
    enum class PerguntaEntrega { Nenhuma, Restituicao, Quotas };
    static PerguntaEntrega perguntaEntrega(const Declaracao& declaracao);
};

}  // namespace orva
