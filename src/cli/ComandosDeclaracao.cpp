// orvacli listar, nova, importar-xml, exportar-xml and excluir: the catalogue
// of returns through the facade. A return is named by its CPF, with or without
// its marks; a failure prints the program's message and exits with 3.
// importar-xml lists on standard error each value of the file that does not
// convert (its field keeps the default), since such a file may be made by hand.
#include <iostream>
#include <memory>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "core/ValoresNaoConvertidos.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::cli {

namespace {

const char* textoEstado(EstadoEntrega estado) {
    switch (estado) {
        case EstadoEntrega::Transmitida:
            return "Transmitida";
        case EstadoEntrega::Gravada:
            return "Gravada";
        case EstadoEntrega::EmPreenchimento:
            break;
    }
    return "Em preenchimento";
}

int listar(IFachadaORVA& fachada) {
    const auto ids = fachada.declaracoes().listarIdDeclaracoes();
    for (const IdDeclaracao* id : ids->itens()) {
        std::cout << id->cpfFormatado() << '\t' << id->nome() << '\t' << (id->completa() ? "Completa" : "Simplificada")
                  << '\t' << textoEstado(id->estadoEntrega()) << '\n';
    }
    return 0;
}

// The steps of the new-return dialog: the CPF's rule and no return yet for it,
// then the name's rule, then the empty return made and saved.
int nova(IFachadaORVA& fachada, const std::string& cpf, const std::string& nome, bool simplificada) {
    auto id = fachada.declaracoes().iniciarNovaDeclaracao(cpf);
    id->setNome(nome);
    id->verificarNome();
    fachada.declaracoes().confirmarNovaDeclaracao(*id, cpf, nome, !simplificada);
    std::cout << id->cpfFormatado() << '\n';
    return 0;
}

// The exchange file read into the store; its CPF is shown.
int importarXml(IFachadaORVA& fachada, const std::string& arquivo) {
    const ValoresNaoConvertidos naoConvertidos;
    const auto id = fachada.declaracoes().importarDeclaracaoXML(arquivo);
    // Every ficha is read now, while the values that do not convert are listened for.
    fachada.declaracoes().recuperarDeclaracao(*id).carregarTudo();
    for (const ValoresNaoConvertidos::Valor& v : naoConvertidos.valores()) {
        std::cerr << "AVISO - <" << v.elemento << "> " << v.atributo << "=\"" << v.texto
                  << "\": valor não reconhecido; o campo ficou com o valor padrão.\n";
    }
    std::cout << id->cpfFormatado() << '\n';
    return 0;
}

struct ArgumentosDeclaracao {
    std::string cpf, nome, arquivo;
    bool simplificada = false;
};

const RegistroComandos::Adicionar registroDeclaracao{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosDeclaracao>();

    auto* cmdListar = app.add_subcommand(
        "listar", "Lista as declarações: CPF, nome, modelo e situação, separados por tabulação");
    cmdListar->callback([&ctx] { executarDeclaracao(ctx, listar); });

    auto* cmdNova = app.add_subcommand("nova", "Cria uma declaração vazia (modelo completo, salvo --simplificada)");
    cmdNova->add_option("CPF", args->cpf, "CPF do contribuinte, com ou sem pontuação")->required();
    cmdNova->add_option("NOME", args->nome, "Nome do contribuinte")->required();
    cmdNova->add_flag("--simplificada", args->simplificada, "Cria a declaração no modelo simplificado");
    cmdNova->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return nova(f, args->cpf, args->nome, args->simplificada); });
    });

    auto* cmdImportar = app.add_subcommand(
        "importar-xml", "Cria ou substitui a declaração contida num arquivo XML de intercâmbio; mostra o CPF");
    cmdImportar->add_option("ARQ", args->arquivo, "Arquivo XML de intercâmbio")->required();
    cmdImportar->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return importarXml(f, args->arquivo); });
    });

    auto* cmdExportar =
        app.add_subcommand("exportar-xml", "Grava a declaração inteira num arquivo XML de intercâmbio");
    cmdExportar->add_option("CPF", args->cpf, "CPF da declaração")->required();
    cmdExportar->add_option("ARQ", args->arquivo, "Arquivo XML a gravar")->required();
    cmdExportar->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) {
            f.declaracoes().exportarDeclaracaoXML(*identidadePorCpf(f, args->cpf), args->arquivo);
            return 0;
        });
    });

    auto* cmdExcluir = app.add_subcommand("excluir", "Exclui a declaração e os seus arquivos");
    cmdExcluir->add_option("CPF", args->cpf, "CPF da declaração")->required();
    cmdExcluir->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) {
            f.declaracoes().excluirDeclaracao(*identidadeParaAlterar(f, args->cpf));
            return 0;
        });
    });
}};

}  // namespace

}  // namespace orva::cli
