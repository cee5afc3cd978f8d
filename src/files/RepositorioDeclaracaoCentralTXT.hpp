#pragma once
// One declaration file on disk (".DEC" delivery file, ".DBK" backup copy) or
// its delivery receipt (".REC"): writes it from a return, reads it once, checks
// it and answers questions about it. A repository lives for one operation.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/CatalogoLayouts.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;

class RepositorioDeclaracaoCentralTXT {
public:
    // Family 1 for declaration files, 6 for receipt files.
    RepositorioDeclaracaoCentralTXT(IFachadaORVA& fachada, std::string arquivo,
                                    int familia = CatalogoLayouts::kFamiliaDeclaracao,
                                    DocumentoTXT::Progresso progresso = {});

    // The identity the header describes, read once. Only a CPF of eleven digits
    // may name a return: anything else is refused (EInvalido), so that no file
    // makes the store read or write outside the data folder.
    const IdDeclaracao& identidade();
    // The identity, with the header checked (its control number too, unless the
    // file is a ".F2B").
    const IdDeclaracao& identidadeConferida();

    // Builds the return of the identity from the file. Everything is checked
    // before anything is stored: the header (CPF, control number of the file's
    // name, system), the control number of every line and the trailer's counts.
    // A return already kept for that CPF is replaced only when asked, else
    // EInvalido; a failure while storing leaves no half-read return behind, and
    // the kept return, if any, as it was.
    void lerDeclaracao(IdDeclaracao& id, bool substituirExistente = false);

    // The delivery file: the return is loaded and marked written, the records
    // become normalised lines with their control numbers, the trailer, the
    // sealed header and the receipt data; then the file is saved (keeping the
    // previous one as ".BAK") and so is the return.
    void gravarEntrega(IdDeclaracao& id);
    // The same delivery file without saving the return afterwards: the return
    // keeps its written mark in memory, and the caller saves it.
    void gravarArquivoEntrega(IdDeclaracao& id);
    // The backup copy: the records as they are (not normalised), the trailer, the
    // header sealed with a zero hash; no receipt data.
    void gravarCopia(IdDeclaracao& id);

    // Every line carries its control number and the header is sound.
    void conferirArquivo();
    // The whole check orvacli runs on a written file: as conferirArquivo, plus the
    // trailer's counts and, for a delivery file, its normal form and its hashes.
    // A backup copy keeps its accents: its control numbers are checked as reading
    // it back checks them.
    void conferirIntegridade();
    // A receipt file (family 6): its lines and its records belong to the identity.
    void conferirRecibo(const IdDeclaracao& id);

    // Reads the file, once.
    void abrir();
    // Takes the file's bytes as read elsewhere instead of reading the file:
    // what follows checks and reads them as it would the file's.
    void carregar(std::string_view bytes);
    std::string hashLinhas();
    std::string hashHeader();
    DocumentoTXT::ListaRegistros registros(const std::string& tipo);
    // The first record of that type, or nothing.
    std::unique_ptr<TRegistroTXT> primeiroRegistro(const std::string& tipo);
    // The balance to pay in "DR" reaches the 10.00 the payment gateway asks for.
    bool impostoAPagarNoGateway();
    // After the delivery: NR_RECIBO_ANT and NR_HASH take the text, the header its
    // new control number, and the file is saved without ".BAK".
    void marcarTransmitida(const std::string& texto);
    void gravarEmTransmitidas();
    const std::string& nomeArquivo() const { return arquivo_; }
    const DocumentoAjusteTXT& documento() const { return *documento_; }

private:
    void novoDocumento();
    // The lines of the return's records and the trailer, normalised for a delivery file.
    void gravarRegistrosDaDeclaracao(IdDeclaracao& id, bool normalizada);

    IFachadaORVA& fachada_;
    std::string arquivo_;
    int familia_;
    DocumentoTXT::Progresso progresso_;
    std::unique_ptr<DocumentoAjusteTXT> documento_;
    bool lido_ = false;
    std::optional<IdDeclaracao> identidade_;
};

}  // namespace orva
