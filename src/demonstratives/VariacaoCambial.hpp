#pragma once
// One operation of the foreign-currency capital-gains demonstrative, as the
// companion program computed it, with the item number it gave (unique within
// the operation's kind). Nothing here is typed: an import (or a delivery file
// read back) builds the operation and the store keeps it.
namespace orva {

class VariacaoCambial {
public:
    virtual ~VariacaoCambial() = default;

    int numeroItem() const { return numeroItem_; }
    void setNumeroItem(int v) { numeroItem_ = v; }

protected:
    VariacaoCambial() = default;

private:
    int numeroItem_ = 0;
};

}  // namespace orva
