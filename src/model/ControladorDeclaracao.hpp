#pragma once
// Forwards the catalogue's operations: the identities in the store, one return
// fetched, saved, opened, deleted or forgotten, and the two steps of a new
// return. It owns the catalogue, which the controllers that need a return's
// model borrow.
#include <memory>
#include <string>
#include <string_view>

#include "model/CadastroDeclaracoes.hpp"

namespace orva {

class ControladorDeclaracao {
public:
    explicit ControladorDeclaracao(std::unique_ptr<CadastroDeclaracoes> cadastro);

    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() const;
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string& identificador) const;
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) const;
    void salvarDeclaracao(const IdDeclaracao& id) const;
    bool podeAbrir(const IdDeclaracao& id) const;
    void excluirDeclaracao(const IdDeclaracao& id) const;
    void reiniciar() const;
    void abrirParaEscrita(const IdDeclaracao& id) const;
    void fecharParaEscrita() const;
    void adiarGravacoes() const;
    void concluirGravacoes() const;
    std::unique_ptr<IdDeclaracao> iniciarNovaDeclaracao(std::string_view cpfDigitado) const;
    Declaracao& confirmarNovaDeclaracao(IdDeclaracao& id, std::string_view cpfDigitado, std::string nome,
                                        bool completa) const;

    CadastroDeclaracoes& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroDeclaracoes> cadastro_;
};

}  // namespace orva
