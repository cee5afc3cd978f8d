#pragma once
// The alimony recipients of the returns, named by the payments for their
// education (code "03").
#include "model/CadastroNumerado.hpp"
#include "model/IRepositorioAlimentando.hpp"

namespace orva {

class CadastroAlimentandos : private CadastroNumerado<IRepositorioAlimentando> {
public:
    CadastroAlimentandos(IRepositorioAlimentando& repositorio, const CadastroPagamentos& pagamentos)
        : CadastroNumerado(repositorio, pagamentos, Pagamento::kInstrucaoAlimentando) {}

    using CadastroNumerado::alterarOrdem;
    using CadastroNumerado::atualizar;
    using CadastroNumerado::incluir;
    using CadastroNumerado::listar;
    using CadastroNumerado::porChave;
    using CadastroNumerado::quantidade;
    using CadastroNumerado::salvar;
    // Releases the payments of code "03" that name the recipient, then removes it.
    using CadastroNumerado::excluir;

    // A new recipient with an empty name whose key is the list's next order
    // number, to be shown to the user before it is added.
    std::unique_ptr<Alimentando> novoAlimentando(const IdDeclaracao& id) const { return novo(id); }
};

}  // namespace orva
