/*
 * Takes and releases the per-return writer lock. The constructor calls tentar() every 50 ms until
 * it gets the flock or the wait runs out, then writes this process's description into the owner
 * file. The destructor removes that file and closes the descriptor, and closing is what releases
 * the lock. tentar() opens the path again whenever the locked descriptor no longer matches the
 * file at that name. Failing to write or read the owner file never changes whether the lock is
 * held.
 */
#include "store/TravaDeclaracao.hpp"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "core/EDeclaracaoEmUso.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/GravacaoAtomica.hpp"

namespace orva {

namespace {

// Pause between attempts while another program holds the lock. With a wait of 0 the constructor
// makes exactly one attempt before raising.
constexpr std::chrono::milliseconds kIntervalo{50};

// Falls back to the numeric effective uid when the user database has no entry, or when the
// 1024-byte buffer is too small for it.
std::string nomeUsuario() {
    passwd registro{};
    passwd* encontrado = nullptr;
    char area[1024];
    if (::getpwuid_r(::geteuid(), &registro, area, sizeof area, &encontrado) == 0 && encontrado)
        return encontrado->pw_name;
    return "uid " + std::to_string(::geteuid());
}

std::string nomeComputador() {
    char nome[256] = {};
    // Passing one byte less than the zeroed buffer leaves a terminating NUL even when the name is
    // cut short.
    if (::gethostname(nome, sizeof nome - 1) != 0) return "desconhecido";
    return nome;
}

}  // namespace

TravaDeclaracao::TravaDeclaracao(std::string pasta, const std::string& cpf, std::chrono::milliseconds espera)
    : pasta_(std::move(pasta)) {
    // The steady clock keeps changes to the wall clock from shortening or stretching the wait.
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (!tentar()) {
        if (std::chrono::steady_clock::now() >= limite) {
            std::string dono;
            try {
                // The holder's description is read only once the wait is over, and only for the
                // message.
                dono = GravacaoAtomica::ler(pasta_ + "/" + kArquivoDono);
            } catch (const std::exception&) {
                // The holder has not written itself down (yet): the message goes without its name.
            }
            throw EDeclaracaoEmUso(mensagemEmUso(cpf, dono));
        }
        std::this_thread::sleep_for(kIntervalo);
    }
    try {
        // Written only after the lock is taken, so the owner file names a process that got the
        // lock.
        GravacaoAtomica::gravar(pasta_ + "/" + kArquivoDono, descricaoDono());
    } catch (const std::exception&) {
        // The lock holds without it; a refused writer is only told less about us.
    }
}

// The owner file goes before the descriptor is closed. A writer that takes the lock next therefore
// writes its own file after this unlink and cannot lose it to this one.
TravaDeclaracao::~TravaDeclaracao() {
    ::unlink((pasta_ + "/" + kArquivoDono).c_str());
    ::close(descritor_);
}

bool TravaDeclaracao::tentar() {
    const std::string caminho = pasta_ + "/" + kArquivoTrava;
    for (;;) {
        // O_CREAT lets the first writer create the lock file. O_CLOEXEC keeps child programs from
        // inheriting the descriptor and, with it, the lock.
        const int descritor = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descritor < 0)
            throw EInOutError("Não foi possível reservar a declaração para alteração: o arquivo " + caminho +
                              " não pode ser criado.");
        if (::flock(descritor, LOCK_EX | LOCK_NB) != 0) {
            const int erro = errno;
            ::close(descritor);
            // EWOULDBLOCK means another descriptor holds the lock. An interrupted call is also
            // reported as a failed attempt, so the constructor retries after its pause.
            if (erro == EWOULDBLOCK || erro == EINTR) return false;
            throw EInOutError("Não foi possível reservar a declaração para alteração: o arquivo " + caminho +
                              " não aceita a trava.");
        }
        // A writer that deleted the return took the lock file away while we
        // waited for it: the lock of a file no longer there guards nothing, so
        // the file the name gives now is locked instead.
        struct stat aberto {};
        struct stat atual {};
        // A different device or inode means the file was unlinked or replaced after open. The loop
        // then opens the path again at once, creating the file if needed.
        if (::fstat(descritor, &aberto) == 0 && ::stat(caminho.c_str(), &atual) == 0 &&
            aberto.st_dev == atual.st_dev && aberto.st_ino == atual.st_ino) {
            descritor_ = descritor;
            return true;
        }
        ::close(descritor);
    }
}

// Unlinking the lock file while still holding its lock makes the identity check of every waiting
// writer fail, so each starts over on a new file.
void TravaDeclaracao::removerArquivos() {
    ::unlink((pasta_ + "/" + kArquivoDono).c_str());
    ::unlink((pasta_ + "/" + kArquivoTrava).c_str());
}

std::string TravaDeclaracao::descricaoDono() {
    return std::string(program_invocation_short_name) + " (processo " + std::to_string(::getpid()) + ", usuário " +
           nomeUsuario() + ", computador " + nomeComputador() + ")";
}

std::string TravaDeclaracao::mensagemEmUso(const std::string& cpf, const std::string& dono) {
    // With a holder text the message reads "...em outro programa: <dono>. Tente..."; with an empty
    // one the colon and name are left out.
    return "A declaração do CPF " + Formatador::formatarCpf(cpf) + " está aberta para alteração em outro programa" +
           (dono.empty() ? "" : ": " + dono) +
           ". Tente de novo quando esse programa a tiver fechado.";
}

}  // namespace orva
