#pragma once
// Every file the program writes goes through here: a temporary file beside the
// target, flushed and fsynced, then renamed over it. On any failure the old file
// is untouched and the temporary file removed. Inside a GrupoGravacao the
// flush and the rename wait for the group's conclusion.
#include <functional>
#include <string>
#include <string_view>

namespace orva {

class GravacaoAtomica {
public:
    // Raises EInOutError "Erro ao gravar o arquivo <nome>." on failure.
    static void gravar(const std::string& caminho, std::string_view conteudo);
    // As gravar, but in place when it returns even inside a GrupoGravacao: for a
    // file written under a lock of its own, which must hold the new bytes
    // before the lock is released.
    static void gravarAgora(const std::string& caminho, std::string_view conteudo);
    // Receives the bytes of a file being written, one piece after another.
    using Escritor = std::function<void(std::string_view)>;
    // The same for a file whose bytes a producer hands over in pieces: they go
    // through a small buffer, so a large file is never held whole a second time.
    // Should the producer raise, nothing is written and the exception goes on.
    static void gravar(const std::string& caminho, const std::function<void(const Escritor&)>& produzir);
    // Appends to a log-like file (created when absent) in one write, then fsyncs;
    // the bytes already there are never rewritten. Raises EInOutError on failure.
    static void acrescentar(const std::string& caminho, std::string_view conteudo);
    // Puts a copy of a file under another name in the same folder, atomically:
    // the target is either its old self or the whole copy. Where the file system
    // allows it the copy is a second name of the same data (every write of the
    // program replaces a file, never changes it in place, so the copy keeps the
    // old bytes when the original is written again); elsewhere the bytes are
    // copied. Raises EInOutError as gravar and ler do.
    // A copy in the folder of a file about to be written (a backup of the file
    // before it is replaced) may leave the folder's names to that writing's own
    // sync (comSincronia false); until then the copy may not yet be durable.
    static void copiar(const std::string& origem, const std::string& destino, bool comSincronia = true);
    // Reads a whole file as bytes (inside a group, the bytes it is about to
    // take); raises EInOutError when it cannot be read.
    static std::string ler(const std::string& caminho);
    // Makes the names in a folder durable (a rename into it); best effort, the
    // names being already in place.
    static void sincronizarPasta(const std::string& pasta);

private:
    friend class GrupoGravacao;
    // The bytes in a new temporary file beside the target, flushed to disk;
    // answers its name. Raises EInOutError, the temporary file removed.
    static std::string escreverTemporario(const std::string& caminho, std::string_view conteudo);
    static std::string escreverTemporario(const std::string& caminho,
                                          const std::function<void(const Escritor&)>& produzir);
    // The temporary file renamed over its target; on failure it is removed and EInOutError raised.
    static void porNoLugar(const std::string& temporario, const std::string& caminho);
};

}  // namespace orva
