#pragma once
// The working documents of the open return: its return document "DEC<id>.xml"
// and its two demonstratives "GC<id>.xml" and "VC<id>.xml", each with its file
// and what that file holds as far as the store knows. They are kept in the
// order they are written: the demonstratives first and the return document
// last, since a return exists once its document does.
#include <array>
#include <cstddef>
#include <pugixml.hpp>
#include <string>

#include "store/MensagensArquivoXML.hpp"

namespace orva {

class IdDeclaracao;

// In writing order.
enum class DocumentoDeclaracao : std::size_t { GanhosCapital, VariacaoCambial, Declaracao };

class DocumentosDeclaracao {
  public:
    static constexpr std::size_t kQuantidade = 3;

    // The folder and files of a return.
    struct Caminhos {
        std::string pasta;
        std::array<std::string, kQuantidade> arquivos;

        const std::string& operator[](DocumentoDeclaracao qual) const {
            return arquivos[static_cast<std::size_t>(qual)];
        }
    };

    // What a file holds: the text the store wrote to it, or the bytes it read
    // from it (`lido`), which a file written elsewhere may lay out otherwise
    // than the store writes the same document.
    struct TextoArquivo {
        std::string texto;
        bool lido = false;
        // Saved while saving waited: written when the waiting ends.
        bool pendente = false;
    };

    struct Documento {
        Documento(const char* raiz_, const MensagensArquivoXML& carga_, const char* erroGravando_)
            : raiz(raiz_), carga(carga_), erroGravando(erroGravando_) {}

        // The root element's name, how loading it fails and how writing it does.
        const char* raiz;
        const MensagensArquivoXML& carga;
        const char* erroGravando;
        pugi::xml_document xml;
        std::string caminho;
        TextoArquivo gravado;

        // The text of the document as the store writes it, when the file does
        // not hold it already.
        bool jaGravado(const std::string& texto);
    };

    DocumentosDeclaracao();

    // The folder and files of a return; the identifier must name a return
    // folder (ERepositorioXMLError otherwise).
    static Caminhos caminhos(const IdDeclaracao& id);

    Documento& operator[](DocumentoDeclaracao qual) { return documentos_[static_cast<std::size_t>(qual)]; }
    auto begin() { return documentos_.begin(); }
    auto end() { return documentos_.end(); }

    // Each file is loaded into its document, in writing order; its bytes are
    // kept as what the file holds. The first failure is raised, leaving the
    // documents as far as they got.
    void carregar(const Caminhos& caminhos);
    // Each document is given an empty root, and its file the path it goes to.
    void criar(const Caminhos& caminhos, const std::string& namespaceURI);
    // Documents, paths and what the files hold are forgotten.
    void esvaziar();
    // Nothing waits to be written any longer.
    void esquecerPendentes();

  private:
    std::array<Documento, kQuantidade> documentos_;
};

}  // namespace orva
