#include "ui/principal/DialogosPrincipalQt.hpp"

#include <QFileDialog>

#include "core/TIni.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/VolpexAdaptor.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "ui/principal/TFMPrincipal.hpp"
#include "ui/dialogos/TFMImportacaoAtividadeRural.hpp"
#include "ui/dialogos/TFMImportacaoCarneLeao.hpp"
#include "ui/dialogos/TFMImportacaoGanhoCapital.hpp"
#include "ui/dialogos/TFMImportacaoTelaSelecaoGanhoCapital.hpp"
#include "ui/dialogos/TfmAbrirDeclaracao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmAvisoTeste.hpp"
#include "ui/dialogos/TfmExcluirDeclaracao.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "ui/dialogos/TfmNovaDeclaracao.hpp"
#include "ui/dialogos/TfmTutorial.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"
#include "ui/dialogos/TFmNaoExisteVolpex.hpp"
#include "ui/dialogos/TfmGravarCopia.hpp"
#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"

namespace orva {

void DialogosPrincipalQt::boasVindas() {
    if (!mostrarBoasVindas_) return;
    TfmAvisoTeste boasVindas([this] { tutorial(); }, [this](int topico) { ajuda(topico); });
    boasVindas.exec();
}

std::unique_ptr<IdDeclaracao> DialogosPrincipalQt::novaDeclaracao() {
    return TfmNovaDeclaracao::executar(janela_, [this] { return escolherArquivosAnteriores(); });
}

std::unique_ptr<IdDeclaracao> DialogosPrincipalQt::escolherDeclaracao() { return TfmAbrirDeclaracao::executar(janela_); }

void DialogosPrincipalQt::excluirDeclaracoes() { TfmExcluirDeclaracao::executar(janela_); }

void DialogosPrincipalQt::importarDeclaracaoAnterior() {
    const std::vector<std::string> arquivos = escolherArquivosAnteriores();
    if (!arquivos.empty()) ImportaExercicioAnterior::importar(FabricaORVA::fachada(), arquivos, true);
}

void DialogosPrincipalQt::gravarParaEntrega() {
    TfmGravarDeclaracao::executar(janela_, [this](const IdDeclaracao& id) { abrirPendencias(id); },
                                  [this](const std::string& cpf) { imprimirRecibo(cpf); });
}

void DialogosPrincipalQt::transmitir() {
    if (!VolpexAdaptor::instalado()) {
        TFmNaoExisteVolpex::executar(janela_);
        return;
    }
    TfrTransmitirDeclaracao::executar(janela_, [this](const std::string& cpf) { imprimirRecibo(cpf); });
}

void DialogosPrincipalQt::gravarCopiaSeguranca() { TfmGravarCopia::executar(janela_); }

void DialogosPrincipalQt::importarMensalino(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoCarneLeao>(janela_, id);
}

void DialogosPrincipalQt::importarRuralino(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoAtividadeRural>(janela_, id);
}

void DialogosPrincipalQt::importarLucrino(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoGanhoCapital>(janela_, id,
                                                                 TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
}

void DialogosPrincipalQt::importarLucrinoCambial(const IdDeclaracao& id) {
    TFMImportacaoIntroducao::executar<TFMImportacaoGanhoCapital>(
        janela_, id, TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
}

void DialogosPrincipalQt::imprimirRecibo(const std::string& cpf) {
    const auto id = FabricaORVA::fachada().localizarIdDeclaracao(cpf);
    imprimir(Impressao::Recibo, id.get());
}

void DialogosPrincipalQt::preencherViaAssistente(const IdDeclaracao& id) {
    TfmAssistenteComprovante::executar(janela_, &id, [this](int topico) { ajuda(topico); });
}

void DialogosPrincipalQt::calculadora() { TfrmCalculadora::abrir(janela_); }

void DialogosPrincipalQt::ajuda(int topico) { TfmAjuda::mostrar(topico); }

void DialogosPrincipalQt::tutorial() { TfmTutorial::mostrar(janela_); }

std::vector<std::string> DialogosPrincipalQt::escolherArquivosAnteriores() {
    const QStringList escolhidos = QFileDialog::getOpenFileNames(
        janela_, QStringLiteral("Importar Dados da Declaração de 2003"),
        QString::fromStdString(TIni::instancia().dirAplicacao()),
        QStringLiteral("Declarações de 2003 (*.DEC *.dec *.DBK *.dbk *.F2B *.f2b);;Todos os arquivos (*)"));
    std::vector<std::string> arquivos;
    for (const QString& arquivo : escolhidos) arquivos.push_back(arquivo.toStdString());
    return arquivos;
}

void DialogosPrincipalQt::abrirPendencias(const IdDeclaracao& id) {
    if (janela_) verificarPendencias(*janela_, id, janela_->pendenciasNaJanela());
}

}  // namespace orva
