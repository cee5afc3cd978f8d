#include "core/GravacaoAtomica.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "core/Excecoes.hpp"
#include "core/GrupoGravacao.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void falhaGravacao(const std::string& caminho) {
    throw EInOutError("Erro ao gravar o arquivo " + caminho + ".");
}

// Closes a descriptor when it goes out of scope.
class Descritor {
  public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return fd_; }
    bool valido() const { return fd_ >= 0; }
    // Closes now and tells whether the close itself succeeded (a delayed write error shows here).
    bool fechar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool escreverTudo(int fd, std::string_view conteudo) {
    while (!conteudo.empty()) {
        const ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        conteudo.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The pieces a producer hands over, gathered into writes of a buffer's size; a
// piece larger than the buffer goes out as it is. False once a write fails.
bool escreverEmPartes(int fd, const std::function<void(const GravacaoAtomica::Escritor&)>& produzir) {
    constexpr std::size_t kBuffer = 256 * 1024;
    std::unique_ptr<char[]> buffer;
    std::size_t usados = 0;
    bool ok = true;
    const auto esvaziar = [&] {
        ok = ok && escreverTudo(fd, std::string_view(buffer.get(), usados));
        usados = 0;
    };
    produzir([&](std::string_view parte) {
        // An empty piece may have no bytes at all to point at.
        if (!ok || parte.empty()) return;
        if (usados + parte.size() > kBuffer) {
            if (usados > 0) esvaziar();
            if (parte.size() >= kBuffer) {
                ok = ok && escreverTudo(fd, parte);
                return;
            }
        }
        if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kBuffer);
        std::memcpy(buffer.get() + usados, parte.data(), parte.size());
        usados += parte.size();
    });
    if (usados > 0) esvaziar();
    return ok;
}

// A taxpayer's files are readable by their owner only.
constexpr mode_t kModoPrivado = 0600;

// The mode of a file written over `caminho`: private, or stricter still when the
// file it replaces already was (a read-only copy stays read-only).
mode_t modoNovo(const std::string& caminho) {
    struct stat anterior {};
    if (::stat(caminho.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) return anterior.st_mode & kModoPrivado;
    return kModoPrivado;
}

// A name beside the target that no other writer of this process or another one uses.
std::string nomeTemporario(const fs::path& alvo) {
    static std::atomic<unsigned> contador{0};
    const fs::path pasta = alvo.has_parent_path() ? alvo.parent_path() : fs::path(".");
    return (pasta / fmt::format(".{}.{}.{}.tmp", alvo.filename().string(), ::getpid(), contador++)).string();
}

// A temporary name beside destino for the data of origem; "" where the file
// system has no second names.
std::string segundoNome(const std::string& origem, const std::string& destino) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string temporario = nomeTemporario(fs::path(destino));
        if (::link(origem.c_str(), temporario.c_str()) == 0) return temporario;
        if (errno != EEXIST) break;
    }
    return {};
}

void sincronizarPastaDe(const fs::path& alvo) {
    GravacaoAtomica::sincronizarPasta(alvo.has_parent_path() ? alvo.parent_path().string() : std::string("."));
}

// The bytes, however they are handed over, in a new temporary file beside the
// target, flushed to disk; answers its name. Raises EInOutError, or what the
// writing raised, the temporary file removed.
std::string temporarioCom(const std::string& caminho, const std::function<bool(int fd)>& escrever) {
    const fs::path alvo(caminho);
    std::string temporario;
    int fdBruto = -1;
    for (int tentativa = 0; tentativa < 100 && fdBruto < 0; ++tentativa) {
        temporario = nomeTemporario(alvo);
        fdBruto = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kModoPrivado);
        if (fdBruto < 0 && errno != EEXIST) break;
    }
    Descritor fd(fdBruto);
    if (!fd.valido()) falhaGravacao(caminho);

    // Set before a byte is written, whatever the umask: the owner's only.
    bool ok = ::fchmod(fd.get(), modoNovo(caminho)) == 0;
    if (ok) {
        try {
            ok = escrever(fd.get()) && ::fsync(fd.get()) == 0;
        } catch (...) {
            fd.fechar();
            ::unlink(temporario.c_str());
            throw;
        }
    }
    ok = fd.fechar() && ok;
    if (!ok) {
        ::unlink(temporario.c_str());
        falhaGravacao(caminho);
    }
    return temporario;
}

}  // namespace

void GravacaoAtomica::sincronizarPasta(const std::string& pasta) {
    Descritor fd(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename has already happened; a folder that cannot be synced leaves the
    // new file in place, so this is best effort.
    if (fd.valido()) ::fsync(fd.get());
}

std::string GravacaoAtomica::escreverTemporario(const std::string& caminho, std::string_view conteudo) {
    return temporarioCom(caminho, [conteudo](int fd) { return escreverTudo(fd, conteudo); });
}

std::string GravacaoAtomica::escreverTemporario(const std::string& caminho,
                                                const std::function<void(const Escritor&)>& produzir) {
    return temporarioCom(caminho, [&produzir](int fd) { return escreverEmPartes(fd, produzir); });
}

void GravacaoAtomica::porNoLugar(const std::string& temporario, const std::string& caminho) {
    if (::rename(temporario.c_str(), caminho.c_str()) != 0) {
        ::unlink(temporario.c_str());
        falhaGravacao(caminho);
    }
}

void GravacaoAtomica::gravar(const std::string& caminho, std::string_view conteudo) {
    if (GrupoGravacao* const grupo = GrupoGravacao::aberto()) {
        grupo->incluir(caminho, std::string(conteudo));
        return;
    }
    gravarAgora(caminho, conteudo);
}

void GravacaoAtomica::gravarAgora(const std::string& caminho, std::string_view conteudo) {
    porNoLugar(escreverTemporario(caminho, conteudo), caminho);
    sincronizarPastaDe(fs::path(caminho));
}

void GravacaoAtomica::gravar(const std::string& caminho, const std::function<void(const Escritor&)>& produzir) {
    if (GrupoGravacao* const grupo = GrupoGravacao::aberto()) {
        std::string conteudo;
        produzir([&conteudo](std::string_view parte) { conteudo.append(parte); });
        grupo->incluir(caminho, std::move(conteudo));
        return;
    }
    porNoLugar(escreverTemporario(caminho, produzir), caminho);
    sincronizarPastaDe(fs::path(caminho));
}

void GravacaoAtomica::copiar(const std::string& origem, const std::string& destino, bool comSincronia) {
    // Inside a group the copy is of the bytes, as they are when the copy is asked.
    std::string temporario = GrupoGravacao::aberto() ? std::string() : segundoNome(origem, destino);
    // A second name shares the file's mode: it is made private as any file
    // written, or, where the mode is not ours to change, not used.
    if (!temporario.empty() && ::chmod(temporario.c_str(), modoNovo(destino) & modoNovo(origem)) != 0) {
        ::unlink(temporario.c_str());
        temporario.clear();
    }
    // No second names here (a removable volume's file system): the bytes are copied.
    if (temporario.empty()) {
        gravar(destino, ler(origem));
        return;
    }
    porNoLugar(temporario, destino);
    if (comSincronia) sincronizarPastaDe(fs::path(destino));
}

void GravacaoAtomica::acrescentar(const std::string& caminho, std::string_view conteudo) {
    Descritor fd(::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kModoPrivado));
    const bool ok = fd.valido() && escreverTudo(fd.get(), conteudo) && ::fsync(fd.get()) == 0;
    if (!ok || !fd.fechar()) falhaGravacao(caminho);
}

std::string GravacaoAtomica::ler(const std::string& caminho) {
    const GrupoGravacao* const grupo = GrupoGravacao::aberto();
    if (const std::string* pendente = grupo ? grupo->pendente(caminho) : nullptr) return *pendente;
    Descritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valido()) throw EInOutError("Erro ao ler o arquivo " + caminho + ".");
    // A regular file says its size, and is read straight into its text; the text
    // still grows should the file be longer by then.
    std::size_t esperado = 0;
    if (struct stat info{}; ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode))
        esperado = static_cast<std::size_t>(info.st_size);
    std::string conteudo(esperado + 1, '\0');
    std::size_t lidos = 0;
    for (;;) {
        if (lidos == conteudo.size()) conteudo.resize(std::max<std::size_t>(conteudo.size() * 2, 65536));
        const ssize_t n = ::read(fd.get(), conteudo.data() + lidos, conteudo.size() - lidos);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EInOutError("Erro ao ler o arquivo " + caminho + ".");
        }
        lidos += static_cast<std::size_t>(n);
    }
    conteudo.resize(lidos);
    return conteudo;
}

}  // namespace orva
