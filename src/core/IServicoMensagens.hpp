#pragma once
// The dialogs the program shows. The desktop program installs Qt dialogs; tests
// and orvacli install a scripted service (ServicoMensagensRoteirizado).
#include <optional>
#include <string>
#include <vector>

namespace orva {

enum class TipoMensagem { Erro, Aviso, Informacao, Confirmacao };
enum class BotaoMsg { Ok, Cancelar, Sim, Nao, Ajuda };

// Figures side by side in a dialog: the text before them, the table's title,
// its rows (the first row the column headings, the first column the captions)
// and the text after them.
struct TabelaDialogo {
    std::string antes;
    std::string titulo;
    std::vector<std::vector<std::string>> linhas;
    std::string depois;
};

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
    // With a table, the desktop dialog shows it in columns in place of the
    // text; the text still says the same, for the services that show only text.
    std::optional<TabelaDialogo> tabela;
};

class IServicoMensagens {
public:
    virtual ~IServicoMensagens() = default;
    virtual BotaoMsg mostrar(const PedidoDialogo& pedido) = 0;
};

}  // namespace orva
