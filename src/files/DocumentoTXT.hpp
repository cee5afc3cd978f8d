#pragma once
// One fixed-width file as its list of lines. The lines are UTF-8 in memory; the
// file is code page 1252 with CRLF line ends, converted when it is read and saved.
// A concrete document turns record objects into lines and back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/TRegistroTXT.hpp"

namespace orva {

class DocumentoTXT {
public:
    // Called once per line read, copied, selected or saved (a progress bar).
    using Progresso = std::function<void()>;
    using ListaRegistros = std::vector<std::unique_ptr<TRegistroTXT>>;
    // The records of a group one after another, null after the last. The record
    // handed out may be the same object each time, filled anew: each is used
    // before the next is asked for.
    using ProximoRegistro = std::function<TRegistroTXT*()>;
    // The records of a list in order, for as long as the list lives.
    static ProximoRegistro umAUm(const ListaRegistros& registros);

    // Starts empty, modified, and keeping a ".BAK" of the previous file on save.
    DocumentoTXT(int familia, Progresso progresso, std::string nomeArquivo);
    virtual ~DocumentoTXT() = default;
    DocumentoTXT(const DocumentoTXT&) = delete;
    DocumentoTXT& operator=(const DocumentoTXT&) = delete;

    // The lines of the records, in order (the records are consumed).
    virtual std::vector<std::string> registrosParaLinhas(ListaRegistros registros) = 0;
    // One record per line, created for that family and type and filled from the line.
    virtual ListaRegistros linhasParaRegistros(const std::vector<std::string>& linhas, int familia,
                                               const std::string& tipo) = 0;

    // The lines that begin with the prefix, in file order.
    std::vector<std::string> LinhasDoTipo(std::string_view prefixo) const;
    // The records of the lines of that type, read with the document's family.
    ListaRegistros Registros(const std::string& tipo);
    void AdicionaLinhas(const std::vector<std::string>& linhas);
    void AdicionaLinhas(std::vector<std::string>&& linhas);
    // When modified: keeps the previous file as ".BAK" (if asked) and writes the
    // lines atomically. Raises Exception "Erro na cópia do arquivo de gravacao."
    // when the copy cannot be made, EInvalido "Erro ao gravar arquivo - <name>"
    // when the file cannot be written; the previous file is then untouched.
    void Grava();
    // Replaces the lines by those of the file; raises EInvalido
    // "Arquivo de leitura inválido - <name>" when it cannot be read.
    void Le();
    void MarcaAlterado() { alterado_ = true; }
    // Every line through the name normaliser: upper case, no accents, blanks for
    // everything else; no line changes its length.
    void Normaliza();
    const std::string& NomeArquivo() const { return nomeArquivo_; }
    void LimpaLinhas();
    void DesligaBackup() { backupAoGravar_ = false; }
    // The same lines, without ".BAK", into "TRANSMITIDAS" of the application folder
    // under the document's own file name.
    void GravaEmTransmitidas();

    // Replaces the lines by those of a file's bytes (code page 1252); line ends may
    // be CRLF, LF or CR, and a last line without its end counts.
    void carregar(std::string_view bytes);

    const std::vector<std::string>& linhas() const { return linhas_; }
    // Grows whenever the lines change: what was learnt about the lines at one
    // version holds while the version stays.
    std::uint64_t versao() const { return versao_; }
    int familia() const { return familia_; }
    bool alterado() const { return alterado_; }
    bool backupAoGravar() const { return backupAoGravar_; }

protected:
    void substituirLinha(std::size_t indice, std::string linha);

private:
    void avancar() const;
    void gravarEm(const std::string& caminho, bool comBackup) const;

    // The lines whose first two bytes are those of the key, in file order, as of
    // one version: a file is asked for its lines of one type after another.
    const std::vector<std::size_t>& linhasComInicio(std::string_view inicio) const;
    void alterarLinhas() {
        ++versao_;
        alterado_ = true;
    }

    std::vector<std::string> linhas_;
    std::uint64_t versao_ = 1;
    mutable std::uint64_t versaoDoIndice_ = 0;
    mutable std::unordered_map<std::uint16_t, std::vector<std::size_t>> indicePorInicio_;
    int familia_;
    Progresso progresso_;
    std::string nomeArquivo_;
    bool alterado_ = true;
    bool backupAoGravar_ = true;
};

}  // namespace orva
