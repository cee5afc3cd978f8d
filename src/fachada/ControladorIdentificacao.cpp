/*
 * Implements the identification controller as pure forwarding: the taxpayer calls go to the owned
 * taxpayers' registry, and every reference-table list goes to the shared table registry, with
 * nothing kept or computed here.
 */
#include "fachada/ControladorIdentificacao.hpp"

namespace orva {

// The taxpayers' registry becomes this controller's alone, while the table registry is shared, so
// it lives on while any other holder keeps it.
ControladorIdentificacao::ControladorIdentificacao(std::unique_ptr<CadastroContribuintes> contribuintes,
                                                   std::shared_ptr<CadastroTabelas> tabelas)
    : contribuintes_(std::move(contribuintes)), tabelas_(std::move(tabelas)) {}

// Hands back the registry's object by reference with no copy made here; salvar with the same
// identifier is the matching call.
Contribuinte& ControladorIdentificacao::contribuinte(const IdDeclaracao& id) const {
    return contribuintes_->recuperar(id);
}

void ControladorIdentificacao::salvar(const IdDeclaracao& id) const { contribuintes_->salvar(id); }

ColecaoElementosTabela ControladorIdentificacao::naturezasOcupacao() const { return tabelas_->naturezasOcupacao(); }

ColecaoElementosTabela ControladorIdentificacao::ocupacoesPrincipais() const {
    return tabelas_->ocupacoesPrincipais();
}

// Representations are the one list with its own collection type rather than
// ColecaoElementosTabela.
ColecaoRepresentacao ControladorIdentificacao::representacoes() const { return tabelas_->representacoes(); }

ColecaoElementosTabela ControladorIdentificacao::ufs() const { return tabelas_->ufs(); }

ColecaoElementosTabela ControladorIdentificacao::paises() const { return tabelas_->paises(); }

ColecaoElementosTabela ControladorIdentificacao::dependencias() const { return tabelas_->dependencias(); }

ColecaoElementosTabela ControladorIdentificacao::tiposBens() const { return tabelas_->tiposBens(); }

ColecaoElementosTabela ControladorIdentificacao::tiposBensAR() const { return tabelas_->tiposBensAR(); }

ColecaoElementosTabela ControladorIdentificacao::tiposDivida() const { return tabelas_->tiposDivida(); }

ColecaoElementosTabela ControladorIdentificacao::tiposPagamentos() const { return tabelas_->tiposPagamentos(); }

ColecaoElementosTabela ControladorIdentificacao::tiposAtividadesRurais() const {
    return tabelas_->tiposAtividadesRurais();
}

ColecaoElementosTabela ControladorIdentificacao::condicoesExploracao() const {
    return tabelas_->condicoesExploracao();
}

ColecaoElementosTabela ControladorIdentificacao::bancos() const { return tabelas_->bancos(); }

}  // namespace orva
