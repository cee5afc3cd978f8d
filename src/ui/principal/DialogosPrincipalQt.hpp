#pragma once
// The dialogs of the desktop program behind the main window's commands: the
// new, open, delete and write-for-delivery dialogs over the list of returns,
// the previous exercise's import, the help window, the welcome, the
// tutorial, the income-receipt wizard, the calculator and the imports of the
// companion programs' files. The rest keeps the
// notice that the program does not have it yet.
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
    void preencherViaAssistente(const IdDeclaracao& id) override;
    void calculadora() override;
    // The transmission dialog, or the notice that the transmission program is not installed.
    void transmitir() override;
    void gravarCopiaSeguranca() override;
    // The companion programs' imports: introduction, then the files' choice.
    void importarMensalino(const IdDeclaracao& id) override;
    void importarRuralino(const IdDeclaracao& id) override;
    void importarLucrino(const IdDeclaracao& id) override;
    void importarLucrinoCambial(const IdDeclaracao& id) override;
    // The open dialog of the backup copies and delivery files, then the restore of each file chosen.
    void restaurarCopiaSeguranca() override;
    // The print dialog of the return or of its slips, or the receipt dialog.
    void imprimir(Impressao impressao, const IdDeclaracao* aberta) override;
    void ajuda(int topico) override;
    void buscarAjuda() override;
    void tutorial() override;

protected:
    // The previous exercise's files chosen by the user; none when cancelled.
    virtual std::vector<std::string> escolherArquivosAnteriores();
    // The pending-issue list of a return the writing refused.
    virtual void abrirPendencias(const IdDeclaracao& id);
    // The delivery receipt of that transmitted file, printed.
    void imprimirRecibo(const std::string& arquivo);

private:
    bool mostrarBoasVindas_;
};

}  // namespace orva
