#pragma once
// The assets and rights of the returns: the list of a return, the yearly totals
// and the verification of the ficha "Bens e Direitos".
#include "model/CadastroLista.hpp"
#include "model/IRepositorioBem.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroBens : private CadastroLista<IRepositorioBem> {
public:
    using CadastroLista::CadastroLista;
    using CadastroLista::alterarOrdem;
    using CadastroLista::atualizar;
    using CadastroLista::excluir;
    using CadastroLista::incluir;
    using CadastroLista::listar;
    using CadastroLista::salvar;

    // Sums of the values at the end of the previous and of the current year. Not rounded.
    double totalAnoAnterior(const IdDeclaracao& id) const;
    double totalAnoAtual(const IdDeclaracao& id) const;

    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;
};

}  // namespace orva
