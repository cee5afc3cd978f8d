#include "ui/demonstrativos/TfmBensParticipacoes.hpp"

#include <QGroupBox>

#include "core/Formatador.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

TfmBensParticipacoes::TfmBensParticipacoes()
    : TFichaGanhoCapital(kNome, QStringLiteral("fmBensParticipacoes"),
                         QStringLiteral("Relação de participações societárias alienadas")) {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* sociedade = novoGrupo(aba, QStringLiteral("Especificação da participação societária"), 2);
    campoLeitura(sociedade, QStringLiteral("Nome da sociedade"), TipoValor::Texto,
                 [this] { return texto(participacao_->nomeSociedade()); }, true);
    campoLeitura(sociedade, QStringLiteral("CNPJ da sociedade"), TipoValor::Identificador,
                 [this] { return QString::fromStdString(Formatador::formatarCnpj(participacao_->cnpjSociedade())); });
    campoLeitura(sociedade, QStringLiteral("Município"), TipoValor::Texto,
                 [this] { return texto(participacao_->cidadeSociedade()); });
    campoLeitura(sociedade, QStringLiteral("UF"), TipoValor::Texto, [this] { return texto(participacao_->siglaUF()); });
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(operacao, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(participacao_->alienacao()); });
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(participacao_->dataAlienacao()); });
    criarPerguntaPrazo(operacao, QStringLiteral("SIM"));
    criarCusto();
    criarApuracao();
    criarCalculo([this] { return participacao_->ganhoCapital(); });
}

void TfmBensParticipacoes::criarCusto() {
    QGroupBox* g = novoGrupo(novaAba(QStringLiteral("Custo de Aquisição")), QString());
    gradeLeitura(g, QStringLiteral("grdCusto"),
                 {QStringLiteral("Espécie de Participação Societária"),
                  QStringLiteral("Quantidade de quotas/ ações alienadas"),
                  QStringLiteral("Custo médio pond. unitário em Reais"),
                  QStringLiteral("Custo total de aquisição em Reais")},
                 [this] {
                     std::vector<QStringList> linhas;
                     for (const CustoAquisicaoParticipacaoSocietaria* c : participacao_->custosAquisicao()) {
                         linhas.push_back({texto(c->descricaoEspecie()), QString::number(c->quantidadeAlienada()),
                                           QString::fromStdString(Formatador::formatarNumero(c->valorPonderado(), 4)),
                                           valor(c->valorCusto())});
                     }
                     return linhas;
                 });
    campoLeitura(g, QStringLiteral("Total do custo de aquisição em Reais"), TipoValor::Dinheiro, [this] {
        return participacao_->custosAquisicao().vazia() ? QString() : valor(participacao_->custo());
    });
}

QList<TFichaDemonstrativo::LinhaLista> TfmBensParticipacoes::listar() {
    participacao_ = nullptr;
    bem_ = nullptr;
    bens_ = fachada().participacoesGanhoCapital(id());
    return linhasPorNumero(*bens_,
                           [](const BemParticipacaoSocietariaGanhoCapital& b) { return b.nomeSociedade(); });
}

bool TfmBensParticipacoes::abrirItem(const QString& numero) {
    participacao_ = bens_->porNumeroItem(numero.toInt());
    bem_ = participacao_;
    if (!participacao_) return false;
    disponibilizar({participacao_->indFichaIdentif(), participacao_->indFichaCusto(),
                    participacao_->indFichaApuracao(), participacao_->temCalculoImposto()});
    mostrarItem(numero, texto(participacao_->nomeSociedade()));
    return true;
}

void TfmBensParticipacoes::liberar() {
    TFichaGanhoCapital::liberar();
    participacao_ = nullptr;
    bem_ = nullptr;
    bens_.reset();
}

}  // namespace orva
