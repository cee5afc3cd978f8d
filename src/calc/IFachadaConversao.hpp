#pragma once
// What the conversion between the models asks of the facade: the return and
// its saving, the complete summary, the fichas it carries over, and the rural
// results. FachadaConversao answers it from the program's facade; the tests
// answer it from returns in memory.
#include "model/Beneficiario.hpp"

namespace orva {

class CalculosResumoCompleta;
class Declaracao;
class IdDeclaracao;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendTribExclusiva;

class IFachadaConversao {
  public:
    virtual ~IFachadaConversao() = default;

    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // The store forgets its open return: the next request reads it again.
    virtual void reiniciar() = 0;
    virtual void preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) = 0;

    virtual RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) = 0;
    virtual bool existeRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual void salvarRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) = 0;
    virtual void salvarRendIsentos(const IdDeclaracao& id) = 0;
    virtual RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) = 0;
    virtual void salvarRendTribExclusiva(const IdDeclaracao& id) = 0;
    // The 13th salaries of the income from legal entities of a complete return.
    virtual double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;

    // A loss of the year or of previous years, in Brazil or abroad.
    virtual bool temPrejuizoACompensarAR(const IdDeclaracao& id) = 0;
    // Both places lose their loss of previous years; both results are saved.
    virtual void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) = 0;
    // What the simulation of the simplified model adds to the taxable income.
    virtual double ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) = 0;
};

}  // namespace orva
