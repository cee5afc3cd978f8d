#pragma once
// What sets one ficha repository apart from the others: where its container
// lies in the return's documents, its slot in the store, and the nouns its
// messages are built with.
#include "store/TipoFicha.hpp"

namespace orva {

// The working documents of the open return.
enum class DocumentoXML { Declaracao, GanhosCapital, VariacaoCambial };

struct DescritorFichaXML {
    const char* container;  // child of the part (below); none: the part itself is the container
    const char* irmao;      // sibling after which a missing container is placed (appended when absent)
    TipoFicha tipo;
    const char* nome;       // the ficha's noun in the messages ("Dependentes")
    const char* nomeItem;   // the item's noun in the include message ("Dependente")
    // The recovering message when it departs from the pattern; empty otherwise.
    const char* recuperando = "";
    // The include message when it departs from the pattern; empty otherwise.
    const char* incluindo = "";
    // The element of the return document whose child the container is, placed
    // after its own sibling when missing (the rural-activity part of Brazil or
    // abroad); none: the document's root.
    const char* parte = nullptr;
    const char* irmaoParte = nullptr;
    DocumentoXML documento = DocumentoXML::Declaracao;
};

}  // namespace orva
