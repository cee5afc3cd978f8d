#pragma once
// What every controller of a single-record ficha forwards to its registry: the
// record of a return (it belongs to the store) and saving it. The controller
// owns its registry: destroying it destroys the registry.
#include <memory>

namespace orva {

class IdDeclaracao;

template <class Cadastro, class Item>
class ControladorUnico {
public:
    explicit ControladorUnico(std::unique_ptr<Cadastro> cadastro) : cadastro_(std::move(cadastro)) {}

    Item& recuperar(const IdDeclaracao& id) const { return cadastro_->recuperar(id); }
    void salvar(const IdDeclaracao& id) const { cadastro_->salvar(id); }

    Cadastro& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<Cadastro> cadastro_;
};

}  // namespace orva
