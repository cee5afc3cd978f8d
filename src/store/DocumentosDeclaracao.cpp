/*
 * Sets up the three working documents of a return, maps a return's identifier to its folder and
 * files, and loads, creates or forgets the documents as a whole. A document pairs with file i of a
 * Caminhos by position, so the constructor, the enum DocumentoDeclaracao and caminhos must keep
 * one order: GC, VC, DEC. Each document also keeps the text its file holds, which jaGravado
 * compares against a new serialization to decide whether the file needs writing.
 */
#include "store/DocumentosDeclaracao.hpp"

#include "core/Excecoes.hpp"
#include "core/TArqTools.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/DomXML.hpp"
#include "store/EsqueletoDeclaracaoXML.hpp"
#include "store/IndiceDeclaracoes.hpp"

namespace orva {

// The order of these three entries is the order of DocumentoDeclaracao, since operator[] indexes
// by the enum's value.
DocumentosDeclaracao::DocumentosDeclaracao()
    : documentos_{
          Documento{EsqueletoDeclaracaoXML::kRaizGanhosCapital, MensagensArquivoXML::kGanhosCapital,
                    "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!"},
          Documento{EsqueletoDeclaracaoXML::kRaizVariacaoCambial, MensagensArquivoXML::kVariacaoCambial,
                    "Repositório XML - Erro salvando o arquivo de Variação Cambial!"},
          Documento{EsqueletoDeclaracaoXML::kRaiz, MensagensArquivoXML::kDeclaracao,
                    "Repositório XML - Erro salvando o arquivo de Declaração!"}} {}

DocumentosDeclaracao::Caminhos DocumentosDeclaracao::caminhos(const IdDeclaracao& id) {
    const std::string& identificador = id.identificador();
    // A corrupted identifier throws before any path is built from it.
    if (!IndiceDeclaracoes::identificadorValido(identificador))
        throw ERepositorioXMLError(IndiceDeclaracoes::kIdCorrompido);
    // Same order as documentos_, so carregar and criar give document i the file arquivos[i].
    return {TArqTools::dirDados() + identificador,
            {TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::GC),
             TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::VC),
             TArqTools::caminhoArquivo(identificador, TipoArquivoDeclaracao::DEC)}};
}

bool DocumentosDeclaracao::Documento::jaGravado(const std::string& texto) {
    if (texto == gravado.texto) return true;
    // Text the store wrote itself is already in its own layout, so any difference is a real
    // change.
    if (!gravado.lido) return false;
    // Bytes laid out otherwise than the store writes them may still say the
    // same: they are compared as the store would write them, once.
    pugi::xml_document lido;
    // Bytes that do not parse cannot match a serialization; gravado stays as read, so a later call
    // tries again.
    if (!lido.load_buffer(gravado.texto.data(), gravado.texto.size())) return false;
    // The read bytes are replaced by the store's own layout of them, with lido off so this happens
    // once; pendente goes back to its default, false. The old size serves as the capacity hint.
    gravado = {DomXML::serializar(lido, gravado.texto.size()), false};
    return texto == gravado.texto;
}

void DocumentosDeclaracao::carregar(const Caminhos& caminhos) {
    for (std::size_t i = 0; i < kQuantidade; ++i) {
        Documento& d = documentos_[i];
        // Path and lido are set only after the load returns, so a throwing load leaves this
        // document's previous path and flag in place.
        d.carga.carregar(d.xml, caminhos.arquivos[i], &d.gravado.texto);
        d.caminho = caminhos.arquivos[i];
        d.gravado.lido = true;
    }
}

void DocumentosDeclaracao::criar(const Caminhos& caminhos, const std::string& namespaceURI) {
    for (std::size_t i = 0; i < kQuantidade; ++i) {
        Documento& d = documentos_[i];
        DomXML::novaRaiz(d.xml, d.raiz, namespaceURI);
        d.caminho = caminhos.arquivos[i];
    }
}

void DocumentosDeclaracao::esvaziar() {
    for (Documento& d : documentos_) {
        d.xml.reset();
        d.caminho.clear();
        // Empty text, not read, not pending.
        d.gravado = {};
    }
}

void DocumentosDeclaracao::esquecerPendentes() {
    for (Documento& d : documentos_) d.gravado.pendente = false;
}

}  // namespace orva
