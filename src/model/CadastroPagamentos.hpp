#pragma once
// The payments and donations of the returns: the list of a return, the totals
// from which the deductions are computed, the release of the payments that name
// a removed person, and the verification of the ficha.
#include <memory>
#include <string>
#include <vector>

#include "model/CadastroLista.hpp"
#include "model/IRepositorioPagamento.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class CadastroPagamentos : private CadastroLista<IRepositorioPagamento> {
public:
    using CadastroLista::CadastroLista;
    using CadastroLista::alterarOrdem;
    using CadastroLista::atualizar;
    using CadastroLista::excluir;
    using CadastroLista::incluir;
    using CadastroLista::salvar;

    // The payments of a return, each knowing the declarant's CPF of the return.
    std::shared_ptr<ColecaoPagamentos> listar(const IdDeclaracao& id, int ordem = kOrdemDocumento) const;
    // A new payment of the return (not yet in the list).
    std::unique_ptr<Pagamento> novoPagamento(const IdDeclaracao& id) const;

    // Sum of the amounts paid of all payments.
    double totalPago(const IdDeclaracao& id) const;
    // Sum of (paid - reimbursed) over the payments of a code; the "Positivo"
    // variant answers 0 instead of a negative sum. Not rounded.
    double totalLiquido(const IdDeclaracao& id, const std::string& codigo) const;
    double totalLiquidoPositivo(const IdDeclaracao& id, const std::string& codigo) const;
    // The medical expenses: codes "04" and "05" together.
    double totalDespesasMedicas(const IdDeclaracao& id) const;
    double totalDespesasMedicasPositivo(const IdDeclaracao& id) const;
    // The same sum over the payments of a code that name one person's key.
    double totalLiquidoBeneficiario(const IdDeclaracao& id, const std::string& codigo, int chave) const;
    // The keys named by the payments of a code, each once, in the order met
    // (0 when a payment names nobody): the education limit applies per person.
    std::vector<int> chavesBeneficiarios(const IdDeclaracao& id, const std::string& codigo) const;

    // The payments of a code that name the person no longer name anybody; the
    // list is saved.
    void liberarBeneficiario(const IdDeclaracao& id, const std::string& codigo, int chave) const;

    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const;

private:
    template <class Filtro>
    double somarLiquido(const IdDeclaracao& id, Filtro filtro) const;
};

}  // namespace orva
