#pragma once
// The lookups that the validator asks of the reference tables. The table
// registry implements it and installs itself when it is created, so that the
// core does not depend on the tables.
#include <string>

namespace orva {

enum class TabelaReferencia {
    NaturezaOcupacao,
    UFs,
    Paises,
    Representacoes,
    Dependencias,
    TipoBens,
    TipoBensAR,
    TipoDivida,
    TipoPagamentos,
    TipoAtividadesRurais,
    CondicoesExploracao,
    Bancos,
};

class IConsultaTabelas {
public:
    virtual ~IConsultaTabelas() = default;
    // Each raises ElementoTabelaInvalidoException when the code is not found.
    virtual void verificarElemento(TabelaReferencia tabela, const std::string& codigo) = 0;
    virtual void verificarOcupacao(const std::string& codigo) = 0;

    static void instalar(IConsultaTabelas* consulta);
    // Raises ECadastroTabelas "Singleton do Cadastro de Tabelas não configurado." when none.
    static IConsultaTabelas& atual();
};

}  // namespace orva
