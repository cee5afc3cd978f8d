// orvacli tabela NOME: lists one reference table of the table folder, one row
// a line, code and description separated by a tab, in file order.
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ComandoCli.hpp"
#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "tables/CadastroTabelas.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"
#include "tables/TDefRepositorios.hpp"

namespace orva::cli {

namespace {

using Linha = std::vector<std::string>;
using LeitorTabela = std::function<std::vector<Linha>(CadastroTabelas&, RepositorioTabelasArquivo&)>;

// Calls proximo() until it returns null, turning each element into a two-cell row of code then
// description; an empty collection gives no rows.
std::vector<Linha> linhas(ColecaoElementosTabela tabela) {
    std::vector<Linha> resultado;
    while (const auto* e = tabela.proximo()) resultado.push_back({e->codigo(), e->descricao()});
    return resultado;
}

// A simple table is read through the registry operation of its name.
LeitorTabela simples(ColecaoElementosTabela (CadastroTabelas::*operacao)()) {
    // The lambda ignores the file repository and only calls the registry member held by the
    // pointer, so every simple table yields two-cell rows.
    return [operacao](CadastroTabelas& cadastro, RepositorioTabelasArquivo&) { return linhas((cadastro.*operacao)()); };
}

// The name is compared exactly, case included, with the command's argument; ler returns the rows,
// in the order the reader yields them.
struct TabelaListada {
    std::string_view nome;
    LeitorTabela ler;
};

const std::vector<TabelaListada>& tabelasListadas() {
    // Built once, on the first call, and shared by every later lookup.
    static const std::vector<TabelaListada> tabelas = {
        {"UFs", simples(&CadastroTabelas::ufs)},
        {"NaturezaOcupacao", simples(&CadastroTabelas::naturezasOcupacao)},
        {"Representacoes",
         [](CadastroTabelas& cadastro, RepositorioTabelasArquivo&) {
             std::vector<Linha> resultado;
             auto tabela = cadastro.representacoes();
             while (const auto* r = tabela.proximo()) {
                 // Representations print four cells a line: code, city, country and
                 // representation.
                 resultado.push_back({r->codigo(), r->cidade(), r->pais(), r->representacao()});
             }
             return resultado;
         }},
        // The groups alone; their occupations are listed by OcupPrincipal2.
        {"OcupPrincipal1", simples(&CadastroTabelas::ocupacoesPrincipais)},
        {"OcupPrincipal2",
         [](CadastroTabelas&, RepositorioTabelasArquivo& repositorio) {
             std::vector<Linha> resultado;
             // Read straight from the file repository, not through the registry, giving three
             // cells: group code, occupation code, description.
             for (const auto& o : repositorio.ocupacoesNivel2()) {
                 resultado.push_back({o.codigoGrupo(), o.codigo(), o.descricao()});
             }
             return resultado;
         }},
        {"Dependencias", simples(&CadastroTabelas::dependencias)},
        {"TipoBens", simples(&CadastroTabelas::tiposBens)},
        {"TipoDivida", simples(&CadastroTabelas::tiposDivida)},
        {"TipoPagamentos", simples(&CadastroTabelas::tiposPagamentos)},
        {"TipoAtividadesRurais", simples(&CadastroTabelas::tiposAtividadesRurais)},
        {"CondicoesExploracao", simples(&CadastroTabelas::condicoesExploracao)},
        {"Bancos", simples(&CadastroTabelas::bancos)},
        {"TipoBensAR", simples(&CadastroTabelas::tiposBensAR)},
        {"Paises", simples(&CadastroTabelas::paises)},
    };
    return tabelas;
}

std::string nomesDasTabelas() {
    std::string nomes;
    // The names come from the repository definitions, not from the list above, and are joined with
    // ", " with no separator before the first.
    for (const auto& def : TDefRepositorios::definicoes()) {
        if (!nomes.empty()) nomes += ", ";
        nomes += def.nome;
    }
    return nomes;
}

// A linear search; the first matching entry gets a fresh repository and registry for this call
// only. A name matching no entry reaches the throw, whose message lists the table names.
int mostrarTabela(const std::string& nome) {
    for (const auto& tabela : tabelasListadas()) {
        if (tabela.nome != nome) continue;
        const auto repositorio = std::make_shared<RepositorioTabelasArquivo>();
        const auto cadastro = CadastroTabelas::criar(repositorio);
        for (const auto& linha : tabela.ler(*cadastro, *repositorio)) {
            // A tab goes before every cell but the first, so a row {"SP", "São Paulo"} prints as
            // "SP\tSão Paulo".
            for (std::size_t i = 0; i < linha.size(); ++i) std::cout << (i ? "\t" : "") << linha[i];
            std::cout << '\n';
        }
        return 0;
    }
    throw EErroOrva(TMsgErro::formatar("Tabela desconhecida: %s. As tabelas são: %s", nome, nomesDasTabelas()));
}

const RegistroComandos::Adicionar registroTabelas{[](CLI::App& app, ContextoCli& ctx) {
    auto* comando = app.add_subcommand("tabela", "Lista uma tabela de referência: código, tabulação e descrição");
    // Held by a shared pointer so that the parsed string outlives this registration lambda and is
    // still there when the callback runs.
    auto nome = std::make_shared<std::string>();
    comando->add_option("NOME", *nome, "Nome da tabela (" + nomesDasTabelas() + ")")->required();
    comando->callback([&ctx, nome] { executar(ctx, 2, [nome] { return mostrarTabela(*nome); }); });
}};

}  // namespace

}  // namespace orva::cli
