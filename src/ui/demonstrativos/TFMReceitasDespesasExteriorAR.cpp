/*
 * Shows one country's rural receipts and expenses abroad at a time, over the list that TFichaLista
 * walks. The country is a CampoCodigo wired to the current item, and the three money edits are
 * bindings in the shared field table. The computed currency result and the totals are labels
 * refreshed by mostrarTotais. A change made through the country field or the field table ends in
 * campoAlterado, which updates the collection before the totals are read.
 */
#include "ui/demonstrativos/TFMReceitasDespesasExteriorAR.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// One identity serves the dollar result edit, and its label text also captions the dollar total.
const RotuloCampo kDolar(IdCampo::ReceitasDespesasExteriorARResultado);

}  // namespace

TFMReceitasDespesasExteriorAR::TFMReceitasDespesasExteriorAR()
    : TFichaLista(
          IdFicha::ReceitasDespesasARExterior, "Deseja excluir os dados deste país?", [this]() -> auto& {
              return fachada().atividadeRural().listaReceitasDespesasExteriorAR();
          }) {
    setObjectName(QStringLiteral("FMReceitasDespesasExteriorAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(
        *disposicao, QStringLiteral("lbNumeroPais"), QStringLiteral("Dados do País n° "),
        QStringLiteral("nvReceitasDespesasExteriorAR"),
        {QStringLiteral("Primeiro país"), QStringLiteral("País anterior"), QStringLiteral("Próximo país"),
         QStringLiteral("Último país"), QStringLiteral("Novo país"), QStringLiteral("Excluir país")});

    auto* quadro = new QGroupBox(QStringLiteral("Receitas e Despesas no País"), this);
    auto* g = new QGridLayout(quadro);
    // The country is shown as a three-digit code and stored as a number; text that is not a number
    // stores 0, as QString::toInt answers on failure.
    pais_ = new CampoCodigo(quadro, QStringLiteral("cbPaisAR"), 0,
                            {[this] { return CampoCodigo::codigoNumerico(atual_->pais(), 3); },
                             [this](const std::string& c) { atual_->setPais(QString::fromStdString(c).toInt()); },
                             [this] { atual_->validarPais(); }, true},
                            [this] { campoAlterado(); });
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("País"), pais_->grade());
    g->addWidget(pais_->descricao(), 0, 2);
    edReceita_ = TGUITools::criarEditValor(quadro, QStringLiteral("edReceitaExterior"));
    edDespesas_ = TGUITools::criarEditValor(quadro, QStringLiteral("edDespesasExterior"));
    lbResultadoMoeda_ = TGUITools::criarTotal(quadro, QStringLiteral("lbResultadoMoeda"));
    edResultadoDolar_ = TGUITools::criarEditValor(quadro, QStringLiteral("edResultadoDolar"));
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Receita Bruta Anual - moeda estrangeira"), edReceita_);
    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Despesas de Custeio/Investimento - moeda estrangeira"),
                              edDespesas_);
    TGUITools::adicionarCampo(*g, 3, 0, QStringLiteral("Resultado I - moeda estrangeira"), lbResultadoMoeda_);
    TGUITools::adicionarCampo(*g, 4, 0, kDolar.texto, edResultadoDolar_);
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbTotalReceita_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalReceitaExterior"));
    lbTotalDespesas_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalDespesasExterior"));
    lbTotalDolar_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalResultadoDolar"));
    TGUITools::adicionarCampo(*t, 0, 0, QStringLiteral("Receita Bruta"), lbTotalReceita_);
    TGUITools::adicionarCampo(*t, 0, 2, QStringLiteral("Despesas"), lbTotalDespesas_);
    TGUITools::adicionarCampo(*t, 0, 4, kDolar.texto, lbTotalDolar_);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);

    // The country field does nothing while no item is shown, since its functions read atual_.
    pais_->setAtivo([this] { return atual_ != nullptr; });
    TabelaCampos& c = campos();
    // The country is only named and found in the table; CampoCodigo shows and stores it.
    c.proprio(QStringLiteral("País"), IdCampo::ReceitasDespesasExteriorARPais, pais_->grade());
    c.dinheiro(
        QStringLiteral("Receita Bruta Anual - moeda estrangeira"), IdCampo::ReceitasDespesasExteriorARReceita,
        edReceita_, [this] { return atual_->receitaBrutaAnual(); },
        [this](double v) { atual_->setReceitaBrutaAnual(v); });
    c.dinheiro(
        QStringLiteral("Despesas de Custeio/Investimento - moeda estrangeira"),
        IdCampo::ReceitasDespesasExteriorARDespesas, edDespesas_,
        [this] { return atual_->despesasCusteioInvestimento(); },
        [this](double v) { atual_->setDespesasCusteioInvestimento(v); });
    c.dinheiro(kDolar.texto, kDolar, edResultadoDolar_, [this] { return atual_->resultadoDolar(); },
               [this](double v) { atual_->setResultadoDolar(v); });
    setCampoInicial(pais_->grade());
}

void TFMReceitasDespesasExteriorAR::carregar(const IdDeclaracao& id) {
    // The countries are filled into the drop-down before carregarLista.
    TGUITools::preencherGrade(*pais_->grade(), 40, fachada(), TabelaGrade::Paises, 260);
    carregarLista(id);
}

// The item argument is unused; each getter reads atual_. The totals come last, after the fields
// show the item.
void TFMReceitasDespesasExteriorAR::mostrarItem(ReceitaDespesaExteriorAR&) {
    pais_->mostrar();
    campos().mostrar();
    mostrarTotais();
}

void TFMReceitasDespesasExteriorAR::mostrarTotais() {
    // The currency result is blank with no item, while the totals are summed over the declaration
    // and set even then.
    lbResultadoMoeda_->setText(atual_ ? TGUITools::textoValor(atual_->resultadoMoedaEstrangeira()) : QString());
    lbTotalReceita_->setText(TGUITools::textoValor(fachada().atividadeRural().totalReceitasExteriorAR(id())));
    lbTotalDespesas_->setText(
        TGUITools::textoValor(fachada().atividadeRural().totalDespesasExteriorAR(id())));
    lbTotalDolar_->setText(
        TGUITools::textoValor(fachada().atividadeRural().totalResultadoDolarExteriorAR(id())));
}

void TFMReceitasDespesasExteriorAR::campoAlterado() {
    // The collection is updated first, so the totals shown after it include the change.
    fachada().atividadeRural().atualizarReceitasDespesasExteriorAR(id());
    setModificado(true);
    mostrarTotais();
}

}  // namespace orva
