#pragma once
// Many files written as one, for work on many returns in a row. While a group
// is open on a thread, every file GravacaoAtomica writes there waits in memory;
// when the group puts its files in place, each goes into its temporary file
// beside the target and is flushed to disk, many at once (a disk takes many
// flushes together far faster than one after another), then each is renamed
// over its target in the order written, and every folder touched is synced
// once. A crash at any moment still leaves each target either its old self or
// its whole new self, as a single write does; only the moment the targets take
// their new bytes moves.
//
// The writes come in parts (one per return of a batch). A file of a part that
// cannot be written or put in place drops that part's later files, as the
// part's work would have stopped there, and the part's failure is told; the
// other parts go on. A later write of a part to a target it already wrote
// replaces the earlier one, which never reaches the disk.
//
// Until its files are in place a target keeps its old bytes for every reader
// but GravacaoAtomica::ler and copiar, and those see only the files not yet
// handed over (despachar): a group serves work whose parts write files that no
// other part reads (each return its own folder).
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orva {

class GrupoGravacao {
public:
    // The parts whose files are not all in place, with the message of the
    // first of their files that failed.
    using Falhas = std::map<std::size_t, std::string>;
    struct Conclusao {
        Falhas falhas;
        // The message of a step left for the conclusion that failed ("" when none did).
        std::string falhaPasso;
    };

    // Opens the group on this thread (a group opened inside another one takes
    // its place until it is closed).
    GrupoGravacao();
    // Concludes what is still pending and closes the group. Nobody is left to
    // hear of a failure then: the caller concludes first whatever it reports.
    ~GrupoGravacao();
    GrupoGravacao(const GrupoGravacao&) = delete;
    GrupoGravacao& operator=(const GrupoGravacao&) = delete;

    // The group open on this thread, or none.
    static GrupoGravacao* aberto();

    // The writes from now on belong to a new part; answers its number.
    std::size_t novaParte();
    // A step run at the conclusion, once the parts' files are in place, told
    // whether some part failed (its work or its files); whatever it writes is
    // in place before the conclusion ends. An owner has one step: asking again
    // replaces it. The owner takes it back (esquecer) before it goes.
    void aoConcluir(const void* dono, std::function<void(bool algumaFalha)> passo);
    void esquecer(const void* dono);
    // A part's work failed (its files written so far still go in place): the
    // steps are told.
    void registrarFalha();
    // Kept alive until the files written so far are in place (the lock of a
    // return written).
    void reter(std::shared_ptr<void> objeto);

    // The files written so far are put in place on another thread while the
    // work goes on; answers, once they are, the failures of the files handed
    // over the time before.
    Falhas despachar();
    // Puts every file in place, runs the steps, releases what was kept; the
    // group stays open for further parts.
    Conclusao concluir();

    // For GravacaoAtomica: the bytes a target is to take; the bytes a target
    // is about to take, when it is.
    void incluir(std::string alvo, std::string conteudo);
    const std::string* pendente(const std::string& alvo) const;

private:
    struct Arquivo {
        std::string alvo;
        std::string conteudo;
        std::size_t parte;
    };
    struct Remessa {
        std::vector<Arquivo> arquivos;
        std::vector<std::shared_ptr<void>> retidos;
    };
    // Writes, flushes, renames and syncs the folders of the files given, then
    // lets go what was kept; answers the failed parts.
    static Falhas efetivar(Remessa remessa);
    // Awaits the files handed over, if any; answers their failures.
    Falhas aguardarRemessa();
    // The files written and what was kept since the last handing over.
    Remessa retirarRemessa();

    GrupoGravacao* anterior_;
    std::vector<Arquivo> arquivos_;
    std::vector<std::shared_ptr<void>> retidos_;
    std::size_t parte_ = 0;
    bool algumaFalha_ = false;
    std::vector<std::pair<const void*, std::function<void(bool)>>> passos_;
    // The files handed over, being put in place.
    std::future<Falhas> remessa_;
};

}  // namespace orva
