// The declaration files from the command line:
//   orvacli gravar CPF|--todas [--pasta DIR] [--sim]   the delivery file, as the writing dialog does it
//   orvacli copia CPF|--todas [--pasta DIR] [--sim]   the backup copy
//   orvacli restaurar ARQ [--substituir]       a backup copy or delivery file back into the store
//   orvacli conferir ARQ                       checks a written file (and the receipt beside it)
// Questions are answered "no" unless --sim (--substituir for restaurar). Warnings
// of the pending-issue run do not stop gravar: they are listed and the file is
// written, as the writing dialog's "&Gravar" does. Exit codes: 0 done; gravar 2
// when errors forbid writing; conferir 1 when the file fails its check; 3 a
// failure; 4 nothing done because a question was answered "no" or the return
// was already delivered.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "LoteDeclaracoes.hpp"
#include "calc/Conversao.hpp"
#include "calc/RegrasQuotas.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "core/Excecoes.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "files/ContaRestituicao.hpp"
#include "files/GeradorTXT.hpp"
#include "files/MensagensGravacao.hpp"
#include "files/RecuperarCopia.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/Declaracao.hpp"

namespace orva::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kErrosImpeditivos = 2;
constexpr int kRecusado = 4;
constexpr int kNaoConfere = 1;

// The folder given, or "GRAVADAS" under the application folder (made when missing:
// it is the program's own).
std::string pastaDestino(const std::string& pasta) {
    if (!pasta.empty()) return pasta;
    const fs::path gravadas = fs::path(TIni::instancia().dirAplicacao()) / MensagensGravacao::kPastaGravadas;
    PastaPrivada::criar(gravadas.string());  // a folder that cannot be made is reported when it is written to
    return gravadas.string();
}

int recusar(const DialogosComando& dialogos) {
    for (const std::string& texto : dialogos.textos()) std::cerr << texto << '\n';
    return kRecusado;
}

void escreverPendencias(std::ostream& saida, const ListaPendencias& pendencias) {
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(pendencias)) {
        const char* coluna = linha.cabecalho ? "        " : linha.pendencia->erro() ? "ERRO  - " : "AVISO - ";
        saida << coluna << textoTerminal(linha.texto) << '\n';
    }
}

// The refund dialog without a screen: its OK needs a bank code of the table, so
// the stored code must be one; a taxpayer abroad gets the fixed account.
void acertarRestituicao(IFachadaORVA& fachada, const IdDeclaracao& id, Declaracao& declaracao) {
    if (RegrasRestituicao::restituicaoNoExterior(declaracao)) {
        fachada.salvarDeclaracao(id);
        return;
    }
    using S = RegrasRestituicao::SituacaoCodigoBanco;
    switch (RegrasRestituicao::verificarCodigoBanco(declaracao.informacoesBancarias().codigoBanco())) {
        case S::Valido: return;
        case S::Invalido: throw EErroOrva(ContaRestituicao::semConta(RegrasRestituicao::kCodigoBancoInvalido, id));
        default: throw EErroOrva(ContaRestituicao::semConta(RegrasRestituicao::kCodigoBancoSemTresDigitos, id));
    }
}

// The writing dialog's "&Gravar", in its order, without screens.
int gravar(IFachadaORVA& fachada, const std::string& cpf, const std::string& pasta, bool sim) {
    const DialogosComando dialogos(sim);
    auto id = identidadeParaAlterar(fachada, cpf);
    GeradorTXT gerador(fachada);
    const std::string destino = pastaDestino(pasta);

    if (!gerador.podeGravar(*id, destino)) {
        if (id->retificadora() == kNao) {
            TMsgErro::mostrarInformacao(MensagensGravacao::kEntregueOriginal);
            return recusar(dialogos);
        }
        if (!TMsgErro::perguntar(MensagensGravacao::kEntregueRetificadora)) return recusar(dialogos);
    }
    if (id->gerada() && !TMsgErro::perguntar(MensagensGravacao::kJaGravada)) return recusar(dialogos);
    if (id->retificadora() == kNao) Conversao::oferecerSimplificada(fachada, id.get());

    Declaracao& declaracao = fachada.recuperarDeclaracao(*id);
    switch (RegrasRestituicao::perguntaEntrega(declaracao)) {
        case RegrasRestituicao::PerguntaEntrega::Restituicao: acertarRestituicao(fachada, *id, declaracao); break;
        case RegrasRestituicao::PerguntaEntrega::Quotas:
            RegrasQuotas::informarNumeroQuotas(declaracao, declaracao.quotas().numero);
            fachada.salvarDeclaracao(*id);
            break;
        case RegrasRestituicao::PerguntaEntrega::Nenhuma: break;
    }

    ServicoVerificacao verificacao(fachada);
    const ResultadoVerificacao resultado = verificacao.verificar(*id);
    if (resultado == kComErros) {
        escreverPendencias(std::cerr, verificacao.pendencias());
        for (const std::string& texto : dialogos.textos()) std::cerr << texto << '\n';
        std::cerr << textoTerminal(TMsgErro::formatar(MensagensGravacao::kErrosImpedem)) << '\n';
        return kErrosImpeditivos;
    }
    escreverPendencias(std::cout, verificacao.pendencias());

    if (pasta.empty()) TMsgErro::mostrarInformacao(MensagensGravacao::kPastaDestino, destino);
    const std::string arquivo = gerador.gravarEntrega(*id, destino);
    for (const std::string& texto : dialogos.textos()) std::cout << texto << '\n';
    std::cout << arquivo << '\n';
    return 0;
}

int copia(IFachadaORVA& fachada, const std::string& cpf, const std::string& pasta, bool sim) {
    const DialogosComando dialogos(sim);
    auto id = identidadePorCpf(fachada, cpf);
    GeradorTXT gerador(fachada);
    const std::string destino = pastaDestino(pasta);
    if (gerador.gravarCopia(*id, destino)) return recusar(dialogos);
    std::cout << GeradorTXT::nomeArquivo(*id, destino, GeradorTXT::kCopia) << '\n';
    return 0;
}

int restaurar(IFachadaORVA& fachada, const std::string& arquivo, bool substituir) {
    const DialogosComando dialogos(substituir);
    std::string mensagem;
    if (RecuperarCopia::restaurar(fachada, arquivo, mensagem) == RecuperarCopia::Resultado::Mantida)
        return recusar(dialogos);
    std::cout << textoTerminal(mensagem) << '\n';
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
