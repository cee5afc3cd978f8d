// orvacli verificar CPF [--json]: the pending issues of a return in the order
// of the run, under their fichas' headings as the list shows them (or as a JSON
// array); with --todas, one line per return with its totals. The exit code is the verification's result: 0 nothing, 1 warnings
// only, 2 at least one error; a failure exits with 3.
#include <iostream>
#include <memory>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "LoteDeclaracoes.hpp"
#include "fachada/ServicoVerificacao.hpp"

namespace orva::cli {

namespace {

// The columns of the printed list: the kind of each line, then its text.
constexpr const char* kColunaErro = "ERRO  - ";
constexpr const char* kColunaAviso = "AVISO - ";
constexpr const char* kColunaCabecalho = "        ";

void escreverLista(const ServicoVerificacao& servico) {
    if (servico.pendencias().empty()) {
        for (const std::string& linha : ServicoVerificacao::linhasSemPendencias()) {
            if (!linha.empty()) std::cout << linha << '\n';
        }
        return;
    }
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(servico.pendencias())) {
        const char* coluna = linha.cabecalho ? kColunaCabecalho : linha.pendencia->erro() ? kColunaErro : kColunaAviso;
        std::cout << coluna << textoTerminal(linha.texto) << '\n';
    }
    std::cout << "Total de Erros: " << servico.erros() << '\n' << "Total de Avisos: " << servico.avisos() << '\n';
}

void escreverJson(const ServicoVerificacao& servico) {
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const Pendencia& p : servico.pendencias()) {
        lista.push_back({{"erro", p.erro()},
                         {"mensagem", p.mensagem()},
                         {"item", p.item()},
                         {"campo", p.campo()},
                         {"ficha", p.ficha()}});
    }
    std::cout << jsonComDuasCasas(lista) << '\n';
}

// One line of totals, for the list of every return.
void escreverTotais(const ServicoVerificacao& servico) {
    std::cout << "Total de Erros: " << servico.erros() << ", Total de Avisos: " << servico.avisos() << '\n';
}

int verificar(IFachadaORVA& fachada, const std::string& cpf, bool emJson, bool totais) {
    const auto id = identidadePorCpf(fachada, cpf);
    ServicoVerificacao servico(fachada);
    const ResultadoVerificacao resultado = servico.verificar(*id);
    if (emJson)
        escreverJson(servico);
    else if (totais)
        escreverTotais(servico);
    else
        escreverLista(servico);
    return resultado;
}

struct ArgumentosVerificacao {
    LoteDeclaracoes::Alvo alvo;
    bool json = false;
};

const RegistroComandos::Adicionar registroVerificacao{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosVerificacao>();
    auto* comando = app.add_subcommand(
        "verificar", "Lista as pendências da declaração; sai com 0 (nenhuma), 1 (só avisos) ou 2 (erros)");
    LoteDeclaracoes::adicionarAlvo(*comando, args->alvo);
    comando->add_flag("--json", args->json, "Uma lista JSON de {erro, mensagem, item, campo, ficha}");
    comando->callback([&ctx, args] {
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, args->json, [args](IFachadaORVA& f, const std::string& cpf) {
            return verificar(f, cpf, args->json, args->alvo.todas);
        });
    });
}};

}  // namespace

}  // namespace orva::cli
