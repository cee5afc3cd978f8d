#pragma once
// The exchange file of one whole return: a "REPOSITORIOS" root holding copies
// of the return document and of its two demonstratives. Written from the open
// return's documents, or read and kept until its documents are written as a
// return's files.
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "store/DocumentosDeclaracao.hpp"

namespace orva {

class IdDeclaracao;

class IntegradorXML {
  public:
    // The file at that path holds copies of the three documents.
    void exportar(DocumentosDeclaracao& documentos, const std::string& caminho);
    // Loads the file and answers the identity of its return document, which
    // must name a return folder; a refused file is not kept, so that no
    // import can follow it. Raises ERepositorioXMLError.
    std::unique_ptr<IdDeclaracao> lerId(const std::string& caminho);
    // The file read last holds a return document.
    bool temDeclaracao() const;
    // Each of the three documents becomes the copy the file read last holds
    // (an empty root when it holds none) and is written to its file of those
    // paths, in writing order.
    void gravarDocumentos(DocumentosDeclaracao& documentos, const DocumentosDeclaracao::Caminhos& caminhos,
                          const std::string& namespaceURI);

  private:
    pugi::xml_document documento_;
};

}  // namespace orva
