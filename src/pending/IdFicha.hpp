#pragma once
// The fichas of a return, both models', as identities: what ties a pending
// issue, a tree node and a frame together. Their titles are data of
// CatalogoFichas. The rural fichas of Brazil and of abroad are distinct fichas
// (over the same forms), as are those of the holder and of the dependents.
#include <cstdint>

namespace orva {

enum class IdFicha : std::uint8_t {
    Identificacao,
    OutrasInformacoes,
    RendPJTitular,
    RendPJDependentes,
    RendPFTitular,
    RendPFDependentes,
    Isentos,
    Exclusivos,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    Conjuge,
    Espolio,
    RendImpPagoTitular,
    RendImpPagoDependentes,
    Transportes,
    IdentificacaoARBrasil,
    ReceitasDespesasARBrasil,
    ResultadoARBrasil,
    RebanhoARBrasil,
    BensARBrasil,
    DividasARBrasil,
    IdentificacaoARExterior,
    ReceitasDespesasARExterior,
    ResultadoARExterior,
    RebanhoARExterior,
    BensARExterior,
    DividasARExterior,
    GanhosCapitalImoveis,
    GanhosCapitalMoveis,
    GanhosCapitalParticipacoes,
    MoedaEstrangeiraReais,
    MoedaEstrangeiraMoeda,
    MoedaEstrangeiraReaisMoeda,
    MoedaEstrangeiraEspecie,
    RendaVariavel,
    ResumoRendimentos,
    ResumoCalculo,
    ResumoOutras,
    ResumoSimplificada,
};

}  // namespace orva
