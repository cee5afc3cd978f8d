#pragma once
// Moving a return between the complete and the simplified model: what the two
// models have in common is carried over and the rest is left aside (the store
// keeps the complete model's own data for the day the return goes back). These
// are the conversion's rules and figures, without a question: the questions
// that may stop a conversion, and its notices, belong to the use case that
// drives it (usecases/ConversaoModelo), which asks them through a port of its
// own. The conversion works on the stored fichas through the facade and holds
// no state of its own. The identity is the caller's own copy (the main
// window's, orvacli's): the conversion updates its model and clears its
// written mark.
//
// Each operation takes the program's facade, or the part of it the conversion
// uses (IFachadaConversao).
#include <optional>
#include <string>

#include "calc/FachadaConversao.hpp"
#include "calc/IFachadaConversao.hpp"
#include "core/IServicoMensagens.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Conversao {
  public:
    // The help on the conversion between the models.
    static constexpr int kTopicoAjuda = 3350;
    static constexpr const char* kParametroInvalido = "Parametro Invalido";
    static constexpr const char* kNaoCompleta = "Não é uma declaração no modelo completo: ";

    // Whether the return is rectifying. The identification ficha keeps the
    // answer in the return's own identity; the catalogue's copy the caller
    // started from may still hold the answer given at creation.
    static bool retificadora(IFachadaConversao& fachada, const IdDeclaracao& id);

    // Converts the return to the other model, asking nothing: the common data
    // are carried over, the return is saved in its new model and read again
    // (it is the open one afterwards), and the identity says its new model and
    // is no longer marked as written.
    static void trocarModelo(IFachadaConversao& fachada, IdDeclaracao& id);

    // Tax paid less tax due of a complete return as if it were simplified, and
    // as it is. Raise ENaoCompletaOrva for a return of the simplified model.
    static double saldoSimulado(IFachadaConversao& fachada, const IdDeclaracao* id);
    static double saldoAtual(IFachadaConversao& fachada, const IdDeclaracao* id);

    // The figures of the offer of the simplified model, as its dialog shows them.
    struct ResultadoModelos {
        double restituirCompleta = 0.0;
        double pagarCompleta = 0.0;
        double restituirSimplificada = 0.0;
        double pagarSimplificada = 0.0;
    };
    // The figures, when the simplified model is more favourable to a complete
    // return; nothing for a simplified return, for a complete one with tax paid
    // abroad (it has no credit in the simplified model) or when the complete
    // model is as good or better.
    static std::optional<ResultadoModelos> simplificadaMaisFavoravel(IFachadaConversao& fachada,
                                                                     const IdDeclaracao& id);
    static TabelaDialogo tabelaOferta(const ResultadoModelos& resultado);
    // The same as one text, the columns separated by tabs.
    static std::string textoOferta(const ResultadoModelos& resultado);

    // The same operations on the program's facade.
    static double saldoSimulado(IFachadaORVA& fachada, const IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return saldoSimulado(f, id);
    }
    static double saldoAtual(IFachadaORVA& fachada, const IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return saldoAtual(f, id);
    }
};

}  // namespace orva
