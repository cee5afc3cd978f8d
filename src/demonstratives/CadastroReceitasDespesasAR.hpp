#pragma once
// The receipts and expenses of the rural activity in Brazil, month by month:
// the twelve months of a return, their yearly totals (plain sums) and the
// verification of the ficha "Receitas e Despesas - Brasil".
#include <memory>

#include "demonstratives/IRepositorioReceitasDespesasAR.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdDeclaracao;

class CadastroReceitasDespesasAR {
public:
  explicit CadastroReceitasDespesasAR(IRepositorioReceitasDespesasAR& repositorio)
      : repositorio_(repositorio) {}

  std::shared_ptr<ColecaoReceitasDespesasAR> meses(const IdDeclaracao& id) const {
      return repositorio_.recuperar(id);
    }
    // The row of month m (1 to 12), or nothing.
    ReceitasDespesasAR* mes(const IdDeclaracao& id, int m) const;
    void salvar(const IdDeclaracao& id) const { repositorio_.salvar(id); }

    // Sums over months 1 to 12. Not rounded.
    double totalReceitas(const IdDeclaracao& id) const;
    double totalDespesas(const IdDeclaracao& id) const;
    // Receipts or expenses in any month.
    bool temValores(const IdDeclaracao& id) const;

    // The rows in order, numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

private:
    template <class Valor>
    double somar(const IdDeclaracao& id, Valor valor) const;

    IRepositorioReceitasDespesasAR& repositorio_;
};

}  // namespace orva
