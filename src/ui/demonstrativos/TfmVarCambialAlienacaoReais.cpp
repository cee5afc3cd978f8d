#include "ui/demonstrativos/TfmVarCambialAlienacaoReais.hpp"

#include "model/IFachadaORVA.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"

namespace orva {

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais()
    : TFichaVariacaoCambial(kNomeBens, QStringLiteral("fmVarCambialAlienacaoReais"), kTituloBens) {
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação foi a prestação?"));
    criarValores(identificacao, QString(), QStringLiteral("Valor de Aquisição (R$)"),
                 QStringLiteral("Valor de Alienação (R$)"), [this] { return operacao_; });
    criarApuracaoReais(QStringLiteral("Apuração"), [this] { return operacao_; }, false);
    criarAjuste(QStringLiteral("Ajuste"), [this] { return operacao_; });
}

void TfmVarCambialAlienacaoReais::avisar() { TFmAvisoAbreGCME::mostrar(this); }

QList<TFichaDemonstrativo::LinhaLista> TfmVarCambialAlienacaoReais::listar() {
    operacao_ = nullptr;
    operacoes_ = fachada().variacaoCambialReais(id());
    return linhasPorNumero(*operacoes_,
                           [](const VariacaoCambialReais& o) { return o.identificacao().descricaoBem(); });
}

bool TfmVarCambialAlienacaoReais::abrirItem(const QString& numero) {
    operacao_ = operacoes_->porNumeroItem(numero.toInt());
    if (!operacao_) return false;
    identificacao_ = &operacao_->identificacao();
    disponibilizar(2, *operacao_);
    mostrarItem(numero, texto(identificacao_->descricaoBem()));
    return true;
}

void TfmVarCambialAlienacaoReais::liberar() {
    TFichaVariacaoCambial::liberar();
    operacao_ = nullptr;
    operacoes_.reset();
}

}  // namespace orva
