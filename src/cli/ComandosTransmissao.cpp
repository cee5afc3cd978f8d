// The delivery from the command line:
//   orvacli transmitir ARQ.DEC         hands the file to the transmission program
//   orvacli agendar ARQ.DEC [--abrir]  the address of the on-line payment of the quotas
// transmitir prints the transmission program's text and the receipt number, and
// then the file carries its receipt, the return in the store too, and the file
// and its receipt are copied into "TRANSMITIDAS". Exit codes: 0 done; 1 the
// transmission program refused the file (its reason on standard error); 3 a
// failure (not installed, a damaged file or receipt, ...); 4 nothing done
// because the file was transmitted already.
// agendar prints the address; with --abrir it is also opened in the desktop's
// browser through the redirect page.
#include <iostream>
#include <memory>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "PerguntasTransmissaoComando.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "usecases/TransmissaoDeclaracao.hpp"

namespace orva::cli {

namespace {

constexpr int kRecusadaPeloTransmissor = 1;
constexpr int kJaTransmitida = 4;

int transmitir(IFachadaORVA& fachada, const std::string& arquivo) {
    using Desfecho = TransmissaoDeclaracao::Desfecho;
    PerguntasTransmissaoComando perguntas;
    switch (TransmissaoDeclaracao(fachada, perguntas).transmitirArquivo(arquivo).desfecho) {
        case Desfecho::Recusada: return kRecusadaPeloTransmissor;
        case Desfecho::JaTransmitida: return kJaTransmitida;
        case Desfecho::Transmitida: break;
    }
    return 0;
}

int agendar(IFachadaORVA& fachada, const std::string& arquivo, bool abrir) {
    const IdDeclaracao id = RepositorioDeclaracaoCentralTXT(fachada, arquivo).identidade();
    std::cout << GatewayAdaptor::enderecoAgendamento(fachada, arquivo, id) << '\n';
    if (abrir) GatewayAdaptor::agendarPagamento(fachada, arquivo, id);
    return 0;
}

struct ArgumentosTransmissao {
    std::string arquivo;
    bool abrir = false;
};

const RegistroComandos::Adicionar registroTransmissao{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosTransmissao>();

    auto* cmdTransmitir =
        app.add_subcommand("transmitir", "Transmite a declaração gravada (.DEC) pelo programa Volpexa");
    cmdTransmitir->add_option("ARQ", args->arquivo, "Arquivo .DEC")->required();
    cmdTransmitir->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return transmitir(f, args->arquivo); });
    });

    auto* cmdAgendar = app.add_subcommand(
        "agendar", "Mostra o endereço do pagamento/agendamento das quotas de uma declaração transmitida");
    cmdAgendar->add_option("ARQ", args->arquivo, "Arquivo .DEC transmitido")->required();
    cmdAgendar->add_flag("--abrir", args->abrir, "Abre o endereço no navegador");
    cmdAgendar->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return agendar(f, args->arquivo, args->abrir); });
    });
}};

}  // namespace

}  // namespace orva::cli
