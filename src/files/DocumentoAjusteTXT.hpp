#pragma once
// The document of a declaration file (".DEC" delivery file, ".DBK" backup copy)
// and of its delivery receipt (".REC"): the records of a return become lines with
// their control numbers, the trailer counts the lines of each type, the header is
// sealed with the hash of the lines and a control number that covers the file's
// short name, and the receipt data close a delivery file. It also checks a file
// read back: every line's control number, the header and the receipt.
//
// Control number of a record: the checksum (HashAdaptor) of its normalised line
// without the last 10 characters, which hold the control number itself. The
// header's control number also covers the short name of the file it was written
// under, so that a renamed file no longer passes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/DocumentoTXT.hpp"
#include "files/TRegistroORVATXT.hpp"

namespace orva {

class IdDeclaracao;

class DocumentoAjusteTXT : public DocumentoTXT {
public:
    static constexpr std::string_view kTipoTrailer = "T9";
    static constexpr int kTamanhoControle = 10;

    DocumentoAjusteTXT(int familia, Progresso progresso, std::string nomeArquivo);

    // Sets the control number of every record but the header and keeps the line of
    // each record that is always written or that has data.
    std::vector<std::string> registrosParaLinhas(ListaRegistros registros) override;
    // One record per line; outside the previous year's family, every record but
    // the header must carry the control number of its line, else EInvalido
    // "Número de controle inválido no registro <tipo>".
    ListaRegistros linhasParaRegistros(const std::vector<std::string>& linhas, int familia,
                                       const std::string& tipo) override;

    // From now on the lines of records and of the trailer are added in their normal
    // form, as Normaliza would leave them: each line is normalised once, for its
    // control number and for the file. The receipt data are not.
    void NormalizaRegistros() { normalizarRegistros_ = true; }
    // Appends the lines of the records and counts them into the trailer: each run
    // of lines of one type adds to "QT_R" + type and to QT_TOTAL (the header, which
    // has no counter of its own, to QT_TOTAL only).
    void AdicionaRegistros(ListaRegistros registros);
    void AdicionaRegistros(const ProximoRegistro& proximo);
    // The trailer closes the data lines: it takes the CPF and its control number.
    void FechaComTrailer(const std::string& cpf);
    // Chained checksum of every line after the header, as 10 digits.
    std::string HashLinhas() const { return HashLinhas(linhas().size()); }
    // The same over the lines before that index.
    std::string HashLinhas(std::size_t ate) const;
    // The header takes the hash, is normalised, and gets the control number that
    // covers the short name of the document's file.
    void SelaHeader(const std::string& hash);
    // The header's NR_RECIBO_ANT; the control number is not recomputed here.
    void SetReciboAnterior(const std::string& texto);
    // "HR", "DR" and "R9" after the trailer: the checksum chained from the hash
    // over the "HR" and "DR" lines goes into NR_HASH of "R9".
    void AdicionaDadosRecibo(ListaRegistros registros, const std::string& hash);

    // Every line after the header must end in the control number of the rest of
    // the line as it stands; else EInvalido "As informações da declaração foram
    // corrompidas após sua gravação, no registro <tipo>.".
    void ConfereLinhas() const;
    // The header belongs to the CPF of the identity, carries the control number of
    // the file's short name in upper case (when asked) and names the system "ORVA".
    void ConfereHeader(const IdDeclaracao& id, bool conferirControle) const;
    // The receipt's lines "HC", "RC" and "TC" carry their control numbers and the
    // CPF of the identity.
    void ConfereRecibo(const IdDeclaracao& id) const;

    // Further checks of a file read back, beyond the control numbers:
    // Every line after the header carries the control number of its normalised
    // text, as reading a return back checks it (a backup copy keeps its accents).
    void ConfereControles() const;
    // A delivery file was written normalised: a line that is not (a letter turned
    // to lower case, an accent added) was changed after it was written.
    void ConfereNormalizacao() const;
    // The trailer is there and counts the lines before it, in total and by type:
    // a file cut short or missing lines fails naming "T9".
    void ConfereTrailer() const;
    // The header's NR_HASH is the hash of the lines up to the trailer, and "R9"
    // carries the hash chained over "HR" and "DR" (a delivery file).
    void ConfereHash() const;

    // The first line read as the header of the document's family; EInvalido
    // "Arquivo de leitura inválido - <name>" when the file has no line at all.
    std::unique_ptr<TRegistroORVATXT> Header() const;
    const TRegistroORVATXT& trailer() const { return *trailer_; }

    // The control number of a record's line, computed over its normalised text.
    static std::string controleRegistro(std::string_view linha);
    // The control number of a header line written under that short name.
    static std::string controleHeader(std::string_view nomeCurto, std::string_view linha);
    // The first 8 characters of the file name without its folder, then its
    // extension with the point: 12345678.DEC.
    static std::string nomeCurto(const std::string& arquivo);
    // The corrupted-record message naming the line's type.
    static std::string mensagemCorrompido(std::string_view linha);

private:
    // The index of the trailer line; EInvalido naming "T9" when there is none.
    std::size_t indiceTrailer() const;
    static ListaRegistros lerRegistros(const std::vector<std::string>& linhas, int familia,
                                       const std::string& tipo, bool conferirControles);
    void contarNoTrailer(const std::vector<std::string>& linhas);
    // The record's line with its control number set (not the header's), in its
    // normal form when asked; and, when the line is its own file bytes, the
    // checksum of the whole line (else -1).
    static std::string linhaComControle(TRegistroTXT& registro, bool normalizada, std::int64_t* checksum);
    // The lines of the records to be written, with their checksums when asked.
    std::vector<std::string> fazerLinhas(const ProximoRegistro& proximo, std::vector<std::int64_t>* checksums);
    void acrescentarComChecksums(std::vector<std::string> linhas, std::vector<std::int64_t> checksums);
    bool checksumsEmDia() const;
    // Every line's control number was found sound, as reading a record checks it.
    bool controlesEmDia() const;

    std::unique_ptr<TRegistroORVATXT> trailer_;
    bool normalizarRegistros_ = false;
    // The checksum of each line as the file holds it (-1 where not known), for
    // the lines of one version of the document: the hash of the lines joins them
    // instead of reading every line again.
    mutable std::vector<std::int64_t> checksums_;
    mutable std::uint64_t versaoChecksums_ = 0;
    // The versions at which the lines' control numbers were found sound as they
    // stand, the lines in their normal form, and the control numbers of their
    // normal form.
    mutable std::uint64_t versaoLinhasConferidas_ = 0;
    mutable std::uint64_t versaoNormalConferida_ = 0;
    mutable std::uint64_t versaoControlesConferidos_ = 0;
};

}  // namespace orva
