#pragma once
// One row of a reference table: its code and its description, both UTF-8 and
// without trailing blanks. Rows belong to the table store; everybody else
// borrows them through the table cursors.
#include <string>

namespace orva {

class ColecaoElementosTabela;

class ElementoTabela {
public:
    ElementoTabela(std::string codigo, std::string descricao);
    virtual ~ElementoTabela() = default;
    ElementoTabela(const ElementoTabela&) = delete;
    ElementoTabela& operator=(const ElementoTabela&) = delete;

    const std::string& codigo() const { return codigo_; }
    const std::string& descricao() const { return descricao_; }

    // A group of main occupations answers its occupations; a plain row has none.
    virtual ColecaoElementosTabela* filhos() { return nullptr; }

private:
    std::string codigo_;
    std::string descricao_;
};

}  // namespace orva
