#pragma once
// The work that the main window's commands hand over to the dialogs, imports,
// printouts and tools of the program. The window decides when a command may
// run (closing the open return first, with the user's consent); this class
// runs it. Here, without a screen of its own (as in the tests), a command that
// needs a dialog does nothing; DialogosPrincipalQt shows the dialogs.
#include <memory>

#include "model/IdDeclaracao.hpp"
#include "ui/impressao/Impressao.hpp"

namespace orva {

class TFMPrincipal;

class DialogosPrincipal {
public:
    virtual ~DialogosPrincipal() = default;

    // The main window, owner of the dialogs; told once it exists.
    void setJanela(TFMPrincipal* janela) { janela_ = janela; }

    // The welcome window, shown when the main window is made.
    virtual void boasVindas() {}
    // The identity of the new return, or none when the user gave up.
    virtual std::unique_ptr<IdDeclaracao> novaDeclaracao();
    // The return chosen to be opened, or none.
    virtual std::unique_ptr<IdDeclaracao> escolherDeclaracao();
    virtual void excluirDeclaracoes();
    // For the open return, or asking which one when none is open.
    virtual void imprimir(Impressao impressao, const IdDeclaracao* aberta);
    virtual void importarDeclaracaoAnterior();
    // The verification run; the list goes into the window's panel when asked,
    // and a click on an issue comes back through TFMPrincipal::irParaPendencia.
    virtual void verificarPendencias(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela);
    virtual void gravarParaEntrega();
    virtual void transmitir();
    virtual void preencherViaAssistente(const IdDeclaracao& id);
    virtual void importarMensalino(const IdDeclaracao& id);
    // The rural cash book's file, into the rural activity of both places.
    virtual void importarRuralino(const IdDeclaracao& id);
    virtual void importarLucrino(const IdDeclaracao& id);
    virtual void importarLucrinoCambial(const IdDeclaracao& id);
    // The return, closed by the window, to the other model, with the questions
    // that may stop it and the confirmation; the identity of the converted
    // return, to be opened in its new model, or none when nothing was converted.
    virtual std::unique_ptr<IdDeclaracao> converterModelo(const IdDeclaracao& id);
    virtual void calculadora();
    virtual void gravarCopiaSeguranca();
    virtual void restaurarCopiaSeguranca();
    virtual void ajuda(int topico);
    // "Busca por Palavra-Chave": the topics whose pages hold the words typed.
    virtual void buscarAjuda();
    virtual void tutorial();

protected:
    TFMPrincipal* janela_ = nullptr;
};

}  // namespace orva
