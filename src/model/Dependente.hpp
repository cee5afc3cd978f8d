#pragma once
// One dependent of the taxpayer (ficha "Dependentes"). Payments for the
// dependent's education name it by its key, the order number handed out by the
// dependents' list when it was created.
#include <string>

#include "core/Data.hpp"

namespace orva {

class Dependente {
public:
    int chave() const { return chave_; }
    const std::string& codigo() const { return codigo_; }  // kind of dependency, table Dependencias
    const std::string& cpf() const { return cpf_; }
    const std::string& nome() const { return nome_; }
    const Data& dataNascimento() const { return dataNascimento_; }  // the empty date when not given

    void setChave(int chave) { chave_ = chave; }
    void setCodigo(std::string codigo) { codigo_ = std::move(codigo); }
    void setCpf(std::string cpf) { cpf_ = std::move(cpf); }
    void setNome(std::string nome) { nome_ = std::move(nome); }
    void setDataNascimento(const Data& data) { dataNascimento_ = data; }

    // Nothing was typed: no kind, name, CPF or birth date. The store leaves such
    // a dependent out when it writes the list.
    bool vazio() const { return codigo_.empty() && nome_.empty() && cpf_.empty() && dataNascimento_.ehVazia(); }

    // Each raises EErroOrva: the kind "Código de dependente em branco ou
    // inválido"; the CPF, the birth date (as dd/mm/yyyy) and the name with the
    // validator's message.
    void validarCodigo() const;
    void validarCpf() const;
    void validarDataNascimento() const;
    void validarNome() const;

private:
    int chave_ = 0;
    std::string codigo_;
    std::string cpf_;
    std::string nome_;
    Data dataNascimento_;
};

}  // namespace orva
