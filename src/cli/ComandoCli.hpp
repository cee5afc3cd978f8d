#pragma once
// orvacli's commands register themselves here, one source file per group of
// commands, so that adding a command touches no other file.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace orva::cli {

struct ContextoCli {
    std::string dirDados;    // --dados
    std::string dirTabelas;  // --tabelas
    int codigoSaida = 0;
};

using RegistradorComando = std::function<void(CLI::App& app, ContextoCli& ctx)>;

class RegistroComandos {
public:
    static std::vector<RegistradorComando>& todos();
    struct Adicionar {
        explicit Adicionar(RegistradorComando r) { todos().push_back(std::move(r)); }
    };
};

// Runs a command's work: applies the global folders, prints a failure's message
// unchanged on standard error and sets the exit code to codigoFalha.
void executar(ContextoCli& ctx, int codigoFalha, const std::function<int()>& trabalho);

}  // namespace orva::cli
