/*
 * Lists the foreign currencies disposed of in cash, one row for each currency. For the open
 * currency it shows one disposal at a time, and the currency's consolidated gain and tax. listar
 * fetches the currencies from the façade and numbers the rows by their position. abrirItem takes
 * the currency at that position and starts on its first disposal. The navigator's buttons go
 * through irPara, which moves alienacao_ within the currency's disposals and refreshes the fields.
 * Every read-only field is a lambda that reads moeda_ or alienacao_ when the fields are refreshed,
 * not when they are built, so changing the pointers is enough to change what is shown.
 */
#include "ui/demonstrativos/TfmVarCambialAlienacaoEspecie.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

namespace {

// "01" for the first currency, then "0" and the position: "02" ... "09", "010", "011" ...
QString numeroDaPosicao(int posicao) {
    // Worked values: position 2 gives "02" and position 10 gives "010". abrirItem reads the number
    // back with toInt, which drops the leading zero, so "010" becomes 10.
    return posicao == 1 ? QStringLiteral("01") : QLatin1Char('0') + QString::number(posicao);
}

}  // namespace

// The disposal tab is built first. Then the consolidation tab is built, and its two figures read
// the open currency's gain and tax at each refresh.
TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie()
    : TFichaVariacaoCambial(CatalogoFichas::titulo(IdFicha::MoedaEstrangeiraEspecie).c_str(),
                            QStringLiteral("fmVarCambialAlienacaoEspecie"), "Relação de moedas alienadas") {
    criarAlienacao();
    QGroupBox* consolidacao =
        novoGrupo(novaAba(QStringLiteral("Consolidação da moeda")), QStringLiteral("Valores em Reais"));
    campoLeitura(consolidacao, QStringLiteral("Ganho de capital "), TipoValor::Dinheiro,
                 [this] { return valor(moeda_->ganhoCapital()); });
    campoLeitura(consolidacao, QStringLiteral("Imposto devido "), TipoValor::Dinheiro,
                 [this] { return valor(moeda_->imposto()); });
}

void TfmVarCambialAlienacaoEspecie::criarAlienacao() {
    QWidget* aba = novaAba(QStringLiteral("Custo/Alienação"));
    // A currency without disposals shows its fields empty.
    const auto da = [this](auto ler) {
        // Wraps a reader of one disposal into a field source. The source reads alienacao_ each
        // time it is asked, so irPara only has to move the pointer and refresh.
        return [this, ler]() -> QString { return alienacao_ ? ler(*alienacao_) : QString(); };
    };
    using C = CustoAlienacaoEspecie;
    QGroupBox* adquirente = novoGrupo(aba, QStringLiteral("Adquirente"), 2);
    campoLeitura(adquirente, QStringLiteral("Nome"), TipoValor::Texto,
                 da([](const C& a) { return texto(a.nomeAdquirente()); }));
    campoLeitura(adquirente, QStringLiteral("CPF/CNPJ"), TipoValor::Identificador,
                 da([](const C& a) { return cpfCnpj(a.adquirente()); }));
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 da([](const C& a) { return data(a.dataAlienacao()); }));
    campoLeitura(operacao, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 da([](const C& a) { return valor(a.alienacao()); }));
    campoLeitura(operacao, QStringLiteral("Quant. da moeda alienada"), TipoValor::Dinheiro,
                 da([](const C& a) { return valor(a.quantidadeAlienada()); }));
    campoLeitura(operacao, QStringLiteral("Custo médio (R$)"), TipoValor::Dinheiro,
                 da([](const C& a) { return valor(a.custo()); }));
    campoLeitura(operacao, QStringLiteral("Custo total de aquisição (R$)"), TipoValor::Dinheiro,
                 da([](const C& a) { return valor(a.custoTotal()); }));
    campoLeitura(operacao, QStringLiteral("Ganho de capital (R$)"), TipoValor::Dinheiro,
                 da([](const C& a) { return valor(a.ganhoCapital()); }));
    QGroupBox* consulta = novoGrupo(aba, QStringLiteral("Consulta"));
    navegador_ = new TORVANavigator(consulta);  // owned by the ficha
    navegador_->setObjectName(QStringLiteral("nvAlienacoes"));
    navegador_->setAccessibleName(QStringLiteral("Navegador"));
    navegador_->setVisibleButtons(
        {TORVANavigator::nbFirst, TORVANavigator::nbPrior, TORVANavigator::nbNext, TORVANavigator::nbLast});
    const QStringList dicas{QStringLiteral("primeiro"), QStringLiteral("anterior"),
                            QStringLiteral("posterior"), QStringLiteral("último")};
    navegador_->setHints(dicas);
    // Sets the accessible name of each of the four buttons to its hint. dicas is indexed by the
    // button's enum value, and value() answers an empty name for an index outside the list.
    for (int b = TORVANavigator::nbFirst; b <= TORVANavigator::nbLast; ++b) {
        navegador_->botao(static_cast<TORVANavigator::Botao>(b))->setAccessibleName(dicas.value(b));
    }
    navegador_->setFixedSize(TORVANavigator::kLarguraPadrao * 4 / 10, TORVANavigator::kAlturaPadrao);
    static_cast<QGridLayout*>(consulta->layout())->addWidget(navegador_, 0, 0, Qt::AlignLeft);
    // The navigator's own move is not used. irPara picks the target disposal from the currency's
    // collection before the button acts.
    connect(navegador_, &TORVANavigator::antesDoBotao, this, [this](TORVANavigator::Botao b) { irPara(b); });
}

void TfmVarCambialAlienacaoEspecie::irPara(TORVANavigator::Botao botao) {
    // With no currency open, the buttons do nothing.
    if (!moeda_) return;
    const ColecaoCustoAlienacaoEspecie& alienacoes = moeda_->alienacoes();
    const CustoAlienacaoEspecie* destino = nullptr;
    switch (botao) {
        case TORVANavigator::nbFirst:
            destino = alienacoes.primeiro();
            break;
        case TORVANavigator::nbLast:
            destino = alienacoes.ultimo();
            break;
        case TORVANavigator::nbNext:
            // Next and previous are found relative to the disposal shown now. A null answer means
            // there is none, and the current disposal is kept.
            destino = alienacoes.proximo(alienacao_);
            break;
        case TORVANavigator::nbPrior:
            destino = alienacoes.anterior(alienacao_);
            break;
        default:
            break;
    }
    // At either end the same disposal is shown again.
    if (destino) alienacao_ = destino;
    atualizarCampos();
}

QList<TFichaDemonstrativo::LinhaLista> TfmVarCambialAlienacaoEspecie::listar() {
    // The open currency and disposal are cleared first, because they point into the collection
    // that is about to be replaced.
    moeda_ = nullptr;
    alienacao_ = nullptr;
    moedas_ = fachada().variacaoCambial().variacaoCambialEspecies(id());
    QList<LinhaLista> linhas;
    int posicao = 0;
    for (const Especie* moeda : *moedas_)
        linhas.push_back({numeroDaPosicao(++posicao), texto(moeda->nomeMoeda())});
    return linhas;
}

bool TfmVarCambialAlienacaoEspecie::abrirItem(const QString& numero) {
    // The rows are numbered by position: the row's currency is the one at that
    // place, whatever item number the companion program gave it.
    moeda_ = moedas_->item(numero.toInt() - 1);
    // If no currency is found at that position, the row is refused and nothing is shown.
    if (!moeda_) return false;
    // Each currency opens on its first disposal. A currency with no disposals leaves this null,
    // and its disposal fields show empty.
    alienacao_ = moeda_->alienacoes().primeiro();
    mostrarItem(numero, texto(moeda_->nomeMoeda()));
    return true;
}

void TfmVarCambialAlienacaoEspecie::liberar() {
    // The pointers are cleared before the collection is released, because they point into what it
    // holds.
    TFichaVariacaoCambial::liberar();
    moeda_ = nullptr;
    alienacao_ = nullptr;
    moedas_.reset();
}

}  // namespace orva
