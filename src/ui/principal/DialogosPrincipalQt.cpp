/*
 * Gives each of the main window's commands its dialog, with janela_ as the dialogs' parent (null
 * until setJanela). Callbacks lead back into this object: the new-return dialog borrows the
 * previous-exercise file chooser. Writing for delivery calls back to show pending issues or to
 * print a receipt, and transmission prints its receipt the same way. Help topics from the welcome
 * window, the wizard and the search go through ajuda. Imports and the backup restore run their use
 * cases with the facade from FabricaORVA.
 */
#include "ui/principal/DialogosPrincipalQt.hpp"

#include "core/TIni.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/RecuperarCopia.hpp"
#include "files/VolpexAdaptor.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "ui/dialogos/PerguntasImportacaoJanela.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoGanhoCapital.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"
#include "ui/impressao/TfrImpressao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "usecases/PerguntasRestauracaoMensagens.hpp"
#include "usecases/RestauracaoCopia.hpp"

namespace orva {

void DialogosPrincipalQt::boasVindas() {
    // Skipped when built with mostrarBoasVindas false, so no modal window waits for a click that
    // never comes.
    if (!mostrarBoasVindas_) return;
    // Its buttons call the virtual tutorial and ajuda, so a subclass's overrides are the ones
    // used.
    TfmAvisoTeste boasVindas([this] { tutorial(); }, [this](int topico) { ajuda(topico); });
    boasVindas.exec();
}

std::unique_ptr<IdDeclaracao> DialogosPrincipalQt::novaDeclaracao() {
    // The dialog gets the previous exercise's file chooser as a callback, to use when the user
    // asks for it.
    return TfmNovaDeclaracao::executar(janela_, [this] { return escolherArquivosAnteriores(); });
}

std::unique_ptr<IdDeclaracao> DialogosPrincipalQt::escolherDeclaracao() { return TfmAbrirDeclaracao::executar(janela_); }

void DialogosPrincipalQt::excluirDeclaracoes() { TfmExcluirDeclaracao::executar(janela_); }

void DialogosPrincipalQt::importarDeclaracaoAnterior() {
    const std::vector<std::string> arquivos = escolherArquivosAnteriores();
    // A cancelled chooser gives no files and the import is skipped.
    if (arquivos.empty()) return;
    PerguntasImportacaoJanela perguntas;
    // The import's questions are asked through message windows of PerguntasImportacaoJanela.
    ImportaExercicioAnterior::importar(FabricaORVA::fachada(), arquivos, true, perguntas);
}

void DialogosPrincipalQt::gravarParaEntrega() {
    // A return the writing refuses gets its pending-issue list; a written file gets its receipt
    // printed.
    TfmGravarDeclaracao::executar(janela_, [this](const IdDeclaracao& id) { abrirPendencias(id); },
                                  [this](const std::string& arquivo) { imprimirRecibo(arquivo); });
}

void DialogosPrincipalQt::transmitir() {
    // Without the transmission program only the notice is shown.
    if (!VolpexAdaptor::instalado()) {
        TFmNaoExisteVolpex::executar(janela_);
        return;
    }
    TfrTransmitirDeclaracao::executar(janela_, [this](const std::string& arquivo) { imprimirRecibo(arquivo); });
}

void DialogosPrincipalQt::gravarCopiaSeguranca() { TfmGravarCopia::executar(janela_); }

void DialogosPrincipalQt::importarMensalino(const IdDeclaracao& id) {
    // Each import shows its introduction first, with the import screen's class as template
    // argument.
    TFMImportacaoIntroducao::executar<TFMImportacaoCarneLeao>(janela_, id);
}

void DialogosPrincipalQt::importarRuralino(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoAtividadeRural>(janela_, id);
}

void DialogosPrincipalQt::importarLucrino(const IdDeclaracao& id) {
    // Lucrino and LucrinoCambial open the same screen class; only the selection constant tells
    // them apart.
    TFMImportacaoIntroducao::executar<TFMImportacaoGanhoCapital>(janela_, id,
                                                                 TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
}

void DialogosPrincipalQt::importarLucrinoCambial(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoGanhoCapital>(
        janela_, id, TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
}

void DialogosPrincipalQt::restaurarCopiaSeguranca() {
    // The same chooser as the previous exercise's files, with the restore's title, filter, button
    // and help context, starting in the application's folder.
    const std::vector<std::string> arquivos = TOpenDialogORVA::escolher(
        janela_, QString::fromUtf8(RecuperarCopia::kTitulo), QString::fromUtf8(RecuperarCopia::kFiltroNome),
        QString::fromStdString(RecuperarCopia::filtro()), QString::fromUtf8(RecuperarCopia::kBotao),
        RecuperarCopia::kContextoAjuda, QString::fromStdString(TIni::instancia().dirAplicacao()));
    // Cancelled: nothing to restore.
    if (arquivos.empty()) return;
    PerguntasRestauracaoMensagens perguntas;
    // The use case lives only for this statement; restaurarArquivos gets the whole list at once.
    RestauracaoCopia(FabricaORVA::fachada(), perguntas).restaurarArquivos(arquivos);
}

void DialogosPrincipalQt::imprimir(Impressao impressao, const IdDeclaracao* aberta) {
    // The receipt has its own dialog, which does not get the open return; every other printout
    // does.
    if (impressao == Impressao::Recibo) {
        TfrImpressaoRecibo::executar(janela_);
    } else {
        TfrImpressao::executar(janela_, impressao, aberta);
    }
}

void DialogosPrincipalQt::imprimirRecibo(const std::string& arquivo) {
    TfrImpressaoRecibo::imprimirArquivo(janela_, arquivo);
}

void DialogosPrincipalQt::preencherViaAssistente(const IdDeclaracao& id) {
    TfmAssistenteComprovante::executar(janela_, &id, [this](int topico) { ajuda(topico); });
}

void DialogosPrincipalQt::calculadora() { TfrmCalculadora::abrir(janela_); }

void DialogosPrincipalQt::ajuda(int topico) { TfmAjuda::mostrar(topico); }

void DialogosPrincipalQt::buscarAjuda() {
    // A zero result, no topic chosen, shows no help.
    if (const int topico = TfmBuscaAjuda::executar(janela_)) ajuda(topico);
}

void DialogosPrincipalQt::tutorial() { TfmTutorial::mostrar(janela_); }

std::vector<std::string> DialogosPrincipalQt::escolherArquivosAnteriores() {
    return TOpenDialogORVA::escolher(janela_, QString::fromUtf8(ImportaExercicioAnterior::kTitulo),
                                     QString::fromUtf8(ImportaExercicioAnterior::kFiltroNome),
                                     QString::fromStdString(ImportaExercicioAnterior::filtro()),
                                     QString::fromUtf8(ImportaExercicioAnterior::kBotao),
                                     ImportaExercicioAnterior::kContextoAjuda,
                                     QString::fromStdString(TIni::instancia().dirAplicacao()));
}

void DialogosPrincipalQt::abrirPendencias(const IdDeclaracao& id) {
    // Without a window there is nowhere to show the list, so nothing happens; otherwise the
    // window's choice of panel or separate list is followed.
    if (janela_) verificarPendencias(*janela_, id, janela_->pendenciasNaJanela());
}

}  // namespace orva
