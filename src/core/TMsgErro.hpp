#pragma once
// Formatting and showing of the program's messages. "%l" is a line break, a
// final full stop is added unless the text ends in "!", ".", ":" or "?", and a
// final "^" suppresses it. Arguments follow printf rules ("%s", "%d", "%.2f").
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "IServicoMensagens.hpp"

namespace orva {

using ArgumentoMsg = std::variant<std::string, long long, double>;

class TMsgErro {
public:
    // Installs the service that shows dialogs; answers the previous one.
    static std::shared_ptr<IServicoMensagens> instalar(std::shared_ptr<IServicoMensagens> servico);
    static IServicoMensagens& servico();

    static std::string formatarMensagem(std::string_view formato, const std::vector<ArgumentoMsg>& args = {});

    template <class... A>
    static std::string formatar(std::string_view formato, const A&... a) {
        return formatarMensagem(formato, {arg(a)...});
    }
    template <class... A>
    static void mostrarErro(std::string_view formato, const A&... a) {
        mostrarSimples(TipoMensagem::Erro, "Erro", formatar(formato, a...));
    }
    template <class... A>
    static void mostrarAviso(std::string_view formato, const A&... a) {
        mostrarSimples(TipoMensagem::Aviso, "Aviso", formatar(formato, a...));
    }
    template <class... A>
    static void mostrarInformacao(std::string_view formato, const A&... a) {
        mostrarSimples(TipoMensagem::Informacao, "Informação", formatar(formato, a...));
    }
    template <class... A>
    static void mostrarAtencao(std::string_view formato, const A&... a) {
        mostrarSimples(TipoMensagem::Aviso, "Atenção", formatar(formato, a...));
    }
    // "&Sim" / "&Não": true for yes.
    template <class... A>
    static bool perguntar(std::string_view formato, const A&... a) {
        return perguntarTexto(formatar(formato, a...));
    }
    // "Ok" / "Cancelar": true for ok.
    template <class... A>
    static bool perguntarProsseguir(std::string_view formato, const A&... a) {
        return prosseguirTexto(formatar(formato, a...));
    }
    // Two buttons of the caller's; answers 1 for the first, 2 for the second.
    template <class... A>
    static int perguntarComBotoes(const std::string& primeiro, const std::string& segundo,
                                  std::string_view formato, const A&... a) {
        return botoesProprios(primeiro, segundo, formatar(formato, a...));
    }
    static BotaoMsg mostrarDialogo(PedidoDialogo pedido);

private:
    static ArgumentoMsg arg(const std::string& s) { return s; }
    static ArgumentoMsg arg(std::string_view s) { return std::string(s); }
    static ArgumentoMsg arg(const char* s) { return std::string(s); }
    template <class T>
        requires std::is_integral_v<T>
    static ArgumentoMsg arg(T v) { return static_cast<long long>(v); }
    template <class T>
        requires std::is_floating_point_v<T>
    static ArgumentoMsg arg(T v) { return static_cast<double>(v); }

    static void mostrarSimples(TipoMensagem tipo, const char* titulo, std::string texto);
    static bool perguntarTexto(std::string texto);
    static bool prosseguirTexto(std::string texto);
    static int botoesProprios(const std::string& primeiro, const std::string& segundo, std::string texto);
};

}  // namespace orva
