#pragma once
// "Converter": a return moved between the complete and the simplified model,
// with the questions that may stop it, written once for every place that
// converts: the menu's "Converter" (window and orvacli converter), the offer of
// the simplified model before writing for delivery (GravacaoEntrega), and the
// rural result ficha of a simplified return showing a loss. The rules and the
// carrying over are calc's Conversao; the questions go to the caller's
// PerguntasConversao, in the order they are asked here.
#include <memory>

#include "calc/Conversao.hpp"
#include "calc/IFachadaConversao.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasConversao.hpp"

namespace orva {

class IFachadaORVA;

class ConversaoModelo {
public:
    // The facade (or the conversion's part of it) and the port must outlive the use case.
    ConversaoModelo(IFachadaConversao& fachada, PerguntasConversao& perguntas);
    ConversaoModelo(IFachadaORVA& fachada, PerguntasConversao& perguntas);
    ~ConversaoModelo();

    // Whether the return may change model: a rectifying return is asked about
    // (no: "Conversão cancelada"), a complete one with a rural loss to
    // compensate too (yes: the loss is kept, and so is the model).
    bool podeConverter(const IdDeclaracao& id);

    // The confirmation, then the carrying over and its notice; answers whether
    // the return was converted. Afterwards the converted return is the open
    // one, and the identity says its new model.
    bool converter(IdDeclaracao& id);

    // Before an original complete return is written for delivery: when the
    // simplified model is more favourable, offers the conversion, and converts
    // when the offer is accepted and nothing stops it. Answers whether the
    // return was converted.
    bool oferecerSimplificada(IdDeclaracao& id);

    // The rural result ficha of a simplified return showing a loss: the
    // taxpayer who wants to compensate it must go to the complete model.
    enum class OpcaoPrejuizoRural {
        ContinuarSimplificada,  // the loss to compensate is shown as zero
        ConvertidaCompleta,     // the return was converted: the ficha is not shown
        Recusada,               // the conversion was refused: the return stays simplified
    };
    OpcaoPrejuizoRural opcaoPrejuizoRural(IdDeclaracao& id, LocalAtividadeRural local);

private:
    std::unique_ptr<FachadaConversao> propria_;  // the view of the program's facade, when given that
    IFachadaConversao& fachada_;
    PerguntasConversao& perguntas_;
};

}  // namespace orva
