/*
 * Edits the return's payments and donations one at a time, through TFichaLista's record navigator
 * over the facade's payment list; atual_ is the payment shown. Changing the code clears the
 * dependent or recipient key, then opens the person chooser when the new code requires one.
 * Changing the amount paid recomputes the payments, then may show the legal-limit worksheet built
 * from the complete return's computation. Each field change recomputes the payments, marks the
 * ficha modified and refreshes the list total; if the user chose an ordering other than document
 * order, the list is re-sorted.
 */
#include "ui/fichas/TfmPagtos.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Alimentando.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"
#include "ui/dialogos/TfrLimiteDeducao.hpp"

namespace orva {

namespace {

const QString kLegendaBeneficiario = QStringLiteral("Nome do Dependente / Alimentando");
const QString kLegendaValorPago = QStringLiteral("Valor Pago");
const QString kLegendaReembolsado = QStringLiteral("Parcela não Dedutível / Valor Reembolsado");

// The payment codes of the two limited deductions, as the worksheet counts them.
constexpr int kEstatutoCrianca = 9;
constexpr int kIncentivoCultura = 10;
constexpr int kIncentivoAudiovisual = 11;

// Compares the code against each listed code in turn; an empty list always yields false.
bool ehCodigo(const std::string& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == c) return true;
    return false;
}

// What both worksheets say above their figures.
QStringList paragrafosLimite(double total, double limite) {
    // Both amounts go through TGUITools::textoValor, so the paragraph shows them in the same
    // format as the worksheet lines.
    return {QStringLiteral("     De acordo com os dados de sua declaração, o total de deduções é R$ %1 e o limite legal "
                           "é R$ %2, conforme o demonstrativo abaixo.")
                .arg(TGUITools::textoValor(total), TGUITools::textoValor(limite)),
            QStringLiteral("Informe nesta ficha os pagamentos pelo seu valor total: o programa aplica o limite legal "
                           "no cálculo do imposto.")};
}

}  // namespace

// The third argument gives the base class access to the facade's payment list. The question text
// is what the base class asks before it deletes a payment.
TfmPagtos::TfmPagtos()
    : TFichaLista(
          IdFicha::Pagamentos, "Deseja excluir este pagamento?", [this]() -> auto& {
              return fachada().deducoes().listaPagamentos();
          }) {
    setObjectName(QStringLiteral("fmPagtos"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

void TfmPagtos::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    // The six captions label the navigator's buttons in this order: first, previous, next, last,
    // new, delete.
    criarCabecalho(*disposicao, QStringLiteral("lbNumeroPagamento"),
                   QStringLiteral("Dados do Pagamento de n° "), QStringLiteral("nvPagamentos"),
                   {QStringLiteral("Primeiro pagamento"), QStringLiteral("Pagamento anterior"),
                    QStringLiteral("Próximo pagamento"), QStringLiteral("Último pagamento"),
                    QStringLiteral("Novo pagamento"), QStringLiteral("Excluir pagamento")});

    // The fields, by the identities the checks of the payments name them by.
    auto* quadro = new QGroupBox(QStringLiteral("Dados do Pagamento ou Doação"), this);
    auto* g = new QGridLayout(quadro);
    TabelaCampos& c = campos();
    // The code combo is bound to atual_ and calls codigoAlterado when the code changes. It is also
    // registered below under the payment-code field id, so checks on that field land on this
    // combo.
    codigo_ = CampoCodigo::doItem(quadro, *g, 0, QStringLiteral("cbCodigoPagamento"), atual_, [this] { codigoAlterado(); });
    c.proprio(QStringLiteral("Código"), IdCampo::PagamentoCodigo, codigo_->grade());

    // The person is chosen from its list, never typed.
    edBeneficiario_ = new QLineEdit(quadro);
    edBeneficiario_->setObjectName(QStringLiteral("edBeneficiarioPagamento"));
    edBeneficiario_->setReadOnly(true);
    edBeneficiario_->installEventFilter(this);
    btBeneficiario_ = new QPushButton(QStringLiteral("..."), quadro);
    btBeneficiario_->setObjectName(QStringLiteral("btBeneficiarioPagamento"));
    btBeneficiario_->setMaximumWidth(40);
    btBeneficiario_->setToolTip(QStringLiteral("Escolhe o dependente ou o alimentando"));
    TGUITools::nomearFerramenta(btBeneficiario_, QStringLiteral("Escolher dependente ou alimentando"));
    TGUITools::adicionarCampo(*g, 1, 0, kLegendaBeneficiario, edBeneficiario_, 3);
    g->addWidget(btBeneficiario_, 1, 4);
    c.proprio(kLegendaBeneficiario, IdCampo::PagamentoDependente, edBeneficiario_, TipoValor::Texto);

    // Kept so that focus can move to the beneficiary name once a person has been chosen.
    edNome_ = c.colocar(*g, CampoFicha::texto(
                                QStringLiteral("Nome do Beneficiário"), IdCampo::PagamentoNomeBeneficiario,
                                QStringLiteral("edNomeBeneficiario"), 60, [this] { return atual_->nome(); },
                                [this](const std::string& nome) {
                                    atual_->setNome(nome);
                                    atual_->validarNome();
                                })
                                .em(2, 0, 4));
    c.colocar(*g, CampoFicha::identificador(
                      QStringLiteral("CPF/CNPJ do Beneficiário"), IdCampo::PagamentoNiBeneficiario,
                      QStringLiteral("edNiBeneficiario"), 18, [this] { return atual_->niBeneficiario(); },
                      [this] { return TClasseStr::formatarCpfCnpj(atual_->niBeneficiario()); },
                      [this](const std::string& ni) {
                          atual_->setNiBeneficiario(ni);
                          atual_->validarNiBeneficiario();
                      })
                      .largura(190)
                      .em(3, 0));
    // The amount paid is stored through valorPagoDigitado rather than a plain setter, so that the
    // limit check runs after every change.
    c.colocar(*g, CampoFicha::dinheiro(
                      kLegendaValorPago, IdCampo::PagamentoValorPago, QStringLiteral("edValorPago"),
                      [this] { return atual_->valorPago(); }, [this](double v) { valorPagoDigitado(v); })
                      .em(4, 0));
    // The reimbursed amount is the ficha's last field.
    setUltimoCampo(
        c.colocar(*g, CampoFicha::dinheiro(
                          kLegendaReembolsado, IdCampo::PagamentoReembolso,
                          QStringLiteral("edValorReembolsado"), [this] { return atual_->valorReembolsado(); },
                          [this](double v) {
                              atual_->setValorReembolsado(v);
                              atual_->validarValorReembolsado();
                          })
                          .em(5, 0)));
    g->setColumnStretch(3, 1);
    disposicao->addWidget(quadro);

    auto* baixo = new QHBoxLayout;
    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    // The total is computed by the facade over the whole list, not from the item shown, and is
    // refreshed with the other calculated fields.
    c.colocar(*t, CampoFicha::calculado(QStringLiteral("Total dos Valores Pagos (R$)"),
                                        QStringLiteral("lbTotalPago"),
                                        [this] { return fachada().deducoes().totalPago(id()); })
                      .com(CampoFicha::TotalDaLista));
    t->setColumnStretch(1, 1);
    t->setRowStretch(1, 1);
    baixo->addWidget(quadroTotais);
    // A new ordering picked in the search box is handed to the facade, which reorders the return's
    // payments.
    auto* pesquisa =
        criarPesquisa(this, QStringLiteral("Código do Pagamento"), QStringLiteral("código do pagamento:"),
                      [this](int ordem) { fachada().deducoes().alterarOrdemPagamentos(id(), ordem); });
    cbProcuraCodigo_ = pesquisa->codigos();
    baixo->addWidget(pesquisa);
    disposicao->addLayout(baixo);
    disposicao->addStretch(1);

    setCampoInicial(codigo_->grade());
    connect(btBeneficiario_, &QPushButton::clicked, this, [this] { escolherBeneficiario(); });
}

// ---------------------------------------------------------------- the list

void TfmPagtos::carregar(const IdDeclaracao& id) {
    // Both the item's code combo and the search combo are filled from the payment-type table,
    // which is fetched again for each combo.
    for (QComboBox* grade : {codigo_->grade(), cbProcuraCodigo_}) {
        ColecaoElementosTabela tipos = fachada().tabelas().tiposPagamentos();
        TGUITools::preencherGrade(*grade, 30, tipos, 460);
    }
    // Loaded only after both combos are filled, so that the first item's code has an entry to
    // show.
    carregarLista(id);
}

void TfmPagtos::mostrarItem(Pagamento& pagamento) {
    // The shown code is recorded before the combo is refreshed. If codigoAlterado is reached
    // during that refresh, it sees the code as unchanged and keeps the person's key.
    codigoMostrado_ = pagamento.codigo();
    codigo_->mostrar();
    mostrarBeneficiario();
    campos().mostrar();
    // The registry sums the list in entry order: the order the user chose is put back.
    if (ordem() != kOrdemDocumento) relistar();
}

// The key is looked up as a dependent or as an alimony recipient according to the code. Any other
// code, or a key the facade does not find, leaves the box empty.
void TfmPagtos::mostrarBeneficiario() {
    QString nome;
    const int chave = atual_->chaveDependente();
    if (atual_->codigo() == Pagamento::kInstrucaoDependente) {
        if (const Dependente* d = fachada().deducoes().dependentePorChave(id(), chave))
            nome = QString::fromStdString(d->nome());
    } else if (atual_->codigo() == Pagamento::kInstrucaoAlimentando) {
        if (const Alimentando* a = fachada().deducoes().alimentandoPorChave(id(), chave))
            nome = QString::fromStdString(a->nome());
    }
    edBeneficiario_->setText(nome);
    // The box and its button are enabled only for codes that require a person.
    edBeneficiario_->setEnabled(atual_->exigeBeneficiario());
    btBeneficiario_->setEnabled(atual_->exigeBeneficiario());
}

// ---------------------------------------------------------------- the fields

void TfmPagtos::campoAlterado() {
    // The facade recomputes the payments first, so that the refreshed total includes the change.
    // Unlike the other fichas, this one marks itself modified instead of saving on each change.
    fachada().deducoes().atualizarPagamentos(id());
    setModificado(true);
    campos().mostrarCalculados();
    if (ordem() != kOrdemDocumento) relistar();
}

// The order of steps matters. The stale key is cleared before the recomputation and before the box
// is redrawn; the chooser opens last, after the notice. For example, moving from the dependent
// code to the alimony code with key 3 resets the key to 0, so key 3 is never read as a recipient.
void TfmPagtos::codigoAlterado() {
    const std::string codigo = atual_->codigo();
    // A key names a dependent under one code and a recipient under the other:
    // the person named goes with the code it was chosen for.
    if (codigo != codigoMostrado_) atual_->setChaveDependente(0);
    codigoMostrado_ = codigo;
    campoAlterado();
    mostrarBeneficiario();
    // The notice's placeholders are filled with the program name and a percent sign.
    if (codigo == Pagamento::kEstatutoCrianca) TMsgErro::mostrarInformacao(kDoacaoEstatutoCrianca, "ORVA", "%");
    if (atual_->exigeBeneficiario()) escolherBeneficiario();
}

void TfmPagtos::escolherBeneficiario() {
    // Does nothing when no payment is shown or when the payment's code needs no person.
    if (!atual_ || !atual_->exigeBeneficiario()) return;
    const auto lista = atual_->codigo() == Pagamento::kInstrucaoDependente
                           ? TfmBeneficiarioPagamento::Lista::Dependentes
                           : TfmBeneficiarioPagamento::Lista::Alimentandos;
    // An empty result means the dialog was cancelled, and the key stays as it was.
    const auto chave = TfmBeneficiarioPagamento::escolher(fachada(), id(), lista, atual_->chaveDependente(), this);
    // Removing a recipient there may have released this payment too.
    if (chave && *chave != atual_->chaveDependente()) {
        atual_->setChaveDependente(*chave);
        campoAlterado();
    }
    // The box is refreshed even when the key is unchanged, because the dialog may have changed the
    // person it names.
    mostrarBeneficiario();
    edNome_->setFocus();
}

void TfmPagtos::valorPagoDigitado(double valor) {
    // The payments are recomputed before the check, so the computation it reads already includes
    // this amount.
    atual_->setValorPago(valor);
    fachada().deducoes().atualizarPagamentos(id());
    verificarLimite();
}

void TfmPagtos::verificarLimite() {
    // Only the complete model carries this computation; for any other return the cast yields null
    // and no worksheet appears.
    const auto* declaracao =
        dynamic_cast<const DeclaracaoCompleta*>(&fachada().declaracoes().recuperarDeclaracao(id()));
    if (!declaracao) return;
    const std::string codigo = atual_->codigo();
    ApuracaoCompleta a = declaracao->apuracao();
    using Linha = TfrLimiteDeducao::Linha;
    // Private pension and FAPI share one limit, so their sum is tested. For example, 10 000 plus 2
    // 000 against a limit of 11 000 gives 12 000, and the worksheet appears if acimaDoLimite finds
    // that sum beyond the limit.
    if (ehCodigo(codigo, {Pagamento::kPrevidenciaPrivada, Pagamento::kFAPI})) {
        const double privada = a.previdenciaPrivadaInformada();
        const double fapi = a.fapi();
        const double limite = a.limitePrevidenciaPrivada();
        if (!ApuracaoCompleta::acimaDoLimite(privada + fapi, limite)) return;
        // Only the total is rounded. The paragraph and the "Total" line show the rounded figure,
        // while the two parts are shown as the computation holds them.
        const double total = TClasseStr::arredondar(privada + fapi);
        TfrLimiteDeducao::mostrar(QStringLiteral("frLimitePrevidencia"), QString::fromUtf8(kTituloLimitePrevidencia),
                                  paragrafosLimite(total, limite),
                                  {Linha{QStringLiteral("Previdência Privada"), QStringLiteral("lbPrevidenciaPrivada"), privada},
                                   Linha{QStringLiteral("FAPI"), QStringLiteral("lbFAPI"), fapi},
                                   Linha{QStringLiteral("Total"), QStringLiteral("lbTotal"), total},
                                   Linha{QStringLiteral("Total dos Rendimentos Tributáveis"),
                                         QStringLiteral("lbRendimentos"), a.totalRendimentos()},
                                   Linha{QStringLiteral("Limite (12% dos Rendimentos Tributáveis)"),
                                         QStringLiteral("lbLimite"), limite}},
                                  kTopicoLimitePrevidencia, this);
    } else if (ehCodigo(codigo, {Pagamento::kEstatutoCrianca, Pagamento::kIncentivoCultura,
                                 Pagamento::kIncentivoAudiovisual})) {
        // The three incentive codes share one limit. The total comes from the computation, and
        // each of its parts is listed by the file's own code numbers.
        const double total = a.totalIncentivos();
        const double limite = a.limiteIncentivo();
        if (!ApuracaoCompleta::acimaDoLimite(total, limite)) return;
        TfrLimiteDeducao::mostrar(
            QStringLiteral("frLimiteIncentivo"), QString::fromUtf8(kTituloLimiteIncentivo),
            paragrafosLimite(total, limite),
            {Linha{QStringLiteral("1 - Estatuto da Criança"), QStringLiteral("lbEstatutoCrianca"),
                   a.incentivoInformado(kEstatutoCrianca)},
             Linha{QStringLiteral("2 - Incentivo à Cultura"), QStringLiteral("lbIncentivoCultura"),
                   a.incentivoInformado(kIncentivoCultura)},
             Linha{QStringLiteral("3 -Incentivo à Atividade Audiovisual"), QStringLiteral("lbIncentivoAudiovisual"),
                   a.incentivoInformado(kIncentivoAudiovisual)},
             Linha{QStringLiteral("Total"), QStringLiteral("lbTotal"), total},
             Linha{QStringLiteral("Imposto"), QStringLiteral("lbImposto"), a.imposto()},
             Linha{QStringLiteral("Limite (6% do Imposto)"), QStringLiteral("lbLimite"), limite}},
            kTopicoLimiteIncentivo, this);
    }
}

// Only key presses on the beneficiary box are intercepted here; every other event goes to the base
// filter.
bool TfmPagtos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // The person is chosen from its list, from the keyboard as well.
        if (objeto == edBeneficiario_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space ||
                                          tecla == Qt::Key_F4)) {
            escolherBeneficiario();
            // The key is consumed, so it neither reaches the read-only box nor moves focus.
            return true;
        }
    }
    return TFichaLista::eventFilter(objeto, evento);
}

}  // namespace orva
