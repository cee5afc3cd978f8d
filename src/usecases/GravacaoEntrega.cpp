/*
 * Writes a return's delivery file after a chain of checks and questions put to the port. liberar
 * guards a folder that already holds the delivered return. gravar then checks a removable volume,
 * asks about a return written before, offers the simplified model, settles the refund account or
 * quotas, and passes the pending issues. Any refusal ends the run before the writer is called.
 */
#include "usecases/GravacaoEntrega.hpp"

#include <unistd.h>

#include <filesystem>

#include "calc/RegrasRestituicao.hpp"
#include "core/PastaPrivada.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "files/GeradorTXT.hpp"
#include "files/MensagensGravacao.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "usecases/AcertoImposto.hpp"
#include "usecases/ConversaoModelo.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

// A removable volume takes the file only when it can be written and holds nothing.
std::optional<Aviso> recusaDoVolume(const std::string& pasta) {
    std::error_code erro;
    // access with W_OK tests whether the running process may write into the folder.
    if (!fs::is_directory(pasta, erro) || ::access(pasta.c_str(), W_OK) != 0)
        return Aviso::erro(MensagensGravacao::kVolumeProtegido);
    // A folder that cannot be listed shows nothing in it: the writing says what stands in the way.
    const fs::directory_iterator entradas(pasta, erro);
    // An iterator unequal to the end iterator means at least one entry, so the volume is refused.
    if (!erro && entradas != fs::directory_iterator()) return Aviso::erro(MensagensGravacao::kVolumeComArquivos);
    return std::nullopt;
}

// The port is told the file is being written for as long as it is.
class Ocupado {
public:
    // ocupado(true) here is paired with ocupado(false) in the destructor, which clears the busy
    // state even when the writing throws. Copying is deleted so the flag is cleared only once.
    explicit Ocupado(PerguntasGravacaoEntrega& perguntas) : perguntas_(perguntas) { perguntas_.ocupado(true); }
    ~Ocupado() { perguntas_.ocupado(false); }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    PerguntasGravacaoEntrega& perguntas_;
};

}  // namespace

GravacaoEntrega::GravacaoEntrega(IFachadaORVA& fachada, PerguntasGravacaoEntrega& perguntas,
                                 PerguntasConversao& conversao)
    : fachada_(fachada), perguntas_(perguntas), conversao_(conversao) {}

bool GravacaoEntrega::liberar(const IdDeclaracao& id, const std::string& pasta) {
    if (GeradorTXT(fachada_).podeGravar(id, pasta)) return true;
    // Any rectifying value other than kNao may overwrite once the user agrees. An original is
    // refused with the notice.
    if (id.retificadora() != kNao) return perguntas_.substituirEntregue();
    perguntas_.informar(Aviso::informacao(MensagensGravacao::kEntregueOriginal));
    return false;
}

GravacaoEntrega::Resultado GravacaoEntrega::executar(IdDeclaracao& id, const DestinoEntrega& destino) {
    if (!liberar(id, destino.pasta)) return {Desfecho::Recusada, {}};
    return gravar(id, destino);
}

GravacaoEntrega::Resultado GravacaoEntrega::gravar(IdDeclaracao& id, const DestinoEntrega& destino) {
    if (destino.tipo == DestinoEntrega::Tipo::Removivel) {
        if (const std::optional<Aviso> recusa = recusaDoVolume(destino.pasta)) {
            perguntas_.informar(*recusa);
            return {Desfecho::Recusada, {}};
        }
    }
    // This comes after the volume check, so a rejected volume never prompts the question.
    if (id.gerada() && !perguntas_.gravarDeNovo()) return {Desfecho::Recusada, {}};
    // The offer may convert the return and change id. Its answer is ignored, so the writing goes
    // on in whichever model results.
    if (id.retificadora() == kNao) ConversaoModelo(fachada_, conversao_).oferecerSimplificada(id);

    // The question is chosen from the return as it stands now, after any conversion.
    switch (RegrasRestituicao::perguntaEntrega(fachada_.declaracoes().recuperarDeclaracao(id))) {
        case RegrasRestituicao::PerguntaEntrega::Restituicao:
            if (!acertarRestituicao(id)) return {Desfecho::Cancelada, {}};
            break;
        case RegrasRestituicao::PerguntaEntrega::Quotas: AcertoImposto(fachada_, perguntas_).acertarQuotas(id); break;
        case RegrasRestituicao::PerguntaEntrega::Nenhuma: break;
    }
    if (const std::optional<Desfecho> parada = passarPendencias(id)) return {*parada, {}};

    if (destino.tipo == DestinoEntrega::Tipo::PastaDoPrograma) {
        PastaPrivada::criar(destino.pasta);  // a folder that cannot be made is reported by the writing
        perguntas_.informar(Aviso::informacao(MensagensGravacao::kPastaDestino, destino.pasta));
    }
    // Declared just before the writer, so the busy state spans only the file's writing and ends
    // when gravar returns.
    const Ocupado ocupado(perguntas_);
    // The writer marks the return written and saves it only once the file is whole.
    return {Desfecho::Gravada, GeradorTXT(fachada_).gravarEntrega(id, destino.pasta)};
}

bool GravacaoEntrega::acertarRestituicao(const IdDeclaracao& id) {
    return AcertoImposto(fachada_, perguntas_).acertarRestituicao(id);
}

std::optional<GravacaoEntrega::Desfecho> GravacaoEntrega::passarPendencias(const IdDeclaracao& id) {
    ServicoVerificacao verificacao(fachada_);
    switch (verificacao.verificar(id)) {
        case kSemPendencias: return std::nullopt;
        case kComErros:
            // With errors the writing is refused whatever the answer. The answer only decides
            // whether the list opens.
            if (perguntas_.abrirPendenciasComErros(verificacao.pendencias())) perguntas_.abrirPendencias(id);
            return Desfecho::ComErros;
        case kSoAvisos: break;
    }
    switch (perguntas_.soAvisos(verificacao.pendencias())) {
        case EscolhaPendencias::Gravar: return std::nullopt;
        case EscolhaPendencias::Corrigir:
            perguntas_.abrirPendencias(id);
            return Desfecho::Corrigir;
        case EscolhaPendencias::Cancelar: break;
    }
    return Desfecho::Cancelada;
}

}  // namespace orva
