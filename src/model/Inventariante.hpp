#pragma once
// The administrator of the estate, for the return of a deceased taxpayer.
#include <string>
#include <string_view>

#include "pending/Pendencia.hpp"

namespace orva {

class Inventariante {
public:
    const std::string& cpf() const { return cpf_; }
    void setCpf(std::string_view v);  // mask characters stripped
    const std::string& nome() const { return nome_; }
    void setNome(std::string v) { nome_ = std::move(v); }
    const std::string& endereco() const { return endereco_; }
    void setEndereco(std::string v) { endereco_ = std::move(v); }

    // True when any of CPF, name and address is filled: only then is there an
    // administrator to check.
    bool preenchido() const;

    // Field checks, as EErroOrva. The name is asked for only once the
    // administrator's CPF is given.
    void verificarCpf(std::string_view cpf) const;
    void verificarNome(std::string_view nome) const;

    // The issues of the ficha "Espólio".
    void verificarPendencias(ListaPendencias& lista) const;

private:
    std::string cpf_;
    std::string nome_;
    std::string endereco_;
};

}  // namespace orva
