#pragma once
// orvacli run as the user runs it, in the test's folder (its application folder)
// over a data folder of the test, and a return ready for delivery.
#include <string>

#include "AmbienteArquivos.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "ExecucaoOrvacli.hpp"
#include "core/Formatador.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::teste {

class AmbienteComandos : public AmbienteArquivos {
protected:
    static constexpr char kCpfPronta[] = "12345678909";

    Execucao orvacli(const std::string& argumentos, const std::string& dados = "Dados") {
        return executarOrvacli(pasta(), caminho(dados), argumentos);
    }

    // A return ready for delivery (the one of the store "Dados", or a new one):
    // filled, with its questions answered.
    void declaracaoPronta() {
        usarDados("Dados");
        auto id = fachada().declaracoes().localizarIdDeclaracao(kCpfPronta);
        if (!id) id = novaDeclaracao(fachada(), kCpfPronta, "JOSE DA CONCEICAO AVILA", true);
        preencherDeclaracao(fachada(), *id, {.texto = Formatador::normalizarNome});
        FabricaORVA::liberar();
    }
};

}  // namespace orva::teste
