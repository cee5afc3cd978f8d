#pragma once
// A folder of its own for each test, with the shipped reference tables, data
// folders that can be switched (an empty store to restore into), the program's
// model built over them, and a scripted message service that records every
// dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/GravacaoAtomica.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva::teste {

namespace fs = std::filesystem;

class AmbienteArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        FabricaORVA::liberar();
        pasta_ = fs::temp_directory_path() /
                 ("orva-arq-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        TIni::iniciar(pasta_.string());
        TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
        usarDados("DadosA");
        servico_ = std::make_shared<ServicoMensagensRoteirizado>(false);
        anterior_ = TMsgErro::instalar(servico_);
    }
    void TearDown() override {
        FabricaORVA::liberar();
        TMsgErro::instalar(anterior_);
        std::error_code erro;
        fs::remove_all(pasta_, erro);
    }

    // The model of the run is ended and built again over another data folder.
    void usarDados(const std::string& nome) {
        FabricaORVA::liberar();
        const fs::path dados = pasta_ / nome;
        fs::create_directories(dados);
        TIni::instancia().sobreporDirDados(dados.string());
    }
    IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

    std::string caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    std::string pasta() const { return pasta_.string(); }

    // The exchange file of the return, as text.
    std::string exportar(const IdDeclaracao& id, const std::string& nome) {
        const std::string arquivo = caminho(nome);
        fachada().declaracoes().exportarDeclaracaoXML(id, arquivo);
        return GravacaoAtomica::ler(arquivo);
    }

    static std::string ler(const std::string& arquivo) { return GravacaoAtomica::ler(arquivo); }
    static void escrever(const std::string& arquivo, const std::string& bytes) {
        std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path pasta_;
    std::shared_ptr<ServicoMensagensRoteirizado> servico_;
    std::shared_ptr<IServicoMensagens> anterior_;
};

// The first line where two texts differ, to name it when a comparison fails.
inline std::string primeiraDiferenca(const std::string& a, const std::string& b) {
    std::istringstream la(a), lb(b);
    std::string x, y;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(la, x));
        const bool hb = static_cast<bool>(std::getline(lb, y));
        if (!ha && !hb) return "";
        if (!ha || !hb || x != y) return "linha " + std::to_string(n) + ":\n  " + x + "\n  " + y;
    }
}

}  // namespace orva::teste
