#pragma once
// The texts the imports show, as the user reads them. Line breaks are the
// message service's "\r"; templates follow TMsgErro ("%s", "%l").
namespace orva::mensagens_importacao {

// Monthly tax and rural cash book: asked before a filled ficha is replaced.
inline constexpr char kFichaPreenchida[] =
    "A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?";
inline constexpr char kSucessoCarneLeao[] = "Os dados do Carnê-leão foram importados com sucesso";
inline constexpr char kSucessoAtividadeRural[] = "Os dados da Atividade Rural foram importados com sucesso";

// Capital gains and foreign-currency gains.
inline constexpr char kNaoLucrino[] = "Arquivo não foi gerado pelo Programa Lucrino 2003.\rOperação cancelada.";
inline constexpr char kNaoLucrinoCambial[] =
    "Arquivo não foi gerado pelo Programa Lucrino Cambial 2003.\rOperação cancelada.";
// Followed by the CPF as 999.999.999-99.
inline constexpr char kOutroCpf[] = "Declaração não pertence ao CPF ";
inline constexpr char kOperacaoCancelada[] = ".\rOperação cancelada.";
inline constexpr char kGanhoCapitalPreenchido[] =
    " Já há Demonstrativo de Ganhos de Capital preenchido. A importação apagará os dados desse Demonstrativo. "
    "\rConfirma a importação?";
inline constexpr char kVariacaoCambialPreenchida[] =
    " Já há Demonstrativo de Ganhos de Capital Moeda Estrangeira preenchido. A importação apagará os dados desse "
    "Demonstrativo. \rConfirma a importação?";
inline constexpr char kSucessoDemonstrativo[] = "Importação realizada com sucesso";
// A file without any operation or total: the import emptied the demonstrative.
inline constexpr char kGanhoCapitalVazio[] =
    "O arquivo não traz operações nem totais: o Demonstrativo de Ganhos de Capital ficou vazio";
inline constexpr char kVariacaoCambialVazia[] =
    "O arquivo não traz operações nem totais: o Demonstrativo de Ganhos de Capital Moeda Estrangeira ficou vazio";

// Previous year's return.
inline constexpr char kJaExiste[] =
    "Já existe a declaração %s para o CPF %s no seu microcomputador. Se importar os dados %s, as informações "
    "existentes serão substituídas.%lDeseja importar os dados %s e perder os %sjá digitados ?";
inline constexpr char kErroArquivo[] = "Erro: %s na importação da declaração do arquivo %s";
inline constexpr char kSucessoVarios[] = "Importação de declarações realizada com sucesso.";
inline constexpr char kSucessoUm[] = "Importação da declaração de %s, CPF: %s, realizada com sucesso.";

}  // namespace orva::mensagens_importacao
