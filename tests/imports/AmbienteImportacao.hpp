#pragma once
// What the import tests share: a private data folder with its own store of
// returns behind the program's facade, the shipped reference tables, a scripted
// message service, returns made as a user makes them, the exchange file of a
// return (to tell whether an import changed it) and orvacli run over the same
// folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "imports/PerguntasImportacao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::teste_imports {

namespace fs = std::filesystem;

inline std::string lerArquivo(const fs::path& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void escreverArquivo(const fs::path& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary) << bytes;
}

// What a run of orvacli printed and how it ended.
struct SaidaCli {
    int codigo = -1;
    std::string saida;
    std::string erros;
};

// The user's side of an import in a test: "no" unless a "yes" was queued, and
// every text shown kept in order, as the window would show it.
class PerguntasRoteirizadas : public PerguntasImportacao {
  public:
    void enfileirar(bool resposta) { respostas_.push_back(resposta); }
    const std::vector<std::string>& textos() const { return textos_; }
    void limpar() {
        respostas_.clear();
        textos_.clear();
    }

    bool substituirPreenchidos(Dados dados) override { return responder(texto(dados)); }
    bool substituirDeclaracao(const IdDeclaracao& existente) override {
        return responder(textoSubstituirDeclaracao(existente));
    }
    void falhou(const std::string& mensagem) override {
        textos_.push_back(TMsgErro::formatar("%s", mensagem));
    }
    void concluiu(const std::string& mensagem) override {
        textos_.push_back(TMsgErro::formatar("%s", mensagem));
    }

  private:
    bool responder(std::string texto) {
        textos_.push_back(std::move(texto));
        if (respostas_.empty()) return false;
        const bool resposta = respostas_.front();
        respostas_.pop_front();
        return resposta;
    }

    std::deque<bool> respostas_;
    std::vector<std::string> textos_;
};

class AmbienteImportacao : public ::testing::Test {
  protected:
    AmbienteImportacao() {
        std::string modelo = (fs::temp_directory_path() / "orva-imports-XXXXXX").string();
        pasta = fs::path(mkdtemp(modelo.data()));
        TIni::iniciar(pasta.string());
        TIni::instancia().sobreporDirDados((pasta / "Dados").string());
        TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
        FabricaORVA::liberar();
        servico = std::make_shared<ServicoMensagensRoteirizado>(false);
        TMsgErro::instalar(servico);
    }
    ~AmbienteImportacao() override {
        FabricaORVA::liberar();
        TMsgErro::instalar(nullptr);
        std::error_code ignorado;  // a temporary folder left behind harms nothing
        fs::remove_all(pasta, ignorado);
    }

    IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

    std::unique_ptr<IdDeclaracao> novaDeclaracao(const std::string& cpf,
                                                 const std::string& nome = "FULANO DE TAL",
                                                 bool completa = true) {
        auto id = fachada().declaracoes().iniciarNovaDeclaracao(cpf);
        fachada().declaracoes().confirmarNovaDeclaracao(*id, cpf, nome, completa);
        return id;
    }

    // The whole return as its exchange file holds it; the model is ended first,
    // so that what is compared is what the store keeps.
    std::string exportada(const IdDeclaracao& id) {
        FabricaORVA::liberar();
        const fs::path arquivo = pasta / "exportada.xml";
        fachada().declaracoes().exportarDeclaracaoXML(id, arquivo.string());
        return lerArquivo(arquivo);
    }

    // A file of the test's folder.
    std::string arquivo(const std::string& nome, const std::string& bytes) {
        const fs::path caminho = pasta / nome;
        escreverArquivo(caminho, bytes);
        return caminho.string();
    }

    // orvacli over the test's folders; the model of the test is ended first so
    // that both see the same store.
    SaidaCli orvacli(const std::string& argumentos) {
        FabricaORVA::liberar();
        const fs::path saida = pasta / "cli.out";
        const fs::path erros = pasta / "cli.err";
        const std::string comando = std::string(ORVA_BIN_DIR "/orvacli --dados '") +
                                    (pasta / "Dados").string() +
                                    "' --tabelas '" ORVA_DATA_DIR "/TabelasBase/' " + argumentos + " >'" +
                                    saida.string() + "' 2>'" + erros.string() + "' </dev/null";
        const int estado = std::system(comando.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lerArquivo(saida), lerArquivo(erros)};
    }

    fs::path pasta;
    std::shared_ptr<ServicoMensagensRoteirizado> servico;
    PerguntasRoteirizadas perguntas;
};

}  // namespace orva::teste_imports
