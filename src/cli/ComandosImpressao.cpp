// orvacli imprimir: the program's reports printed on the default printer, or
// with --pdf written into a PDF file instead. A failure prints its message on
// standard error and exits with 3, as the other commands on returns do.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "print/SrVisible.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"

namespace orva::cli {

namespace {

constexpr const char* kFimImpressao = "Fim da impressão.";

struct ArgumentosDeclaracao {
    std::string cpf;
    std::string pdf;
    std::vector<std::string> secoes;
};

int imprimirDeclaracao(IFachadaORVA& fachada, const ArgumentosDeclaracao& args) {
    const auto id = identidadePorCpf(fachada, args.cpf);
    std::unique_ptr<SrVisible> selecao;
    if (!args.secoes.empty()) selecao = std::make_unique<SrVisible>(SrVisible::dasCaixas(id->completa(), args.secoes));
    if (args.pdf.empty()) {
        TfrImpressaoDeclaracao::imprimir(fachada, *id, selecao.get());
    } else {
        TfrImpressaoDeclaracao::gravarPdf(fachada, *id, selecao.get(), args.pdf);
    }
    std::cout << kFimImpressao << '\n';
    return 0;
}

std::string nomesDasSecoes() {
    std::string nomes;
    for (const bool completa : {true, false}) {
        nomes += completa ? "completa:" : "; simplificada:";
        for (const SrVisible::Caixa& c : SrVisible::caixas(completa)) nomes += std::string(" ") + c.nome;
    }
    return nomes;
}

const RegistroComandos::Adicionar registro{[](CLI::App& app, ContextoCli& ctx) {
    auto* imprimir = app.add_subcommand("imprimir", "Imprime os relatórios da declaração");
    imprimir->require_subcommand(1);

    auto args = std::make_shared<ArgumentosDeclaracao>();
    auto* declaracao = imprimir->add_subcommand("declaracao", "Imprime a declaração, inteira ou por seções");
    declaracao->add_option("CPF", args->cpf, "CPF da declaração")->required();
    declaracao->add_option("--pdf", args->pdf, "Grava as páginas neste arquivo PDF em vez de imprimi-las");
    declaracao->add_option("--secoes", args->secoes, "Seções a imprimir, separadas por vírgula (" + nomesDasSecoes() + ")")
        ->delimiter(',');
    declaracao->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return imprimirDeclaracao(f, *args); });
    });
}};

}  // namespace

}  // namespace orva::cli
