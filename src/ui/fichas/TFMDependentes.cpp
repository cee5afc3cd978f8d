/*
 * Shows and edits the return's dependents one at a time through the list base class, which fetches
 * the collection from the deductions facade and drives the navigator. criarControles builds the
 * header, the field table over atual_ and a totals box. carregar fills the code choices before the
 * list loads. mostrarItem refreshes every control for the current item. campoAlterado recomputes
 * the deduction after each stored change.
 */
#include "ui/fichas/TFMDependentes.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

// The base class calls the list getter whenever it needs the collection, so it always reads the
// facade's current dependents.
TFMDependentes::TFMDependentes()
    : TFichaLista(
          IdFicha::Dependentes, "Deseja excluir este dependente?", [this]() -> auto& {
              return fachada().deducoes().listaDependentes();
          }) {
    setObjectName(QStringLiteral("FMDependentes"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

void TFMDependentes::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(*disposicao, QStringLiteral("lbNumeroDependente"),
                   QStringLiteral("Dados do Dependente n° "), QStringLiteral("nvDependentes"),
                   {QStringLiteral("Primeiro dependente"), QStringLiteral("Dependente anterior"),
                    QStringLiteral("Próximo dependente"), QStringLiteral("Último dependente"),
                    QStringLiteral("Novo dependente"), QStringLiteral("Excluir dependente")});

    // The fields, under the labels the checks of the dependents give them.
    auto* quadro = new QGroupBox(QStringLiteral("Dados do Dependente"), this);
    auto* g = new QGridLayout(quadro);
    TabelaCampos& c = campos();
    // The code drop-down stores through atual_ itself and calls campoAlterado on change, so the
    // table only names it (proprio) instead of binding a getter and a setter.
    codigo_ = CampoCodigo::doItem(quadro, *g, 0, QStringLiteral("cbCodigoDependente"), atual_, [this] { campoAlterado(); });
    c.proprio(QStringLiteral("Código"), IdCampo::DependenteCodigo, codigo_->grade());
    c.colocar(*g, CampoFicha::texto(
                      QStringLiteral("Nome"), IdCampo::DependenteNome, QStringLiteral("edNomeDependente"), 60,
                      [this] { return atual_->nome(); },
                      [this](const std::string& nome) {
                          // The name is stored first and validated only when non-empty, so
                          // clearing the field never raises a message; the date and CPF setters
                          // below keep the same rule.
                          atual_->setNome(nome);
                          if (!nome.empty()) atual_->validarNome();
                      })
                      .em(1, 0, 4));
    c.colocar(*g, CampoFicha::data(
                      QStringLiteral("Data de Nascimento"), IdCampo::DependenteNascimento,
                      QStringLiteral("edNascimentoDependente"), [this] { return atual_->dataNascimento(); },
                      [this](const Data& data) {
                          atual_->setDataNascimento(data);
                          if (!data.ehVazia()) atual_->validarDataNascimento();
                      })
                      .larguras(0, 110)
                      .em(2, 0));
    // The CPF edit is registered as the ficha's last field; it is shown formatted but typed and
    // stored without marks.
    setUltimoCampo(c.colocar(*g, CampoFicha::identificador(
                                     QStringLiteral("CPF"), IdCampo::DependenteCpf,
                                     QStringLiteral("edCpfDependente"), 14, [this] { return atual_->cpf(); },
                                     [this] { return TClasseStr::formatarCpfCnpj(atual_->cpf()); },
                                     [this](const std::string& cpf) {
                                         atual_->setCpf(cpf);
                                         if (!cpf.empty()) atual_->validarCpf();
                                     })
                                     .larguras(0, 140)
                                     .em(2, 2)));
    // Only column 4 takes spare width; the other columns keep their natural size.
    g->setColumnStretch(4, 1);
    disposicao->addWidget(quadro);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbQuantidade_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbQuantidadeDependentes"));
    TGUITools::adicionarCampo(*t, 0, 0, QStringLiteral("Número de dependentes"), lbQuantidade_);
    // The facade computes the deduction over the whole list of this return; TotalDaLista marks it
    // as a list total rather than a value of the current item.
    c.colocar(*t, CampoFicha::calculado(QStringLiteral("Dedução com dependentes (R$)"),
                                        QStringLiteral("lbDeducaoDependentes"),
                                        [this] { return fachada().deducoes().deducaoDependentes(id()); })
                      .em(0, 2)
                      .com(CampoFicha::TotalDaLista));
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);
    setCampoInicial(codigo_->grade());
}

// ---------------------------------------------------------------- the list

void TFMDependentes::carregar(const IdDeclaracao& id) {
    // The code choices come from the table of relationships and fill the grid before carregarLista
    // shows the first item, so that item's code has a choice to display.
    ColecaoElementosTabela dependencias = fachada().tabelas().dependencias();
    TGUITools::preencherGrade(*codigo_->grade(), 30, dependencias, 460);
    carregarLista(id);
}

void TFMDependentes::mostrarItem(Dependente&) {
    codigo_->mostrar();
    campos().mostrar();
    // The count is read again for each item shown, so it follows additions and deletions.
    lbQuantidade_->setText(QString::number(quantidade()));
}

void TFMDependentes::campoAlterado() {
    // The facade recomputes the dependents' deduction first; only then does mostrarCalculados
    // redraw the total, which would otherwise still show the old value.
    fachada().deducoes().atualizarDependentes(id());
    setModificado(true);
    campos().mostrarCalculados();
}

}  // namespace orva
