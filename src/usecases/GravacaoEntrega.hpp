#pragma once
// "Gravar para entrega": the delivery file of one return, written into the
// program's "GRAVADAS" folder, onto a removable volume or into a folder named
// on the command line. Written once for the writing dialog and `orvacli
// gravar`, in this order: a folder holding the return delivered with its
// receipt takes only a rectifying return (asked); a removable volume must be
// writable and empty; a return written before is asked about; an original
// return gets the offer of the simplified model (ConversaoModelo); a refund
// gets its account, tax to pay its number of quotas; the pending issues are
// checked: errors refuse (the list may open), warnings are asked about. Every
// refusal comes before anything is written; then the file is written, and
// the writer marks the return written.
#include <optional>
#include <string>

#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasConversao.hpp"
#include "usecases/PerguntasGravacaoEntrega.hpp"

namespace orva {

class IFachadaORVA;

// Where the delivery file goes.
struct DestinoEntrega {
    enum class Tipo {
        PastaDoPrograma,  // "GRAVADAS": made when missing, and the user is told the folder
        Removivel,        // a removable volume: it must be writable and empty
        Escolhida,        // a folder the user named (orvacli --pasta), taken as it is
    };
    std::string pasta;
    Tipo tipo = Tipo::PastaDoPrograma;
};

class GravacaoEntrega {
public:
    enum class Desfecho {
        Gravada,    // the file was written
        Recusada,   // the folder does not take it, the delivered original, or "no" to a question
        Cancelada,  // no refund account given, or "Cancelar" to the warnings
        ComErros,   // errors forbid the writing
        Corrigir,   // the list of pending issues was opened for correcting the warnings
    };
    struct Resultado {
        Desfecho desfecho;
        std::string arquivo;  // the full name of the file written
    };

    // The facade and the ports must outlive the use case.
    GravacaoEntrega(IFachadaORVA& fachada, PerguntasGravacaoEntrega& perguntas, PerguntasConversao& conversao);

    // Whether the return may go into that folder: a file of it delivered from
    // there with its receipt is written over only by a rectifying return,
    // when the user agrees; an original one is refused, with the notice. The
    // dialog asks this as soon as a return and a folder are chosen.
    bool liberar(const IdDeclaracao& id, const std::string& pasta);

    // The writing, once the folder took the return (liberar). The identity is
    // the caller's own copy: it follows a conversion and the written mark.
    Resultado gravar(IdDeclaracao& id, const DestinoEntrega& destino);

    // liberar, then gravar: the whole run at once (orvacli).
    Resultado executar(IdDeclaracao& id, const DestinoEntrega& destino);

    // The refund's account, as the writing settles it (AcertoImposto). False
    // when the user gave none.
    bool acertarRestituicao(const IdDeclaracao& id);

private:
    // Nothing when the pending issues let the writing go on.
    std::optional<Desfecho> passarPendencias(const IdDeclaracao& id);

    IFachadaORVA& fachada_;
    PerguntasGravacaoEntrega& perguntas_;
    PerguntasConversao& conversao_;
};

}  // namespace orva
