/*
 * The read-only ficha of real estate sold, one item per number, fetched from the capital-gains
 * facade. The constructor builds the identification, computation, reduction and calculation tabs
 * in that order. Their reader lambdas go through atual_, and aoMostrar callbacks toggle what
 * depends on the item. preparar enables the tabs from the item's four flags, and avisar shows the
 * capital-gains import notice.
 */
#include "ui/demonstrativos/TfmBensImoveis.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/FachadaGanhosCapital.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"

namespace orva {

TfmBensImoveis::TfmBensImoveis()
    : TFichaPorNumero(CatalogoFichas::titulo(IdFicha::GanhosCapitalImoveis).c_str(),
                      QStringLiteral("fmBensImoveis"), QStringLiteral("Relação de bens imóveis alienados")) {
    criarIdentificacao();
    // criarApuracao returns its group so this ficha can add the cost of the cash part of an
    // exchange.
    QGroupBox* apuracao = criarApuracao();
    QLineEdit* torna = campoLeitura(apuracao, QStringLiteral("Custo de Aquisição da Torna"),
                                    TipoValor::Dinheiro, [this] { return valor(atual_->custoPermuta()); });
    // Only an exchange has a cash part whose cost is shown.
    aoMostrar([this, torna] { setCampoVisivel(torna, atual_->operacaoDePermuta()); });
    criarReducao();
    // The calculation tab works on resultado3.
    criarCalculo([this] { return atual_->resultado3(); });
}

void TfmBensImoveis::criarIdentificacao() {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* imovel = novoGrupo(aba, QStringLiteral("Dados do Imóvel"), 2);
    using Texto = const std::string& (BemImovelGanhoCapital::*)() const;
    const std::pair<const char*, Texto> dados[] = {
        {"Especificação", &BemImovelGanhoCapital::descricaoBem},
        {"Rua, Avenida, Praça, etc.", &BemImovelGanhoCapital::enderecoLogradouro},
        {"Número", &BemImovelGanhoCapital::enderecoNumero},
        {"Complemento", &BemImovelGanhoCapital::enderecoComplemento},
        {"Bairro", &BemImovelGanhoCapital::enderecoBairro},
        {"CEP", &BemImovelGanhoCapital::enderecoCEP},
        {"Município", &BemImovelGanhoCapital::enderecoMunicipio},
        {"UF", &BemImovelGanhoCapital::enderecoUF},
    };
    for (const auto& [legenda, ler] : dados) {
        // Only the "Especificação" field passes true as the trailing argument.
        campoLeitura(
            imovel, QString::fromUtf8(legenda), TipoValor::Texto,
            [this, ler] { return texto((atual_->*ler)()); }, ler == &BemImovelGanhoCapital::descricaoBem);
    }
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(
        operacao, QStringLiteral("Descrição"), TipoValor::Texto,
        [this] { return texto(atual_->descricaoOperacao()); }, true);
    campoLeitura(operacao, QStringLiteral("Data de Aquisição"), TipoValor::Data,
                 [this] { return data(atual_->dataAquisicao()); });
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(atual_->dataAlienacao()); });
    campoLeitura(operacao, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(atual_->alienacao()); });
    criarPerguntaPrazo(operacao, QStringLiteral("Sim"));
}

void TfmBensImoveis::criarReducao() {
    QWidget* aba = novaAba(QStringLiteral("Redução"));
    QGroupBox* porAno = novoGrupo(aba, QStringLiteral("Redução por ano"));
    // One row per reduction entry. The coefficient and the percentage columns are formatted as
    // percentages and the amounts as money.
    gradeLeitura(
        porAno, QStringLiteral("grdReducao"),
        {QStringLiteral("Coeficiente custo / total (%)"), QStringLiteral("Valor passível de redução"),
         QStringLiteral("Percentual de redução (%)"), QStringLiteral("Valor de redução")},
        [this] {
            std::vector<LinhaGrade> linhas;
            for (const ReducaoImovelGanhoCapital* r : atual_->reducoes()) {
                linhas.push_back({{percentual(r->coeficienteCusto()), valor(r->passivelReducao()),
                                   percentual(r->percentualReducao()), valor(r->reducao())}});
            }
            return linhas;
        });
    QGroupBox* unica = novoGrupo(aba, QStringLiteral("Percentual único"));
    campoLeitura(unica, QStringLiteral("Valor Passível de Redução - Resultado 1"), TipoValor::Dinheiro,
                 [this] { return valor(atual_->resultado1()); });
    // A single percentage without its reduction entry shows nothing rather than a made-up zero.
    campoLeitura(unica, QStringLiteral("Percentual de Redução"), TipoValor::Texto, [this] {
        // With no first reduction entry, the field shows an empty string.
        return primeiraReducao() ? percentual(primeiraReducao()->percentualReducao()) : QString();
    });
    QGroupBox* resultado = novoGrupo(aba, QStringLiteral("Resultado"));
    // A single reduction shows the first entry's value. Otherwise it shows the deferred total. For
    // example, with no entries it is empty, and with two entries it is totalReducaoDiferida.
    campoLeitura(resultado, QStringLiteral("Valor de Redução"), TipoValor::Dinheiro, [this]() -> QString {
        if (atual_->indReducaoUnica())
            return primeiraReducao() ? valor(primeiraReducao()->reducao()) : QString();
        return atual_->reducoes().vazia() ? QString() : valor(atual_->totalReducaoDiferida());
    });
    campoLeitura(resultado, QStringLiteral("Ganho de Capital - Resultado 2"), TipoValor::Dinheiro,
                 [this]() -> QString {
                     // Result 2 is blank in the same case as the reduction value: yearly
                     // reductions with no entry.
                     if (!atual_->indReducaoUnica() && atual_->reducoes().vazia()) return {};
                     return valor(atual_->resultado2());
                 });
    // Exactly one of the two groups is visible, chosen by indReducaoUnica on each display.
    aoMostrar([this, porAno, unica] {
        unica->setVisible(atual_->indReducaoUnica());
        porAno->setVisible(!atual_->indReducaoUnica());
    });
}

// The notice is modal, so avisar returns only after it is closed.
void TfmBensImoveis::avisar() {
    TFmAvisoAbreGC::mostrar(this);
}

// The collection comes from the facade for the current declaration id.
std::shared_ptr<const ColecaoPorNumeroItem<BemImovelGanhoCapital>> TfmBensImoveis::buscar() {
    return fachada().ganhosCapital().bensImoveisGanhoCapital(this->id());
}

const std::string& TfmBensImoveis::descricao(const BemImovelGanhoCapital& item) const {
    return item.descricaoBem();
}

// The four flags follow the order in which the constructor creates the tabs: identification,
// computation, reduction and calculation.
void TfmBensImoveis::preparar(const BemImovelGanhoCapital& item) {
    bem_ = &item;
    disponibilizar(
        {item.indFichaIdentif(), item.indFichaApuracao(), item.indFichaReducao(), item.temCalculoImposto()});
}

}  // namespace orva
