/*
 * Finds and checks delivery files whose receipts may be printed. listar keeps each file of a place
 * that has a receipt, each with its own repository. conferir, aImprimir, conferirArquivo and
 * exigirRecibo run the shared receipt check and turn its failures into notices. A missing or
 * unmatched receipt raises EAvisoOrva and is told as a warning; other exceptions are told as
 * errors.
 */
#include "usecases/ImpressaoRecibo.hpp"

#include <memory>

#include "core/Excecoes.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"

namespace orva {

namespace {

// The receipt's absence is a warning; anything else wrong with the file or
// its receipt is an error.
Aviso avisoDoRecibo(const std::exception& e) {
    // The exception's dynamic type decides the kind: EAvisoOrva, or anything derived from it,
    // gives a warning.
    if (dynamic_cast<const EAvisoOrva*>(&e)) return Aviso::advertencia("%s", std::string(e.what()));
    return Aviso::erro("%s", std::string(e.what()));
}

// The receipt looked for first: a file with none is told so before its own checks.
void conferirComRecibo(IFachadaORVA& fachada, RepositorioDeclaracaoCentralTXT& declaracao) {
    const std::string recibo = TransmissorTXT::arquivoReciboExistente(declaracao.nomeArquivo());
    if (recibo.empty()) throw EAvisoOrva(MensagensTransmissao::kSemRecibo);
    declaracao.conferirArquivo();
    // A receipt that does not match the file is reported as the same missing-receipt warning.
    if (!TransmissorTXT::reciboConfere(fachada, declaracao, recibo)) throw EAvisoOrva(MensagensTransmissao::kSemRecibo);
}

}  // namespace

ImpressaoRecibo::ImpressaoRecibo(IFachadaORVA& fachada, PerguntasImpressaoRecibo& perguntas)
    : fachada_(fachada), perguntas_(perguntas) {}

bool ImpressaoRecibo::listar(const std::string& pasta) {
    entradas_.clear();
    try {
        // Both exits, normal and exception, turn the busy state off. A throw also empties the
        // partial list, so a failed listing leaves nothing selectable.
        perguntas_.ocupado(true);
        TransmissorTXT transmissor(fachada_);
        for (const EntradaTransmissao& e : transmissor.listar(pasta, [this] { perguntas_.aCadaArquivo(); })) {
            const std::string& arquivo = e.repositorio->nomeArquivo();
            if (TransmissorTXT::arquivoReciboExistente(arquivo).empty()) continue;
            // An entry of its own, read again when it is selected.
            entradas_.push_back({e.texto, std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada_, arquivo)});
        }
        perguntas_.ocupado(false);
    } catch (const std::exception& e) {
        perguntas_.ocupado(false);
        entradas_.clear();
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
        return false;
    }
    // An empty list after a good listing is a warning, not an error.
    if (entradas_.empty()) {
        perguntas_.informar(Aviso::advertencia("%s", MensagensTransmissao::kSemRecibo));
        return false;
    }
    return true;
}

std::optional<IdDeclaracao> ImpressaoRecibo::identidade(std::size_t indice) {
    try {
        // at throws on an index past the list, so a bad selection is told as an error, like an
        // unreadable file.
        return entradas_.at(indice).repositorio->identidade();
    } catch (const std::exception& e) {
        perguntas_.informar(Aviso::erro("%s", std::string(e.what())));
        return std::nullopt;
    }
}

bool ImpressaoRecibo::conferir(std::size_t indice) {
    // The index is checked by hand here, so an out-of-range selection gets its own message instead
    // of the exception's.
    if (indice >= entradas_.size()) {
        perguntas_.informar(Aviso::erro("%s", MensagensTransmissao::kSelecionadaInexistente));
        return false;
    }
    try {
        conferirComRecibo(fachada_, *entradas_[indice].repositorio);
        return true;
    } catch (const std::exception& e) {
        perguntas_.informar(avisoDoRecibo(e));
        return false;
    }
}

std::vector<std::string> ImpressaoRecibo::aImprimir(const std::vector<std::size_t>& indices) {
    std::vector<std::string> arquivos;
    // With one index, no check runs here and the file is added whenever its index is in range. For
    // example, {7} with five entries gives nothing and tells nothing.
    const bool uma = indices.size() == 1;
    for (const std::size_t indice : indices) {
        if (!uma && !conferir(indice)) continue;
        if (indice < entradas_.size()) arquivos.push_back(entradas_[indice].repositorio->nomeArquivo());
    }
    return arquivos;
}

bool ImpressaoRecibo::conferirArquivo(const std::string& arquivo) {
    try {
        exigirRecibo(fachada_, arquivo);
        return true;
    } catch (const std::exception& e) {
        perguntas_.informar(avisoDoRecibo(e));
        return false;
    }
}

void ImpressaoRecibo::exigirRecibo(IFachadaORVA& fachada, const std::string& arquivo) {
    // A file that is not there has no receipt either: that is what the user is told.
    if (TransmissorTXT::arquivoReciboExistente(arquivo).empty()) throw EAvisoOrva(MensagensTransmissao::kSemRecibo);
    RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivo);
    conferirComRecibo(fachada, declaracao);
}

}  // namespace orva
