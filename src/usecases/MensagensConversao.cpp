/*
 * Builds the two rural-loss texts from fixed pieces, using carriage returns as line breaks, as the
 * dialogs show them.
 */
#include "usecases/MensagensConversao.hpp"

namespace orva {

namespace {

// Line breaks of the dialogs' texts.
constexpr const char* kQuebra = "\r";

}  // namespace

std::string MensagensConversao::opcaoPrejuizoRural() {
    return std::string("                                       OPÇÃO DE DECLARAÇÃO") + kQuebra + kQuebra +
           "          Não poderá optar pela Declaração com Tributação Simplificada o contribuinte que, nesta "
           "declaração, apresentou resultado negativo na atividade rural e deseja compensá-lo com o "
           "resultado positivo dos anos posteriores." +
           kQuebra + "          Você deseja compensar o prejuízo com resultados positivos dos anos posteriores?";
}

std::string MensagensConversao::prejuizoZerado(LocalAtividadeRural local) {
    return std::string(kQuebra) + "O valor da linha " + (local == LocalAtividadeRural::Brasil ? "8" : "7") +
           ", \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação simplificada.";
}

}  // namespace orva
