/*
 * Helpers shared by the commands on returns. executarDeclaracao runs a command's work against the
 * run's facade and releases the model both after the work returns and after it throws.
 * identidadePorCpf finds a return by the digits of a CPF, and identidadeParaAlterar also opens
 * that return for writing. textoTerminal and jsonComDuasCasas shape the texts and JSON that the
 * commands print.
 */
#include "DeclaracaoCli.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::cli {

void executarDeclaracao(ContextoCli& ctx, const std::function<int(IFachadaORVA&)>& trabalho) {
    executar(ctx, kFalhaDeclaracao, [&] {
        try {
            const int codigo = trabalho(FabricaORVA::fachada());
            // The model is released before the code is returned, so its pending changes are saved
            // while the command is still running.
            FabricaORVA::liberar();
            return codigo;
        } catch (const std::exception& e) {
            // Whatever happened, the model of this run ends here; the failure is
            // reported in the terminal's form of its text.
            FabricaORVA::liberar();
            // The failure is rethrown as a plain runtime_error with its carriage returns turned
            // into line feeds; executar then reports it with kFalhaDeclaracao.
            throw std::runtime_error(textoTerminal(e.what()));
        }
    });
}

std::unique_ptr<IdDeclaracao> identidadePorCpf(IFachadaORVA& fachada, const std::string& cpf) {
    const std::string digitos = TClasseStr::tirarMascara(cpf);
    auto id = fachada.declaracoes().localizarIdDeclaracao(digitos);
    // A CPF with no return fails the command with the CPF in its formatted form, whichever way the
    // user typed it.
    if (!id) throw EErroOrva("Não existe declaração para o CPF " + Formatador::formatarCpf(digitos) + ".");
    return id;
}

std::unique_ptr<IdDeclaracao> identidadeParaAlterar(IFachadaORVA& fachada, const std::string& cpf) {
    auto id = identidadePorCpf(fachada, cpf);
    fachada.declaracoes().abrirParaEscrita(*id);
    return id;
}

std::string textoTerminal(std::string texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r') continue;
        // For "a\r\nb", the \r is erased, leaving "a\nb". For "a\rb", the lone \r becomes "\n".
        // After an erase, i moves past the \n that now sits at i.
        if (i + 1 < texto.size() && texto[i + 1] == '\n')
            texto.erase(i, 1);
        else
            texto[i] = '\n';
    }
    return texto;
}

std::string jsonComDuasCasas(const nlohmann::ordered_json& valor) {
    switch (valor.type()) {
        // A value such as -0.004 would print as "-0.00", so anything under half a cent either way
        // is written as 0.00.
        case nlohmann::json::value_t::number_float: {
            const double v = valor.get<double>();
            // An amount that shows as zero is written as zero, never as "-0.00".
            return fmt::format("{:.2f}", std::fabs(v) < 0.005 ? 0.0 : v);
        }
        case nlohmann::json::value_t::object: {
            std::string texto = "{";
            for (const auto& [chave, item] : valor.items()) {
                // "{" alone has size 1, so a comma goes before every member except the first.
                if (texto.size() > 1) texto += ',';
                // The key is dumped through json so that it is quoted and escaped; the value goes
                // back through this function so that nested amounts also keep two decimals.
                texto += nlohmann::json(chave).dump() + ':' + jsonComDuasCasas(item);
            }
            return texto + '}';
        }
        case nlohmann::json::value_t::array: {
            std::string texto = "[";
            for (const auto& item : valor) {
                if (texto.size() > 1) texto += ',';
                texto += jsonComDuasCasas(item);
            }
            return texto + ']';
        }
        default:
            // Integers, strings, booleans and null are written as nlohmann dumps them.
            return valor.dump();
    }
}

}  // namespace orva::cli
