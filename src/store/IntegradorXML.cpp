/*
 * Moves a whole return in and out of one exchange file through documento_, the one document every
 * method shares. exportar builds the file from the open return's three documents. lerId loads a
 * file and checks its identity, and a refused file is dropped. temDeclaracao and gravarDocumentos
 * read what lerId kept, so gravarDocumentos needs a successful lerId first to write anything but
 * empty roots.
 */
#include "store/IntegradorXML.hpp"

#include "core/Excecoes.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/DomXML.hpp"
#include "store/EsqueletoDeclaracaoXML.hpp"
#include "store/FabricaXML.hpp"
#include "store/IndiceDeclaracoes.hpp"
#include "store/MensagensArquivoXML.hpp"

namespace orva {

namespace {

const char* const kRaizIntegrador = "REPOSITORIOS";
const char* const kDeclaracaoNaoExiste = "Repositório XML - A Declaracao não existe!";

}  // namespace

void IntegradorXML::exportar(DocumentosDeclaracao& documentos, const std::string& caminho) {
    pugi::xml_node raiz = DomXML::novaRaiz(documento_, kRaizIntegrador, {});
    // The copies go under the root in this fixed order: the return document, then its
    // capital-gains demonstrative, then its foreign-currency one.
    for (DocumentoDeclaracao qual : {DocumentoDeclaracao::Declaracao, DocumentoDeclaracao::GanhosCapital,
                                     DocumentoDeclaracao::VariacaoCambial})
        DomXML::copiar(raiz, documentos[qual].xml.document_element());
    DomXML::gravar(documento_, caminho);
}

std::unique_ptr<IdDeclaracao> IntegradorXML::lerId(const std::string& caminho) {
    MensagensArquivoXML::kIntegrador.carregar(documento_, caminho);
    // Every refusal empties documento_ before throwing, so temDeclaracao and gravarDocumentos find
    // no root left from a rejected file.
    const auto recusar = [&](const char* mensagem) {
        documento_.reset();
        throw ERepositorioXMLError(mensagem);
    };
    pugi::xml_node declaracao = documento_.document_element().child(EsqueletoDeclaracaoXML::kRaiz);
    if (!declaracao) recusar(kDeclaracaoNaoExiste);
    pugi::xml_node elemento = declaracao.child(EsqueletoDeclaracaoXML::kIdDeclaracao);
    if (!elemento) recusar(IndiceDeclaracoes::kIdNaoEncontrado);
    if (!IndiceDeclaracoes::identificadorValido(
            elemento.attribute(IndiceDeclaracoes::kAtributoIdentificador).value()))
        recusar(IndiceDeclaracoes::kIdCorrompido);
    return FabricaIdDeclaracao::ler(elemento);
}

bool IntegradorXML::temDeclaracao() const {
    return static_cast<bool>(documento_.document_element().child(EsqueletoDeclaracaoXML::kRaiz));
}

void IntegradorXML::gravarDocumentos(DocumentosDeclaracao& documentos,
                                     const DocumentosDeclaracao::Caminhos& caminhos,
                                     const std::string& namespaceURI) {
    const pugi::xml_node origem = documento_.document_element();
    for (std::size_t i = 0; i < DocumentosDeclaracao::kQuantidade; ++i) {
        const auto qual = static_cast<DocumentoDeclaracao>(i);
        DocumentosDeclaracao::Documento& d = documentos[qual];
        d.xml.reset();
        // A document the file does not hold becomes an empty root in that namespace, so every one
        // of the paths is written either way.
        if (pugi::xml_node raiz = origem.child(d.raiz))
            DomXML::copiar(d.xml, raiz);
        else
            DomXML::novaRaiz(d.xml, d.raiz, namespaceURI);
        DomXML::gravar(d.xml, caminhos[qual]);
    }
}

}  // namespace orva
