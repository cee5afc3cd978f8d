#include <filesystem>
#include <iostream>
#include <memory>

#include "ComandoCli.hpp"
#include "core/Excecoes.hpp"
#include "core/MemoriaProcesso.hpp"
#include "core/PastaPrivada.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"

namespace orva::cli {

namespace {

// The reference tables delivered beside the program serve when the start-up
// folder has none of its own: an installed orvacli works in any folder.
void tabelasDoPrograma(TIni& ini) {
    std::error_code erro;
    if (std::filesystem::exists(ini.dirTabelas(), erro)) return;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (erro) return;
    const std::filesystem::path tabelas = programa.parent_path() / "TabelasBase";
    if (std::filesystem::is_directory(tabelas, erro)) ini.sobreporDirTabelas(tabelas.string());
}

}  // namespace

std::vector<RegistradorComando>& RegistroComandos::todos() {
    static std::vector<RegistradorComando> lista;
    return lista;
}

void executar(ContextoCli& ctx, int codigoFalha, const std::function<int()>& trabalho) {
    try {
        TIni& ini = TIni::instancia();
        if (!ctx.dirDados.empty()) ini.sobreporDirDados(ctx.dirDados);
        if (!ctx.dirTabelas.empty())
            ini.sobreporDirTabelas(ctx.dirTabelas);
        else
            tabelasDoPrograma(ini);
        // The data folder, not the current one: that may be anybody's.
        PastaPrivada::protegerPastasDoPrograma(false);
        ctx.codigoSaida = trabalho();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        ctx.codigoSaida = codigoFalha;
    }
}

}  // namespace orva::cli

int main(int argc, char** argv) {
    using namespace orva;
    MemoriaProcesso::ajustar();
    TIni::iniciar(std::filesystem::current_path().string());
    // Nobody is there to answer: every question is answered "no" unless a
    // command installs a service of its own (--sim).
    TMsgErro::instalar(std::make_shared<ServicoMensagensRoteirizado>(false));

    CLI::App app{"orvacli — a declaração de ajuste anual ORVA2004 sem janelas"};
    app.require_subcommand(1);
    cli::ContextoCli ctx;
    app.add_option("--dados", ctx.dirDados, "Pasta das declarações (substitui a do ORVA2004.INI)");
    app.add_option("--tabelas", ctx.dirTabelas, "Pasta das tabelas (substitui a do ORVA2004.INI)");
    for (const auto& registrar : cli::RegistroComandos::todos()) registrar(app, ctx);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // A command that reached the model without ending it has its changes kept here.
    FabricaORVA::liberar();
    return ctx.codigoSaida;
}
