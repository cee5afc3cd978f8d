#pragma once
// The ficha repositories of one store, made together: what the model's factory
// builds its registries on. They must be destroyed before the store (a list
// repository with unsaved changes saves them when it goes).
#include "store/RepositorioAlimentandoXML.hpp"
#include "store/RepositorioBemXML.hpp"
#include "store/RepositorioConjugeXML.hpp"
#include "store/RepositorioContribuinteXML.hpp"
#include "store/RepositorioDependenteXML.hpp"
#include "store/RepositorioDividaXML.hpp"
#include "store/RepositorioInventarianteXML.hpp"
#include "store/RepositorioPagamentoXML.hpp"
#include "store/RepositorioRendIsentosNaoTributaveisXML.hpp"
#include "store/RepositorioRendImpostoPagoXML.hpp"
#include "store/RepositorioRendPFDependenteXML.hpp"
#include "store/RepositorioRendPFXML.hpp"
#include "store/RepositorioRendPJXML.hpp"
#include "store/RepositorioRendTribExclusivaXML.hpp"

namespace orva {

class RepositoriosFichasXML {
public:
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
          rendImpostoPago(repositorio) {}

    RepositorioContribuinteXML contribuinte;
    RepositorioConjugeXML conjuge;
    RepositorioInventarianteXML inventariante;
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
    RepositorioRendImpostoPagoXML rendImpostoPago;
};

}  // namespace orva
