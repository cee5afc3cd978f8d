#pragma once
// Forwards the herd of the rural activity of a return, in Brazil or abroad: the
// five species and saving them.
#include <memory>

#include "demonstratives/CadastroRebanhoAR.hpp"

namespace orva {

class ControladorRebanhoAR {
public:
    explicit ControladorRebanhoAR(std::unique_ptr<CadastroRebanhoAR> cadastro);

    std::shared_ptr<ColecaoRebanhoAR> especies(const IdDeclaracao& id, LocalAtividadeRural local) const;
    // The row of that species (1 to 5), or nothing.
    RebanhoAR* especie(const IdDeclaracao& id, LocalAtividadeRural local, int numero) const;
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const;

    CadastroRebanhoAR& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroRebanhoAR> cadastro_;
};

}  // namespace orva
