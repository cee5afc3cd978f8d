/*
 * Keeps a fixed-width file as UTF-8 lines in memory and moves them to and from code page 1252
 * bytes with CRLF line ends. Each edit of the lines bumps versao_ through alterarLinhas, which
 * also marks the document modified; carregar bumps the version without marking it. LinhasDoTipo
 * serves two-character types from an index keyed on a line's first two bytes, rebuilt only when
 * its version lags behind versao_. Le reads the file and hands its bytes to carregar. Grava writes
 * only a modified document, copying the previous file to ".BAK" first when asked, and
 * GravaEmTransmitidas writes the same lines into the application's TRANSMITIDAS folder without a
 * backup.
 */
#include "files/DocumentoTXT.hpp"

#include <algorithm>
#include <filesystem>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/PastaPrivada.hpp"
#include "core/TIni.hpp"

namespace orva {

namespace {

constexpr char kPastaTransmitidas[] = "TRANSMITIDAS";
// Lines shorter than this are never indexed, so they can only be found by the prefix scan in
// LinhasDoTipo.
constexpr std::size_t kTamanhoInicio = 2;

// Packs the first two bytes into one key, the first in the high byte: "T9" gives 0x5439. The text
// must hold at least two bytes.
std::uint16_t chaveInicio(std::string_view texto) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(texto[0]) << 8 |
                                      static_cast<unsigned char>(texto[1]));
}

// Keeps the folder and swaps only the extension: "dir/12345678.DEC" becomes "dir/12345678.BAK",
// and a name without an extension has ".BAK" appended.
std::string nomeBackup(const std::string& arquivo) {
    return std::filesystem::path(arquivo).replace_extension(".BAK").string();
}

}  // namespace

DocumentoTXT::DocumentoTXT(int familia, Progresso progresso, std::string nomeArquivo)
    : familia_(familia), progresso_(std::move(progresso)), nomeArquivo_(std::move(nomeArquivo)) {}

DocumentoTXT::ProximoRegistro DocumentoTXT::umAUm(const ListaRegistros& registros) {
    // The closure holds the list by reference and its own index by value, so it must not be called
    // after the list is gone; past the end it keeps returning null.
    return [&registros, i = std::size_t{0}]() mutable -> TRegistroTXT* {
        return i < registros.size() ? registros[i++].get() : nullptr;
    };
}

void DocumentoTXT::avancar() const {
    if (progresso_) progresso_();
}

const std::vector<std::size_t>& DocumentoTXT::linhasComInicio(std::string_view inicio) const {
    // The index is rebuilt in full only after the lines changed; between edits each lookup costs
    // one hash find.
    if (versaoDoIndice_ != versao_) {
        indicePorInicio_.clear();
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            if (linhas_[i].size() >= kTamanhoInicio) indicePorInicio_[chaveInicio(linhas_[i])].push_back(i);
        versaoDoIndice_ = versao_;
    }
    // A shared empty vector lets a start that no line has still be answered by reference. A
    // returned reference lasts only until a call made after the lines change rebuilds the index.
    static const std::vector<std::size_t> kNenhuma;
    const auto it = indicePorInicio_.find(chaveInicio(inicio));
    return it == indicePorInicio_.end() ? kNenhuma : it->second;
}

std::vector<std::string> DocumentoTXT::LinhasDoTipo(std::string_view prefixo) const {
    std::vector<std::string> resultado;
    // Progress advances once for every line of the document, however few lines match the prefix.
    if (progresso_)
        for (std::size_t i = 0; i < linhas_.size(); ++i) avancar();
    // A record type is two characters: its lines come from the index.
    if (prefixo.size() == kTamanhoInicio) {
        for (const std::size_t i : linhasComInicio(prefixo)) resultado.push_back(linhas_[i]);
        return resultado;
    }
    // Any other prefix length scans every line with starts_with, so an empty prefix returns all of
    // them.
    for (const std::string& linha : linhas_)
        if (linha.starts_with(prefixo)) resultado.push_back(linha);
    return resultado;
}

DocumentoTXT::ListaRegistros DocumentoTXT::Registros(const std::string& tipo) {
    return linhasParaRegistros(LinhasDoTipo(tipo), familia_, tipo);
}

void DocumentoTXT::AdicionaLinhas(const std::vector<std::string>& linhas) {
    for (const std::string& linha : linhas) {
        avancar();
        linhas_.push_back(linha);
    }
    // Called even for an empty list, so adding nothing still bumps the version and marks the
    // document modified.
    alterarLinhas();
}

void DocumentoTXT::AdicionaLinhas(std::vector<std::string>&& linhas) {
    linhas_.reserve(linhas_.size() + linhas.size());
    for (std::string& linha : linhas) {
        avancar();
        linhas_.push_back(std::move(linha));
    }
    alterarLinhas();
}

void DocumentoTXT::LimpaLinhas() {
    linhas_.clear();
    alterarLinhas();
}

void DocumentoTXT::Normaliza() {
    // The version moves before the text changes, so whatever was learnt about the old text is
    // dropped even when normalising leaves every line as it was.
    alterarLinhas();
    for (std::string& linha : linhas_) linha = Formatador::normalizarNome(linha);
}

void DocumentoTXT::substituirLinha(std::size_t indice, std::string linha) {
    // at throws std::out_of_range for an index past the last line.
    linhas_.at(indice) = std::move(linha);
    alterarLinhas();
}

void DocumentoTXT::carregar(std::string_view bytes) {
    // Loading leaves alterado_ as it was: the lines now match the file, so only the version
    // changes.
    ++versao_;
    linhas_.clear();
    // One slot per LF plus one for a last line without an end; files ending in CR alone may still
    // grow the vector.
    linhas_.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // A line ends at the first CR or LF. The next of each is looked for only once
    // the lines have gone past it, so that every byte is searched once for each.
    std::size_t proximoCr = bytes.find('\r');
    std::size_t proximoLf = bytes.find('\n');
    // posicao holds the next known CR or LF; it is searched again only once the line start has
    // moved past it, and npos (none left) is clamped to the end of the bytes.
    const auto proximo = [bytes](std::size_t& posicao, char fimDeLinha, std::size_t inicio) {
        if (posicao != std::string_view::npos && posicao < inicio) posicao = bytes.find(fimDeLinha, inicio);
        return std::min(posicao, bytes.size());
    };
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        // The line ends at whichever terminator comes first. For "AB\r\nCD" the first line ends at
        // 2; the CR is skipped, then the LF, and the next line starts at 4.
        const std::size_t fim = std::min(proximo(proximoCr, '\r', inicio), proximo(proximoLf, '\n', inicio));
        avancar();
        linhas_.push_back(Cp1252::paraUtf8(bytes.substr(inicio, fim - inicio)));
        inicio = fim;
        if (inicio < bytes.size() && bytes[inicio] == '\r') ++inicio;
        // An LF is consumed either as the terminator itself (nothing was skipped) or as the tail
        // of a CRLF. So "A\n\nB" gives "A", "" and "B", and a terminator at the very end adds no
        // empty last line.
        if (inicio < bytes.size() && bytes[inicio] == '\n' && (inicio == fim || bytes[inicio - 1] == '\r')) ++inicio;
    }
}

void DocumentoTXT::Le() {
    std::string bytes;
    try {
        // Any failure to read becomes EInvalido naming the file; carregar is not reached, so the
        // current lines stay as they were.
        bytes = GravacaoAtomica::ler(nomeArquivo_);
    } catch (const std::exception&) {
        throw EInvalido("Arquivo de leitura inválido - " + nomeArquivo_);
    }
    carregar(bytes);
}

void DocumentoTXT::gravarEm(const std::string& caminho, bool comBackup) const {
    std::error_code erro;
    // The error_code form makes a path that cannot be examined count as absent instead of
    // throwing, and then no backup is attempted.
    if (comBackup && std::filesystem::exists(caminho, erro)) {
        // A copy rather than a rename: the previous file stays under its own name
        // until the new one has fully replaced it. The copy lies in the folder of
        // the file, whose names the writing below makes durable.
        try {
            GravacaoAtomica::copiar(caminho, nomeBackup(caminho), false);
        } catch (const std::exception&) {
            throw Exception("Erro na cópia do arquivo de gravacao.");
        }
    }
    try {
        GravacaoAtomica::gravar(caminho, [this](const GravacaoAtomica::Escritor& escrever) {
            for (const std::string& linha : linhas_) {
                avancar();
                // Plain ASCII, nearly every line, is already the file's bytes.
                if (Cp1252::ehAscii(linha)) {
                    escrever(linha);
                } else {
                    escrever(Cp1252::deUtf8(linha));
                }
                // Every line, the last included, is followed by CRLF.
                escrever("\r\n");
            }
        });
    } catch (const EInOutError&) {
        throw EInvalido("Erro ao gravar arquivo - " + caminho);
    }
}

void DocumentoTXT::Grava() {
    // An unmodified document writes nothing, not even the backup copy.
    if (!alterado_) return;
    gravarEm(nomeArquivo_, backupAoGravar_);
}

void DocumentoTXT::GravaEmTransmitidas() {
    // Only the file name of nomeArquivo_ is kept, so the copy lands in TRANSMITIDAS under the
    // application folder wherever the document itself lives.
    const std::filesystem::path pasta = std::filesystem::path(TIni::instancia().dirAplicacao()) / kPastaTransmitidas;
    // A missing folder is created; if that fails, writing reports the file.
    PastaPrivada::criar(pasta.string());
    gravarEm((pasta / std::filesystem::path(nomeArquivo_).filename()).string(), false);
}

}  // namespace orva
