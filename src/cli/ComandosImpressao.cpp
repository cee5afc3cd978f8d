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
#include "core/Excecoes.hpp"
#include "core/TIni.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/ImpressaoDarf.hpp"
#include "print/SrVisible.hpp"
#include "print/TfrImpressaoAbrir.hpp"
#include "print/TfrImpressaoAtividadeRural.hpp"
#include "print/TfrImpressaoDarfRB.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"
#include "print/TfrImpressaoPendencias.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "print/TfrImpressaoRendaVariavel.hpp"
#include "usecases/EscolhaImpressaoDarf.hpp"
#include "usecases/ImpressaoRecibo.hpp"

namespace orva::cli {

namespace {

constexpr const char* kFimImpressao = "Fim da impressão.";
constexpr const char* kNadaAImprimir = "Selecione o que deseja imprimir";
constexpr int kImpressaoNaoFeita = 1;

struct ArgumentosImpressao {
    LoteDeclaracoes::Alvo alvo;
    std::string arquivo;  // a delivery file, for its receipt
    std::string pdf;
    std::vector<std::string> secoes;
    std::vector<int> quotas;
};

// The pages to the default printer, each report a print job of its own, or
// into the PDF file when one is named, all the reports in it.
int entregar(const std::vector<DocumentoRelatorio>& documentos, const std::string& pdf) {
    if (pdf.empty()) {
        for (const DocumentoRelatorio& d : documentos) DestinoImpressao::imprimirNaImpressora(d);
    } else {
        DestinoImpressao::gravarPdf(documentos, pdf);
    }
    std::cout << kFimImpressao << '\n';
    return 0;
}

int entregar(const DocumentoRelatorio& documento, const std::string& pdf) {
    return entregar(std::vector<DocumentoRelatorio>{documento}, pdf);
}

// The PDF file of a return: the one named, or <CPF>.pdf in the folder named
// when every return is printed.
std::string arquivoPdf(const ArgumentosImpressao& args, const std::string& cpf) {
    if (args.pdf.empty() || !args.alvo.todas) return args.pdf;
    return (std::filesystem::path(args.pdf) / (cpf + ".pdf")).string();
}

// A return's reports, to the printer or into its PDF file (which is shown
// when every return is printed).
int entregar(const std::vector<DocumentoRelatorio>& documentos, const ArgumentosImpressao& args,
             const std::string& cpf) {
    const std::string pdf = arquivoPdf(args, cpf);
    const int codigo = entregar(documentos, pdf);
    if (args.alvo.todas && !pdf.empty()) std::cout << pdf << '\n';
    return codigo;
}

// A demonstrative that has nothing to print says so and prints nothing.
int entregarDemonstrativos(std::vector<DocumentoRelatorio> documentos, const ArgumentosImpressao& args,
                           const std::string& cpf) {
    if (documentos.empty()) {
        std::cout << kNadaAImprimir << '\n';
        return kImpressaoNaoFeita;
    }
    return entregar(documentos, args, cpf);
}

// The demonstratives as they follow the return: rural activity in Brazil,
// then abroad, each only for a place with a property; variable income only
// when it is filled.
std::vector<DocumentoRelatorio> demonstrativosRurais(IFachadaORVA& fachada, const IdDeclaracao& id) {
    std::vector<DocumentoRelatorio> documentos;
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) {
        if (auto d = TfrImpressaoAtividadeRural::preparar(fachada, id, local)) documentos.push_back(std::move(*d));
    }
    return documentos;
}

int imprimirRural(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosImpressao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    return entregarDemonstrativos(demonstrativosRurais(fachada, *id), args, cpf);
}

int imprimirRendaVariavel(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosImpressao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    std::vector<DocumentoRelatorio> documentos;
    if (auto d = TfrImpressaoRendaVariavel::preparar(fachada, *id)) documentos.push_back(std::move(*d));
    return entregarDemonstrativos(std::move(documentos), args, cpf);
}

// The list of the returns in the order the lists of the program show them.
int imprimirLista(IFachadaORVA& fachada, const std::string& pdf) {
    const TIni& ini = TIni::instancia();
    const auto ids = fachada.declaracoes().listarIdDeclaracoes();
    std::vector<const IdDeclaracao*> linhas;
    for (const IdDeclaracao* id : ids->ordenadas(
             ini.ordenarPorCpf() ? OrdemIdDeclaracoes::PorCpf : OrdemIdDeclaracoes::PorNome, ini.ordenarDescendente())) {
        linhas.push_back(id);
    }
    return entregar(TfrImpressaoAbrir::preparar(linhas), pdf);
}

// The receipt of a delivery file whose receipt file lies beside it.
int imprimirRecibo(IFachadaORVA& fachada, const std::string& arquivo, const std::string& pdf) {
    ImpressaoRecibo::exigirRecibo(fachada, arquivo);
    return entregar(TfrImpressaoReciboRB::preparar(fachada, arquivo), pdf);
}

int imprimirDeclaracao(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosImpressao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    std::unique_ptr<SrVisible> selecao;
    if (!args.secoes.empty()) selecao = std::make_unique<SrVisible>(SrVisible::dasCaixas(id->completa(), args.secoes));
    std::vector<DocumentoRelatorio> documentos{TfrImpressaoDeclaracao::preparar(fachada, *id, selecao.get())};
    // The whole return carries its demonstratives after it.
    if (!selecao) {
        for (DocumentoRelatorio& d : demonstrativosRurais(fachada, *id)) documentos.push_back(std::move(d));
        if (auto d = TfrImpressaoRendaVariavel::preparar(fachada, *id)) documentos.push_back(std::move(*d));
    }
    return entregar(documentos, args, cpf);
}

int imprimirPendencias(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosImpressao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    ServicoVerificacao servico(fachada);
    return entregar({TfrImpressaoPendencias::preparar(*id, servico.pendencias(*id))}, args, cpf);
}

std::string nomesDasSecoes() {
    std::string nomes;
    for (const bool completa : {true, false}) {
        nomes += completa ? "completa:" : "; simplificada:";
        for (const SrVisible::Caixa& c : SrVisible::caixas(completa)) nomes += std::string(" ") + c.nome;
    }
    return nomes;
}

// The slips without bar code of the quotas asked for (all of them when none is),
// one page each; the use case of the print dialog decides which (a return with
// no slip, or a quota not among the return's, prints nothing and says why).
int imprimirDarf(IFachadaORVA& fachada, const std::string& cpf, const ArgumentosImpressao& args) {
    const auto id = identidadePorCpf(fachada, cpf);
    const EscolhaImpressaoDarf escolha(fachada, *id, EscolhaImpressaoDarf::Modelo::SemCodigoBarras);
    const EscolhaImpressaoDarf::Plano plano = args.quotas.empty() ? escolha.planejarTodas() : escolha.planejar(args.quotas);
    if (plano.situacao != EscolhaImpressaoDarf::Plano::Situacao::Imprimir) {
        std::cout << plano.motivo() << '\n';
        return kImpressaoNaoFeita;
    }
    if (!args.pdf.empty())
        return entregar({TfrImpressaoDarfRB::preparar(fachada, *id, plano.quotas, plano.quotaUnica)}, args, cpf);
    // On paper each quota is a print job of its own.
    for (const int q : plano.quotas)
        DestinoImpressao::imprimirNaImpressora(TfrImpressaoDarfRB::preparar(fachada, *id, q, plano.quotaUnica));
    std::cout << kFimImpressao << '\n';
    return 0;
}

using Trabalho = int (*)(IFachadaORVA&, const std::string& cpf, const ArgumentosImpressao&);

// A report of one return (its CPF) or of all (--todas), and --pdf.
CLI::App* adicionar(CLI::App& imprimir, ContextoCli& ctx, const std::string& nome, const std::string& descricao,
                    Trabalho trabalho, const std::shared_ptr<ArgumentosImpressao>& args) {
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

const RegistroComandos::Adicionar registroImpressao{[](CLI::App& app, ContextoCli& ctx) {
    auto* imprimir = app.add_subcommand("imprimir", "Imprime os relatórios da declaração");
    imprimir->require_subcommand(1);

    auto declaracao = std::make_shared<ArgumentosImpressao>();
    adicionar(*imprimir, ctx, "declaracao", "Imprime a declaração, inteira ou por seções", imprimirDeclaracao,
              declaracao)
        ->add_option("--secoes", declaracao->secoes,
                     "Seções a imprimir, separadas por vírgula (" + nomesDasSecoes() + ")")
        ->delimiter(',');
    auto darf = std::make_shared<ArgumentosImpressao>();
    adicionar(*imprimir, ctx, "darf", "Imprime o Darf sem código de barras das quotas do imposto a pagar",
              imprimirDarf, darf)
        ->add_option("--quotas", darf->quotas, "Quotas a imprimir, separadas por vírgula (todas quando omitido)")
        ->delimiter(',');
    adicionar(*imprimir, ctx, "rural", "Imprime o demonstrativo da atividade rural (Brasil e exterior)",
              imprimirRural, std::make_shared<ArgumentosImpressao>());
    adicionar(*imprimir, ctx, "renda-variavel", "Imprime o demonstrativo de renda variável", imprimirRendaVariavel,
              std::make_shared<ArgumentosImpressao>());
    adicionar(*imprimir, ctx, "darf-codigo-barras",
              "Imprime o Darf com código de barras da primeira quota ou quota única",
              [](IFachadaORVA& f, const std::string& cpf, const ArgumentosImpressao& a) {
                  return imprimirDarfCodigoBarras(f, cpf, arquivoPdf(a, cpf));
              },
              std::make_shared<ArgumentosImpressao>());

    auto lista = std::make_shared<ArgumentosImpressao>();
    auto* comandoLista = imprimir->add_subcommand("lista", "Imprime a relação das declarações");
    comandoLista->add_option("--pdf", lista->pdf, "Grava as páginas neste arquivo PDF em vez de imprimi-las");
    comandoLista->callback([&ctx, lista] {
        executarDeclaracao(ctx, [lista](IFachadaORVA& f) { return imprimirLista(f, lista->pdf); });
    });
    auto recibo = std::make_shared<ArgumentosImpressao>();
    auto* comandoRecibo =
        imprimir->add_subcommand("recibo", "Imprime o recibo de entrega de uma declaração transmitida");
    comandoRecibo->add_option("ARQUIVO", recibo->arquivo, "Arquivo da declaração (.DEC) com o recibo (.REC) ao lado")
        ->required();
    comandoRecibo->add_option("--pdf", recibo->pdf, "Grava a página neste arquivo PDF em vez de imprimi-la");
    comandoRecibo->callback([&ctx, recibo] {
        executarDeclaracao(ctx, [recibo](IFachadaORVA& f) { return imprimirRecibo(f, recibo->arquivo, recibo->pdf); });
    });
    adicionar(*imprimir, ctx, "pendencias", "Imprime a relação das pendências da declaração", imprimirPendencias,
              std::make_shared<ArgumentosImpressao>());
}};

}  // namespace

}  // namespace orva::cli
