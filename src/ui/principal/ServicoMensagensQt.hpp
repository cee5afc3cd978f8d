#pragma once
// The program's message dialogs on the desktop: one modal message box of the
// asked kind, caption and buttons, always on top and centred on the screen.
#include "core/IServicoMensagens.hpp"

namespace orva {

class ServicoMensagensQt : public IServicoMensagens {
public:
    BotaoMsg mostrar(const PedidoDialogo& pedido) override;

    // The caption of a kind when the caller gives none.
    static const char* tituloDoTipo(TipoMensagem tipo);
    // The text a button shows, the caller's own texts taking the places of
    // "&Sim" and "Cancelar".
    static std::string textoBotao(BotaoMsg botao, const PedidoDialogo& pedido);
};

}  // namespace orva
