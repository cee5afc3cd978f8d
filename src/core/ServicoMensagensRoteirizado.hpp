#pragma once
// A message service that answers from a queue and records every dialog: for
// tests and for orvacli, where nobody is there to click.
#include <deque>
#include <string>
#include <vector>

#include "IServicoMensagens.hpp"

namespace orva {

class ServicoMensagensRoteirizado : public IServicoMensagens {
public:
    // The answer given when the queue is empty: "yes" answers Sim/Ok/the first
    // button, otherwise Não/Cancelar/the second button.
    explicit ServicoMensagensRoteirizado(bool respostaPadraoSim = false) : padraoSim_(respostaPadraoSim) {}

    void enfileirar(BotaoMsg resposta) { respostas_.push_back(resposta); }
    BotaoMsg mostrar(const PedidoDialogo& pedido) override;

    const std::vector<PedidoDialogo>& registro() const { return registro_; }
    std::vector<std::string> textos() const;
    void limpar() { registro_.clear(); }

private:
    bool padraoSim_;
    std::deque<BotaoMsg> respostas_;
    std::vector<PedidoDialogo> registro_;
};

}  // namespace orva
