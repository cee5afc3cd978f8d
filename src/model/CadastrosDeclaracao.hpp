#pragma once
// The registries through which a return reaches the items of its fichas. They
// are shared by every return and belong to the facade; the store hands them to
// each return it gives out. The demonstratives answer "nothing filled" until
// their registries are given.
#include "model/AtividadeRuralVazia.hpp"
#include "model/GanhosCapitalVazio.hpp"
#include "model/MoedaEstrangeiraVazia.hpp"
#include "model/RendaVariavelVazia.hpp"

namespace orva {

class CadastroAlimentandos;
class CadastroBens;
class CadastroConjuges;
class CadastroContribuintes;
class CadastroDependentes;
class CadastroDividas;
class CadastroInventariantes;
class CadastroPagamentos;
class CadastroRendImpostoPago;
class CadastroRendIsentosNaoTributaveis;
class CadastroRendPJ;
class CadastroRendTribExclusiva;
class CadastroRendimentosPFExterior;

struct CadastrosDeclaracao {
    // Fichas of both models.
    CadastroContribuintes& contribuintes;
    CadastroConjuges& conjuges;
    CadastroInventariantes& inventariantes;
    CadastroDependentes& dependentes;
    CadastroBens& bens;
    CadastroDividas& dividas;
    CadastroRendPJ& rendPJ;
    // Fichas of the complete model.
    CadastroAlimentandos& alimentandos;
    CadastroPagamentos& pagamentos;
    CadastroRendimentosPFExterior& rendimentosPF;
    CadastroRendIsentosNaoTributaveis& isentos;
    CadastroRendTribExclusiva& exclusivos;
    // Ficha of the simplified model.
    CadastroRendImpostoPago& rendImpostoPago;
    // Supplementary demonstratives.
    const IDemonstrativoAtividadeRural& atividadeRural = AtividadeRuralVazia::instancia();
    const IDemonstrativoGanhosCapital& ganhosCapital = GanhosCapitalVazio::instancia();
    const IDemonstrativoMoedaEstrangeira& moedaEstrangeira = MoedaEstrangeiraVazia::instancia();
    const IDemonstrativoRendaVariavel& rendaVariavel = RendaVariavelVazia::instancia();
};

}  // namespace orva
