/*
 * Maps each IdFicha to the frame class that shows it and to a way of making one. A table built on
 * first use holds, per ficha, a class name and a creator lambda. obter hands both to
 * TFrameGenerico::obterInstancia, so fichas whose rows carry the same name share one frame object.
 * Those are the rural identification, result, herd, asset and debt fichas of Brazil and of abroad,
 * but not the receipts and expenses, which have two classes. classe gives the name alone. Both
 * functions use map::at, so a ficha with no row throws std::out_of_range instead of yielding a
 * frame.
 */
#include "ui/principal/FabricaFrames.hpp"

#include <map>
#include <string>

#include "ui/demonstrativos/TFMReceitasDespesasExteriorAR.hpp"
#include "ui/demonstrativos/TfmBensAR.hpp"
#include "ui/demonstrativos/TfmBensImoveis.hpp"
#include "ui/demonstrativos/TfmBensMoveis.hpp"
#include "ui/demonstrativos/TfmBensParticipacoes.hpp"
#include "ui/demonstrativos/TfmDividasAR.hpp"
#include "ui/demonstrativos/TfmIdentificacaoAR.hpp"
#include "ui/demonstrativos/TfmRebanhoAR.hpp"
#include "ui/demonstrativos/TfmReceitasDespesasAR.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/demonstrativos/TfmResultadoAR.hpp"
#include "ui/demonstrativos/TfmVarCambialAlienacaoEspecie.hpp"
#include "ui/demonstrativos/TfmVarCambialAlienacaoMoedaEstrangeira.hpp"
#include "ui/demonstrativos/TfmVarCambialAlienacaoReais.hpp"
#include "ui/demonstrativos/TfmVarCambialAmbasMoedas.hpp"
#include "ui/fichas/TFMContribuinte.hpp"
#include "ui/fichas/TFmInformacoesObrigatorias.hpp"
#include "ui/fichas/TFMRendPJ.hpp"
#include "ui/fichas/TFMRendPjDependentes.hpp"
#include "ui/fichas/TfmBens.hpp"
#include "ui/fichas/TfmImpPago.hpp"
#include "ui/fichas/TFMDependentes.hpp"
#include "ui/fichas/TfmDividas.hpp"
#include "ui/fichas/TfmInventariante.hpp"
#include "ui/fichas/TfmConjuge.hpp"
#include "ui/fichas/TfmPagtos.hpp"
#include "ui/fichas/TfmRendImpPago.hpp"
#include "ui/fichas/TfmRendImpPagoDependente.hpp"
#include "ui/fichas/TfmTribExcl.hpp"
#include "ui/resumo/TfmResumoCalculo.hpp"
#include "ui/resumo/TfmResumoCompleta.hpp"
#include "ui/resumo/TfmResumoOutras.hpp"
#include "ui/resumo/TfmResumoSimples.hpp"
#include "ui/resumo/TfmTransportes.hpp"
#include "ui/fichas/TfmRendPF.hpp"
#include "ui/fichas/TfmRendPFDependente.hpp"
#include "ui/fichas/TfmRendimentoIsento.hpp"

namespace orva {

namespace {

// A table row: what obterInstancia gets for the ficha.
struct FrameDaFicha {
    // The name, not the IdFicha, decides which frame object a ficha gets: equal names mean one
    // shared frame.
    std::string classe;
    // Makes a new frame of the class as a unique_ptr; the lambdas capture nothing, so they hold no
    // state between calls.
    TFrameGenerico::Criador criar;
};

// The frame of each ficha.
const std::map<IdFicha, FrameDaFicha>& framesProprios() {
    // A function-local static: built once, on the first call to either function, and its
    // initialisation is thread-safe by C++11 rules. Rows that share a name also make the same
    // class, so whichever ficha comes first makes the frame that both get.
    static const std::map<IdFicha, FrameDaFicha> frames = {
        {IdFicha::Identificacao, {"TFMContribuinte", [] { return std::make_unique<TFMContribuinte>(); }}},
        {IdFicha::OutrasInformacoes,
         {"TFmInformacoesObrigatorias", [] { return std::make_unique<TFmInformacoesObrigatorias>(); }}},
        {IdFicha::RendPJTitular, {"TFMRendPJ", [] { return std::make_unique<TFMRendPJ>(); }}},
        {IdFicha::RendPJDependentes,
         {"TFMRendPjDependentes", [] { return std::make_unique<TFMRendPjDependentes>(); }}},
        {IdFicha::Bens, {"TfmBens", [] { return std::make_unique<TfmBens>(); }}},
        {IdFicha::ImpostoPago, {"TfmImpPago", [] { return std::make_unique<TfmImpPago>(); }}},
        {IdFicha::Exclusivos, {"TfmTribExcl", [] { return std::make_unique<TfmTribExcl>(); }}},
        {IdFicha::RendImpPagoTitular, {"TfmRendImpPago", [] { return std::make_unique<TfmRendImpPago>(); }}},
        {IdFicha::RendImpPagoDependentes,
         {"TfmRendImpPagoDependente", [] { return std::make_unique<TfmRendImpPagoDependente>(); }}},
        {IdFicha::IdentificacaoARBrasil,
         {"TfmIdentificacaoAR", [] { return std::make_unique<TfmIdentificacaoAR>(); }}},
        {IdFicha::IdentificacaoARExterior,
         {"TfmIdentificacaoAR", [] { return std::make_unique<TfmIdentificacaoAR>(); }}},
        {IdFicha::ReceitasDespesasARBrasil,
         {"TfmReceitasDespesasAR", [] { return std::make_unique<TfmReceitasDespesasAR>(); }}},
        {IdFicha::ReceitasDespesasARExterior,
         {"TFMReceitasDespesasExteriorAR", [] { return std::make_unique<TFMReceitasDespesasExteriorAR>(); }}},
        {IdFicha::ResultadoARBrasil, {"TfmResultadoAR", [] { return std::make_unique<TfmResultadoAR>(); }}},
        {IdFicha::ResultadoARExterior, {"TfmResultadoAR", [] { return std::make_unique<TfmResultadoAR>(); }}},
        {IdFicha::RebanhoARBrasil, {"TfmRebanhoAR", [] { return std::make_unique<TfmRebanhoAR>(); }}},
        {IdFicha::RebanhoARExterior, {"TfmRebanhoAR", [] { return std::make_unique<TfmRebanhoAR>(); }}},
        {IdFicha::BensARBrasil, {"TfmBensAR", [] { return std::make_unique<TfmBensAR>(); }}},
        {IdFicha::BensARExterior, {"TfmBensAR", [] { return std::make_unique<TfmBensAR>(); }}},
        {IdFicha::DividasARBrasil, {"TfmDividasAR", [] { return std::make_unique<TfmDividasAR>(); }}},
        {IdFicha::DividasARExterior, {"TfmDividasAR", [] { return std::make_unique<TfmDividasAR>(); }}},
        {IdFicha::Dependentes, {"TFMDependentes", [] { return std::make_unique<TFMDependentes>(); }}},
        {IdFicha::Dividas, {"TfmDividas", [] { return std::make_unique<TfmDividas>(); }}},
        {IdFicha::Espolio, {"TfmInventariante", [] { return std::make_unique<TfmInventariante>(); }}},
        {IdFicha::Conjuge, {"TfmConjuge", [] { return std::make_unique<TfmConjuge>(); }}},
        {IdFicha::GanhosCapitalImoveis,
         {"TfmBensImoveis", [] { return std::make_unique<TfmBensImoveis>(); }}},
        {IdFicha::GanhosCapitalMoveis, {"TfmBensMoveis", [] { return std::make_unique<TfmBensMoveis>(); }}},
        {IdFicha::GanhosCapitalParticipacoes,
         {"TfmBensParticipacoes", [] { return std::make_unique<TfmBensParticipacoes>(); }}},
        {IdFicha::MoedaEstrangeiraReais,
         {"TfmVarCambialAlienacaoReais", [] { return std::make_unique<TfmVarCambialAlienacaoReais>(); }}},
        {IdFicha::MoedaEstrangeiraMoeda,
         {"TfmVarCambialAlienacaoMoedaEstrangeira",
          [] { return std::make_unique<TfmVarCambialAlienacaoMoedaEstrangeira>(); }}},
        {IdFicha::MoedaEstrangeiraReaisMoeda,
         {"TfmVarCambialAmbasMoedas", [] { return std::make_unique<TfmVarCambialAmbasMoedas>(); }}},
        {IdFicha::MoedaEstrangeiraEspecie,
         {"TfmVarCambialAlienacaoEspecie", [] { return std::make_unique<TfmVarCambialAlienacaoEspecie>(); }}},
        {IdFicha::RendaVariavel, {"TfmRendaVariavel", [] { return std::make_unique<TfmRendaVariavel>(); }}},
        {IdFicha::ResumoRendimentos,
         {"TfmResumoCompleta", [] { return std::make_unique<TfmResumoCompleta>(); }}},
        {IdFicha::ResumoCalculo, {"TfmResumoCalculo", [] { return std::make_unique<TfmResumoCalculo>(); }}},
        {IdFicha::ResumoOutras, {"TfmResumoOutras", [] { return std::make_unique<TfmResumoOutras>(); }}},
        {IdFicha::ResumoSimplificada,
         {"TfmResumoSimples", [] { return std::make_unique<TfmResumoSimples>(); }}},
        {IdFicha::Transportes, {"TfmTransportes", [] { return std::make_unique<TfmTransportes>(); }}},
        {IdFicha::Pagamentos, {"TfmPagtos", [] { return std::make_unique<TfmPagtos>(); }}},
        {IdFicha::RendPFTitular, {"TfmRendPF", [] { return std::make_unique<TfmRendPF>(); }}},
        {IdFicha::RendPFDependentes,
         {"TfmRendPFDependente", [] { return std::make_unique<TfmRendPFDependente>(); }}},
        {IdFicha::Isentos, {"TfmRendimentoIsento", [] { return std::make_unique<TfmRendimentoIsento>(); }}},
    };
    // A reference to the static, so callers never copy the table.
    return frames;
}

}  // namespace

// Throws std::out_of_range for a ficha without a row. The name is the one obter passes on, so it
// tells which fichas share a frame.
const std::string& FabricaFrames::classe(IdFicha ficha) { return framesProprios().at(ficha).classe; }

// Example: RebanhoARExterior finds the row named TfmRebanhoAR, the same name as RebanhoARBrasil,
// so both fichas get back the same frame object.
TFrameGenerico& FabricaFrames::obter(IdFicha ficha) {
    // Every ficha of the trees has its frame (the window's tests walk both trees).
    const FrameDaFicha& frame = framesProprios().at(ficha);
    // Each call adds a holder that TFrameGenerico::liberarInstancia must later drop.
    return TFrameGenerico::obterInstancia(frame.classe, frame.criar);
}

}  // namespace orva
