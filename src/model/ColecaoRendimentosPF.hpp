#pragma once
// The twelve months of one list of income from individuals and abroad (the
// holder's or the dependents'), with the CPFs of the dependents who received
// such income. The months and the CPF list belong to the store.
#include <memory>
#include <string>
#include <vector>

#include "model/Colecao.hpp"
#include "model/RendimentoPFExterior.hpp"

namespace orva {

using ListaCpfs = std::vector<std::string>;

class ColecaoRendimentosPF : public Colecao<RendimentoPFExterior> {
public:
    explicit ColecaoRendimentosPF(std::vector<RendimentoPFExterior*> meses = {},
                                  std::shared_ptr<ListaCpfs> cpfs = std::make_shared<ListaCpfs>())
        : Colecao(std::move(meses)), cpfs_(cpfs ? std::move(cpfs) : std::make_shared<ListaCpfs>()) {}

    // The record of that month, found walking from the first; nothing when absent.
    RendimentoPFExterior* mes(int numero) const;
    const std::vector<RendimentoPFExterior*>& meses() const { return itens(); }
    ListaCpfs& cpfs() { return *cpfs_; }
    const ListaCpfs& cpfs() const { return *cpfs_; }

private:
    std::shared_ptr<ListaCpfs> cpfs_;
};

}  // namespace orva
