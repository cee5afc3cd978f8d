/*
 * Shows, read-only, the shareholdings disposed of in a declaration, one numbered item at a time.
 * The constructor builds four tabs in this order: identification, acquisition cost, assessment and
 * tax calculation. Every field and grid reads `atual_` through a lambda, so the widgets show
 * whichever item is current. `buscar` takes the collection from the capital gains facade for the
 * current declaration. `descricao` names items by company name. `preparar` records the item and
 * switches each tab on or off by that item's flags.
 */
#include "ui/demonstrativos/TfmBensParticipacoes.hpp"

#include <QGroupBox>

#include "core/Formatador.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

TfmBensParticipacoes::TfmBensParticipacoes()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::GanhosCapitalParticipacoes).c_str(),
                      QStringLiteral("fmBensParticipacoes"),
                      QStringLiteral("Relação de participações societárias alienadas")) {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* sociedade = novoGrupo(aba, QStringLiteral("Especificação da participação societária"), 2);
    campoLeitura(
        sociedade, QStringLiteral("Nome da sociedade"), TipoValor::Texto,
        [this] { return texto(atual_->nomeSociedade()); }, true);
    campoLeitura(sociedade, QStringLiteral("CNPJ da sociedade"), TipoValor::Identificador, [this] {
        // The CNPJ is stored unformatted; `Formatador` adds the punctuation only for display.
        return QString::fromStdString(Formatador::formatarCnpj(atual_->cnpjSociedade()));
    });
    campoLeitura(sociedade, QStringLiteral("Município"), TipoValor::Texto,
                 [this] { return texto(atual_->cidadeSociedade()); });
    campoLeitura(sociedade, QStringLiteral("UF"), TipoValor::Texto,
                 [this] { return texto(atual_->siglaUF()); });
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(operacao, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(atual_->alienacao()); });
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(atual_->dataAlienacao()); });
    criarPerguntaPrazo(operacao, QStringLiteral("SIM"));
    criarCusto();
    criarApuracao();
    criarCalculo([this] { return atual_->ganhoCapital(); });
}

// Builds the acquisition cost tab: a grid with one row per cost line of the current item, and
// below it the item's total cost.
void TfmBensParticipacoes::criarCusto() {
    QGroupBox* g = novoGrupo(novaAba(QStringLiteral("Custo de Aquisição")), QString());
    gradeLeitura(
        g, QStringLiteral("grdCusto"),
        {QStringLiteral("Espécie de Participação Societária"),
         QStringLiteral("Quantidade de quotas/ ações alienadas"),
         QStringLiteral("Custo médio pond. unitário em Reais"),
         QStringLiteral("Custo total de aquisição em Reais")},
        [this] {
            // The rows are rebuilt from the current item each time the grid asks for them, so
            // switching items needs no clearing here.
            std::vector<LinhaGrade> linhas;
            for (const CustoAquisicaoParticipacaoSocietaria* c : atual_->custosAquisicao()) {
                // The weighted unit cost keeps four decimals, unlike the money columns formatted
                // by `valor`. For example, 0.12345 shows as 0.1235 if `formatarNumero` rounds.
                linhas.push_back({{texto(c->descricaoEspecie()), QString::number(c->quantidadeAlienada()),
                                   QString::fromStdString(Formatador::formatarNumero(c->valorPonderado(), 4)),
                                   valor(c->valorCusto())}});
            }
            return linhas;
        });
    campoLeitura(g, QStringLiteral("Total do custo de aquisição em Reais"), TipoValor::Dinheiro,
                 [this] { return atual_->custosAquisicao().vazia() ? QString() : valor(atual_->custo()); });
}

std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>>
TfmBensParticipacoes::buscar() {
    return fachada().ganhosCapital().participacoesGanhoCapital(this->id());
}

const std::string& TfmBensParticipacoes::descricao(const BemParticipacaoSocietariaGanhoCapital& item) const {
    return item.nomeSociedade();
}

void TfmBensParticipacoes::preparar(const BemParticipacaoSocietariaGanhoCapital& item) {
    bem_ = &item;
    // Four flags in tab order: identification, cost, assessment, tax calculation. This order must
    // match the order of tab creation in the constructor.
    disponibilizar(
        {item.indFichaIdentif(), item.indFichaCusto(), item.indFichaApuracao(), item.temCalculoImposto()});
}

}  // namespace orva
