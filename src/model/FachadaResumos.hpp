#pragma once
// The summaries of the tax computation: each does nothing for a return of
// the other model.
#include "model/IdDeclaracao.hpp"

namespace orva {

class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;

class IFachadaResumos {
  public:
    virtual ~IFachadaResumos() = default;

    virtual void preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) = 0;
    virtual void preencherResumoSimples(const IdDeclaracao& id, CalculosResumoSimples& resumo) = 0;
    virtual void preencherTransporte(const IdDeclaracao& id, CalculosTransporte& transporte) = 0;
};

}  // namespace orva
