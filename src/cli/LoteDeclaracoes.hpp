#pragma once
// A command on returns run for one return (its CPF) or, with --todas, for every
// return of the data folder: one line per return (CPF, exit code, the last line
// of what the command said) or, in JSON, one object per line; the exit code is
// the worst of them. A return that fails is reported on its line and the others
// are still done. Progress goes to standard error: a bar on a terminal, a plain
// line per return otherwise.
#include <functional>
#include <string>

#include "ComandoCli.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva::cli {

class LoteDeclaracoes {
public:
    // What the command names: a CPF, or every return.
    struct Alvo {
        std::string cpf;
        bool todas = false;
    };

    // The work on one return, by its CPF, answering its exit code.
    using Trabalho = std::function<int(IFachadaORVA&, const std::string& cpf)>;

    // The CPF argument and the --todas flag of a command (one of them is required).
    static void adicionarAlvo(CLI::App& comando, Alvo& alvo);

    // Runs the work on the return named, as executarDeclaracao does, or on every
    // return, each in a model of its own; emJson makes each line a JSON object.
    static void executarNoAlvo(ContextoCli& ctx, const Alvo& alvo, bool emJson, const Trabalho& trabalho);

    // The worse of two exit codes: a failure above all, then the higher code.
    static int pior(int a, int b);
};

}  // namespace orva::cli
