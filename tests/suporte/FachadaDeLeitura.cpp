#include "FachadaDeLeitura.hpp"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"

namespace orva::teste_fuzz {

namespace {

namespace fs = std::filesystem;

fs::path pastaTemporaria() {
    std::error_code erro;
    const fs::path memoria = "/dev/shm";
    if (fs::is_directory(memoria, erro)) return memoria;
    return fs::temp_directory_path();
}

struct Ambiente {
    Ambiente() {
        std::string modelo = (pastaTemporaria() / "orva-fuzz-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) throw std::runtime_error("sem pasta temporária para as leituras");
        raiz = modelo;
        TIni::iniciar(raiz);
        dados = raiz + "/Dados/";
        fs::create_directories(dados);
        TIni::instancia().sobreporDirDados(dados);
        TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
        mensagens = std::make_shared<ServicoMensagensRoteirizado>(false);
        TMsgErro::instalar(mensagens);
    }
    // The model of the run is not ended here: this runs among the statics'
    // destructors at exit, when what the model reaches may already be gone.
    // The process's end takes it, and the folder goes from under it.
    ~Ambiente() {
        std::error_code ignorado;  // a temporary folder left behind harms nothing
        fs::remove_all(raiz, ignorado);
    }
    std::string raiz;
    std::string dados;
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens;
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

}  // namespace

IFachadaORVA& FachadaDeLeitura::fachada() {
    ambiente();
    return FabricaORVA::fachada();
}

const std::string& FachadaDeLeitura::pastaDados() { return ambiente().dados; }

void FachadaDeLeitura::novaEntrada() { ambiente().mensagens->limpar(); }

}  // namespace orva::teste_fuzz
