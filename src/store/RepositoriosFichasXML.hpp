/*
 * Builds every ficha repository of one store as public members of a single object. All are bound
 * to the same IRepositorioORVAXML except the spouse, which is built on the taxpayer repository.
 * Members are constructed in declaration order and destroyed in reverse, so contribuinte exists
 * before conjuge takes it and outlives it. The rural fichas receive their place at construction.
 */
#pragma once
// The ficha repositories of one store, made together: what the model's factory
// builds its registries on. They must be destroyed before the store (a list
// repository with unsaved changes saves them when it goes). Each rural ficha has
// one repository per place, except the receipts and expenses, whose two places
// are two different fichas.
#include "store/RepositorioAlimentandoXML.hpp"
#include "store/RepositorioBemXML.hpp"
#include "store/RepositorioBensARXML.hpp"
#include "store/RepositorioConjugeXML.hpp"
#include "store/RepositorioContribuinteXML.hpp"
#include "store/RepositorioDependenteXML.hpp"
#include "store/RepositorioDividaARXML.hpp"
#include "store/RepositorioDividaXML.hpp"
#include "store/RepositorioGanhosCapitalXML.hpp"
#include "store/RepositorioIdentificacaoARXML.hpp"
#include "store/RepositorioInventarianteXML.hpp"
#include "store/RepositorioPagamentoXML.hpp"
#include "store/RepositorioRebanhoARXML.hpp"
#include "store/RepositorioReceitasDespesasARXML.hpp"
#include "store/RepositorioReceitasDespesasExteriorARXML.hpp"
#include "store/RepositorioRendIsentosNaoTributaveisXML.hpp"
#include "store/RepositorioRendImpostoPagoXML.hpp"
#include "store/RepositorioRendPFDependenteXML.hpp"
#include "store/RepositorioRendPFXML.hpp"
#include "store/RepositorioRendPJXML.hpp"
#include "store/RepositorioRendTribExclusivaXML.hpp"
#include "store/RepositorioRendaVariavelXML.hpp"
#include "store/RepositorioResultadoARXML.hpp"
#include "store/RepositorioVariacaoCambialXML.hpp"

namespace orva {

class RepositoriosFichasXML {
public:
    // The initializers follow the declaration order; conjuge depends on contribuinte being already
    // built, so reordering the member declarations would hand it an unconstructed object.
    explicit RepositoriosFichasXML(IRepositorioORVAXML& repositorio)
        : contribuinte(repositorio),
          conjuge(contribuinte),
          inventariante(repositorio),
          rendPJ(repositorio),
          rendPF(repositorio),
          rendPFDependente(repositorio),
          isentos(repositorio),
          exclusivos(repositorio),
          dependentes(repositorio),
          alimentandos(repositorio),
          pagamentos(repositorio),
          bens(repositorio),
          dividas(repositorio),
          rendImpostoPago(repositorio),
          rendaVariavel(repositorio),
          ganhosCapital(repositorio),
          variacaoCambial(repositorio),
          identificacaoARBrasil(repositorio, LocalAtividadeRural::Brasil),
          identificacaoARExterior(repositorio, LocalAtividadeRural::Exterior),
          rebanhoARBrasil(repositorio, LocalAtividadeRural::Brasil),
          rebanhoARExterior(repositorio, LocalAtividadeRural::Exterior),
          bensARBrasil(repositorio, LocalAtividadeRural::Brasil),
          bensARExterior(repositorio, LocalAtividadeRural::Exterior),
          dividasARBrasil(repositorio, LocalAtividadeRural::Brasil),
          dividasARExterior(repositorio, LocalAtividadeRural::Exterior),
          receitasDespesasAR(repositorio),
          receitasDespesasExteriorAR(repositorio),
          resultadoARBrasil(repositorio, LocalAtividadeRural::Brasil),
          resultadoARExterior(repositorio, LocalAtividadeRural::Exterior) {}

    RepositorioContribuinteXML contribuinte;
    RepositorioConjugeXML conjuge;
    RepositorioInventarianteXML inventariante;
    // Its destructor saves the current return's pending holder and dependent changes, so the store
    // must still be alive when this object goes.
    RepositorioRendPJXML rendPJ;
    RepositorioRendPFXML rendPF;
    RepositorioRendPFDependenteXML rendPFDependente;
    RepositorioRendIsentosNaoTributaveisXML isentos;
    RepositorioRendTribExclusivaXML exclusivos;
    RepositorioDependenteXML dependentes;
    RepositorioAlimentandoXML alimentandos;
    RepositorioPagamentoXML pagamentos;
    RepositorioBemXML bens;
    RepositorioDividaXML dividas;
    // Its existe loads the return into the store when it is not the current one, so merely asking
    // can switch the open return.
    RepositorioRendImpostoPagoXML rendImpostoPago;

    // Supplementary demonstratives.
    RepositorioRendaVariavelXML rendaVariavel;
    RepositorioGanhosCapitalXML ganhosCapital;
    // Reads and writes the separate "VC<id>.xml" document rather than the return document, through
    // five sub-repositories.
    RepositorioVariacaoCambialXML variacaoCambial;
    // Rural fichas come in Brazil and abroad pairs of the same type, differing only in the place
    // passed at construction.
    RepositorioIdentificacaoARXML identificacaoARBrasil;
    RepositorioIdentificacaoARXML identificacaoARExterior;
    RepositorioRebanhoARXML rebanhoARBrasil;
    RepositorioRebanhoARXML rebanhoARExterior;
    RepositorioBensARXML bensARBrasil;
    RepositorioBensARXML bensARExterior;
    RepositorioDividaARXML dividasARBrasil;
    RepositorioDividaARXML dividasARExterior;
    // The receipts and expenses are two types: twelve fixed months for Brazil, and a list of rows
    // abroad.
    RepositorioReceitasDespesasARXML receitasDespesasAR;
    RepositorioReceitasDespesasExteriorARXML receitasDespesasExteriorAR;
    // Each one stamps its own place on the result it hands out.
    RepositorioResultadoARXML resultadoARBrasil;
    RepositorioResultadoARXML resultadoARExterior;
};

}  // namespace orva
