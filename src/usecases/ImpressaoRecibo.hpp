#pragma once
// "Impressão do Recibo": which delivery receipts are printed, written once for
// the receipt dialog, the receipt printed right after a transmission, and
// `orvacli imprimir recibo`. A place chosen lists its delivery files that have
// a receipt file beside them (the program's own folder lists its "GRAVADAS");
// before a receipt is printed its file must have the receipt (under its own
// name or the short one), pass its checks, and the receipt its own. The use
// case answers the delivery files whose receipts go out; the window and
// orvacli draw them (print/) and send them to the printer or a PDF file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "files/TransmissorTXT.hpp"
#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasImpressaoRecibo.hpp"

namespace orva {

class IFachadaORVA;

class ImpressaoRecibo {
public:
    // The facade and the port must outlive the use case.
    ImpressaoRecibo(IFachadaORVA& fachada, PerguntasImpressaoRecibo& perguntas);

    // The delivery files of the place that have a receipt (sorted by name);
    // false when it cannot be listed or none has a receipt (told), the list
    // then empty.
    bool listar(const std::string& pasta);
    const std::vector<EntradaTransmissao>& entradas() const { return entradas_; }

    // A listed entry selected: its identity; nothing when it cannot be read (told).
    std::optional<IdDeclaracao> identidade(std::size_t indice);
    // A listed entry checked before its receipt is printed; false (told) when it may not be.
    bool conferir(std::size_t indice);

    // The files of the entries chosen whose receipts are printed, in list
    // order: of several, each is checked first and skipped when it fails
    // (told); one was checked when it was selected.
    std::vector<std::string> aImprimir(const std::vector<std::size_t>& indices);

    // A file named, checked before its receipt is printed: false (told) when it may not be.
    bool conferirArquivo(const std::string& arquivo);
    // The same check, its failure raised (orvacli): without a receipt the
    // warning (EAvisoOrva), a damaged file or a corrupted receipt their errors.
    static void exigirRecibo(IFachadaORVA& fachada, const std::string& arquivo);

private:
    IFachadaORVA& fachada_;
    PerguntasImpressaoRecibo& perguntas_;
    std::vector<EntradaTransmissao> entradas_;
};

}  // namespace orva
