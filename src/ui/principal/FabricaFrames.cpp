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
#include "ui/fichas/TFrameIndisponivel.hpp"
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

struct FrameDaFicha {
    std::string classe;
    TFrameGenerico::Criador criar;
};

// The fichas whose frames the program has, by ficha.
const std::map<Ficha, FrameDaFicha>& framesProprios() {
    static const std::map<Ficha, FrameDaFicha> frames = {
        {Ficha::Identificacao, {"TFMContribuinte", [] { return std::make_unique<TFMContribuinte>(); }}},
        {Ficha::OutrasInformacoes,
         {"TFmInformacoesObrigatorias", [] { return std::make_unique<TFmInformacoesObrigatorias>(); }}},
        {Ficha::RendPJTitular, {"TFMRendPJ", [] { return std::make_unique<TFMRendPJ>(); }}},
        {Ficha::RendPJDependentes, {"TFMRendPjDependentes", [] { return std::make_unique<TFMRendPjDependentes>(); }}},
        {Ficha::Bens, {"TfmBens", [] { return std::make_unique<TfmBens>(); }}},
        {Ficha::ImpostoPago, {"TfmImpPago", [] { return std::make_unique<TfmImpPago>(); }}},
        {Ficha::Exclusivos, {"TfmTribExcl", [] { return std::make_unique<TfmTribExcl>(); }}},
        {Ficha::RendImpPagoTitular, {"TfmRendImpPago", [] { return std::make_unique<TfmRendImpPago>(); }}},
        {Ficha::RendImpPagoDependentes,
         {"TfmRendImpPagoDependente", [] { return std::make_unique<TfmRendImpPagoDependente>(); }}},
        {Ficha::IdentificacaoAR, {"TfmIdentificacaoAR", [] { return std::make_unique<TfmIdentificacaoAR>(); }}},
        {Ficha::ReceitasDespesasAR, {"TfmReceitasDespesasAR", [] { return std::make_unique<TfmReceitasDespesasAR>(); }}},
        {Ficha::ReceitasDespesasExteriorAR,
         {"TFMReceitasDespesasExteriorAR", [] { return std::make_unique<TFMReceitasDespesasExteriorAR>(); }}},
        {Ficha::ResultadoAR, {"TfmResultadoAR", [] { return std::make_unique<TfmResultadoAR>(); }}},
        {Ficha::RebanhoAR, {"TfmRebanhoAR", [] { return std::make_unique<TfmRebanhoAR>(); }}},
        {Ficha::BensAR, {"TfmBensAR", [] { return std::make_unique<TfmBensAR>(); }}},
        {Ficha::DividasAR, {"TfmDividasAR", [] { return std::make_unique<TfmDividasAR>(); }}},
        {Ficha::Dependentes, {"TFMDependentes", [] { return std::make_unique<TFMDependentes>(); }}},
        {Ficha::Dividas, {"TfmDividas", [] { return std::make_unique<TfmDividas>(); }}},
        {Ficha::Espolio, {"TfmInventariante", [] { return std::make_unique<TfmInventariante>(); }}},
        {Ficha::Conjuge, {"TfmConjuge", [] { return std::make_unique<TfmConjuge>(); }}},
        {Ficha::GanhosCapitalImoveis, {"TfmBensImoveis", [] { return std::make_unique<TfmBensImoveis>(); }}},
        {Ficha::GanhosCapitalMoveis, {"TfmBensMoveis", [] { return std::make_unique<TfmBensMoveis>(); }}},
        {Ficha::GanhosCapitalParticipacoes,
         {"TfmBensParticipacoes", [] { return std::make_unique<TfmBensParticipacoes>(); }}},
        {Ficha::MoedaEstrangeiraReais,
         {"TfmVarCambialAlienacaoReais", [] { return std::make_unique<TfmVarCambialAlienacaoReais>(); }}},
        {Ficha::MoedaEstrangeiraMoeda,
         {"TfmVarCambialAlienacaoMoedaEstrangeira",
          [] { return std::make_unique<TfmVarCambialAlienacaoMoedaEstrangeira>(); }}},
        {Ficha::MoedaEstrangeiraReaisMoeda,
         {"TfmVarCambialAmbasMoedas", [] { return std::make_unique<TfmVarCambialAmbasMoedas>(); }}},
        {Ficha::MoedaEstrangeiraEspecie,
         {"TfmVarCambialAlienacaoEspecie", [] { return std::make_unique<TfmVarCambialAlienacaoEspecie>(); }}},
        {Ficha::RendaVariavel, {"TfmRendaVariavel", [] { return std::make_unique<TfmRendaVariavel>(); }}},
        {Ficha::ResumoRendimentos, {"TfmResumoCompleta", [] { return std::make_unique<TfmResumoCompleta>(); }}},
        {Ficha::ResumoCalculo, {"TfmResumoCalculo", [] { return std::make_unique<TfmResumoCalculo>(); }}},
        {Ficha::ResumoOutras, {"TfmResumoOutras", [] { return std::make_unique<TfmResumoOutras>(); }}},
        {Ficha::ResumoSimplificada, {"TfmResumoSimples", [] { return std::make_unique<TfmResumoSimples>(); }}},
        {Ficha::Transportes, {"TfmTransportes", [] { return std::make_unique<TfmTransportes>(); }}},
        {Ficha::Pagamentos, {"TfmPagtos", [] { return std::make_unique<TfmPagtos>(); }}},
        {Ficha::RendPFTitular, {"TfmRendPF", [] { return std::make_unique<TfmRendPF>(); }}},
        {Ficha::RendPFDependentes, {"TfmRendPFDependente", [] { return std::make_unique<TfmRendPFDependente>(); }}},
        {Ficha::Isentos, {"TfmRendimentoIsento", [] { return std::make_unique<TfmRendimentoIsento>(); }}},
    };
    return frames;
}

}  // namespace

TFrameGenerico& FabricaFrames::obter(Ficha ficha) {
    const auto& proprios = framesProprios();
    if (const auto it = proprios.find(ficha); it != proprios.end()) {
        return TFrameGenerico::obterInstancia(it->second.classe, it->second.criar);
    }
    // One stand-in per ficha, so that two fichas never share the notice's frame.
    const QString nome = QString::fromUtf8(ArvoreFichas::nomeFicha(ficha));
    return TFrameGenerico::obterInstancia("TFrameIndisponivel:" + std::to_string(static_cast<int>(ficha)),
                                          [nome] { return std::make_unique<TFrameIndisponivel>(nome); });
}

}  // namespace orva
