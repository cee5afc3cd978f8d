#pragma once
// The delivered files the transmission and the receipt printing work on: a
// data folder of the test, returns written for delivery into its "GRAVADAS",
// and the stand-in transmission program installed by its script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "AmbienteFachada.hpp"
#include "Roteiros.hpp"
#include "core/TIni.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/GeradorTXT.hpp"
#include "files/VolpexAdaptor.hpp"
#include "model/FachadaDeclaracoes.hpp"

namespace orva::teste {

constexpr char kOutroCpf[] = "11144477735";

inline std::string aviso(const std::string& texto) { return "Aviso: " + texto; }
inline std::string erro(const std::string& texto) { return "Erro: " + texto; }
inline std::string nome(const std::string& arquivo) { return std::filesystem::path(arquivo).filename().string(); }

// One run: a data folder of its own whose "GRAVADAS" holds the returns
// written for delivery, the stand-in transmission program installed or not,
// and the record the scripted ports write into.
struct CenarioEntregas {
    CenarioEntregas() {
        TIni::instancia().escreverTexto(VolpexAdaptor::kSecaoOrva, VolpexAdaptor::kChavePasta, caminho("config"));
        std::filesystem::create_directories(gravadas);
    }

    std::string caminho(const std::string& nome) const { return ambiente.raiz() + "/" + nome; }
    IFachadaORVA& fachada() { return ambiente.fachada(); }

    // The stand-in installed as a user installs it; `recusar` makes it refuse every file.
    void instalar(bool recusar = false) {
        const std::string comando = "'" ORVA_TEST_DIR "/../../scripts/instalar-transmissor.sh'"
                                    " --biblioteca '" ORVA_BIN_DIR "/transmissor/libNAVIRO21.so' --pasta '" +
                                    caminho("volpexa") + "' --config '" + caminho("config") + "' > /dev/null";
        ASSERT_EQ(std::system(comando.c_str()), 0);
        if (recusar)
            std::ofstream(caminho("volpexa/NAVIRO21.INI"), std::ios::trunc) << "[Transmissor]\nGateway=1\nRecusar=1\n";
    }

    // The receipt beside a transmitted file changed after it was written.
    static void corromperRecibo(const std::string& arquivo) {
        const std::string rec = GatewayAdaptor::arquivoRecibo(arquivo);
        std::string bytes = [&] {
            std::ifstream f(rec, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        }();
        bytes[bytes.find("RECEPCAO")] = 'X';
        std::ofstream(rec, std::ios::binary | std::ios::trunc) << bytes;
    }

    // A return without errors written for delivery into "GRAVADAS".
    std::string gravar(const std::string& cpf = kCpf) {
        auto id = ambiente.novaDeclaracao(cpf, false);
        ambiente.preencherSemErros(*id);
        ambiente.incluirRendPJ(*id, 30000.00, 1000.00);
        return GeradorTXT(fachada()).gravarEntrega(*fachada().declaracoes().localizarIdDeclaracao(cpf),
                                                   gravadas);
    }

    bool transmitida(const std::string& arquivo) const {
        return std::filesystem::exists(GatewayAdaptor::arquivoRecibo(arquivo));
    }
    std::string recibo(const std::string& cpf = kCpf) {
        return fachada().declaracoes().localizarIdDeclaracao(cpf)->recibo();
    }

    AmbienteFachada ambiente;
    const std::string gravadas = ambiente.raiz() + "/GRAVADAS";
    teste_usecases::Registro registro;
};

}  // namespace orva::teste
