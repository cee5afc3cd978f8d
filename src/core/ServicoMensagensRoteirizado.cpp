#include "core/ServicoMensagensRoteirizado.hpp"

namespace orva {

BotaoMsg ServicoMensagensRoteirizado::mostrar(const PedidoDialogo& pedido) {
    registro_.push_back(pedido);
    if (!respostas_.empty()) {
        const BotaoMsg resposta = respostas_.front();
        respostas_.pop_front();
        return resposta;
    }
    const auto& b = pedido.botoes;
    if (b.empty()) return BotaoMsg::Ok;
    // "Yes" is the first button; "no" the second, or the only one there is.
    return padraoSim_ || b.size() == 1 ? b.front() : b[1];
}

std::vector<std::string> ServicoMensagensRoteirizado::textos() const {
    std::vector<std::string> saida;
    saida.reserve(registro_.size());
    for (const PedidoDialogo& p : registro_) saida.push_back(p.texto);
    return saida;
}

}  // namespace orva
