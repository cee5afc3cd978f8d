/*
 * Answers the questions that the writing process asks, using dialogs over this window. Yes/no
 * questions use the writing messages. The refund account and the number of quotas come from their
 * own dialogs, which store what is typed into the declaration, so the answer is read back from the
 * declaration afterwards. Warnings that do not block writing get a three-button box. ocupado keeps
 * a wait cursor alive between its true call and its false call.
 */
#include "ui/dialogos/PerguntasGravacaoJanela.hpp"

#include <QDialog>

#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/MensagensGravacao.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/CaixaBotoes.hpp"
#include "ui/dialogos/TfrImpostoPagar.hpp"
#include "ui/dialogos/TfrImpostoRestituir.hpp"
#include "usecases/AvisosMensagens.hpp"

namespace orva {

namespace {

const QString kTituloAvisos = QStringLiteral("Gravação da Declaração");
const QString kPendenciasSoAvisos = QStringLiteral(
    "A  declaração possui pendências que não impedem a gravação. \nVocê pode abrir a lista de pendências para "
    "verificação, continuar a gravação ou cancelar a operação. O que deseja fazer?");
// The buttons of the warnings' box, in the order of the choices.
constexpr EscolhaPendencias kEscolhas[] = {EscolhaPendencias::Corrigir, EscolhaPendencias::Gravar,
                                           EscolhaPendencias::Cancelar};

}  // namespace

PerguntasGravacaoJanela::PerguntasGravacaoJanela(QWidget* pai, AbrirPendencias abrirPendencias)
    : pai_(pai), abrirPendencias_(std::move(abrirPendencias)) {}

PerguntasGravacaoJanela::~PerguntasGravacaoJanela() = default;

bool PerguntasGravacaoJanela::substituirEntregue() {
    return TMsgErro::perguntar(MensagensGravacao::kEntregueRetificadora);
}

bool PerguntasGravacaoJanela::gravarDeNovo() { return TMsgErro::perguntar(MensagensGravacao::kJaGravada); }

std::optional<InformacoesBancarias> PerguntasGravacaoJanela::contaRestituicao(const IdDeclaracao& id,
                                                                             const InformacoesBancarias&) {
    // The dialog keeps the account in the return as it is typed, and saves it on "&OK".
    TfrImpostoRestituir dialogo(id, pai_);
    // Any close other than OK answers no account.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    // On OK, the answer is the account as stored by the dialog, read back from the recovered
    // declaration.
    return FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).informacoesBancarias();
}

int PerguntasGravacaoJanela::numeroQuotas(const IdDeclaracao& id, int) {
    // The quotas frame stores the number as it is typed, within what the tax allows.
    TfrImpostoPagar::executar(id, pai_);
    return FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id).quotas().numero;
}

bool PerguntasGravacaoJanela::abrirPendenciasComErros(const ListaPendencias&) {
    return TMsgErro::perguntar(MensagensGravacao::kErrosImpedem);
}

EscolhaPendencias PerguntasGravacaoJanela::soAvisos(const ListaPendencias&) {
    const int botao = CaixaBotoes::perguntar(pai_, kTituloAvisos, kPendenciasSoAvisos,
                                             {QStringLiteral("&Corrigir"), QStringLiteral("&Gravar"),
                                              QStringLiteral("&Cancelar")});
    // Closing the box gives up, as "&Cancelar" does.
    return botao >= 0 && botao < static_cast<int>(std::size(kEscolhas)) ? kEscolhas[botao] : EscolhaPendencias::Cancelar;
}

void PerguntasGravacaoJanela::abrirPendencias(const IdDeclaracao& id) {
    // With no callback, nothing opens.
    if (abrirPendencias_) abrirPendencias_(id);
}

void PerguntasGravacaoJanela::informar(const Aviso& aviso) { AvisosMensagens::mostrar(aviso); }

void PerguntasGravacaoJanela::ocupado(bool ocupado) {
    // Each true call replaces the held cursor object, and each false call releases it.
    if (ocupado)
        ampulheta_ = std::make_unique<CursorTemporario>(Qt::WaitCursor);
    else
        ampulheta_.reset();
}

}  // namespace orva
