#include "ui/demonstrativos/TfmVarCambialAlienacaoMoedaEstrangeira.hpp"

#include "model/IFachadaORVA.hpp"

namespace orva {

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira()
    : TFichaVariacaoCambial(kNomeBens, QStringLiteral("fmVarCambialAlienacaoMoedaEstrangeira"), kTituloBens) {
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação a prestação?"));
    criarValores(identificacao, QStringLiteral("Aquisição - Rend. em Moeda Estrangeira"),
                 QStringLiteral("Valor de Aquisição (US$)"), QStringLiteral("Valor de Alienação (US$)"),
                 [this] { return operacao_; });
    criarApuracaoEstrangeira(QStringLiteral("Apuração"), [this] { return operacao_; }, false);
}

QList<TFichaDemonstrativo::LinhaLista> TfmVarCambialAlienacaoMoedaEstrangeira::listar() {
    operacao_ = nullptr;
    operacoes_ = fachada().variacaoCambialEstrangeiras(id());
    return linhasPorNumero(*operacoes_,
                           [](const VariacaoCambialMEstrangeira& o) { return o.identificacao().descricaoBem(); });
}

bool TfmVarCambialAlienacaoMoedaEstrangeira::abrirItem(const QString& numero) {
    operacao_ = operacoes_->porNumeroItem(numero.toInt());
    if (!operacao_) return false;
    identificacao_ = &operacao_->identificacao();
    mostrarItem(numero, texto(identificacao_->descricaoBem()));
    return true;
}

void TfmVarCambialAlienacaoMoedaEstrangeira::liberar() {
    TFichaVariacaoCambial::liberar();
    operacao_ = nullptr;
    operacoes_.reset();
}

}  // namespace orva
