#pragma once
// Fills the summary holders from the return whose identity each holder carries,
// for the summary pages, the delivery file and the printout. A holder of the
// other model is left untouched: a complete return gives no simplified summary
// and no transports, a simplified one no complete summary.
#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "calc/CalculosTransporte.hpp"
#include "model/MemoriaCalculo.hpp"

namespace orva {

class CadastroDeclaracoes;

class ControladorResumos {
  public:
    // The catalogue belongs to the facade and must outlive the controller.
    explicit ControladorResumos(CadastroDeclaracoes& declaracoes) : declaracoes_(declaracoes) {}

    void preencherResumoCompleta(CalculosResumoCompleta& resumo) const;
    void preencherResumoSimples(CalculosResumoSimples& resumo) const;
    void preencherTransportes(CalculosTransporte& transporte) const;
    // How each figure the summaries of the return show was made: the summaries
    // filled again (and the transports, the assets and debts of a simplified
    // return) with the return recording in a memory.
    MemoriaCalculo explicar(const IdDeclaracao& id) const;

    // The refund of a taxpayer living abroad goes to the fixed account of the
    // Banco do Brasil in New York: the message is shown, the account is set and
    // the return saved, and true is answered (no refund dialog). For a taxpayer
    // in Brazil nothing happens and the answer is false.
    bool restituicaoNoExterior(const IdDeclaracao& id) const;

  private:
    CadastroDeclaracoes& declaracoes_;
};

}  // namespace orva
