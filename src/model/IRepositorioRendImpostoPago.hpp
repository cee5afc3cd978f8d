#pragma once
// The store's side of other income and tax paid, one record per simplified return.
#include "model/IRepositorioLista.hpp"
#include "model/RendImpostoPago.hpp"

namespace orva {

class IRepositorioRendImpostoPago : public IRepositorioUnico<RendImpostoPago> {
public:
    // Whether the return already has the record (a return converted from the
    // complete model may not have it yet).
    virtual bool existe(const IdDeclaracao& id) = 0;
};

}  // namespace orva
