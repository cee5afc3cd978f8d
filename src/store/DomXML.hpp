#pragma once
// What the store does with the DOM beyond one element: placing an element among
// its siblings, replacing one, copying a tree, writing a document to its file
// (always atomically) and loading one with the position of a parse error.
#include <pugixml.hpp>
#include <string>

namespace orva {

// Where the parser stopped in a file that is not well-formed (both from 1; the
// column counts characters).
struct PosicaoErroXML {
    int linha = 0;
    int coluna = 0;
};

enum class CargaXML { Ok, Ilegivel, Corrompido };

class DomXML {
public:
    static constexpr const char* kDeclaracaoXML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

    // Empties the document and gives it a root of that name; the namespace,
    // when given, becomes the root's default namespace.
    static pugi::xml_node novaRaiz(pugi::xml_document& documento, const char* nome, const std::string& uri);

    // A new empty element placed right after the first child named `irmao`, or
    // appended when there is none (or no sibling is named).
    static pugi::xml_node inserirApos(pugi::xml_node pai, const char* nome, const char* irmao);
    // The first child of that name; when missing, a new empty one placed as by inserirApos.
    static pugi::xml_node filhoOuNovo(pugi::xml_node pai, const char* nome, const char* irmao);

    // A new empty element that takes the place of the child `antigo` (which
    // stays until the caller removes it), or placed as by inserirApos when there
    // is no old one.
    static pugi::xml_node novoNoLugar(pugi::xml_node pai, pugi::xml_node antigo, const char* nome,
                                      const char* irmao);

    // Appends to `destino` a copy of `origem` with its attributes and
    // descendants: elements and text are copied; any other kind of node is
    // recreated empty, with its kind and name.
    static pugi::xml_node copiar(pugi::xml_node destino, pugi::xml_node origem);

    // The two elements have the same attributes with the same values, in the same order.
    static bool mesmosAtributos(pugi::xml_node a, pugi::xml_node b);

    // The document as the store writes it: the XML declaration, then the tree.
    // The size it probably takes (that of its file, say) is reserved at once:
    // a large text that grows as it is written costs twice the writing.
    static std::string serializar(const pugi::xml_document& documento, std::size_t tamanhoProvavel = 0);
    // Writes through GravacaoAtomica: the old file stays whole until the new one
    // is complete. Raises EInOutError. `agora`: in place when this returns, even
    // inside a group of writes (GravacaoAtomica::gravarAgora).
    static void gravar(const pugi::xml_document& documento, const std::string& caminho, bool agora = false);
    // Loads a file into the document; on failure the document is left empty and,
    // for a file that is not well-formed, the position is given. When asked, the
    // file's bytes as read are left in `bytes`.
    static CargaXML carregar(pugi::xml_document& documento, const std::string& caminho,
                             PosicaoErroXML& posicao, std::string* bytes = nullptr);
};

}  // namespace orva
