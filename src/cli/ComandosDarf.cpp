// orvacli darf: the bar-code slip (DARF) of the first or single quota of a
// return (the print dialog's use case, EscolhaImpressaoDarf, decides whether
// there is one), printed by the payment-slip library as the print dialog prints it,
// on the default printer or into a PDF file. A slip that cannot be printed, or
// a return with no slip to print, exits with 1; a failure of the program
// prints its message on standard error and exits with 3.
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "model/Declaracao.hpp"
#include "print/ImpressaoDarf.hpp"
#include "usecases/EscolhaImpressaoDarf.hpp"

namespace orva::cli {

namespace {

constexpr int kNaoImpresso = 1;

}  // namespace

int imprimirDarfCodigoBarras(IFachadaORVA& fachada, const std::string& cpf, const std::string& pdf) {
    const auto id = identidadePorCpf(fachada, cpf);
    const EscolhaImpressaoDarf::Plano plano =
        EscolhaImpressaoDarf(fachada, *id, EscolhaImpressaoDarf::Modelo::CodigoBarras).planejarTodas();
    if (plano.situacao != EscolhaImpressaoDarf::Plano::Situacao::Imprimir) {
        std::cout << plano.motivo() << '\n';
        return kNaoImpresso;
    }
    // The library writes the page into the file that GUIABAR_PDF names instead of printing it.
    if (!pdf.empty()) setenv("GUIABAR_PDF", std::filesystem::absolute(pdf).c_str(), 1);
    if (!ImpressaoDarf().imprimir(fachada, *id, plano.quotas.front())) {
        std::cout << ImpressaoDarf::kMensagemFalha << '\n';
        return kNaoImpresso;
    }
    std::cout << "Fim da impressão." << '\n';
    return 0;
}

namespace {

struct ArgumentosDarf {
    std::string cpf;
    std::string pdf;
};

const RegistroComandos::Adicionar registroDarf{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosDarf>();
    auto* comando = app.add_subcommand(
        "darf", "Imprime o Darf com código de barras da primeira quota ou quota única da declaração");
    comando->add_option("CPF", args->cpf, "CPF da declaração")->required();
    comando->add_option("--pdf", args->pdf, "Grava a página neste arquivo PDF em vez de imprimi-la");
    comando->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return imprimirDarfCodigoBarras(f, args->cpf, args->pdf); });
    });
}};

}  // namespace

}  // namespace orva::cli
