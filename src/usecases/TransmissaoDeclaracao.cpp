/*
 * Drives the transmission of delivery files. TransmissorTXT lists, identifies and checks the
 * entries of a place, and EntregaDeclaracao hands a file to the transmission program. listar,
 * identidade, conferir, transmitir and listarDeNovo turn failures into notices on the port.
 * transmitirArquivo and entregar let hand-off failures propagate. ProgramaOcupado brackets the
 * slow steps, and listarDeNovo reuses the folder that listar stored.
 */
#include "usecases/TransmissaoDeclaracao.hpp"

#include "core/Excecoes.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"

namespace orva {

namespace {

// A file that may not go because of what it is (transmitted already) is a
// warning; anything else that stops it is an error.
Aviso avisoDaFalha(const std::exception& e) {
    // dynamic_cast on a pointer yields null when e is not an EAvisoOrva, so every other exception
    // type becomes an error.
    if (dynamic_cast<const EAvisoOrva*>(&e)) return Aviso::advertencia("%s", std::string(e.what()));
    return Aviso::erro("%s", std::string(e.what()));
}

// The port told it is busy for as long as this lives.
class ProgramaOcupado {
public:
    // Constructor and destructor pair the two calls, so an exception leaving the scope still sends
    // ocupado(false). Copying is deleted so the pair is sent only once.
    explicit ProgramaOcupado(PerguntasTransmissao& perguntas) : perguntas_(perguntas) { perguntas_.ocupado(true); }
    ~ProgramaOcupado() { perguntas_.ocupado(false); }
    ProgramaOcupado(const ProgramaOcupado&) = delete;
    ProgramaOcupado& operator=(const ProgramaOcupado&) = delete;

private:
    PerguntasTransmissao& perguntas_;
};

}  // namespace

TransmissaoDeclaracao::TransmissaoDeclaracao(IFachadaORVA& fachada, PerguntasTransmissao& perguntas, int modo,
                                             void* janela)
    : fachada_(fachada), perguntas_(perguntas), modo_(modo), janela_(janela), transmissor_(fachada) {}

TransmissaoDeclaracao::~TransmissaoDeclaracao() = default;

bool TransmissaoDeclaracao::listar(const std::string& pasta) {
    // The folder is stored before listing, even if listing then fails, for listarDeNovo to use.
    pasta_ = pasta;
    try {
        // Not busy any more when the error is told.
        const ProgramaOcupado ocupado(perguntas_);
        transmissor_.listar(pasta, [this] { perguntas_.aCadaArquivo(); });
    } catch (const std::exception& e) {
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
        return false;
    }
    return true;
}

std::optional<IdDeclaracao> TransmissaoDeclaracao::identidade(std::size_t indice) {
    try {
        return transmissor_.identidade(indice);
    } catch (const std::exception& e) {
        perguntas_.informar(avisoDaFalha(e));
        return std::nullopt;
    }
}

bool TransmissaoDeclaracao::conferir(std::size_t indice) {
    try {
        transmissor_.conferirNaoTransmitida(indice);
        return true;
    } catch (const std::exception& e) {
        perguntas_.informar(avisoDaFalha(e));
        return false;
    }
}

void TransmissaoDeclaracao::transmitir(const std::vector<std::size_t>& indices) {
    if (indices.empty()) return;
    // uma also decides the gateway offer: indices {3} get it, while {3, 5} give neither entry the
    // offer.
    const bool uma = indices.size() == 1;
    try {
        for (const std::size_t indice : indices) {
            if (!uma && !conferir(indice)) continue;
            // An exception from repositorio or entregar leaves the loop at once through the catch
            // below.
            entregar(transmissor_.repositorio(indice).nomeArquivo(), uma);
        }
    } catch (const std::exception& e) {
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
    }
}

bool TransmissaoDeclaracao::listarDeNovo() {
    try {
        // Unlike listar, this passes no per-file callback and does not mark the port busy.
        transmissor_.listar(pasta_);
    } catch (const std::exception& e) {
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
        return false;
    }
    return true;
}

TransmissaoDeclaracao::Resultado TransmissaoDeclaracao::transmitirArquivo(const std::string& arquivo) {
    {
        RepositorioDeclaracaoCentralTXT declaracao(fachada_, arquivo);
        declaracao.conferirArquivo();
        // A matching receipt means the file was already transmitted: it is warned about and
        // returned with no id, and nothing is sent.
        if (TransmissorTXT::reciboConfere(fachada_, declaracao)) {
            perguntas_.informar(Aviso::advertencia("%s", MensagensTransmissao::kJaTransmitida));
            return {Desfecho::JaTransmitida, {}};
        }
    }
    return entregar(arquivo, true);
}

TransmissaoDeclaracao::Resultado TransmissaoDeclaracao::entregar(const std::string& arquivo, bool oferecerGateway) {
    // The immediately invoked lambda limits ProgramaOcupado to the hand-off and lets entrega stay
    // const.
    const ResultadoEntrega entrega = [&] {
        // Busy while the transmission program works, not over what is told after.
        const ProgramaOcupado ocupado(perguntas_);
        return EntregaDeclaracao::transmitir(fachada_, arquivo, modo_, janela_);
    }();
    // Any nonzero resultado counts as a refusal, and the hand-off's id is still returned.
    if (entrega.resultado != 0) {
        perguntas_.informar(Aviso::erro("%s^", entrega.mensagem));
        return {Desfecho::Recusada, entrega.id};
    }
    // The receipt is printed only when the port says yes to the receipt message. The gateway offer
    // below does not depend on that answer.
    if (perguntas_.imprimirReciboRecebido(EntregaDeclaracao::mensagemRecibo(entrega)))
        perguntas_.imprimirRecibo(arquivo);
    if (oferecerGateway) perguntas_.oferecerGateway(arquivo);
    return {Desfecho::Transmitida, entrega.id};
}

}  // namespace orva
