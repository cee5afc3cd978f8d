#pragma once
// The table store over the table files: each table is read from its file the
// first time it is asked for and kept for the rest of the run. A file that is
// missing or fails its check sum leaves its table empty and raises
// EInOutBasesError "Erro de checksum ao ler o arquivo <full name>." at that
// request and at every later one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ArquivoTabela.hpp"
#include "tables/IRepositorioTabelas.hpp"
#include "tables/OcupacaoPrincipalNivel2.hpp"

namespace orva {

class RepositorioTabelasArquivo final : public IRepositorioTabelas {
public:
    // The tables of the configured table folder.
    RepositorioTabelasArquivo() = default;
    // The tables of another folder, given with its final "/".
    explicit RepositorioTabelasArquivo(std::string pastaTabelas);
    // The bytes of the file of a table, given its full name; EInOutError when
    // there are none. The table folder on disk unless another source is given
    // (a reader that keeps the files in memory).
    using Fonte = std::function<std::string(const std::string& caminho)>;
    RepositorioTabelasArquivo(std::string pastaTabelas, Fonte fonte);

    ColecaoElementosTabela naturezasOcupacao() override;
    ColecaoElementosTabela ocupacoesPrincipais() override;
    ColecaoRepresentacao representacoes() override;
    ColecaoElementosTabela ufs() override;
    ColecaoElementosTabela paises() override;
    ColecaoElementosTabela dependencias() override;
    ColecaoElementosTabela tiposBens() override;
    ColecaoElementosTabela tiposBensAR() override;
    ColecaoElementosTabela tiposDivida() override;
    ColecaoElementosTabela tiposPagamentos() override;
    ColecaoElementosTabela tiposAtividadesRurais() override;
    ColecaoElementosTabela condicoesExploracao() override;
    ColecaoElementosTabela bancos() override;

    // The rows of OcupPrincipal2 in file order, before grouping.
    const std::vector<OcupacaoPrincipalNivel2>& ocupacoesNivel2();
    // Full name of the file of a table.
    std::string caminhoArquivo(std::string_view nomeTabela) const;

private:
    struct Leitura {
        std::vector<RegistroTabela> registros;
        std::string falha;  // the message of a file that failed
    };

    const std::vector<RegistroTabela>& registros(std::string_view nomeTabela);
    ColecaoElementosTabela simples(std::string_view nomeTabela);

    std::optional<std::string> pastaTabelas_;
    Fonte fonte_;
    std::map<std::string, Leitura, std::less<>> leituras_;
    std::map<std::string, std::shared_ptr<const ListaElementosTabela>, std::less<>> simples_;
    std::shared_ptr<const ListaRepresentacoes> representacoes_;
    std::shared_ptr<const ListaElementosTabela> ocupacoes_;
    std::optional<std::vector<OcupacaoPrincipalNivel2>> ocupacoesNivel2_;
};

}  // namespace orva
