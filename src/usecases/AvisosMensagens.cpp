#include "usecases/AvisosMensagens.hpp"

#include "core/TMsgErro.hpp"

namespace orva {

void AvisosMensagens::mostrar(const Aviso& aviso) {
    PedidoDialogo pedido;
    pedido.tipo = aviso.tipo == Aviso::Tipo::Erro ? TipoMensagem::Erro : TipoMensagem::Informacao;
    pedido.texto = aviso.texto;  // the service gives the title of its kind
    pedido.botoes = {BotaoMsg::Ok};
    TMsgErro::mostrarDialogo(std::move(pedido));
}

}  // namespace orva
