#pragma once
// What a return deducts for people and payments: dependents, alimony
// recipients, and payments and donations.
#include <memory>

#include "model/ColecaoAlimentandos.hpp"
#include "model/ColecaoDependentes.hpp"
#include "model/ColecaoPagamentos.hpp"
#include "model/FachadaLista.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class Alimentando;
class Dependente;
class Pagamento;

class IFachadaDeducoes {
  public:
    virtual ~IFachadaDeducoes() = default;

    // --- Dependents ---------------------------------------------------------
    virtual std::shared_ptr<ColecaoDependentes> listarDependentes(const IdDeclaracao& id,
                                                                  int ordem = kOrdemDocumento) = 0;
    virtual void salvarDependentes(const IdDeclaracao& id) = 0;
    virtual void incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) = 0;
    virtual void atualizarDependentes(const IdDeclaracao& id) = 0;
    // The payments of code "02" that name the dependent are released first.
    virtual void excluirDependente(const IdDeclaracao& id, Dependente* dependente) = 0;
    virtual Dependente* dependentePorChave(const IdDeclaracao& id, int chave) = 0;
    // A new dependent keyed by the list's next order number (not yet in the list).
    virtual std::unique_ptr<Dependente> novoDependente(const IdDeclaracao& id) = 0;
    // Number of dependents × 1272 reais.
    virtual double deducaoDependentes(const IdDeclaracao& id) = 0;
    // Brings the dependents of a complete return into memory.
    virtual void carregarDependentes(const IdDeclaracao& id) = 0;
    // Alimony recipients of a complete return; 0 for a simplified one.
    virtual int quantidadeAlimentandos(const IdDeclaracao& id) = 0;

    // --- Alimony recipients -------------------------------------------------
    virtual std::shared_ptr<ColecaoAlimentandos> listarAlimentandos(const IdDeclaracao& id,
                                                                    int ordem = kOrdemDocumento) = 0;
    virtual void salvarAlimentandos(const IdDeclaracao& id) = 0;
    virtual void incluirAlimentando(const IdDeclaracao& id, std::unique_ptr<Alimentando> alimentando) = 0;
    virtual void atualizarAlimentandos(const IdDeclaracao& id) = 0;
    // The payments of code "03" that name the recipient are released first.
    virtual void excluirAlimentando(const IdDeclaracao& id, Alimentando* alimentando) = 0;
    virtual Alimentando* alimentandoPorChave(const IdDeclaracao& id, int chave) = 0;
    virtual std::unique_ptr<Alimentando> novoAlimentando(const IdDeclaracao& id) = 0;

    // --- Payments and donations ---------------------------------------------
    virtual double totalPago(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoPagamentos> listarPagamentos(const IdDeclaracao& id,
                                                                int ordem = kOrdemDocumento) = 0;
    virtual std::unique_ptr<Pagamento> novoPagamento(const IdDeclaracao& id) = 0;
    virtual void incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) = 0;
    virtual void salvarPagamentos(const IdDeclaracao& id) = 0;
    virtual void excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) = 0;
    virtual void atualizarPagamentos(const IdDeclaracao& id) = 0;
    virtual void alterarOrdemPagamentos(const IdDeclaracao& id, int ordem) = 0;

    // --- The lists of the fichas ----------------------------------------------
    virtual IFachadaLista<Dependente, ColecaoDependentes>& listaDependentes() = 0;
    virtual IFachadaLista<Pagamento, ColecaoPagamentos>& listaPagamentos() = 0;
};

}  // namespace orva
