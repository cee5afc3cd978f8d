#pragma once
// The declaration files of a folder, for the transmission: lists the delivery
// files found there (in the program's own folder, its "GRAVADAS"), tells each
// one's identity, checks that it was not transmitted yet and hands it to the
// transmission program.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;

struct EntradaTransmissao {
    // "999.999.999-99   O   NAME": CPF, "R" rectifying or "O" original, name.
    std::string texto;
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> repositorio;
};

class TransmissorTXT {
public:
    // The names of the delivery files: any eleven characters, then one of these.
    static constexpr const char* kMascara[] = {"-ORVA-2004-2003-RETIF.DEC", "-ORVA-2004-2003-ORIGI.DEC"};
    static constexpr std::size_t kTamanhoCpf = 11;

    explicit TransmissorTXT(IFachadaORVA& fachada) : fachada_(fachada) {}

    void setModo(std::string modo) { modo_ = std::move(modo); }

    // The files of the folder (sorted by name) with their identities. Called back
    // after each file, so that a window can keep painting.
    const std::vector<EntradaTransmissao>& listar(const std::string& pasta, const std::function<void()>& aCadaArquivo = {});
    const std::vector<EntradaTransmissao>& entradas() const { return entradas_; }
    // The folder really listed: "GRAVADAS" for the program's own folder.
    static std::string pastaListada(const std::string& pasta);
    static bool nomeDeEntrega(const std::string& nome);

    // The file checked (control numbers, header) and its identity.
    IdDeclaracao identidade(std::size_t indice);
    // The file checked, and its receipt when one lies beside it: a receipt that
    // fails its checks is corrupted (EInvalido); a sound one means the return was
    // transmitted (EAvisoOrva), unless that is allowed.
    void conferirNaoTransmitida(std::size_t indice, bool permitirTransmitida = false);
    // Hands the entry's file to the transmission program and shows its answer;
    // answers its result (0 received).
    int transmitir(std::size_t indice, void* janela, int modo);
    RepositorioDeclaracaoCentralTXT& repositorio(std::size_t indice);

    // The receipt file of a delivery file as the transmission left it: the same
    // path ending in ".REC", or else the first eight characters of its name +
    // ".REC" in its folder; empty when neither exists.
    static std::string arquivoReciboExistente(const std::string& arquivoDeclaracao);
    // The receipt beside a declaration file, when there is one: false when there
    // is none, true when it passes its checks (its lines, its records' CPF and
    // its signature over the file's hash); anything else is the corrupted-receipt
    // message (EInvalido).
    static bool reciboConfere(IFachadaORVA& fachada, RepositorioDeclaracaoCentralTXT& declaracao);
    // The same for the receipt file given (it may lie under a shorter name).
    static bool reciboConfere(IFachadaORVA& fachada, RepositorioDeclaracaoCentralTXT& declaracao,
                              const std::string& arquivoRecibo);
    // The checks of a receipt already at hand, for the identity and the header's
    // hash of its declaration file: the corrupted-receipt message when it fails one.
    static void conferirRecibo(RepositorioDeclaracaoCentralTXT& recibo, const IdDeclaracao& id,
                               const std::string& hashHeader);

private:
    IFachadaORVA& fachada_;
    std::string modo_;
    std::vector<EntradaTransmissao> entradas_;
};

}  // namespace orva
