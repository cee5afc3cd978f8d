/*
 * Reads and fills one return's foreign-currency gains demonstrative: four collections keyed by
 * item number (operations in reais, in foreign currency, mixed, and currency in cash) and its
 * transport totals. Readers get shared pointers to const collections and a const reference to the
 * totals, so they cannot change them through what they receive. Every change goes through the
 * facade: the incluirVariacaoCambial overloads, the totals passed to
 * gravarTransportesVariacaoCambial, and salvarVariacaoCambial.
 */
#pragma once
// The demonstrative of foreign-currency gains, filled only by an import.
#include <memory>

#include "model/IdDeclaracao.hpp"

namespace orva {

template <class T>
class ColecaoPorNumeroItem;
class Especie;
class TransportesVariacaoCambial;
class VariacaoCambialMEstrangeira;
class VariacaoCambialMista;
class VariacaoCambialReais;

class IFachadaVariacaoCambial {
  public:
    virtual ~IFachadaVariacaoCambial() = default;

    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialReais>> variacaoCambialReais(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMEstrangeira>>
    variacaoCambialEstrangeiras(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<VariacaoCambialMista>> variacaoCambialMistas(
        const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<const ColecaoPorNumeroItem<Especie>> variacaoCambialEspecies(
        const IdDeclaracao& id) = 0;
    virtual const TransportesVariacaoCambial& transportesVariacaoCambial(const IdDeclaracao& id) = 0;
    virtual bool variacaoCambialPreenchida(const IdDeclaracao& id) = 0;
    virtual void reiniciarVariacaoCambial(const IdDeclaracao& id) = 0;
    // The overload is picked by the pointee type of the unique_ptr, so one name fills each of the
    // four collections; the item is moved in and the caller keeps no ownership.
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialReais> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id,
                                        std::unique_ptr<VariacaoCambialMEstrangeira> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<VariacaoCambialMista> op) = 0;
    virtual void incluirVariacaoCambial(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) = 0;
    virtual void salvarVariacaoCambial(const IdDeclaracao& id) = 0;
    virtual void gravarTransportesVariacaoCambial(const IdDeclaracao& id,
                                                  const TransportesVariacaoCambial& totais) = 0;
};

}  // namespace orva
