#pragma once
// One alimony recipient whose education the taxpayer pays. Payments name the
// recipient by its key, the order number handed out by the recipients' list.
#include <string>

namespace orva {

class Alimentando {
public:
    Alimentando() = default;
    Alimentando(int chave, std::string nome) : chave_(chave), nome_(std::move(nome)) {}

    int chave() const { return chave_; }
    const std::string& nome() const { return nome_; }
    void setChave(int chave) { chave_ = chave; }
    void setNome(std::string nome) { nome_ = std::move(nome); }

private:
    int chave_ = 0;
    std::string nome_;
};

}  // namespace orva
