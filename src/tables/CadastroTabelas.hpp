#pragma once
// The one registry through which the program asks for reference tables. It is
// created with the table store when the model is built, and lives while
// somebody holds it: creating it again answers the same object. While it lives
// it also answers the validator's table lookups (IConsultaTabelas).
#include <memory>
#include <optional>
#include <string>

#include "core/IConsultaTabelas.hpp"
#include "tables/IRepositorioTabelas.hpp"

namespace orva {

class CadastroTabelas final : public IConsultaTabelas {
    struct Chave {
        explicit Chave() = default;
    };

public:
    // The living registry when there is one (the store given is then not used),
    // else a new registry over that store.
    static std::shared_ptr<CadastroTabelas> criar(std::shared_ptr<IRepositorioTabelas> repositorio);
    // Raises ECadastroTabelas "Singleton do Cadastro de Tabelas não configurado."
    // when no registry lives.
    static CadastroTabelas& instancia();

    CadastroTabelas(Chave, std::shared_ptr<IRepositorioTabelas> repositorio);
    ~CadastroTabelas() override;
    CadastroTabelas(const CadastroTabelas&) = delete;
    CadastroTabelas& operator=(const CadastroTabelas&) = delete;

    // Each answers a new cursor over the table, rows in file order.
    ColecaoElementosTabela naturezasOcupacao();
    ColecaoElementosTabela ocupacoesPrincipais();
    ColecaoRepresentacao representacoes();
    ColecaoElementosTabela ufs();
    ColecaoElementosTabela paises();
    ColecaoElementosTabela dependencias();
    ColecaoElementosTabela tiposBens();
    ColecaoElementosTabela tiposBensAR();
    ColecaoElementosTabela tiposDivida();
    ColecaoElementosTabela tiposPagamentos();
    ColecaoElementosTabela tiposAtividadesRurais();
    ColecaoElementosTabela condicoesExploracao();
    ColecaoElementosTabela bancos();

    // The rows of a table of codes and descriptions; nothing for the places
    // abroad, whose rows are of another kind.
    std::optional<ColecaoElementosTabela> tabelaSimples(TabelaReferencia tabela);
    // Lookups by exact code (no trimming, no case folding); each raises
    // ElementoTabelaInvalidoException "Elemento não encontrado na tabela".
    static void verificarElemento(ColecaoElementosTabela tabela, const std::string& codigo);
    void verificarElemento(TabelaReferencia tabela, const std::string& codigo) override;
    // Any occupation of any group of the main occupations.
    void verificarOcupacao(const std::string& codigo) override;
    void verificarRepresentacao(const std::string& codigo);

private:
    std::shared_ptr<IRepositorioTabelas> repositorio_;
};

}  // namespace orva
