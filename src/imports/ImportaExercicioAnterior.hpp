#pragma once
// Starting new returns from the previous exercise's declaration files, as the
// new-return dialog and the menu do it once the user chose the files: for each
// file, its identity; over a return kept for that CPF, the user's consent; then
// the new return. A file that fails is reported and the next one is tried.
#include <optional>
#include <string>
#include <vector>

#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;
class PerguntasImportacao;

class ImportaExercicioAnterior {
  public:
    // What the open-file dialog of the desktop program shows.
    static constexpr const char* kTitulo = "Importação de dados da Declaração de ORVA 2003";
    static constexpr int kContextoAjuda = 11506;
    static constexpr const char* kBotao = "&Importar";
    static constexpr const char* kFiltroNome = "Arquivos ORVA-2003-2002";
    // The patterns of the filter, separated by semicolons: eleven "?" for the CPF,
    // "-ORVA-2003-2002" and each of "-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC".
    static std::string filtro();

    enum class Situacao { Importado, Recusado, Falhou };

    struct ResultadoArquivo {
        std::string arquivo;
        Situacao situacao = Situacao::Falhou;
        std::optional<IdDeclaracao> id;  // the return made, when imported
        std::string mensagem;            // what the user was shown, when it failed
    };

    struct Resultado {
        // The files handled, in the order chosen; a failure other than a damaged
        // file ends the command, and the files after it are not handled.
        std::vector<ResultadoArquivo> arquivos;
        // With a single file chosen and imported, the return to open.
        std::optional<IdDeclaracao> aberta;
    };

    // Every message and question goes through the port. With several files one
    // summary message closes the command; with one, its own message when
    // mostrarSucessoUnico is on.
    static Resultado importar(IFachadaORVA& fachada, const std::vector<std::string>& arquivos,
                              bool mostrarSucessoUnico, PerguntasImportacao& perguntas);
};

}  // namespace orva
