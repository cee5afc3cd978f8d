#pragma once
// What the commands on returns share: the facade of the run, the return named
// by a CPF, the failure code, the dialogs a command collects, the terminal form
// of the program's texts, and JSON with amounts in two decimals.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ComandoCli.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::cli {

// A failed command on returns exits with this code, above verificar's 0, 1 and 2.
inline constexpr int kFalhaDeclaracao = 3;

// Runs the work like executar, with the failure code above; the model is
// ended when the work ends, so that pending changes are saved before exit.
void executarDeclaracao(ContextoCli& ctx, const std::function<int(IFachadaORVA&)>& trabalho);

// The identity of the return of that CPF, typed with or without its marks.
std::unique_ptr<IdDeclaracao> identidadePorCpf(IFachadaORVA& fachada, const std::string& cpf);

// The same, held for writing by this command until it ends: a return that
// another program holds open (the window, another command) fails the command
// with the message naming it, after a short wait for a command that is
// changing it now.
std::unique_ptr<IdDeclaracao> identidadeParaAlterar(IFachadaORVA& fachada, const std::string& cpf);

// The bar-code slip of the first or single quota of the return, on the default
// printer or into the PDF file named: 0 printed, 1 nothing printed (with the
// print dialog's message on standard output).
int imprimirDarfCodigoBarras(IFachadaORVA& fachada, const std::string& cpf, const std::string& pdf);

// The program's texts break lines with a carriage return, which a terminal
// would use to write over the line: each becomes a line feed.
std::string textoTerminal(std::string texto);

// JSON as the commands print it: keys in the order given, amounts (numbers
// with a fraction) with exactly two decimals, whole numbers as they are.
std::string jsonComDuasCasas(const nlohmann::ordered_json& valor);

}  // namespace orva::cli
