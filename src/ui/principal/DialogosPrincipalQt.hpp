#pragma once
// The dialogs of the desktop program behind the main window's commands: the
// new, open, delete and write-for-delivery dialogs over the list of returns,
// the previous exercise's import, the help window, the welcome and the
// tutorial. The rest keeps the notice that the program does not have it yet.
#include <string>
#include <vector>

#include "ui/principal/DialogosPrincipal.hpp"

namespace orva {

class DialogosPrincipalQt : public DialogosPrincipal {
public:
    // Without the welcome window when nobody is there to close it (the
    // photographs and the start-up measurement).
    explicit DialogosPrincipalQt(bool mostrarBoasVindas = true) : mostrarBoasVindas_(mostrarBoasVindas) {}

    void boasVindas() override;
    std::unique_ptr<IdDeclaracao> novaDeclaracao() override;
    std::unique_ptr<IdDeclaracao> escolherDeclaracao() override;
    void excluirDeclaracoes() override;
    void importarDeclaracaoAnterior() override;
    void gravarParaEntrega() override;
    void ajuda(int topico) override;
    void tutorial() override;

protected:
    // The previous exercise's files chosen by the user; none when cancelled.
    virtual std::vector<std::string> escolherArquivosAnteriores();
    // The pending-issue list of a return the writing refused.
    virtual void abrirPendencias(const IdDeclaracao& id);

private:
    bool mostrarBoasVindas_;
};

}  // namespace orva
