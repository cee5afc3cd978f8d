// orvacli validar TIPO VALOR: runs one of the program's checks on a value and
// prints "válido" or the check's own message.
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "ComandoCli.hpp"
#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"

namespace orva::cli {

namespace {

// One entry of the table. validar prints the message of any EInvalido the check throws; any other
// exception leaves validar for executar to report.
struct Verificacao {
    // Identifiers are typed with or without their marks; the checks take digits only.
    bool semMascara;
    std::function<void(const std::string&)> verificar;
};

// The table is built once, on the first call. Because std::map keeps its keys sorted, the types
// listed for an unknown name come out alphabetically: cep, cnpj, cpf, data, email, nome, recibo,
// titulo.
const std::map<std::string, Verificacao>& verificacoes() {
    static const std::map<std::string, Verificacao> tabela = {
        {"cpf", {true, [](const std::string& v) { Validador::validarCpf(v); }}},
        {"cnpj", {true, [](const std::string& v) { Validador::validarCnpj(v); }}},
        {"titulo",
         {true,
          [](const std::string& v) { Validador::validarTituloEleitor(TClasseStr::completarTitulo(v)); }}},
        {"nome", {false, [](const std::string& v) { Validador::validarNome(v); }}},
        {"data", {false, [](const std::string& v) { Validador::validarData(v); }}},
        {"email", {false, [](const std::string& v) { Validador::validarEmail(v); }}},
        {"cep", {true, [](const std::string& v) { Validador::validarCep(v); }}},
        {"recibo", {true, [](const std::string& v) { ClasseNumeroRecibo::verificar(v); }}},
    };
    return tabela;
}

int validar(const std::string& tipo, const std::string& valor) {
    const auto& tabela = verificacoes();
    const auto it = tabela.find(tipo);
    // An unknown type exits with 2, apart from the 1 that means the value itself is invalid.
    if (it == tabela.end()) {
        std::string tipos;
        // The names are joined with ", ", with no separator before the first one.
        for (const auto& [nome, _] : tabela) tipos += (tipos.empty() ? "" : ", ") + nome;
        std::cerr << "Tipo de validação desconhecido: " << tipo << ". Use um destes: " << tipos << ".\n";
        return 2;
    }
    const Verificacao& v = it->second;
    try {
        // Marks are stripped only for entries marked semMascara: "cpf" gets digits only, while
        // "email" and "data" are checked exactly as typed.
        v.verificar(v.semMascara ? TClasseStr::tirarMascara(valor) : valor);
    } catch (const EInvalido& e) {
        std::cout << e.what() << '\n';
        return 1;
    }
    std::cout << "válido\n";
    return 0;
}

const RegistroComandos::Adicionar registro([](CLI::App& app, ContextoCli& ctx) {
    auto* cmd =
        app.add_subcommand("validar", "Valida um CPF, CNPJ, título, nome, data, e-mail, CEP ou recibo");
    // Shared pointers keep the parsed strings alive after this registration lambda returns, since
    // CLI11 fills them and the callback runs later.
    auto tipo = std::make_shared<std::string>();
    auto valor = std::make_shared<std::string>();
    cmd->add_option("tipo", *tipo, "cpf, cnpj, titulo, nome, data, email, cep ou recibo")->required();
    cmd->add_option("valor", *valor, "O valor a validar")->required();
    cmd->callback([&ctx, tipo, valor] { executar(ctx, 1, [&] { return validar(*tipo, *valor); }); });
});

}  // namespace

}  // namespace orva::cli
