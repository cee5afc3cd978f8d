#pragma once
// What the conversion between the models asks and tells, the same wherever it
// is asked: the window's message boxes, orvacli's lines, the tests. The
// questions are texts of the message service ("%l" a line break, "%s" the
// calendar year), given to TMsgErro::formatar.
#include <string>

#include "model/IDemonstrativoAtividadeRural.hpp"

namespace orva {

struct MensagensConversao {
    // The calendar year whose rural loss may be compensated.
    static constexpr const char* kAnoCalendario = "2003";

    static constexpr const char* kPerguntaRetificadora =
        "Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo "
        "previsto para sua entrega. Continua a conversão?";
    static constexpr const char* kConversaoCancelada = "Conversão cancelada";
    static constexpr const char* kPerguntaPrejuizo =
        "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores ou "
        "no próprio ano-calendário de %s e deseja compensá-lo nesta declaração ou em anos posteriores.%l Deseja "
        "compensar o prejuízo?";
    static constexpr const char* kPrejuizoMantido =
        "Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade rural "
        "com o resultado positivo do ano-calendário de %s ou em anos posteriores.";
    static constexpr const char* kConfirmacaoConversao =
        "Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e "
        "Simplificado). Os demais serão desconsiderados.";
    static constexpr const char* kParaSimplificada =
        "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.";
    static constexpr const char* kParaCompleta =
        "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";

    // The offer of the simplified model before writing: the dialog's title
    // (its text and figures are Conversao::textoOferta and tabelaOferta).
    static constexpr const char* kTituloOferta = "Confirmação";

    // The rural result ficha of a simplified return showing a loss: the
    // question, in a dialog of its own title and buttons, and the notice when
    // the return stays simplified.
    static constexpr const char* kTituloOpcaoPrejuizoRural = "ORVA 2004";
    static constexpr const char* kBotaoCompleta = "&SIM (Declaração Completa)";
    static constexpr const char* kBotaoSimplificada = "&NÃO (Continuar na Simplificada)";
    static std::string opcaoPrejuizoRural();
    // Line 8 of Brazil's result, line 7 of the result abroad.
    static std::string prejuizoZerado(LocalAtividadeRural local);
};

}  // namespace orva
