#pragma once
// Moving a return between the complete and the simplified model: what the two
// models have in common is carried over and the rest is left aside (the store
// keeps the complete model's own data for the day the return goes back). The
// conversion works on the stored fichas through the facade, asks its questions
// through the message service, and holds no state of its own. The identity is
// the caller's own copy (the main window's, orvacli's): the conversion updates
// its model and clears its written mark.
//
// Each operation takes the program's facade, or the part of it the conversion
// uses (IFachadaConversao).
#include <string>

#include "calc/FachadaConversao.hpp"
#include "calc/IFachadaConversao.hpp"
#include "core/IServicoMensagens.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Conversao {
  public:
    // The help on the conversion between the models.
    static constexpr int kTopicoAjuda = 3350;
    static constexpr const char* kParametroInvalido = "Parametro Invalido";
    static constexpr const char* kNaoCompleta = "Não é uma declaração no modelo completo: ";

    // Whether the return may change model: a rectifying return and a complete
    // return with a rural loss to compensate each ask a question that may stop it.
    static bool podeConverter(IFachadaConversao& fachada, const IdDeclaracao* id);

    // Asks for confirmation and converts the return to the other model; answers
    // whether it was converted. Afterwards the converted return is the open one.
    static bool converter(IFachadaConversao& fachada, IdDeclaracao* id);

    // Tax paid less tax due of a complete return as if it were simplified, and
    // as it is. Raise ENaoCompletaOrva for a return of the simplified model.
    static double saldoSimulado(IFachadaConversao& fachada, const IdDeclaracao* id);
    static double saldoAtual(IFachadaConversao& fachada, const IdDeclaracao* id);

    // Before an original complete return is written for delivery: when the
    // simplified model is more favourable, offers the conversion. Answers
    // whether the return was converted.
    static bool oferecerSimplificada(IFachadaConversao& fachada, IdDeclaracao* id);

    // The figures of the offer, as its dialog shows them.
    struct ResultadoModelos {
        double restituirCompleta = 0.0;
        double pagarCompleta = 0.0;
        double restituirSimplificada = 0.0;
        double pagarSimplificada = 0.0;
    };
    static TabelaDialogo tabelaOferta(const ResultadoModelos& resultado);
    // The same as one text, the columns separated by tabs.
    static std::string textoOferta(const ResultadoModelos& resultado);

    // The rural result ficha of a simplified return showing a loss: the
    // taxpayer who wants to compensate it must go to the complete model.
    enum class OpcaoPrejuizoRural {
        ContinuarSimplificada,  // the loss to compensate is shown as zero
        ConvertidaCompleta,     // the return was converted: the ficha is not shown
        Recusada,               // the conversion was refused: the return stays simplified
    };
    static OpcaoPrejuizoRural opcaoPrejuizoRural(IFachadaConversao& fachada, IdDeclaracao* id,
                                                 LocalAtividadeRural local);

    // The same operations on the program's facade.
    static bool podeConverter(IFachadaORVA& fachada, const IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return podeConverter(f, id);
    }
    static bool converter(IFachadaORVA& fachada, IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return converter(f, id);
    }
    static double saldoSimulado(IFachadaORVA& fachada, const IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return saldoSimulado(f, id);
    }
    static double saldoAtual(IFachadaORVA& fachada, const IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return saldoAtual(f, id);
    }
    static bool oferecerSimplificada(IFachadaORVA& fachada, IdDeclaracao* id) {
        FachadaConversao f(fachada);
        return oferecerSimplificada(f, id);
    }
    static OpcaoPrejuizoRural opcaoPrejuizoRural(IFachadaORVA& fachada, IdDeclaracao* id,
                                                 LocalAtividadeRural local) {
        FachadaConversao f(fachada);
        return opcaoPrejuizoRural(f, id, local);
    }
};

}  // namespace orva
