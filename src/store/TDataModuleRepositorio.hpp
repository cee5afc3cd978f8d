#pragma once
// The store's working documents: the index, the three files of the open return
// and the exchange file. There is one set for the whole program, since only one
// return is open at a time.
#include <pugixml.hpp>

namespace orva {

class TDataModuleRepositorio {
public:
    pugi::xml_document cacheIdDeclaracoes;
    pugi::xml_document cacheDeclaracao;
    pugi::xml_document cacheGanhoCapital;
    pugi::xml_document cacheVariacaoCambial;
    pugi::xml_document cacheIntegrador;

    // The three documents of the open return are emptied.
    void esvaziarDeclaracao() {
        cacheDeclaracao.reset();
        cacheGanhoCapital.reset();
        cacheVariacaoCambial.reset();
    }
};

}  // namespace orva
