#pragma once
// "Transmissão via Internet": written delivery files handed to the tax
// authority's transmission program, once for the transmission dialog, the
// writing dialog's "transmit now" and `orvacli transmitir`. The place chosen
// is listed (the program's own folder lists its "GRAVADAS"); a file selected
// shows its identity and is checked: a damaged file or a corrupted receipt is
// refused, and a file whose sound receipt lies beside it was transmitted
// already. A file that passes goes to the transmission program
// (EntregaDeclaracao); its refusal is told, its receipt number is shown with
// the offer of printing the receipt, and a file that went alone gets the
// payment gateway's offer.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "files/TransmissorTXT.hpp"
#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasTransmissao.hpp"

namespace orva {

class IFachadaORVA;

class TransmissaoDeclaracao {
public:
    enum class Desfecho {
        Transmitida,    // received: the file carries its receipt, copied into "TRANSMITIDAS"
        Recusada,       // the transmission program refused it (its reason was told)
        JaTransmitida,  // its receipt lies beside it: nothing done (the warning was told)
    };
    struct Resultado {
        Desfecho desfecho;
        std::optional<IdDeclaracao> id;  // the return with its receipt, when the store holds it
    };

    // The facade and the port must outlive the use case. `modo` and `janela`
    // go to the transmission program (the window over which it shows itself).
    TransmissaoDeclaracao(IFachadaORVA& fachada, PerguntasTransmissao& perguntas, int modo = 0,
                          void* janela = nullptr);
    ~TransmissaoDeclaracao();

    // The delivery files of the place (sorted by name); false when it cannot be
    // listed or holds none (the error was told): the list is then not shown.
    bool listar(const std::string& pasta);
    const std::vector<EntradaTransmissao>& entradas() const { return transmissor_.entradas(); }

    // A listed entry selected: its identity, shown before it is checked;
    // nothing when it cannot be read (told).
    std::optional<IdDeclaracao> identidade(std::size_t indice);
    // The entry checked: false when it is damaged, its receipt corrupted, or
    // it was transmitted already (told).
    bool conferir(std::size_t indice);
    // The entries chosen, one after the other: of several, each is checked
    // first and skipped when it fails (told); one was checked when selected,
    // and alone it gets the gateway's offer. A failure of the hand-off is told
    // and stops the rest.
    void transmitir(const std::vector<std::size_t>& indices);
    // The place listed again after a transmission, its files as they are now
    // (marked, with their receipts): false when that failed (told).
    bool listarDeNovo();

    // One file named (orvacli): checked, then transmitted. A damaged file or a
    // corrupted receipt, and a failure of the hand-off (not installed, ...), are raised.
    Resultado transmitirArquivo(const std::string& arquivo);
    // A file just written and so not transmitted yet, at once (the writing
    // dialog): failures of the hand-off are raised.
    Resultado entregar(const std::string& arquivo, bool oferecerGateway);

private:
    IFachadaORVA& fachada_;
    PerguntasTransmissao& perguntas_;
    int modo_;
    void* janela_;
    std::string pasta_;  // the place listed
    TransmissorTXT transmissor_;
};

}  // namespace orva
