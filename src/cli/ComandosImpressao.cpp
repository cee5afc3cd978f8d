// orvacli imprimir: the program's reports printed on the default printer, or
// with --pdf written into a PDF file instead. A failure prints its message on
// standard error and exits with 3, as the other commands on returns do. With
// --todas every return is printed; --pdf then names a folder, where each
// return's pages go into <CPF>.pdf.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "LoteDeclaracoes.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "model/Declaracao.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/ImpressaoDarf.hpp"
#include "print/TfrImpressaoDarfRB.hpp"
#include "print/SrVisible.hpp"
#include "print/TfrImpressaoPendencias.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"

namespace orva::cli {

namespace {

constexpr const char* kFimImpressao = "Fim da impressão.";

struct ArgumentosDeclaracao {
    LoteDeclaracoes::Alvo alvo;
    std::string pdf;
    std::vector<std::string> secoes;
    std::vector<int> quotas;
};

// The PDF file of a return: the one named, or <CPF>.pdf in the folder named
// when every return is printed.
std::string arquivoPdf(const ArgumentosDeclaracao& args, const std::string& cpf) {
    if (args.pdf.empty() || !args.alvo.todas) return args.pdf;
    return (std::filesystem::path(args.pdf) / (cpf + ".pdf")).string();
}

// The pages to the default printer, or into the PDF file when one is named
// (which is shown when every return is printed).
int entregar(const DocumentoRelatorio& documento, const ArgumentosDeclaracao& args, const std::string& cpf) {
    const std::string pdf = arquivoPdf(args, cpf);
    if (pdf.empty()) {
        DestinoImpressao::imprimirNaImpressora(documento);
    } else {
        DestinoImpressao::gravarPdf(documento, pdf);
    }
    std::cout << kFimImpressao << '\n';
    if (args.alvo.todas && !pdf.empty()) std::cout << pdf << '\n';
    return 0;
}

int imprimirDeclaracao(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosDeclaracao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    std::unique_ptr<SrVisible> selecao;
    if (!args.secoes.empty()) selecao = std::make_unique<SrVisible>(SrVisible::dasCaixas(id->completa(), args.secoes));
    return entregar(TfrImpressaoDeclaracao::preparar(fachada, *id, selecao.get()), args, cpf);
}

int imprimirPendencias(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosDeclaracao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    ServicoVerificacao servico(fachada);
    return entregar(TfrImpressaoPendencias::preparar(*id, servico.pendencias(*id)), args, cpf);
}

std::string nomesDasSecoes() {
    std::string nomes;
    for (const bool completa : {true, false}) {
        nomes += completa ? "completa:" : "; simplificada:";
        for (const SrVisible::Caixa& c : SrVisible::caixas(completa)) nomes += std::string(" ") + c.nome;
    }
    return nomes;
}

constexpr int kNaoImpresso = 1;

// The slips without bar code of the quotas asked for (all of them when none is),
// one page each; the quota rules and messages of the print dialog.
int imprimirDarf(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosDeclaracao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    const int n = ImpressaoDarf::quotasAImprimir(fachada, *id);
    if (n == 0) {
        std::cout << ImpressaoDarf::kMensagemSemDarf << '\n';
        return kNaoImpresso;
    }
    // The quota value is already rounded to the cent, so the plain comparison is exact enough.
    if (fachada.recuperarDeclaracao(*id).valorQuota() < ImpressaoDarf::kValorMinimo) {
        std::cout << ImpressaoDarf::kMensagemValorMinimo << '\n';
        return kNaoImpresso;
    }
    std::vector<int> quotas = args.quotas;
    if (quotas.empty()) {
        for (int q = 1; q <= n; ++q) quotas.push_back(q);
    }
    for (const int q : quotas) {
        if (q < 1 || q > n) {
            std::cout << "Selecione o que deseja imprimir" << '\n';
            return kNaoImpresso;
        }
    }
    const bool quotaUnica = n == 1;
    if (!args.pdf.empty())
        return entregar(TfrImpressaoDarfRB::preparar(fachada, *id, quotas, quotaUnica), args, cpf);
    // On paper each quota is a print job of its own.
    for (const int q : quotas) DestinoImpressao::imprimirNaImpressora(TfrImpressaoDarfRB::preparar(fachada, *id, q, quotaUnica));
    std::cout << kFimImpressao << '\n';
    return 0;
}

using Trabalho = int (*)(IFachadaORVA&, const std::string& cpf, const ArgumentosDeclaracao&);

// A report of one return (its CPF) or of all (--todas), and --pdf.
CLI::App* adicionar(CLI::App& imprimir, ContextoCli& ctx, const std::string& nome, const std::string& descricao,
                    Trabalho trabalho, const std::shared_ptr<ArgumentosDeclaracao>& args) {
    auto* comando = imprimir.add_subcommand(nome, descricao);
    LoteDeclaracoes::adicionarAlvo(*comando, args->alvo);
    comando->add_option("--pdf", args->pdf,
                        "Grava as páginas neste arquivo PDF em vez de imprimi-las (com --todas, nesta pasta)");
    comando->callback([&ctx, args, trabalho] {
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, false, [args, trabalho](IFachadaORVA& f, const std::string& cpf) {
            return trabalho(f, cpf, *args);
        });
    });
    return comando;
}

const RegistroComandos::Adicionar registro{[](CLI::App& app, ContextoCli& ctx) {
    auto* imprimir = app.add_subcommand("imprimir", "Imprime os relatórios da declaração");
    imprimir->require_subcommand(1);

    auto declaracao = std::make_shared<ArgumentosDeclaracao>();
    adicionar(*imprimir, ctx, "declaracao", "Imprime a declaração, inteira ou por seções", imprimirDeclaracao,
              declaracao)
        ->add_option("--secoes", declaracao->secoes,
                     "Seções a imprimir, separadas por vírgula (" + nomesDasSecoes() + ")")
        ->delimiter(',');
    auto darf = std::make_shared<ArgumentosDeclaracao>();
    adicionar(*imprimir, ctx, "darf", "Imprime o Darf sem código de barras das quotas do imposto a pagar",
              imprimirDarf, darf)
        ->add_option("--quotas", darf->quotas, "Quotas a imprimir, separadas por vírgula (todas quando omitido)")
        ->delimiter(',');
    adicionar(*imprimir, ctx, "pendencias", "Imprime a relação das pendências da declaração", imprimirPendencias,
              std::make_shared<ArgumentosDeclaracao>());
}};

}  // namespace

}  // namespace orva::cli
