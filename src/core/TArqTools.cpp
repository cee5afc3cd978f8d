#include "core/TArqTools.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/TIni.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

const char* prefixo(TipoArquivoDeclaracao tipo) {
    switch (tipo) {
        case TipoArquivoDeclaracao::DEC:
            return "DEC";
        case TipoArquivoDeclaracao::GC:
            return "GC";
        case TipoArquivoDeclaracao::VC:
            return "VC";
    }
    return "DEC";
}

// The input/output codes the callers know: 3 is a folder not found, 5 a denied
// access, 19 a write-protected medium; the rest a faulty medium.
int codigoDeErro(int erro) {
    switch (erro) {
        case ENOENT:
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
        case EISDIR:
            return 5;
        case EROFS:
            return 19;
        case ENOSPC:
            return 112;
        default:
            return 29;
    }
}

// Each kept return is a subfolder of the data folder holding "DEC" + its name + ".xml".
template <class F>
void paraCadaDeclaracao(F&& visitar) {
    const std::string dados = TArqTools::dirDados();
    std::error_code erro;
    for (fs::directory_iterator it(dados, erro), fim; !erro && it != fim; it.increment(erro)) {
        std::error_code e2;
        if (!it->is_directory(e2)) continue;
        const std::string nome = it->path().filename().string();
        const std::string arquivo = TArqTools::caminhoArquivo(nome, TipoArquivoDeclaracao::DEC);
        if (fs::exists(arquivo, e2)) visitar(nome, arquivo);
    }
}

}  // namespace

std::string TArqTools::dirDados() {
    return TIni::instancia().dirDados();
}

std::vector<std::string> TArqTools::listarDeclaracoes() {
    std::vector<std::string> nomes;
    paraCadaDeclaracao([&](const std::string& nome, const std::string&) { nomes.push_back(nome); });
    return nomes;
}

std::vector<std::string> TArqTools::listarArquivosDeclaracoes() {
    std::vector<std::string> arquivos;
    paraCadaDeclaracao([&](const std::string&, const std::string& arquivo) { arquivos.push_back(arquivo); });
    return arquivos;
}

std::string TArqTools::caminhoArquivo(const std::string& identificador, TipoArquivoDeclaracao tipo) {
    return dirDados() + identificador + "/" + prefixo(tipo) + identificador + ".xml";
}

std::string TArqTools::caminhoExistente(const std::string& identificador, TipoArquivoDeclaracao tipo) {
    const std::string caminho = caminhoArquivo(identificador, tipo);
    std::error_code erro;
    return fs::exists(caminho, erro) ? caminho : std::string();
}

std::string TArqTools::caminhoIndice() {
    return dirDados() + "declaracoes.xml";
}

void TArqTools::excluirArquivos(const std::string& identificador) {
    // Deleting is best effort: whatever cannot be removed stays, without a word.
    std::error_code erro;
    for (const auto tipo :
         {TipoArquivoDeclaracao::DEC, TipoArquivoDeclaracao::GC, TipoArquivoDeclaracao::VC}) {
        fs::remove(caminhoArquivo(identificador, tipo), erro);
    }
    // Only an emptied folder goes; anything else the user put there stays.
    fs::remove(dirDados() + identificador, erro);
}

bool TArqTools::discoPronto(const std::string& pasta) {
    std::error_code erro;
    fs::directory_iterator it(pasta, erro);
    return !erro;
}

ResultadoTesteGravacao TArqTools::testeGravacao(const std::string& arquivo) {
    // A probe: an empty file is created and removed at once; it holds no data.
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {true, codigoDeErro(errno)};
    ::close(fd);
    ::unlink(arquivo.c_str());
    return {false, 0};
}

std::string TArqTools::caminhoTabela(const std::string& nomeTabela) {
    return TIni::instancia().dirTabelas() + nomeTabela + ".txt";
}

bool TArqTools::discoVazio(const std::string& pasta) {
    std::error_code erro;
    fs::directory_iterator it(pasta, erro);
    return !erro && it == fs::directory_iterator();
}

}  // namespace orva
