#include "ui/demonstrativos/TfmBensMoveis.hpp"

#include <QGroupBox>

#include "model/IFachadaORVA.hpp"

namespace orva {

TfmBensMoveis::TfmBensMoveis()
    : TFichaGanhoCapital(kNome, QStringLiteral("fmBensMoveis"), QStringLiteral("Relação de bens móveis alienados")) {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* g = novoGrupo(aba, QStringLiteral("Especificação do móvel e dados da operação"), 2);
    campoLeitura(g, QStringLiteral("Especificação"), TipoValor::Texto, [this] { return texto(movel_->descricaoBem()); }, true);
    campoLeitura(g, QStringLiteral("Descrição"), TipoValor::Texto,
                 [this] { return texto(movel_->descricaoOperacao()); });
    campoLeitura(g, QStringLiteral("Data de Aquisição"), TipoValor::Data,
                 [this] { return data(movel_->dataAquisicao()); });
    campoLeitura(g, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(movel_->dataAlienacao()); });
    campoLeitura(g, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(movel_->alienacao()); });
    criarPerguntaPrazo(g, QStringLiteral("SIM"));
    criarApuracao();
    criarCalculo([this] { return movel_->ganhoCapital(); });
}

QList<TFichaDemonstrativo::LinhaLista> TfmBensMoveis::listar() {
    movel_ = nullptr;
    bem_ = nullptr;
    bens_ = fachada().bensMoveisGanhoCapital(id());
    return linhasPorNumero(*bens_, [](const BemMovelGanhoCapital& b) { return b.descricaoBem(); });
}

bool TfmBensMoveis::abrirItem(const QString& numero) {
    movel_ = bens_->porNumeroItem(numero.toInt());
    bem_ = movel_;
    if (!movel_) return false;
    disponibilizar({movel_->indFichaIdentif(), movel_->indFichaApuracao(), movel_->temCalculoImposto()});
    mostrarItem(numero, texto(movel_->descricaoBem()));
    return true;
}

void TfmBensMoveis::liberar() {
    TFichaGanhoCapital::liberar();
    movel_ = nullptr;
    bem_ = nullptr;
    bens_.reset();
}

}  // namespace orva
