#pragma once
// The lock that keeps one return to one writing program at a time: the
// desktop program holds it while the return is open, orvacli while a command
// changes it, so that neither saves over what the other wrote.
//
// It is an advisory lock (flock) on the file "TRAVA.LCK" in the return's
// folder, the way GnuCash locks its book: the kernel releases it when the
// holding process ends, however it ends, so a crash never leaves a return
// locked. Beside it, "TRAVA.TXT" says who holds it (program, process, user,
// computer), for the message of whoever is refused. Only writers take the
// lock; reading a return never waits for it.
#include <chrono>
#include <string>

namespace orva {

class TravaDeclaracao {
public:
    static constexpr const char* kArquivoTrava = "TRAVA.LCK";
    static constexpr const char* kArquivoDono = "TRAVA.TXT";

    // Takes the lock of the return of that CPF, whose folder is given (it must
    // exist). While another program holds it, tries again until the wait is
    // over, so that two short writers take turns; then raises EDeclaracaoEmUso
    // with a message naming the holder.
    TravaDeclaracao(std::string pasta, const std::string& cpf, std::chrono::milliseconds espera);
    // Releases the lock.
    ~TravaDeclaracao();
    TravaDeclaracao(const TravaDeclaracao&) = delete;
    TravaDeclaracao& operator=(const TravaDeclaracao&) = delete;

    // Removes both files, for a return being deleted with its folder; the lock
    // is held until this object goes.
    void removerArquivos();

    // The message that refuses a writer: the CPF and the holder as the holder
    // wrote itself down ("" when that is not known).
    static std::string mensagemEmUso(const std::string& cpf, const std::string& dono);

private:
    // Who this process is, as written in kArquivoDono.
    static std::string descricaoDono();
    // One attempt: true when the lock was taken.
    bool tentar();

    std::string pasta_;
    int descritor_ = -1;
};

}  // namespace orva
