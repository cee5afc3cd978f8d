#include "ui/fichas/TfmBens.hpp"

#include <optional>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/FachadaBens.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

// The calendar year of the return: the values are those of its last day and of
// the last day of the year before.
constexpr int kAnoCalendario = 2003;

QString legendaSituacao(int ano) { return QStringLiteral("Situação em 31/12/%1 (R$)").arg(ano); }

QString codigoPais(int pais) { return pais == 0 ? QString() : QStringLiteral("%1").arg(pais, 3, 10, QLatin1Char('0')); }

}  // namespace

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

    auto* topo = new QHBoxLayout;
    lbNumero_ = TGUITools::criarNumeroItem(this, QStringLiteral("lbNumeroBem"));
    criarNavegador(QStringLiteral("nvBens"), {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"),
                                              QStringLiteral("Próximo bem"), QStringLiteral("Último bem"),
                                              QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")});
    topo->addWidget(lbNumero_);
    topo->addStretch(1);
    topo->addWidget(navegador());
    disposicao->addLayout(topo);

    auto* quadroBem = new QGroupBox(QStringLiteral("Dados do Bem"), this);
    auto* g = new QGridLayout(quadroBem);
    cbCodigo_ = new QComboBox(quadroBem);
    cbCodigo_->setObjectName(QStringLiteral("cbCodigoBem"));
    cbCodigo_->setEditable(true);
    cbCodigo_->setMaximumWidth(70);
    lbCodigo_ = new QLabel(quadroBem);
    lbCodigo_->setObjectName(QStringLiteral("lbCodigoBem"));
    lbCodigo_->setWordWrap(true);
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Código"), cbCodigo_);
    g->addWidget(lbCodigo_, 0, 2, 1, 4);

    rbBrasil_ = new QRadioButton(QStringLiteral("Brasil"), quadroBem);
    rbBrasil_->setObjectName(QStringLiteral("rbBrasil"));
    rbExterior_ = new QRadioButton(QStringLiteral("Exterior"), quadroBem);
    rbExterior_->setObjectName(QStringLiteral("rbExterior"));
    grupoLocal_ = new QButtonGroup(this);
    grupoLocal_->addButton(rbBrasil_, Bem::kNoBrasil);
    grupoLocal_->addButton(rbExterior_, Bem::kNoExterior);
    auto* locais = new QWidget(quadroBem);
    auto* linhaLocais = new QHBoxLayout(locais);
    linhaLocais->setContentsMargins(0, 0, 0, 0);
    linhaLocais->addWidget(rbBrasil_);
    linhaLocais->addWidget(rbExterior_);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Localização"), locais);
    cbPais_ = new QComboBox(quadroBem);
    cbPais_->setObjectName(QStringLiteral("cbPaisBem"));
    cbPais_->setEditable(true);
    cbPais_->setMaximumWidth(70);
    lbPais_ = new QLabel(quadroBem);
    lbPais_->setObjectName(QStringLiteral("lbPaisBem"));
    TGUITools::adicionarCampo(*g, 1, 2, QStringLiteral("País"), cbPais_);
    g->addWidget(lbPais_, 1, 4, 1, 2);

    edDiscriminacao_ = new QPlainTextEdit(quadroBem);
    edDiscriminacao_->setObjectName(QStringLiteral("edDiscriminacao"));
    edDiscriminacao_->setTabChangesFocus(true);
    edDiscriminacao_->setFixedHeight(90);
    edDiscriminacao_->installEventFilter(this);
    auto* legendaDiscriminacao = new QLabel(QStringLiteral("Discriminação"), quadroBem);
    legendaDiscriminacao->setBuddy(edDiscriminacao_);
    g->addWidget(legendaDiscriminacao, 2, 0, Qt::AlignTop);
    g->addWidget(edDiscriminacao_, 2, 1, 1, 5);

    edAnterior_ = TGUITools::criarEditValor(quadroBem, QStringLiteral("edValorAnoAnterior"));
    edAtual_ = TGUITools::criarEditValor(quadroBem, QStringLiteral("edValorAnoAtual"));
    btRepetir_ = new QPushButton(QStringLiteral("&Repetir"), quadroBem);
    btRepetir_->setObjectName(QStringLiteral("btRepetir"));
    btRepetir_->setToolTip(QStringLiteral("Repete em 31/12/%1 o valor em reais de 31/12/%2").arg(kAnoCalendario).arg(kAnoCalendario - 1));
    btRepetir_->setAccessibleDescription(btRepetir_->toolTip());
    btRepetir_->installEventFilter(this);
    auto* valores = new QGridLayout;
    lbAnoAnterior_ = new QLabel(legendaSituacao(kAnoCalendario - 1), quadroBem);
    lbAnoAtual_ = new QLabel(legendaSituacao(kAnoCalendario), quadroBem);
    lbAnoAnterior_->setBuddy(edAnterior_);
    lbAnoAtual_->setBuddy(edAtual_);
    valores->addWidget(lbAnoAnterior_, 0, 0);
    valores->addWidget(lbAnoAtual_, 0, 2);
    valores->addWidget(edAnterior_, 1, 0);
    valores->addWidget(btRepetir_, 1, 1);
    valores->addWidget(edAtual_, 1, 2);
    valores->setColumnStretch(3, 1);
    g->addLayout(valores, 3, 1, 1, 5);
    g->setColumnStretch(5, 1);
    disposicao->addWidget(quadroBem);

    auto* baixo = new QHBoxLayout;
    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbTotalAnterior_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalAnoAnterior"));
    lbTotalAtual_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalAnoAtual"));
    t->addWidget(new QLabel(legendaSituacao(kAnoCalendario - 1), quadroTotais), 0, 0);
    t->addWidget(lbTotalAnterior_, 0, 1);
    t->addWidget(new QLabel(legendaSituacao(kAnoCalendario), quadroTotais), 1, 0);
    t->addWidget(lbTotalAtual_, 1, 1);
    baixo->addWidget(quadroTotais);

    auto* pesquisa = criarPesquisa(this, QStringLiteral("Código do Bem"), QStringLiteral("código do bem:"),
                                   [this](int ordem) { fachada().bens().alterarOrdemBens(id(), ordem); });
    cbProcuraCodigo_ = pesquisa->codigos();
    baixo->addWidget(pesquisa);
    disposicao->addLayout(baixo);
    disposicao->addStretch(1);

    // The fields, under the labels the checks of the assets give them.
    TabelaCampos& c = campos();
    c.proprio(QStringLiteral("Código"), IdCampo::BemCodigo, cbCodigo_);
    c.proprio(QStringLiteral("Localização Brasil"), QStringLiteral("Localização do bem: Brasil"), rbBrasil_,
              TipoValor::SimNao);
    c.proprio(QStringLiteral("Localização Exterior"), QStringLiteral("Localização do bem: Exterior"), rbExterior_,
              TipoValor::SimNao);
    c.proprio(QStringLiteral("País"), IdCampo::BemPais, cbPais_);
    c.proprio(QStringLiteral("Discriminação"), IdCampo::BemDescricao, edDiscriminacao_,
              TipoValor::Texto);
    c.dinheiro(legendaSituacao(kAnoCalendario - 1), IdCampo::BemAnoAnterior,
               edAnterior_, [this] { return atual_->valorAnoAnterior(); },
               [this](double v) { atual_->setValorAnoAnterior(v); });
    c.dinheiro(legendaSituacao(kAnoCalendario), IdCampo::BemAnoAtual, edAtual_,
               [this] { return atual_->valorAnoAtual(); }, [this](double v) { atual_->setValorAnoAtual(v); });
    setCampoInicial(cbCodigo_);

    connect(cbCodigo_, &QComboBox::activated, this, [this] { codigoDigitado(); });
    connect(cbCodigo_->lineEdit(), &QLineEdit::editingFinished, this, [this] { codigoDigitado(); });
    // A code typed to the table's width is taken at once.
    connect(cbCodigo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (texto.trimmed().size() == 2) codigoDigitado();
    });
    connect(grupoLocal_, &QButtonGroup::idClicked, this, [this](int local) { localizacaoEscolhida(local); });
    connect(cbPais_, &QComboBox::activated, this, [this] { paisEscolhido(); });
    connect(cbPais_->lineEdit(), &QLineEdit::editingFinished, this, [this] { paisEscolhido(); });
    connect(btRepetir_, &QPushButton::clicked, this, [this] { repetir(); });
}

// ---------------------------------------------------------------- the list

void TfmBens::carregar(const IdDeclaracao& id) {
    TGUITools::preencherGrade(*cbCodigo_, 30, fachada(), TabelaGrade::Bens, 460);
    TGUITools::preencherGrade(*cbProcuraCodigo_, 30, fachada(), TabelaGrade::Bens, 460);
    TGUITools::preencherGrade(*cbPais_, 40, fachada(), TabelaGrade::Paises, 260);
    carregarLista(id);
}

void TfmBens::mostrarItem(Bem& bem) {
    mostrarTotais();
    lbNumero_->setText(QStringLiteral("Dados do Bem de n° ") + QString::number(numeroAtual()));
    const QString codigo = QString::fromStdString(bem.codigo());
    cbCodigo_->setEditText(codigo);
    lbCodigo_->setText(TGUITools::descricaoDoCodigo(*cbCodigo_, codigo));
    // A new asset waits for its place to be chosen.
    grupoLocal_->setExclusive(false);
    rbBrasil_->setChecked(!itemNovo() && !bem.noExterior());
    rbExterior_->setChecked(!itemNovo() && bem.noExterior());
    grupoLocal_->setExclusive(true);
    cbPais_->setEditText(codigoPais(bem.codigoPais()));
    lbPais_->setText(TGUITools::descricaoDoCodigo(*cbPais_, codigoPais(bem.codigoPais())));
    cbPais_->setEnabled(bem.noExterior());
    edDiscriminacao_->setPlainText(QString::fromStdString(bem.discriminacao()));
    edDiscriminacao_->document()->setModified(false);
    campos().mostrar();
    aplicarCodigo();
}

void TfmBens::mostrarTotais() {
    lbTotalAnterior_->setText(TGUITools::textoValor(fachada().bens().totalBensAnoAnterior(id())));
    lbTotalAtual_->setText(TGUITools::textoValor(fachada().bens().totalBensAnoAtual(id())));
    // The registry sums the list in entry order and leaves the shared list in
    // that order: the order the user chose is put back.
    if (ordem() != kOrdemDocumento) relistar();
}

// ---------------------------------------------------------------- the fields

void TfmBens::campoAlterado() {
    fachada().bens().atualizarBens(id());
    setModificado(true);
    mostrarTotais();
}

void TfmBens::codigoDigitado() {
    if (mostrando() || !atual_) return;
    const QString codigo = cbCodigo_->currentText().trimmed();
    if (codigo.toStdString() == atual_->codigo()) return;
    atual_->setCodigo(codigo.toStdString());
    const QString descricao = TGUITools::descricaoDoCodigo(*cbCodigo_, codigo);
    lbCodigo_->setText(descricao);
    if (descricao.isEmpty()) {
        try {
            atual_->validarCodigo();
        } catch (const Exception& falha) {
            lbCodigo_->setText(QString::fromUtf8(falha.what()));
            TGUITools::mostrarFalha(falha);
        }
    }
    aplicarCodigo();
    campoAlterado();
}

void TfmBens::aplicarCodigo() {
    // A kind kept in one place only takes the asset there.
    const std::optional<int> lugar = Bem::localizacaoDoCodigo(atual_->codigo());
    const bool soBrasil = lugar == Bem::kNoBrasil;
    const bool soExterior = lugar == Bem::kNoExterior;
    if (soBrasil || soExterior) {
        atual_->setLocalizacao(soBrasil ? Bem::kNoBrasil : Bem::kNoExterior);
        if (soBrasil) atual_->setCodigoPais(0);
        (soBrasil ? rbBrasil_ : rbExterior_)->setChecked(true);
        cbPais_->setEnabled(soExterior);
        if (soBrasil) {
            cbPais_->setEditText({});
            lbPais_->clear();
        }
    }
    rbBrasil_->setEnabled(!soBrasil && !soExterior);
    rbExterior_->setEnabled(!soBrasil && !soExterior);
}

void TfmBens::localizacaoEscolhida(int localizacao) {
    if (!atual_) return;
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
    campoAlterado();
}

void TfmBens::paisEscolhido() {
    if (mostrando() || !atual_) return;
    const QString digitado = cbPais_->currentText().trimmed();
    bool numero = false;
    const int pais = digitado.toInt(&numero);
    if ((numero ? pais : 0) == atual_->codigoPais()) return;
    atual_->setCodigoPais(numero ? pais : 0);
    cbPais_->setEditText(codigoPais(atual_->codigoPais()));
    lbPais_->setText(TGUITools::descricaoDoCodigo(*cbPais_, codigoPais(atual_->codigoPais())));
    if (!digitado.isEmpty()) TGUITools::aplicar([this] { atual_->validarPais(); });
    campoAlterado();
}

void TfmBens::repetir() {
    if (!atual_) return;
    atual_->setValorAnoAtual(atual_->valorAnoAnterior());
    edAtual_->setText(TGUITools::textoValor(atual_->valorAnoAtual()));
    campoAlterado();
    edAtual_->setFocus();
}

bool TfmBens::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edDiscriminacao_ && evento->type() == QEvent::FocusOut && atual_ &&
        edDiscriminacao_->document()->isModified()) {
        edDiscriminacao_->document()->setModified(false);
        atual_->setDiscriminacao(TClasseStr::trim(edDiscriminacao_->toPlainText().toStdString()));
        campoAlterado();
    }
    if (objeto == btRepetir_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Tab) {
        // Tab after the last field goes on to the next asset, or to a new one.
        avancarOuInserir();
        return true;
    }
    return TFichaLista::eventFilter(objeto, evento);
}

}  // namespace orva
