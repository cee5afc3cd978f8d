/*
 * Adapts IFachadaORVA to IFachadaConversao, so the conversion's rules run against any
 * implementation of that port. Conversao's overloads that take the program's facade build one of
 * these on the stack for the length of a single call.
 */
#pragma once
// The conversion's view of the program's facade: each operation forwards to
// the facade's operation of the same name.
#include "calc/IFachadaConversao.hpp"

namespace orva {

// Declared only: the header needs just the name for the reference member, and the .cpp includes
// the full facade.
class IFachadaORVA;

class FachadaConversao final : public IFachadaConversao {
  public:
    // The facade must outlive the view.
    explicit FachadaConversao(IFachadaORVA& fachada) : fachada_(fachada) {}

    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override;
    void salvarDeclaracao(const IdDeclaracao& id) override;
    void reiniciar() override;
    void preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) override;
    RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) override;
    bool existeRendImpostoPago(const IdDeclaracao& id) override;
    void salvarRendImpostoPago(const IdDeclaracao& id) override;
    RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) override;
    void salvarRendIsentos(const IdDeclaracao& id) override;
    RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) override;
    void salvarRendTribExclusiva(const IdDeclaracao& id) override;
    double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) override;
    bool temPrejuizoACompensarAR(const IdDeclaracao& id) override;
    void zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) override;
    double ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) override;

  private:
    // Non-owning. Because the member is a reference, the view cannot be copy-assigned.
    IFachadaORVA& fachada_;
};

}  // namespace orva
