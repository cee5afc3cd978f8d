// The declaration files from the command line:
//   orvacli gravar CPF|--todas [--pasta DIR] [--sim]   the delivery file, as the writing dialog does it
//   orvacli copia CPF|--todas [--pasta DIR] [--sim]   the backup copy
//   orvacli restaurar ARQ [--substituir]       a backup copy or delivery file back into the store
//   orvacli conferir ARQ                       checks a written file (and the receipt beside it)
// Questions are answered "no" unless --sim (--substituir for restaurar). gravar
// is the writing dialog's use case (GravacaoEntrega); warnings of the
// pending-issue run do not stop it: they are listed and the file is written, as
// the writing dialog's "&Gravar" does. Exit codes: 0 done; gravar 2
// when errors forbid writing; conferir 1 when the file fails its check; 3 a
// failure; 4 nothing done because a question was answered "no" or the return
// was already delivered.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "LoteDeclaracoes.hpp"
#include "PerguntasConversaoComando.hpp"
#include "PerguntasCopiaComando.hpp"
#include "PerguntasGravacaoComando.hpp"
#include "PerguntasRestauracaoComando.hpp"
#include "RespostasComando.hpp"
#include "core/Excecoes.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TIni.hpp"
#include "files/GeradorTXT.hpp"
#include "files/MensagensGravacao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "usecases/CopiaSeguranca.hpp"
#include "usecases/GravacaoEntrega.hpp"
#include "usecases/RestauracaoCopia.hpp"

namespace orva::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kErrosImpeditivos = 2;
constexpr int kRecusado = 4;
constexpr int kNaoConfere = 1;

// "GRAVADAS" under the application folder: the program's own.
std::string pastaGravadas() {
    return (fs::path(TIni::instancia().dirAplicacao()) / MensagensGravacao::kPastaGravadas).string();
}

// The folder given, or "GRAVADAS" (made when missing).
std::string pastaDestino(const std::string& pasta) {
    if (!pasta.empty()) return pasta;
    const std::string gravadas = pastaGravadas();
    PastaPrivada::criar(gravadas);  // a folder that cannot be made is reported when it is written to
    return gravadas;
}

// Nothing done: the dialogs that led there go to standard error.
int recusar(const RespostasComando& respostas) {
    respostas.escrever(std::cerr);
    return kRecusado;
}

// The writing dialog's "&Gravar", the use case it runs, its questions answered
// by the command's option.
int gravar(IFachadaORVA& fachada, const std::string& cpf, const std::string& pasta, bool sim) {
    RespostasComando respostas(sim);
    PerguntasGravacaoComando perguntas(respostas);
    PerguntasConversaoComando conversao(respostas);
    auto id = identidadeParaAlterar(fachada, cpf);
    const DestinoEntrega destino =
        pasta.empty() ? DestinoEntrega{pastaGravadas(), DestinoEntrega::Tipo::PastaDoPrograma}
                      : DestinoEntrega{pasta, DestinoEntrega::Tipo::Escolhida};
    const GravacaoEntrega::Resultado resultado = GravacaoEntrega(fachada, perguntas, conversao).executar(*id, destino);
    switch (resultado.desfecho) {
        case GravacaoEntrega::Desfecho::Gravada:
            respostas.escrever(std::cout);
            std::cout << resultado.arquivo << '\n';
            return 0;
        case GravacaoEntrega::Desfecho::ComErros:
            respostas.escrever(std::cerr);
            return kErrosImpeditivos;
        default:
            return recusar(respostas);
    }
}

int copia(IFachadaORVA& fachada, const std::string& cpf, const std::string& pasta, bool sim) {
    RespostasComando respostas(sim);
    PerguntasCopiaComando perguntas(respostas);
    auto id = identidadePorCpf(fachada, cpf);
    const std::optional<std::string> arquivo = CopiaSeguranca(fachada, perguntas).gravar(*id, pastaDestino(pasta));
    if (!arquivo) return recusar(respostas);
    std::cout << *arquivo << '\n';
    return 0;
}

int restaurar(IFachadaORVA& fachada, const std::string& arquivo, bool substituir) {
    RespostasComando respostas(substituir);
    PerguntasRestauracaoComando perguntas(respostas);
    const RestauracaoCopia::Resultado resultado = RestauracaoCopia(fachada, perguntas).restaurar(arquivo);
    if (!resultado.restaurada) return recusar(respostas);
    std::cout << textoTerminal(resultado.mensagem) << '\n';
    return 0;
}

// A written file passes its check, and so does the receipt beside it, if any.
int conferir(IFachadaORVA& fachada, const std::string& arquivo) {
    try {
        RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivo);
        declaracao.conferirIntegridade();
        const std::string recibo = fs::path(arquivo).replace_extension(".REC").string();
        std::error_code erro;
        if (fs::is_regular_file(recibo, erro))
            RepositorioDeclaracaoCentralTXT(fachada, recibo, CatalogoLayouts::kFamiliaRecibo)
                .conferirRecibo(declaracao.identidade());
    } catch (const EInvalido& e) {
        std::cout << textoTerminal(e.what()) << '\n';
        return kNaoConfere;
    }
    std::cout << "íntegro\n";
    return 0;
}

struct ArgumentosArquivos {
    LoteDeclaracoes::Alvo alvo;
    std::string arquivo;
    std::string pasta;
    bool sim = false;
};

const RegistroComandos::Adicionar registroArquivos{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosArquivos>();
    constexpr const char* kAjudaPasta = "Pasta de gravação (padrão: GRAVADAS na pasta do programa)";
    constexpr const char* kAjudaSim = "Responde \"sim\" a todas as perguntas";

    auto* cmdGravar = app.add_subcommand("gravar", "Grava a declaração para entrega (.DEC) e mostra o arquivo");
    LoteDeclaracoes::adicionarAlvo(*cmdGravar, args->alvo);
    cmdGravar->add_option("--pasta", args->pasta, kAjudaPasta);
    cmdGravar->add_flag("--sim", args->sim, kAjudaSim);
    cmdGravar->callback([&ctx, args] {
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, false, [args](IFachadaORVA& f, const std::string& cpf) {
            return gravar(f, cpf, args->pasta, args->sim);
        });
    });

    auto* cmdCopia = app.add_subcommand("copia", "Grava a cópia de segurança da declaração (.DBK)");
    LoteDeclaracoes::adicionarAlvo(*cmdCopia, args->alvo);
    cmdCopia->add_option("--pasta", args->pasta, kAjudaPasta);
    cmdCopia->add_flag("--sim", args->sim, kAjudaSim);
    cmdCopia->callback([&ctx, args] {
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, false, [args](IFachadaORVA& f, const std::string& cpf) {
            return copia(f, cpf, args->pasta, args->sim);
        });
    });

    auto* cmdRestaurar =
        app.add_subcommand("restaurar", "Restaura uma cópia de segurança (.DBK) ou declaração gravada (.DEC)");
    cmdRestaurar->add_option("ARQ", args->arquivo, "Arquivo .DBK ou .DEC")->required();
    cmdRestaurar->add_flag("--substituir", args->sim, "Substitui a declaração já existente do mesmo CPF");
    cmdRestaurar->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return restaurar(f, args->arquivo, args->sim); });
    });

    auto* cmdConferir =
        app.add_subcommand("conferir", "Confere um arquivo de declaração gravado e o recibo ao lado dele");
    cmdConferir->add_option("ARQ", args->arquivo, "Arquivo .DEC ou .DBK")->required();
    cmdConferir->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return conferir(f, args->arquivo); });
    });
}};

}  // namespace

}  // namespace orva::cli
