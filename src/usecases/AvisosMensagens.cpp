/*
 * Turns a use case's notice into a dialog request with a single Ok button and hands it to the
 * message service.
 */
#include "usecases/AvisosMensagens.hpp"

#include "core/TMsgErro.hpp"

namespace orva {

void AvisosMensagens::mostrar(const Aviso& aviso) {
    PedidoDialogo pedido;
    switch (aviso.tipo) {
        case Aviso::Tipo::Informacao: pedido.tipo = TipoMensagem::Informacao; break;
        // A warning notice becomes the service's Aviso kind.
        case Aviso::Tipo::Advertencia: pedido.tipo = TipoMensagem::Aviso; break;
        case Aviso::Tipo::Erro: pedido.tipo = TipoMensagem::Erro; break;
    }
    pedido.texto = aviso.texto;  // the service gives the title of its kind
    pedido.botoes = {BotaoMsg::Ok};
    TMsgErro::mostrarDialogo(std::move(pedido));
}

}  // namespace orva
