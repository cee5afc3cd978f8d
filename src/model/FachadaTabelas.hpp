#pragma once
// The reference tables the fichas choose from. Each answers a new cursor over
// the table, rows in file order.
namespace orva {

class ColecaoElementosTabela;
class ColecaoRepresentacao;
class IdDeclaracao;

class IFachadaTabelas {
  public:
    virtual ~IFachadaTabelas() = default;

    virtual ColecaoElementosTabela naturezasOcupacao() = 0;
    virtual ColecaoElementosTabela ocupacoesPrincipais() = 0;
    virtual ColecaoRepresentacao representacoes() = 0;  // places abroad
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
