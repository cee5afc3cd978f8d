#pragma once
// Forwards the taxpayer of a return, saving it, and every reference table. It
// owns the taxpayers' registry and holds the one table registry for the run;
// it lives here rather than with the model's controllers because the model
// library does not build on the tables library.
#include <memory>

#include "model/CadastroContribuintes.hpp"
#include "model/Contribuinte.hpp"
#include "tables/CadastroTabelas.hpp"

namespace orva {

class ControladorIdentificacao {
public:
    ControladorIdentificacao(std::unique_ptr<CadastroContribuintes> contribuintes,
                             std::shared_ptr<CadastroTabelas> tabelas);

    Contribuinte& contribuinte(const IdDeclaracao& id) const;
    void salvar(const IdDeclaracao& id) const;

    ColecaoElementosTabela naturezasOcupacao() const;
    ColecaoElementosTabela ocupacoesPrincipais() const;
    ColecaoRepresentacao representacoes() const;
    ColecaoElementosTabela ufs() const;
    ColecaoElementosTabela paises() const;
    ColecaoElementosTabela dependencias() const;
    ColecaoElementosTabela tiposBens() const;
    ColecaoElementosTabela tiposBensAR() const;
    ColecaoElementosTabela tiposDivida() const;
    ColecaoElementosTabela tiposPagamentos() const;
    ColecaoElementosTabela tiposAtividadesRurais() const;
    ColecaoElementosTabela condicoesExploracao() const;
    ColecaoElementosTabela bancos() const;

    CadastroContribuintes& contribuintes() const { return *contribuintes_; }

private:
    std::unique_ptr<CadastroContribuintes> contribuintes_;
    std::shared_ptr<CadastroTabelas> tabelas_;
};

}  // namespace orva
