/*
 * Imports each chosen file in turn and reports through the question port. For each file the
 * identity is read, consent is asked when a return already exists for it, and the return is
 * written. A file rejected as invalid is reported and skipped, while any other exception ends the
 * loop. The outcomes then decide the closing message and the return to open.
 */
#include "imports/ImportaExercicioAnterior.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "imports/ImportadorExercicioAnteriorTXT.hpp"
#include "imports/MensagensImportacao.hpp"
#include "imports/PerguntasImportacao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

namespace msg = mensagens_importacao;
using Situacao = ImportaExercicioAnterior::Situacao;

ImportaExercicioAnterior::ResultadoArquivo importarArquivo(IFachadaORVA& fachada, const std::string& arquivo,
                                                           PerguntasImportacao& perguntas) {
    // Starts as Falhou, so an EInvalido thrown at any step leaves that state, with its message
    // added.
    ImportaExercicioAnterior::ResultadoArquivo resultado{arquivo, Situacao::Falhou, std::nullopt, {}};
    try {
        ImportadorExercicioAnteriorTXT importador(fachada, arquivo);
        const IdDeclaracao& id = importador.identidade();
        const bool existe = fachada.declaracoes().podeAbrir(id);
        // A refusal returns Recusado with no message and no call to falhou.
        if (existe && !perguntas.substituirDeclaracao(id)) {
            resultado.situacao = Situacao::Recusado;
            return resultado;
        }
        // The existence found here is passed on as the user's consent.
        importador.importar(existe);
        resultado.situacao = Situacao::Importado;
        resultado.id = id;
    } catch (const EInvalido& e) {
        // A damaged or foreign file: the user is told, and the next file is tried.
        resultado.mensagem = TMsgErro::formatar(msg::kErroArquivo, e.what(), arquivo);
        perguntas.falhou(resultado.mensagem);
    }
    return resultado;
}

}  // namespace

std::string ImportaExercicioAnterior::filtro() {
    std::string filtro;
    for (const char* final : {"-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC"})
        filtro += (filtro.empty() ? "" : ";") + std::string(11, '?') + "-ORVA-2003-2002" + final;
    return filtro;
}

ImportaExercicioAnterior::Resultado ImportaExercicioAnterior::importar(
    IFachadaORVA& fachada, const std::vector<std::string>& arquivos, bool mostrarSucessoUnico,
    PerguntasImportacao& perguntas) {
    Resultado resultado;
    for (const std::string& arquivo : arquivos) {
        try {
            resultado.arquivos.push_back(importarArquivo(fachada, arquivo, perguntas));
        } catch (const std::exception& e) {
            // Anything else than a damaged file ends the command.
            resultado.arquivos.push_back({arquivo, Situacao::Falhou, std::nullopt, e.what()});
            perguntas.falhou(e.what());
            return resultado;
        }
    }
    const ResultadoArquivo* importado = nullptr;
    // The last imported file in the list is the one kept.
    for (const ResultadoArquivo& r : resultado.arquivos)
        if (r.situacao == Situacao::Importado) importado = &r;
    if (!importado) return resultado;
    // With several files only the summary is shown, and no return is opened even if just one was
    // imported.
    if (arquivos.size() > 1) {
        perguntas.concluiu(TMsgErro::formatar(msg::kSucessoVarios));
        return resultado;
    }
    if (mostrarSucessoUnico)
        perguntas.concluiu(TMsgErro::formatar(msg::kSucessoUm, TClasseStr::trim(importado->id->nome()),
                                              importado->id->cpfFormatado()));
    // A single imported file is opened whether or not its message was shown.
    resultado.aberta = importado->id;
    return resultado;
}

}  // namespace orva
