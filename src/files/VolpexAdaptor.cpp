/*
 * Finds the transmission program through its settings file and calls the sending function of its
 * shared library. transmitir does the work: it finds the settings file through pastaConfiguracao
 * and arquivoConfiguracao, refuses an old version, and builds the library's path from the folder
 * the file names. It then copies the declaration's absolute path into a fixed buffer and, while
 * that folder is the current directory, loads the library, calls its function and copies the text
 * it wrote into the message. The two local guard classes undo the directory change and the load
 * when the block ends, also when it ends by an exception.
 */
#include "files/VolpexAdaptor.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "files/MensagensTransmissao.hpp"
#include "platform/Naviro21.h"

namespace orva {

namespace {

namespace fs = std::filesystem;

// The lambda takes unsigned char so that tolower gets a value in its range even for bytes above
// 127; texts of different lengths never match.
bool mesmoNomeSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Reads a key of the transmission program's own section from the settings file at the path given.
std::string lerChave(const std::string& ini, const char* chave) {
    return TIni::lerTextoDe(ini, VolpexAdaptor::kSecao, chave);
}

// The transmission program's folder is the current directory while its library
// works (it finds its own files there); the program's own is given back after.
class DiretorioDoTransmissor {
public:
    // The current folder is saved before the change; when the change throws, no object exists and
    // nothing needs restoring.
    explicit DiretorioDoTransmissor(const fs::path& pasta) : anterior_(fs::current_path()) {
        fs::current_path(pasta);
    }
    ~DiretorioDoTransmissor() {
        // The error_code overload keeps the destructor from throwing.
        std::error_code erro;
        fs::current_path(anterior_, erro);  // the folder the program started in is still there
    }
    DiretorioDoTransmissor(const DiretorioDoTransmissor&) = delete;
    DiretorioDoTransmissor& operator=(const DiretorioDoTransmissor&) = delete;

private:
    fs::path anterior_;
};

class BibliotecaCarregada {
public:
    // RTLD_NOW resolves every symbol at load time, so a missing dependency makes dlopen fail here
    // rather than during the call; on failure handle_ stays null.
    explicit BibliotecaCarregada(const std::string& caminho) : handle_(dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~BibliotecaCarregada() {
        if (handle_) dlclose(handle_);
    }
    BibliotecaCarregada(const BibliotecaCarregada&) = delete;
    BibliotecaCarregada& operator=(const BibliotecaCarregada&) = delete;

    // Null both when the library did not load and when it does not export the function, and
    // transmitir treats both as not installed.
    EnviarDeclaracaoExFn funcao() const {
        if (!handle_) return nullptr;
        return reinterpret_cast<EnviarDeclaracaoExFn>(dlsym(handle_, NAVIRO21_FUNCAO));
    }

private:
    void* handle_;
};

}  // namespace

// The configured folder comes first, then an absolute XDG_CONFIG_HOME, then HOME plus ".config";
// HOME=/home/a gives "/home/a/.config", and with HOME unset the answer is the relative ".config".
std::string VolpexAdaptor::pastaConfiguracao() {
    const std::string configurada = TIni::instancia().lerTexto(kSecaoOrva, kChavePasta);
    if (!configurada.empty()) return configurada;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts, as the desktop's rule says.
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "") / ".config").string();
}

std::optional<std::string> VolpexAdaptor::arquivoConfiguracao() {
    std::error_code erro;
    // Any error, opening the folder or testing an entry, ends the search with no result; the first
    // entry whose name matches in any case wins.
    for (fs::directory_iterator it(pastaConfiguracao(), erro), fim; !erro && it != fim; it.increment(erro)) {
        if (mesmoNomeSemCaixa(it->path().filename().string(), kArquivoIni) && it->is_regular_file(erro))
            return it->path().string();
    }
    return std::nullopt;
}

bool VolpexAdaptor::instalado() { return arquivoConfiguracao().has_value(); }

// False when the settings file is missing, as well as when its channel is another.
bool VolpexAdaptor::canalGateway() {
    const auto ini = arquivoConfiguracao();
    return ini && lerChave(*ini, kChaveOrigem) == kOrigemGateway;
}

// "200312" is refused (below 200403); "200405" is not; "2004a", "" and "200403 " are not whole
// numbers, so they are never refused.
bool VolpexAdaptor::versaoRecusada(const std::string& versao) {
    long long numero = 0;
    const auto [fim, erro] = std::from_chars(versao.data(), versao.data() + versao.size(), numero);
    const bool inteiro = !versao.empty() && erro == std::errc{} && fim == versao.data() + versao.size();
    return inteiro && numero < kVersaoMinima;
}

int VolpexAdaptor::transmitir(const std::string& arquivo, std::string& mensagem, int modo, void* janela) {
    const auto ini = arquivoConfiguracao();
    if (!ini) throw Eorva(MensagensTransmissao::kNaoInstalado);
    const std::string caminho = TClasseStr::trim(lerChave(*ini, kChaveCaminho));
    if (versaoRecusada(TClasseStr::trim(lerChave(*ini, kChaveVersao))))
        throw Eorva(TMsgErro::formatar(MensagensTransmissao::kVersaoAntiga));

    std::error_code erro;
    // A relative Path is made absolute against the program's current folder, before the directory
    // changes below.
    const fs::path pasta = caminho.empty() ? fs::path() : fs::absolute(caminho, erro);
    const fs::path biblioteca = pasta / NAVIRO21_BIBLIOTECA;
    if (caminho.empty() || erro || !fs::is_regular_file(biblioteca, erro))
        throw Eorva(MensagensTransmissao::kNaoInstalado);

    // The library gets the file's full path: the current directory changes under it.
    const std::string completo = fs::absolute(arquivo, erro).string();
    // The buffers start zeroed, and the >= test keeps at least one zero byte after the copied
    // path, so the library gets a terminated string.
    std::array<char, NAVIRO21_TAMANHO_ARQUIVO> nome{};
    if (erro || completo.size() >= nome.size())
        throw Eorva("O caminho do arquivo da declaração é longo demais para o Volpexa: " + completo);
    std::copy(completo.begin(), completo.end(), nome.begin());
    std::array<char, NAVIRO21_TAMANHO_MENSAGEM> texto{};
    std::array<char, NAVIRO21_TAMANHO_RESERVADO> reservado{};

    int resultado = 0;
    {
        // The folder guard is built first, so it is destroyed last: the library is unloaded while
        // its folder is still current, and the program's folder is restored after that.
        const DiretorioDoTransmissor dentro(pasta);
        const BibliotecaCarregada carregada(biblioteca.string());
        const EnviarDeclaracaoExFn enviar = carregada.funcao();
        if (!enviar) throw Eorva(MensagensTransmissao::kNaoInstalado);
        resultado = enviar(janela, nome.data(), modo, texto.data(), reservado.data());
    }
    texto.back() = '\0';  // whatever the library left there, the text ends in the buffer
    mensagem = texto.data();
    return resultado;
}

}  // namespace orva
