/*
 * The rural-assets ficha for one place. TFichaListaAR navigates the list that the constructor's
 * getter returns for lugar(), and atual_ points at the current asset. Code and country are
 * CampoCodigo fields tied to the asset's getters, setters and validators, while the description
 * and value are bound through campos(). Every change goes through campoAlterado, which updates the
 * facade and the place's total.
 */
#include "ui/demonstrativos/TfmBensAR.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoCodigo.hpp"

namespace orva {

TfmBensAR::TfmBensAR()
    : TFichaListaAR(
          IdFicha::BensARBrasil, "Deseja excluir este bem?", [this]() -> auto& {
              return fachada().atividadeRural().listaBensAR(lugar());
          }) {
    setObjectName(QStringLiteral("fmBensAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(
        *disposicao, QStringLiteral("nvBensARNumero"), QStringLiteral("Dados do Bem de n° "),
        QStringLiteral("nvBensAR"),
        {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
         QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")});
    auto* quadro = new QGroupBox(QStringLiteral("Bem"), this);
    auto* g = new QGridLayout(quadro);
    // CampoCodigo receives the asset's getter, setter and validator, plus a callback that runs
    // campoAlterado on change.
    codigo_ = new CampoCodigo(quadro, QStringLiteral("cbCodigoBemAR"), 0,
                              {[this] { return atual_->codigo(); },
                               [this](const std::string& c) { atual_->setCodigo(c); },
                               [this] { atual_->validarCodigo(); }, true},
                              [this] { campoAlterado(); });
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Código"), codigo_->grade());
    g->addWidget(codigo_->descricao(), 0, 2, 1, 2);
    pais_ = new CampoCodigo(quadro, QStringLiteral("cbPaisBemAR"), 0,
                            {[this] { return CampoCodigo::codigoNumerico(atual_->paisBem(), 3); },
                             [this](const std::string& c) { atual_->setPaisBem(QString::fromStdString(c).toInt()); },
                             [this] { atual_->validarPaisBem(); }, true},
                            [this] { campoAlterado(); });
    legendaPais_ = TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("País"), pais_->grade());
    g->addWidget(pais_->descricao(), 1, 2, 1, 2);
    edDiscriminacao_ = new QLineEdit(quadro);
    edDiscriminacao_->setObjectName(QStringLiteral("edDiscriminacaoBemAR"));
    edDiscriminacao_->setMaxLength(250);
    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Discriminação"), edDiscriminacao_, 3);
    edValor_ = TGUITools::criarEditValor(quadro, QStringLiteral("edValorBemAR"));
    TGUITools::adicionarCampo(*g, 3, 0, QStringLiteral("Valor (R$)"), edValor_);
    g->setColumnStretch(3, 1);
    disposicao->addWidget(quadro);
    auto* quadroTotal = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotal);
    lbTotal_ = TGUITools::criarTotal(quadroTotal, QStringLiteral("lbTotalBensAR"));
    TGUITools::adicionarCampo(*t, 0, 0, QStringLiteral("Total dos Bens (R$)"), lbTotal_);
    t->setColumnStretch(2, 1);
    disposicao->addWidget(quadroTotal);
    disposicao->addStretch(1);

    // Both code fields are active only while there is a current asset, because their lambdas
    // dereference atual_.
    codigo_->setAtivo([this] { return atual_ != nullptr; });
    pais_->setAtivo([this] { return atual_ != nullptr; });
    TabelaCampos& c = campos();
    c.proprio(QStringLiteral("Código"), IdCampo::BemARCodigo, codigo_->grade());
    c.proprio(QStringLiteral("País"), IdCampo::BemARPais, pais_->grade());
    c.texto(QStringLiteral("Discriminação"), IdCampo::BemARDescricao, edDiscriminacao_,
            [this] { return atual_->discriminacao(); }, [this](const std::string& v) { atual_->setDiscriminacao(v); });
    c.dinheiro(
        QStringLiteral("Valor (R$)"), IdCampo::BemARValor, edValor_, [this] { return atual_->valor(); },
        [this](double v) { atual_->setValor(v); });
    // The code grid is the field that takes focus first.
    setCampoInicial(codigo_->grade());
}

void TfmBensAR::carregar(const IdDeclaracao& id) {
    TGUITools::preencherGrade(*codigo_->grade(), 30, fachada(), TabelaGrade::BensAR, 400);
    TGUITools::preencherGrade(*pais_->grade(), 40, fachada(), TabelaGrade::Paises, 260);
    // Only the assets abroad have a country.
    for (QWidget* w : {static_cast<QWidget*>(pais_->grade()), static_cast<QWidget*>(pais_->descricao()), legendaPais_}) {
        w->setVisible(exterior());
    }
    // The code and country grids are filled before the list is loaded.
    carregarLista(id);
}

// The parameter is unused: every field reads the asset through atual_.
void TfmBensAR::mostrarItem(BemAR&) {
    codigo_->mostrar();
    pais_->mostrar();
    campos().mostrar();
    lbTotal_->setText(TGUITools::textoValor(fachada().atividadeRural().totalBensAR(id(), lugar())));
}

void TfmBensAR::campoAlterado() {
    // The facade is updated first, so the total read next already includes the edit.
    fachada().atividadeRural().atualizarBensAR(id(), lugar());
    setModificado(true);
    lbTotal_->setText(TGUITools::textoValor(fachada().atividadeRural().totalBensAR(id(), lugar())));
}

}  // namespace orva
