#pragma once
// The table store as the registry sees it: one operation per table, each
// answering a new cursor over the table's rows in file order and reading the
// table first when it is not yet in memory. A missing or damaged table file
// raises EInOutBasesError.
#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ColecaoRepresentacao.hpp"

namespace orva {

class IRepositorioTabelas {
public:
    virtual ~IRepositorioTabelas() = default;

    virtual ColecaoElementosTabela naturezasOcupacao() = 0;
    // Groups (ElementoTabelaComposite) of OcupPrincipal1 with the occupations of
    // OcupPrincipal2 under them; each group's cursor stands on its first occupation.
    virtual ColecaoElementosTabela ocupacoesPrincipais() = 0;
    virtual ColecaoRepresentacao representacoes() = 0;
    virtual ColecaoElementosTabela ufs() = 0;
    virtual ColecaoElementosTabela paises() = 0;
    virtual ColecaoElementosTabela dependencias() = 0;
    virtual ColecaoElementosTabela tiposBens() = 0;
    virtual ColecaoElementosTabela tiposBensAR() = 0;
    virtual ColecaoElementosTabela tiposDivida() = 0;
    virtual ColecaoElementosTabela tiposPagamentos() = 0;
    virtual ColecaoElementosTabela tiposAtividadesRurais() = 0;
    virtual ColecaoElementosTabela condicoesExploracao() = 0;
    virtual ColecaoElementosTabela bancos() = 0;
};

}  // namespace orva
