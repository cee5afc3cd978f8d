// orvacli importar-anterior, importar-mensalino, importar-ruralino,
// importar-lucrino and importar-cambial: the imports of the previous exercise's
// declaration files and of the companion programs' export files. Questions are
// answered "no" unless --sim. A file that fails prints the program's message on
// standard error and exits with 3; an import declined at its question prints
// the question on standard error and exits with 4. A capital-gains or
// foreign-currency file with nothing in it empties the demonstrative it
// replaces, and says so in place of the success.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "PerguntasImportacaoComando.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "imports/ImportarAtividadeRural.hpp"
#include "imports/ImportarCarneLeao.hpp"
#include "imports/MensagensImportacao.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva::cli {

namespace {

// Nothing failed, but the user's answer kept an import from happening.
constexpr int kImportacaoRecusada = 4;

using ImportarConfirmando = bool (*)(IFachadaORVA&, const IdDeclaracao&, const std::string&,
                                     PerguntasImportacao&);
// Whether the demonstrative that a file replaces holds anything after the import.
using Preenchido = bool (*)(IFachadaORVA&, const IdDeclaracao&);

struct ComandoArquivo {
    const char* nome;
    const char* descricao;
    ImportarConfirmando importar;
    const char* sucesso;
    // For a file that replaces a whole demonstrative: a file without anything
    // empties it, and the user is told so instead of the success.
    Preenchido preenchido = nullptr;
    const char* vazio = nullptr;
};

// One companion program's file into the return of the CPF.
int importarArquivo(IFachadaORVA& fachada, const std::string& cpf, const std::string& arquivo, bool sim,
                    const ComandoArquivo& comando) {
    const auto id = identidadeParaAlterar(fachada, cpf);
    RespostasComando respostas(sim);
    PerguntasImportacaoComando perguntas(respostas);
    if (!comando.importar(fachada, *id, arquivo, perguntas)) {
        respostas.escrever(std::cerr);
        return kImportacaoRecusada;
    }
    const bool esvaziado = comando.preenchido && !comando.preenchido(fachada, *id);
    std::cout << (esvaziado ? comando.vazio : comando.sucesso) << '\n';
    return 0;
}

// Prints the CPF of each return made; each failure's message on standard error.
int importarAnterior(IFachadaORVA& fachada, const std::vector<std::string>& arquivos, bool sim) {
    RespostasComando respostas(sim);
    PerguntasImportacaoComando perguntas(respostas);
    const auto resultado = ImportaExercicioAnterior::importar(fachada, arquivos, false, perguntas);
    int codigo = 0;
    for (const auto& arquivo : resultado.arquivos) {
        switch (arquivo.situacao) {
            case ImportaExercicioAnterior::Situacao::Importado:
                std::cout << arquivo.id->cpfFormatado() << '\n';
                break;
            case ImportaExercicioAnterior::Situacao::Recusado:
                std::cerr << arquivo.arquivo << ": não importado.\n";
                if (codigo == 0) codigo = kImportacaoRecusada;
                break;
            case ImportaExercicioAnterior::Situacao::Falhou:
                std::cerr << textoTerminal(arquivo.mensagem) << '\n';
                codigo = kFalhaDeclaracao;
                break;
        }
    }
    return codigo;
}

struct ArgumentosImportacao {
    std::string cpf;
    std::string arquivo;
    std::vector<std::string> arquivos;
    bool sim = false;
};

constexpr ComandoArquivo kComandosArquivo[] = {
    {"importar-mensalino", "Importa o arquivo do Carnê-leão (.le3) para os rendimentos mensais do titular",
     &ImportarCarneLeao::importarConfirmando, mensagens_importacao::kSucessoCarneLeao},
    {"importar-ruralino", "Importa o arquivo do livro-caixa da Atividade Rural (.ae3)",
     &ImportarAtividadeRural::importarConfirmando, mensagens_importacao::kSucessoAtividadeRural},
    {"importar-lucrino", "Importa o Demonstrativo de Ganhos de Capital (.ge3), que substitui o anterior",
     &ImportadorGanhoCapital::importarConfirmando, mensagens_importacao::kSucessoDemonstrativo,
     [](IFachadaORVA& f, const IdDeclaracao& id) { return f.ganhosCapital().ganhosCapitalPreenchido(id); },
     mensagens_importacao::kGanhoCapitalVazio},
    {"importar-cambial",
     "Importa o Demonstrativo de Ganhos de Capital Moeda Estrangeira (.me3), que substitui o anterior",
     &ImportadorVariacaoCambial::importarConfirmando, mensagens_importacao::kSucessoDemonstrativo,
     [](IFachadaORVA& f, const IdDeclaracao& id) {
         return f.variacaoCambial().variacaoCambialPreenchida(id);
     },
     mensagens_importacao::kVariacaoCambialVazia},
};

const RegistroComandos::Adicionar registroImportacao{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosImportacao>();

    auto* cmdAnterior = app.add_subcommand(
        "importar-anterior", "Cria declarações a partir das declarações do exercício de 2003; mostra cada CPF");
    cmdAnterior->add_option("ARQ", args->arquivos, "Arquivos .DEC, .DBK ou .F2B do exercício de 2003")->required();
    cmdAnterior->add_flag("--sim", args->sim, "Responde \"sim\" à pergunta de substituir uma declaração existente");
    cmdAnterior->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return importarAnterior(f, args->arquivos, args->sim); });
    });

    for (const ComandoArquivo& comando : kComandosArquivo) {
        auto* cmd = app.add_subcommand(comando.nome, comando.descricao);
        cmd->add_option("CPF", args->cpf, "CPF da declaração")->required();
        cmd->add_option("ARQ", args->arquivo, "Arquivo exportado pelo programa")->required();
        cmd->add_flag("--sim", args->sim, "Responde \"sim\" à pergunta de substituir os dados da ficha");
        cmd->callback([&ctx, args, &comando] {
            executarDeclaracao(ctx, [args, &comando](IFachadaORVA& f) {
                return importarArquivo(f, args->cpf, args->arquivo, args->sim, comando);
            });
        });
    }
}};

}  // namespace

}  // namespace orva::cli
