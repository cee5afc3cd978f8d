/*
 * Runs a return's model conversion as a sequence of questions to the caller's port. podeConverter
 * checks the rectifying and rural-loss stops, and converter confirms and carries the data over.
 * The two entry points, oferecerSimplificada and opcaoPrejuizoRural, chain them in that order. A
 * refusal in podeConverter tells the port why before answering false.
 */
#include "usecases/ConversaoModelo.hpp"

#include "usecases/MensagensConversao.hpp"

namespace orva {

using M = MensagensConversao;

ConversaoModelo::ConversaoModelo(IFachadaConversao& fachada, PerguntasConversao& perguntas)
    : fachada_(fachada), perguntas_(perguntas) {}

// Members start in declaration order, and propria_ comes before fachada_, so the owned view exists
// before fachada_ binds to it.
ConversaoModelo::ConversaoModelo(IFachadaORVA& fachada, PerguntasConversao& perguntas)
    : propria_(std::make_unique<FachadaConversao>(fachada)), fachada_(*propria_), perguntas_(perguntas) {}

ConversaoModelo::~ConversaoModelo() = default;

bool ConversaoModelo::podeConverter(const IdDeclaracao& id) {
    if (Conversao::retificadora(fachada_, id) && !perguntas_.continuarRetificadora()) {
        perguntas_.informar(Aviso::informacao(M::kConversaoCancelada));
        return false;
    }
    // The question comes only for a complete return with a loss. Answering yes keeps the loss, so
    // the model stays complete and the conversion stops.
    if (id.completa() && fachada_.temPrejuizoACompensarAR(id) && perguntas_.compensarPrejuizo()) {
        perguntas_.informar(Aviso::informacao(M::kPrejuizoMantido, M::kAnoCalendario));
        return false;
    }
    return true;
}

bool ConversaoModelo::converter(IdDeclaracao& id) {
    if (!perguntas_.confirmarConversao()) return false;
    // The direction is read before trocarModelo changes the identity's model. Reading it
    // afterwards would pick the opposite notice.
    const bool paraSimplificada = id.completa();
    Conversao::trocarModelo(fachada_, id);
    perguntas_.informar(Aviso::informacao(paraSimplificada ? M::kParaSimplificada : M::kParaCompleta));
    return true;
}

bool ConversaoModelo::oferecerSimplificada(IdDeclaracao& id) {
    const std::optional<Conversao::ResultadoModelos> resultado = Conversao::simplificadaMaisFavoravel(fachada_, id);
    if (!resultado || !perguntas_.aceitarSimplificada(*resultado)) return false;
    return podeConverter(id) && converter(id);
}

ConversaoModelo::OpcaoPrejuizoRural ConversaoModelo::opcaoPrejuizoRural(IdDeclaracao& id,
                                                                        LocalAtividadeRural local) {
    if (!perguntas_.irParaCompletaPorPrejuizo()) {
        // The notice starts with its line break: it is shown as it stands, not formatted.
        perguntas_.informar({Aviso::Tipo::Informacao, M::prejuizoZerado(local)});
        return OpcaoPrejuizoRural::ContinuarSimplificada;
    }
    // The main window closes the return's frames and opens it again in its new model.
    if (!podeConverter(id) || !converter(id)) return OpcaoPrejuizoRural::Recusada;
    return OpcaoPrejuizoRural::ConvertidaCompleta;
}

}  // namespace orva
