#pragma once
// The ficha kinds, each with its slot in the store for the identity whose data
// that ficha's repository has read into its cache. The numbers are the slots.
namespace orva {

enum class TipoFicha : int {
    Bem = 0,
    BemARBrasil = 1,
    Contribuinte = 2,
    // The capital-gains and foreign-currency documents: each demonstrative
    // reads all its lists at once, so one slot serves the whole document.
    GanhosCapital = 3,
    Dependente = 4,
    Alimentando = 5,
    DividaARBrasil = 6,
    Divida = 7,
    IdentificacaoARBrasil = 8,
    Inventariante = 9,
    Pagamento = 10,
    VariacaoCambial = 11,
    RebanhoARBrasil = 12,
    ReceitasDespesasAR = 13,
    RendaVariavel = 14,
    RendImpostoPago = 15,
    RendIsentosNaoTributaveis = 16,
    RendPF = 17,
    RendPFDependente = 18,
    RendPJ = 19,
    RendTribExclusiva = 21,
    ResultadoARBrasil = 22,
    IdentificacaoARExterior = 26,
    BemARExterior = 27,
    RebanhoARExterior = 28,
    ResultadoARExterior = 29,
    DividaARExterior = 30,
    ReceitasDespesasExteriorAR = 31,
};

inline constexpr int kQuantidadeTiposFicha = 32;

}  // namespace orva
