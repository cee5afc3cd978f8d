#pragma once
// The debts and real charges of the returns: the list of a return, the yearly
// totals and the verification of the ficha "Dívidas e Ônus Reais".
#include "model/CadastroLista.hpp"
#include "model/IRepositorioDivida.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroDividas : private CadastroLista<IRepositorioDivida> {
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
