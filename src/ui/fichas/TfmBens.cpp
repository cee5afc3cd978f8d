/*
 * Builds the asset form as a list form over the asset list the facade returns, showing one asset
 * at a time, with totals of the whole list for both years. The controls are made once in the
 * constructor; carregar fills the code, search and country grids and then loads the list, and
 * mostrarItem copies the current asset into the controls. Each edit ends in campoAlterado, which
 * recomputes the registry, marks the form modified, refreshes the totals and puts back the order
 * the user chose. The asset's code can fix its location: aplicarCodigo then sets the location,
 * locks the radios and, for Brasil, clears the country. The country combo is read back by
 * paisEscolhido.
 */
#include "ui/fichas/TfmBens.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "model/FachadaBens.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// The calendar year of the return: the values are those of its last day and of
// the last day of the year before.
constexpr int kAnoCalendario = 2003;

// For example, legendaSituacao(2002) gives "Situação em 31/12/2002 (R$)"; both value fields and
// both totals take their captions from here.
QString legendaSituacao(int ano) { return QStringLiteral("Situação em 31/12/%1 (R$)").arg(ano); }

// Zero stands for no country and shows as empty text; any other number is padded with zeros to at
// least three digits, so 76 becomes "076" while 1234 stays "1234".
QString codigoPais(int pais) { return pais == 0 ? QString() : QStringLiteral("%1").arg(pais, 3, 10, QLatin1Char('0')); }

}  // namespace

// The base gets the form id, the delete confirmation text and a lambda that returns the facade's
// asset list by reference, so it works on the registry's own list rather than a copy.
TfmBens::TfmBens()
    : TFichaLista(
          IdFicha::Bens,
          "Deseja excluir este bem?", [this]() -> auto& { return fachada().bens().listaBens(); }) {
    setObjectName(QStringLiteral("fmBens"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

TfmBens::~TfmBens() = default;

void TfmBens::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(
        *disposicao, QStringLiteral("lbNumeroBem"), QStringLiteral("Dados do Bem de n° "),
        QStringLiteral("nvBens"),
        {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
         QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")});

    // The fields, under the labels the checks of the assets give them.
    auto* quadroBem = new QGroupBox(QStringLiteral("Dados do Bem"), this);
    auto* g = new QGridLayout(quadroBem);
    TabelaCampos& c = campos();
    // The code field is bound to atual_; on a change aplicarCodigo runs before campoAlterado, so a
    // location forced by the new code is already in the asset when the registry is recomputed and
    // the totals are shown.
    codigo_ = CampoCodigo::doItem(
        quadroBem, *g, 0, QStringLiteral("cbCodigoBem"), atual_,
        [this] {
            aplicarCodigo();
            campoAlterado();
        },
        4);
    codigo_->descricao()->setObjectName(QStringLiteral("lbCodigoBem"));
    // The code grid is built by CampoCodigo, not by colocar, so it is registered here with its
    // caption and field id to be known to the field table.
    c.proprio(QStringLiteral("Código"), IdCampo::BemCodigo, codigo_->grade());
    // A new asset waits for its place to be chosen.
    QWidget* locais = c.colocar(
        *g, CampoFicha::escolha(
                QStringLiteral("Localização"),
                {{QStringLiteral("Brasil"), QStringLiteral("rbBrasil"), Bem::kNoBrasil,
                  QStringLiteral("Localização Brasil"), QStringLiteral("Localização do bem: Brasil")},
                 {QStringLiteral("Exterior"), QStringLiteral("rbExterior"), Bem::kNoExterior,
                  QStringLiteral("Localização Exterior"), QStringLiteral("Localização do bem: Exterior")}},
                [this] { return itemNovo() ? std::nullopt : std::optional(atual_->localizacao()); },
                [this](int local) { localizacaoEscolhida(local); })
                .em(1, 0));
    // The two radios are found by object name inside the choice widget and kept so that
    // aplicarCodigo can mark and lock them.
    rbBrasil_ = locais->findChild<QRadioButton*>(QStringLiteral("rbBrasil"));
    rbExterior_ = locais->findChild<QRadioButton*>(QStringLiteral("rbExterior"));
    cbPais_ = new QComboBox(quadroBem);
    cbPais_->setObjectName(QStringLiteral("cbPaisBem"));
    // Editable so a country number can be typed as well as picked; paisEscolhido parses the typed
    // text.
    cbPais_->setEditable(true);
    cbPais_->setMaximumWidth(70);
    lbPais_ = new QLabel(quadroBem);
    lbPais_->setObjectName(QStringLiteral("lbPaisBem"));
    TGUITools::adicionarCampo(*g, 1, 2, QStringLiteral("País"), cbPais_);
    // The country's description sits beside the combo, spanning columns 4 and 5, and is rewritten
    // whenever the country changes.
    g->addWidget(lbPais_, 1, 4, 1, 2);
    c.proprio(QStringLiteral("País"), IdCampo::BemPais, cbPais_);
    c.colocar(*g, CampoFicha::memo(QStringLiteral("Discriminação"), IdCampo::BemDescricao,
                                   QStringLiteral("edDiscriminacao"),
                                   membro(atual_, &Bem::discriminacao, &Bem::setDiscriminacao))
                      .em(2, 0, 5));

    // The two years' amounts under their captions, the button that repeats
    // the first in the second between them.
    auto* valores = new QGridLayout;
    // The amounts get their own grid inside row 3 of the asset grid, across columns 1 to 5.
    g->addLayout(valores, 3, 1, 1, 5);
    c.colocar(*valores,
              CampoFicha::dinheiro(legendaSituacao(kAnoCalendario - 1), IdCampo::BemAnoAnterior,
                                   QStringLiteral("edValorAnoAnterior"),
                                   membro(atual_, &Bem::valorAnoAnterior, &Bem::setValorAnoAnterior))
                  .com(CampoFicha::LegendaAcima));
    // The current-year edit is kept as a QLineEdit because repetir writes its text directly after
    // copying the value.
    edAtual_ = static_cast<QLineEdit*>(
        c.colocar(*valores, CampoFicha::dinheiro(legendaSituacao(kAnoCalendario), IdCampo::BemAnoAtual,
                                                 QStringLiteral("edValorAnoAtual"),
                                                 membro(atual_, &Bem::valorAnoAtual, &Bem::setValorAnoAtual))
                                .em(0, 2)
                                .com(CampoFicha::LegendaAcima)));
    auto* btRepetir = new QPushButton(QStringLiteral("&Repetir"), quadroBem);
    btRepetir->setObjectName(QStringLiteral("btRepetir"));
    btRepetir->setToolTip(QStringLiteral("Repete em 31/12/%1 o valor em reais de 31/12/%2")
                              .arg(kAnoCalendario)
                              .arg(kAnoCalendario - 1));
    // Screen readers get the same text as the tooltip, naming both years.
    btRepetir->setAccessibleDescription(btRepetir->toolTip());
    valores->addWidget(btRepetir, 1, 1);
    valores->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    disposicao->addWidget(quadroBem);
    // The repeat button is given as the form's last field, after the current-year value.
    setUltimoCampo(btRepetir);

    auto* baixo = new QHBoxLayout;
    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    // Both totals are computed by the facade over the whole list of this return, not from the
    // asset shown, and are marked as list totals.
    c.colocar(*t,
              CampoFicha::calculado(legendaSituacao(kAnoCalendario - 1), QStringLiteral("lbTotalAnoAnterior"),
                                    [this] { return fachada().bens().totalBensAnoAnterior(id()); })
                  .com(CampoFicha::TotalDaLista));
    c.colocar(*t, CampoFicha::calculado(legendaSituacao(kAnoCalendario), QStringLiteral("lbTotalAnoAtual"),
                                        [this] { return fachada().bens().totalBensAnoAtual(id()); })
                      .em(1, 0)
                      .com(CampoFicha::TotalDaLista));
    baixo->addWidget(quadroTotais);

    // The search's order choice is handed to the registry, which reorders the asset list of this
    // return.
    auto* pesquisa = criarPesquisa(this, QStringLiteral("Código do Bem"), QStringLiteral("código do bem:"),
                                   [this](int ordem) { fachada().bens().alterarOrdemBens(id(), ordem); });
    cbProcuraCodigo_ = pesquisa->codigos();
    baixo->addWidget(pesquisa);
    disposicao->addLayout(baixo);
    disposicao->addStretch(1);
    setCampoInicial(codigo_->grade());

    // Picking from the list and finishing typing both lead to paisEscolhido; when both fire, its
    // check for an unchanged code makes the second call return early.
    connect(cbPais_, &QComboBox::activated, this, [this] { paisEscolhido(); });
    connect(cbPais_->lineEdit(), &QLineEdit::editingFinished, this, [this] { paisEscolhido(); });
    connect(btRepetir, &QPushButton::clicked, this, [this] { repetir(); });
}

// ---------------------------------------------------------------- the list

void TfmBens::carregar(const IdDeclaracao& id) {
    // The code grid and the search grid are filled from the asset table, the country combo from
    // the country table, before the list is loaded.
    TGUITools::preencherGrade(*codigo_->grade(), 30, fachada(), TabelaGrade::Bens, 460);
    TGUITools::preencherGrade(*cbProcuraCodigo_, 30, fachada(), TabelaGrade::Bens, 460);
    TGUITools::preencherGrade(*cbPais_, 40, fachada(), TabelaGrade::Paises, 260);
    carregarLista(id);
}

// The country is shown from the model and the combo is enabled only for an asset abroad;
// aplicarCodigo runs last so that a code tied to one place overrides the radios campos().mostrar()
// has just marked.
void TfmBens::mostrarItem(Bem& bem) {
    codigo_->mostrar();
    cbPais_->setEditText(codigoPais(bem.codigoPais()));
    lbPais_->setText(TGUITools::descricaoDoCodigo(*cbPais_, codigoPais(bem.codigoPais())));
    cbPais_->setEnabled(bem.noExterior());
    campos().mostrar();
    manterOrdem();
    aplicarCodigo();
}

// Called after every registry recomputation, since manterOrdem only relists when an order other
// than the document order is chosen.
void TfmBens::manterOrdem() {
    // The registry sums the list in entry order and leaves the shared list in
    // that order: the order the user chose is put back.
    if (ordem() != kOrdemDocumento) relistar();
}

// ---------------------------------------------------------------- the fields

void TfmBens::campoAlterado() {
    // The registry is recomputed before the totals are refreshed so they include the edit, and the
    // order is restored last because the recomputation leaves the list in entry order.
    fachada().bens().atualizarBens(id());
    setModificado(true);
    campos().mostrarCalculados();
    manterOrdem();
}

// When the code has no single place, localizacaoDoCodigo yields nothing and only the radios are
// unlocked. For a code tied to Brasil, the asset becomes Brasil, its country 0, the combo is
// disabled and cleared and both radios are locked; for a code tied to abroad, the country is kept
// and the combo enabled.
void TfmBens::aplicarCodigo() {
    // A kind kept in one place only takes the asset there.
    const std::optional<int> lugar = Bem::localizacaoDoCodigo(atual_->codigo());
    const bool soBrasil = lugar == Bem::kNoBrasil;
    const bool soExterior = lugar == Bem::kNoExterior;
    if (soBrasil || soExterior) {
        atual_->setLocalizacao(soBrasil ? Bem::kNoBrasil : Bem::kNoExterior);
        // Only Brasil clears the country; an asset forced abroad keeps whatever country it already
        // had.
        if (soBrasil) atual_->setCodigoPais(0);
        (soBrasil ? rbBrasil_ : rbExterior_)->setChecked(true);
        cbPais_->setEnabled(soExterior);
        if (soBrasil) {
            cbPais_->setEditText({});
            lbPais_->clear();
        }
    }
    // The radios stay free exactly when the code does not fix the place.
    rbBrasil_->setEnabled(!soBrasil && !soExterior);
    rbExterior_->setEnabled(!soBrasil && !soExterior);
}

// Abroad, the focus moves to the country so it can be typed next; in Brasil the country is dropped
// from the asset and from the combo and label.
void TfmBens::localizacaoEscolhida(int localizacao) {
    atual_->setLocalizacao(localizacao);
    const bool exterior = localizacao == Bem::kNoExterior;
    cbPais_->setEnabled(exterior);
    if (exterior) {
        cbPais_->setFocus();
    } else {
        atual_->setCodigoPais(0);
        cbPais_->setEditText({});
        lbPais_->clear();
    }
}

void TfmBens::paisEscolhido() {
    // Signals that arrive while the form is being filled, or with no current asset, are ignored.
    if (mostrando() || !atual_) return;
    const QString digitado = cbPais_->currentText().trimmed();
    bool numero = false;
    // Text that is not a number counts as 0, so "abc" clears the country, while " 76 " is trimmed
    // and read as 76.
    const int pais = digitado.toInt(&numero);
    // An unchanged code returns early, so the same country entered twice is handled once.
    if ((numero ? pais : 0) == atual_->codigoPais()) return;
    atual_->setCodigoPais(numero ? pais : 0);
    // The text is rewritten in the padded form, "76" showing as "076", and the description is
    // looked up for that form.
    cbPais_->setEditText(codigoPais(atual_->codigoPais()));
    lbPais_->setText(TGUITools::descricaoDoCodigo(*cbPais_, codigoPais(atual_->codigoPais())));
    // The country is stored before validarPais runs, and validation is skipped when the field was
    // emptied.
    if (!digitado.isEmpty()) TGUITools::aplicar([this] { atual_->validarPais(); });
    campoAlterado();
}

void TfmBens::repetir() {
    // Without a current asset the button does nothing.
    if (!atual_) return;
    atual_->setValorAnoAtual(atual_->valorAnoAnterior());
    // The setter does not refresh the edit, so its text is written here from the copied value.
    edAtual_->setText(TGUITools::textoValor(atual_->valorAnoAtual()));
    campoAlterado();
    edAtual_->setFocus();
}

}  // namespace orva
