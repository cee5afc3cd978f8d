#include "core/TIni.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TClasseStr.hpp"

namespace orva {

namespace {

std::unique_ptr<TIni>& unica() {
    static std::unique_ptr<TIni> instancia;
    return instancia;
}

bool mesmoNome(std::string_view a, std::string_view b) {
    const auto minuscula = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return minuscula(x) == minuscula(y); });
}

// One line of the settings file: where it starts, where its text ends and
// where the next line starts (after "\n" or "\r\n").
struct LinhaIni {
    std::size_t inicio;
    std::size_t fimTexto;
    std::size_t proxima;
};

std::vector<LinhaIni> dividirLinhas(std::string_view conteudo) {
    std::vector<LinhaIni> linhas;
    std::size_t inicio = 0;
    while (inicio < conteudo.size()) {
        const auto nl = conteudo.find('\n', inicio);
        const std::size_t proxima = nl == std::string_view::npos ? conteudo.size() : nl + 1;
        std::size_t fim = nl == std::string_view::npos ? conteudo.size() : nl;
        if (fim > inicio && conteudo[fim - 1] == '\r') --fim;
        linhas.push_back({inicio, fim, proxima});
        inicio = proxima;
    }
    return linhas;
}

// The section named by a line "[name]", if the line is one.
std::optional<std::string> nomeSecao(std::string_view linha) {
    const std::string t = TClasseStr::trim(linha);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto fecha = t.find(']');
    if (fecha == std::string::npos) return std::nullopt;
    return TClasseStr::trim(std::string_view(t).substr(1, fecha - 1));
}

// Where a key lies in the file: its line, or the place to add it to its
// section, or nothing when the section itself is absent. Only the first section
// of that name counts, for reading as for writing.
struct PosicaoChave {
    std::optional<std::size_t> linha;       // index of the key's line
    std::optional<std::size_t> fimDaSecao;  // end of the section's last non-blank line
};

PosicaoChave localizar(std::string_view conteudo, const std::vector<LinhaIni>& linhas,
                       const std::string& secao, const std::string& chave) {
    PosicaoChave pos;
    bool dentro = false;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string_view texto =
            conteudo.substr(linhas[i].inicio, linhas[i].fimTexto - linhas[i].inicio);
        if (const auto nome = nomeSecao(texto)) {
            if (dentro) break;
            dentro = mesmoNome(*nome, secao);
            if (dentro) pos.fimDaSecao = i;
            continue;
        }
        if (!dentro) continue;
        if (!TClasseStr::trim(texto).empty()) pos.fimDaSecao = i;
        const auto igual = texto.find('=');
        if (igual != std::string_view::npos && mesmoNome(TClasseStr::trim(texto.substr(0, igual)), chave)) {
            pos.linha = i;
            return pos;
        }
    }
    return pos;
}

std::string lerArquivo(const std::string& arquivo) {
    try {
        return GravacaoAtomica::ler(arquivo);
    } catch (const EInOutError&) {
        // An absent or unreadable settings file simply gives the defaults.
        return {};
    }
}

}  // namespace

TIni::TIni(const std::string& diretorioInicial) {
    const std::string dir = comBarra(diretorioInicial);
    arquivoIni_ = dir + "ORVA2004.INI";
    mostrarExcecoes_ = lerFlag("Excecao", "Status");
    // The default data and table folders hang from the start-up directory, never
    // from a configured application folder.
    dirAplicacao_ = dir;
    dirDados_ = dir + "Dados/";
    dirTabelas_ = dir + "TabelasBase/";
    const struct {
        const char* secao;
        std::string* destino;
    } pastas[] = {{"DirAplicacao", &dirAplicacao_}, {"DirDados", &dirDados_}, {"DirTabBases", &dirTabelas_}};
    for (const auto& p : pastas) {
        const std::string valor = lerTexto(p.secao, "Dir");
        if (!valor.empty()) *p.destino = comBarra(valor);
    }
}

TIni& TIni::instancia() {
    if (!unica()) iniciar(std::filesystem::current_path().string());
    return *unica();
}

void TIni::iniciar(const std::string& diretorioInicial) {
    // The constructor is private: the one instance is made only here.
    unica() = std::unique_ptr<TIni>(new TIni(diretorioInicial));
}

std::string TIni::comBarra(const std::string& dir) {
    std::string saida = dir;
    while (saida.size() > 1 && saida.back() == '/') saida.pop_back();
    if (saida.empty() || saida.back() != '/') saida += '/';
    return saida;
}

void TIni::sobreporDirDados(const std::string& dir) {
    dirDados_ = comBarra(dir);
}

void TIni::sobreporDirTabelas(const std::string& dir) {
    dirTabelas_ = comBarra(dir);
}

bool TIni::ordenarPorCpf() const {
    return lerFlag("Preferencias", "OrdPorCPF");
}
bool TIni::ordenarDescendente() const {
    return lerFlag("Preferencias", "OrdDescendente");
}
bool TIni::pendenciaAberta() const {
    return lerFlag("Preferencias", "PendenciaAberta");
}
bool TIni::efetuarLog() const {
    return lerFlag("Preferencias", "EfetuarLog");
}
void TIni::setOrdenarPorCpf(bool v) const {
    escreverTexto("Preferencias", "OrdPorCPF", v ? "1" : "0");
}
void TIni::setOrdenarDescendente(bool v) const {
    escreverTexto("Preferencias", "OrdDescendente", v ? "1" : "0");
}

std::string TIni::lerTexto(const std::string& secao, const std::string& chave,
                           const std::string& padrao) const {
    return lerTextoDe(arquivoIni_, secao, chave, padrao);
}

std::string TIni::lerTextoDe(const std::string& arquivo, const std::string& secao, const std::string& chave,
                             const std::string& padrao) {
    const std::string conteudo = lerArquivo(arquivo);
    const auto linhas = dividirLinhas(conteudo);
    const auto pos = localizar(conteudo, linhas, secao, chave);
    if (!pos.linha) return padrao;
    const LinhaIni& l = linhas[*pos.linha];
    const std::string_view texto = std::string_view(conteudo).substr(l.inicio, l.fimTexto - l.inicio);
    std::string valor = TClasseStr::trim(texto.substr(texto.find('=') + 1));
    // A value written between matching quotes is read without them.
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return valor;
}

bool TIni::lerFlag(const std::string& secao, const std::string& chave) const {
    const std::string valor = lerTexto(secao, chave);
    long long numero = 0;
    const char* inicio = valor.data() + (!valor.empty() && valor.front() == '+' ? 1 : 0);
    const auto [fim, erro] = std::from_chars(inicio, valor.data() + valor.size(), numero);
    // Any integer other than 0 is on; absent or not an integer is off.
    return !valor.empty() && erro == std::errc{} && fim == valor.data() + valor.size() && numero != 0;
}

void TIni::escreverTexto(const std::string& secao, const std::string& chave, const std::string& valor) const {
    // A preference that cannot be saved is not worth an error for the user:
    // failures are ignored on purpose.
    try {
        std::string conteudo = lerArquivo(arquivoIni_);
        const std::string fimLinha = conteudo.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::string novaLinha = chave + "=" + valor;
        const auto linhas = dividirLinhas(conteudo);
        const auto pos = localizar(conteudo, linhas, secao, chave);
        if (pos.linha) {
            const LinhaIni& l = linhas[*pos.linha];
            conteudo.replace(l.inicio, l.fimTexto - l.inicio, novaLinha);
        } else if (pos.fimDaSecao) {
            const LinhaIni& l = linhas[*pos.fimDaSecao];
            const bool terminada = l.proxima > l.fimTexto;
            conteudo.insert(l.proxima, (terminada ? "" : fimLinha) + novaLinha + fimLinha);
        } else {
            if (!conteudo.empty() && conteudo.back() != '\n') conteudo += fimLinha;
            conteudo += "[" + secao + "]" + fimLinha + novaLinha + fimLinha;
        }
        GravacaoAtomica::gravar(arquivoIni_, conteudo);
    } catch (const std::exception&) {
    }
}

}  // namespace orva
