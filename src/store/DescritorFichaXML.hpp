#pragma once
// What sets one ficha repository apart from the others: where its container
// lies in the return document, its slot in the store, and the nouns its
// messages are built with.
#include "store/TipoFicha.hpp"

namespace orva {

struct DescritorFichaXML {
    const char* container;  // child of the return document's root
    const char* irmao;      // sibling after which a missing container is placed (appended when absent)
    TipoFicha tipo;
    const char* nome;       // the ficha's noun in the messages ("Dependentes")
    const char* nomeItem;   // the item's noun in the include message ("Dependente")
    // The recovering message when it departs from the pattern; empty otherwise.
    const char* recuperando = "";
};

}  // namespace orva
