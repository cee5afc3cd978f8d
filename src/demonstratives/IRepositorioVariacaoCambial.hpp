#pragma once
// The store's side of the foreign-currency demonstrative: the operations of each
// kind of a return and its carried totals, kept in the return's
// foreign-currency document, and clearing that document before an import fills
// it again.
#include "demonstratives/Especie.hpp"
#include "demonstratives/IRepositorioListaImportada.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "demonstratives/VariacaoCambialReais.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioVariacaoCambial {
public:
    virtual ~IRepositorioVariacaoCambial() = default;

    virtual IRepositorioListaImportada<VariacaoCambialReais>& reais() = 0;  // kind 0, "REAIS"
    virtual IRepositorioListaImportada<VariacaoCambialMEstrangeira>&
    estrangeiras() = 0;                                                        // kind 1, "ESTRANGEIRAS"
    virtual IRepositorioListaImportada<VariacaoCambialMista>& mistas() = 0;    // kind 2, "MISTAS"
    virtual IRepositorioListaImportada<Especie>& especies() = 0;               // kind 3, "ESPECIES"
    virtual IRepositorioUnico<TransportesVariacaoCambial>& transportes() = 0;  // "TransportesVC"

    // Empties the return's document: no operation of any kind, every total zero.
    virtual void limpar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
