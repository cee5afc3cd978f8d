#pragma once
// The dialogs the program shows. The desktop program installs Qt dialogs; tests
// and orvacli install a scripted service (ServicoMensagensRoteirizado).
#include <string>
#include <vector>

namespace orva {

enum class TipoMensagem { Erro, Aviso, Informacao, Confirmacao };
enum class BotaoMsg { Ok, Cancelar, Sim, Nao, Ajuda };

struct PedidoDialogo {
    TipoMensagem tipo = TipoMensagem::Informacao;
    std::string titulo;  // "Erro", "Aviso", "Informação", "Confirmação", "Atenção" or the caller's
    std::string texto;   // already formatted; line breaks are "\r"
    std::vector<BotaoMsg> botoes;
    int contextoAjuda = 0;
    bool focoNoSegundoBotao = false;
    // With own buttons: the texts shown in place of "&Sim" and "Cancelar".
    std::string textoPrimeiroBotao;
    std::string textoSegundoBotao;
};

class IServicoMensagens {
public:
    virtual ~IServicoMensagens() = default;
    virtual BotaoMsg mostrar(const PedidoDialogo& pedido) = 0;
};

}  // namespace orva
