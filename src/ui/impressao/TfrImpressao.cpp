/*
 * Runs the print dialog for returns or their payment slips as a stack of pages: taxpayer list,
 * whole-or-parts choice, section and demonstrative boxes, a printing notice and the quota choice.
 * A return passed in, or a single one confirmed from the list, goes to escolher, which builds the
 * model's section boxes and opens the choice page, or the quota page in the slip modes; iniciar
 * then checks how many quotas exist. The Imprimir button routes by page to imprimirDeclaracao or
 * imprimirQuotas, several confirmed returns go to imprimirVarias, and every print passes through
 * imprimirOuFalhar, which restores the page, closes on an exception, or finishes with the closing
 * message.
 */
#include "ui/impressao/TfrImpressao.hpp"

#include <QApplication>
#include <functional>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/Declaracao.hpp"
#include "print/ImpressaoDarf.hpp"
#include "print/SrVisible.hpp"
#include "print/TfrImpressaoAtividadeRural.hpp"
#include "print/TfrImpressaoDarfRB.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"
#include "print/TfrImpressaoRendaVariavel.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "usecases/EscolhaImpressaoDarf.hpp"

namespace orva {

namespace {

// Entry i captions the box of quota i+1. criarQuotas indexes it by quotas_ position, so it needs
// at least as many entries as quotas_ has boxes.
constexpr const char* kQuotas[] = {"Primeira quota ou quota única", "Segunda quota", "Terceira quota",
                                   "Quarta quota",                  "Quinta quota",  "Sexta quota"};
// imprimirDeclaracao reads demonstrativos_[0], [1] and [2] as variable income, rural Brazil and
// rural abroad, so these captions must keep this order.
constexpr const char* kDemonstrativos[] = {"Renda variável", "Atividade rural (Brasil)", "Atividade rural (Exterior)"};

bool modoDarf(Impressao modo) { return modo == Impressao::Darf || modo == Impressao::DarfCodigoBarras; }

// The box always has Ok; a non-zero help topic adds Ajuda, and choosing Ajuda opens that topic
// once the box has closed.
void mensagem(TipoMensagem tipo, const char* texto, int ajuda = 0) {
    PedidoDialogo pedido;
    pedido.tipo = tipo;
    pedido.texto = texto;
    pedido.botoes = {BotaoMsg::Ok};
    if (ajuda != 0) {
        pedido.botoes.push_back(BotaoMsg::Ajuda);
        pedido.contextoAjuda = ajuda;
    }
    if (TMsgErro::mostrarDialogo(std::move(pedido)) == BotaoMsg::Ajuda) TfmAjuda::mostrar(ajuda);
}

// The accessible name is the caption without leading or trailing spaces.
QCheckBox* caixa(const QString& legenda, QWidget* pai) {
    auto* c = new QCheckBox(legenda, pai);
    c->setAccessibleName(legenda.trimmed());
    return c;
}

}  // namespace

// The pages are added in the order of their Pagina values, because mostrar and pagina use those
// values as stack indexes. With a return given, escolher opens its page directly; without one, the
// list is filled and shown.
TfrImpressao::TfrImpressao(Impressao modo, const IdDeclaracao* declaracao, QWidget* pai) : QDialog(pai), modo_(modo) {
    setObjectName(QStringLiteral("TfrImpressao"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    paginas_ = new QStackedWidget(this);
    paginas_->addWidget(criarLista());
    paginas_->addWidget(criarSelecao());
    paginas_->addWidget(criarPartes());
    paginas_->addWidget(criarImprimindo());
    paginas_->addWidget(criarQuotas());

    // OK and Imprimir use ActionRole, so they do not close the dialog by themselves; only
    // Cancelar, as RejectRole, emits rejected.
    auto* botoes = new QDialogButtonBox(this);
    ok_ = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::ActionRole);
    imprimir_ = botoes->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &TfrImpressao::confirmarLista);
    connect(imprimir_, &QPushButton::clicked, this, &TfrImpressao::aoImprimir);
    TfmAjuda::ligar(*this, *ajuda, modoDarf(modo_) ? kAjudaDarf : kAjudaDeclaracao);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(paginas_, 1);
    disposicao->addWidget(botoes);
    resize(620, 520);

    if (declaracao != nullptr) {
        escolher(*declaracao);
    } else {
        lista_->preencher();
        mostrar(Lista);
    }
}

TfrImpressao::~TfrImpressao() = default;

// iniciar returns false, having already rejected the dialog, when a slip mode finds no quota for
// the given return; exec is then skipped.
void TfrImpressao::executar(QWidget* pai, Impressao modo, const IdDeclaracao* declaracao) {
    TfrImpressao dialogo(modo, declaracao, pai);
    if (dialogo.iniciar()) dialogo.exec();
}

QWidget* TfrImpressao::criarLista() {
    auto* pagina = new QWidget(this);
    auto* texto = new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir."), pagina);
    lista_ = new TfrListaIdDeclaracoes(pagina);
    lista_->setSelecaoMultipla(true);
    // Confirming a list row does the same as OK.
    connect(lista_, &TfrListaIdDeclaracoes::linhaConfirmada, this, &TfrImpressao::confirmarLista);
    auto* dificuldade = new QPushButton(QStringLiteral("Caso haja dificuldade na impressão, clique aqui."), pagina);
    dificuldade->setObjectName(QStringLiteral("btDificuldade"));
    dificuldade->setProperty(TfmAjuda::kPropriedade, kAjudaDificuldade);
    connect(dificuldade, &QPushButton::clicked, this, [] { TfmAjuda::mostrar(kAjudaDificuldade); });
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(texto);
    l->addWidget(lista_, 1);
    l->addWidget(dificuldade);
    return pagina;
}

QWidget* TfrImpressao::criarSelecao() {
    auto* pagina = new QWidget(this);
    auto* grupo = new QGroupBox(QStringLiteral("SELEÇÃO DE IMPRESSÃO"), pagina);
    toda_ = new QRadioButton(QStringLiteral("Toda a declaração"), grupo);
    partes_ = new QRadioButton(QStringLiteral("Partes da declaração"), grupo);
    toda_->setAccessibleName(toda_->text());
    partes_->setAccessibleName(partes_->text());
    toda_->setChecked(true);
    // Checking "Partes" moves to the sections page at once. "Toda" stays on this page, and
    // Imprimir then prints the whole return.
    connect(partes_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) mostrar(Partes);
    });
    auto* g = new QVBoxLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Selecione o que você deseja imprimir:"), grupo));
    g->addWidget(toda_);
    g->addWidget(partes_);
    cpf_ = new QLabel(pagina);
    cpf_->setObjectName(QStringLiteral("lbCpfSelecionado"));
    auto* nota = new QLabel(QStringLiteral("Atenção: A impressão dos Demonstrativos de Ganho de Capital e de Moeda "
                                           "Estrangeira pode ser obtida nos respectivos programas"),
                            pagina);
    nota->setWordWrap(true);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(cpf_);
    l->addWidget(grupo);
    l->addWidget(nota);
    l->addStretch(1);
    return pagina;
}

QWidget* TfrImpressao::criarPartes() {
    auto* pagina = new QWidget(this);
    grupoDeclaracao_ = new QGroupBox(QStringLiteral("DECLARAÇÃO"), pagina);
    // The grid is created empty; escolher retrieves it through layout() and fills it for the
    // chosen model.
    new QGridLayout(grupoDeclaracao_);
    auto* grupoResumo = new QGroupBox(pagina);
    resumo_ = caixa(QStringLiteral("RESUMO"), grupoResumo);
    (new QVBoxLayout(grupoResumo))->addWidget(resumo_);
    auto* grupoDemonstrativos = new QGroupBox(QStringLiteral("DEMONSTRATIVOS"), pagina);
    auto* d = new QVBoxLayout(grupoDemonstrativos);
    for (std::size_t i = 0; i < demonstrativos_.size(); ++i) {
        demonstrativos_[i] = caixa(QString::fromUtf8(kDemonstrativos[i]), grupoDemonstrativos);
        d->addWidget(demonstrativos_[i]);
    }
    marcarDemonstrativos_ = caixa(QStringLiteral("Marcar/desmarcar todos"), grupoDemonstrativos);
    d->addWidget(marcarDemonstrativos_);
    // A temporary copy is passed, so marcarGrupo's address test against secoes_ never matches for
    // this group.
    connect(marcarDemonstrativos_, &QCheckBox::toggled, this, [this](bool marcar) {
        marcarGrupo(std::vector<QCheckBox*>(demonstrativos_.begin(), demonstrativos_.end()), marcar);
    });
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(grupoDeclaracao_);
    l->addWidget(grupoResumo);
    l->addWidget(grupoDemonstrativos);
    return pagina;
}

QWidget* TfrImpressao::criarImprimindo() {
    auto* pagina = new QWidget(this);
    auto* texto = new QLabel(QStringLiteral("Imprimindo..."), pagina);
    QFont f = texto->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    texto->setFont(f);
    cpfImprimindo_ = new QLabel(pagina);
    auto* l = new QVBoxLayout(pagina);
    l->addStretch(1);
    l->addWidget(texto, 0, Qt::AlignCenter);
    l->addWidget(cpfImprimindo_, 0, Qt::AlignCenter);
    l->addStretch(1);
    return pagina;
}

QWidget* TfrImpressao::criarQuotas() {
    auto* pagina = new QWidget(this);
    auto* grupo = new QGroupBox(QStringLiteral("IMPRESSÃO DE DARF"), pagina);
    auto* g = new QVBoxLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Selecione as quotas a serem impressas:"), grupo));
    todasQuotas_ = caixa(QStringLiteral("Todas as quotas"), grupo);
    g->addWidget(todasQuotas_);
    for (std::size_t i = 0; i < quotas_.size(); ++i) {
        quotas_[i] = caixa(QString::fromUtf8(kQuotas[i]), grupo);
        g->addWidget(quotas_[i]);
    }
    connect(todasQuotas_, &QCheckBox::toggled, this, [this](bool marcar) {
        marcarGrupo(std::vector<QCheckBox*>(quotas_.begin(), quotas_.end()), marcar);
    });
    auto* l = new QVBoxLayout(pagina);
    cpfQuotas_ = new QLabel(pagina);
    l->addWidget(cpfQuotas_);
    l->addWidget(grupo);
    l->addStretch(1);
    return pagina;
}

// The current stack index converts straight to Pagina because the pages were added in that order.
TfrImpressao::Pagina TfrImpressao::pagina() const { return static_cast<Pagina>(paginas_->currentIndex()); }

// Empty until escolher sets "CPF selecionado: " plus the formatted CPF.
QString TfrImpressao::cpfSelecionado() const { return cpf_->text(); }

// OK is shown only on the list page. Imprimir is hidden on the list and printing pages and is the
// default button everywhere except the list.
void TfrImpressao::mostrar(Pagina p) {
    paginas_->setCurrentIndex(p);
    ok_->setVisible(p == Lista);
    ok_->setDefault(p == Lista);
    imprimir_->setVisible(p != Lista && p != Imprimindo);
    imprimir_->setDefault(p != Lista);
    if (p == Partes) {
        // The estate's box of the complete model is captioned without its accent here.
        for (QCheckBox* c : secoes_) {
            if (c->text() == QStringLiteral("Espólio") && escolhida_ && escolhida_->completa()) {
                c->setText(QStringLiteral("Espolio"));
            }
        }
    }
}

// Built again on each call. The bar-code mode selects the bar-code model; every other mode selects
// the model without it.
EscolhaImpressaoDarf TfrImpressao::escolhaDarf(const IdDeclaracao& id) const {
    return EscolhaImpressaoDarf(FabricaORVA::fachada(), id,
                                modo_ == Impressao::DarfCodigoBarras ? EscolhaImpressaoDarf::Modelo::CodigoBarras
                                                                     : EscolhaImpressaoDarf::Modelo::SemCodigoBarras);
}

// The CPF caption is copied to the printing and quota pages. In the slip modes, the dialog stops
// at the quota page without building any section box.
void TfrImpressao::escolher(const IdDeclaracao& declaracao) {
    // A copy of its own: the list the identity came from may be refilled.
    escolhida_ = std::make_unique<IdDeclaracao>(declaracao);
    const IdDeclaracao& id = *escolhida_;
    cpf_->setText(QStringLiteral("CPF selecionado: ") + QString::fromStdString(id.cpfFormatado()));
    cpfImprimindo_->setText(cpf_->text());
    cpfQuotas_->setText(cpf_->text());
    if (modoDarf(modo_)) {
        mostrar(Quotas);
        return;
    }
    // The boxes of the return's model.
    // The summary's box stays: it has a group of its own.
    for (QCheckBox* c : secoes_) {
        if (c != resumo_) delete c;
    }
    // On the first call marcarQuadros_ is null, and deleting null does nothing.
    delete marcarQuadros_;
    secoes_.clear();
    auto* grade = static_cast<QGridLayout*>(grupoDeclaracao_->layout());
    const std::span<const SrVisible::Caixa> caixas = SrVisible::caixas(id.completa());
    // Every entry except the last gets a box, placed in two columns: i = 5 lands in row 2, column
    // 1. resumo_ is then appended, so secoes_ has as many entries as caixas and index i of each
    // refers to the same part, which imprimirDeclaracao relies on.
    for (std::size_t i = 0; i + 1 < caixas.size(); ++i) {
        QCheckBox* c = caixa(QString::fromUtf8(caixas[i].legenda), grupoDeclaracao_);
        grade->addWidget(c, static_cast<int>(i / 2), static_cast<int>(i % 2));
        secoes_.push_back(c);
    }
    marcarQuadros_ = caixa(QStringLiteral("Marcar/desmarcar todos os quadros"), grupoDeclaracao_);
    // The box goes on the row after the last section row, across both columns. With 9 entries, 8
    // boxes fill rows 0 to 3 and this box sits in row 5.
    grade->addWidget(marcarQuadros_, static_cast<int>(caixas.size() / 2 + 1), 0, 1, 2);
    // The old box's connection went away with its deletion; this one is made for the new box.
    connect(marcarQuadros_, &QCheckBox::toggled, this, [this](bool marcar) { marcarGrupo(secoes_, marcar); });
    secoes_.push_back(resumo_);
    // Tab in reading order: the sections, the summary, the demonstratives.
    std::vector<QWidget*> ordem(secoes_.begin(), secoes_.end() - 1);
    ordem.push_back(marcarQuadros_);
    ordem.push_back(resumo_);
    ordem.insert(ordem.end(), demonstrativos_.begin(), demonstrativos_.end());
    ordem.push_back(marcarDemonstrativos_);
    // Each widget is chained to the next in the list, giving one continuous tab path.
    for (std::size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    mostrar(Selecao);
}

// Acts only in the slip modes with a chosen return. The bar-code warning comes first, then quota
// boxes are enabled up to the count: 3 quotas enable the first three boxes and disable the fourth
// to sixth. Zero quotas disable Imprimir, show the no-slip message, reject the dialog and return
// false.
bool TfrImpressao::iniciar() {
    if (!modoDarf(modo_) || !escolhida_) return true;
    if (modo_ == Impressao::DarfCodigoBarras) mensagem(TipoMensagem::Aviso, kAvisoCodigoBarras);
    const EscolhaImpressaoDarf escolha = escolhaDarf(*escolhida_);
    quotasEscolhida_ = escolha.quotas();
    for (int i = 0; i < static_cast<int>(quotas_.size()); ++i) quotas_[static_cast<std::size_t>(i)]->setEnabled(i < quotasEscolhida_);
    todasQuotas_->setEnabled(quotasEscolhida_ > 0);
    if (escolha.avisoSelic()) mensagem(TipoMensagem::Aviso, kAvisoSelic, kAjudaSelic);
    if (quotasEscolhida_ == 0) {
        imprimir_->setEnabled(false);
        TMsgErro::mostrarInformacao("%s", std::string(EscolhaImpressaoDarf::kMensagemSemDarf));
        reject();
        return false;
    }
    return true;
}

// Marking checks only enabled boxes, while unmarking clears them all, so a disabled quota box
// never ends up checked. With 3 quotas, "Todas" checks quotas 1 to 3 only.
void TfrImpressao::marcarGrupo(const std::vector<QCheckBox*>& caixas, bool marcar) {
    for (QCheckBox* c : caixas) {
        // The summary's box stands apart from the group of the sections.
        if (c == resumo_ && &caixas == &secoes_) continue;
        if (c->isEnabled() || !marcar) c->setChecked(marcar);
    }
}

// An empty selection warns and stays on the list. Several returns print straight through
// imprimirVarias, skipping the section and quota pages. A single return goes to escolher and then
// iniciar.
void TfrImpressao::confirmarLista() {
    const std::vector<IdDeclaracao*> selecionadas = lista_->selecionadas();
    if (selecionadas.empty()) {
        TMsgErro::mostrarAviso("%s", std::string(kSelecioneContribuintes));
        return;
    }
    if (selecionadas.size() > 1) {
        imprimirVarias(selecionadas);
        return;
    }
    escolher(*selecionadas.front());
    if (!iniciar()) return;
}

// On the quota page Imprimir prints the slips. On the choice page with "Partes" checked it moves
// to the sections page. Anywhere else it prints the return, whole or by the checked parts.
void TfrImpressao::aoImprimir() {
    if (pagina() == Quotas) {
        imprimirQuotas();
    } else if (pagina() == Selecao && partes_->isChecked()) {
        mostrar(Partes);
    } else {
        imprimirDeclaracao();
    }
}

// The documents come in this order: the return, rural Brazil, rural abroad, variable income. Each
// optional one is left out when its preparer yields nothing. A null selecao passes no section
// choice to the return's preparer.
std::vector<DocumentoRelatorio> TfrImpressao::relatorios(const IdDeclaracao& id, const SrVisible* selecao,
                                                         bool rendaVariavel, bool ruralBrasil, bool ruralExterior,
                                                         bool comDeclaracao) {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    std::vector<DocumentoRelatorio> documentos;
    if (comDeclaracao) documentos.push_back(TfrImpressaoDeclaracao::preparar(fachada, id, selecao));
    if (ruralBrasil) {
        if (auto d = TfrImpressaoAtividadeRural::preparar(fachada, id, LocalAtividadeRural::Brasil))
            documentos.push_back(std::move(*d));
    }
    if (ruralExterior) {
        if (auto d = TfrImpressaoAtividadeRural::preparar(fachada, id, LocalAtividadeRural::Exterior))
            documentos.push_back(std::move(*d));
    }
    if (rendaVariavel) {
        if (auto d = TfrImpressaoRendaVariavel::preparar(fachada, id)) documentos.push_back(std::move(*d));
    }
    return documentos;
}

void TfrImpressao::imprimirDeclaracao() {
    // Returning false from this lambda makes imprimirOuFalhar show the previous page again.
    imprimirOuFalhar([this] {
        std::vector<DocumentoRelatorio> documentos;
        const CursorTemporario ampulheta(Qt::WaitCursor);
        if (pagina() == Partes) {
            SrVisible selecao;
            const std::span<const SrVisible::Caixa> caixas = SrVisible::caixas(escolhida_->completa());
            int marcadas = 0;
            // secoes_ and caixas share indexes, as set up in escolher. A checked box counts toward
            // marcadas and may switch its optional flag on.
            for (std::size_t i = 0; i < secoes_.size() && i < caixas.size(); ++i) {
                if (secoes_[i]->isChecked()) {
                    ++marcadas;
                    // The optional section is printed only when its box is checked.
                    if (caixas[i].flags[0] == SrVisible::MemoriaCalculo)
                        selecao.definir(SrVisible::MemoriaCalculo, true);
                    continue;
                }
                // An unchecked section switches off each non-zero flag of its entry; flags equal
                // to zero are skipped.
                for (const int flag : caixas[i].flags) {
                    if (flag != 0) selecao.definir(flag, false);
                }
            }
            const bool rv = demonstrativos_[0]->isChecked();
            const bool brasil = demonstrativos_[1]->isChecked();
            const bool exterior = demonstrativos_[2]->isChecked();
            // With no section and no demonstrative checked, the user is warned and the sections
            // page comes back.
            if (marcadas == 0 && !rv && !brasil && !exterior) {
                TMsgErro::mostrarAviso("%s", std::string(kSelecioneImprimir));
                return false;
            }
            mostrar(Imprimindo);
            // Lets the printing page paint before the documents are prepared.
            QApplication::processEvents();
            documentos = relatorios(*escolhida_, &selecao, rv, brasil, exterior, marcadas > 0);
        } else {
            mostrar(Imprimindo);
            QApplication::processEvents();
            // The whole return, with all three demonstratives requested.
            documentos = relatorios(*escolhida_, nullptr, true, true, true);
        }
        return SaidaImpressao::entregar(this, documentos);
    });
}

// Checked boxes within the enabled range become 1-based quota numbers, so boxes 0 and 2 give {1,
// 3}. Only the Imprimir situation goes on to print: NadaEscolhido warns, any other situation shows
// the plan's reason, and the page stays as it is.
void TfrImpressao::imprimirQuotas() {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    std::vector<int> marcadas;
    for (int i = 0; i < quotasEscolhida_ && i < static_cast<int>(quotas_.size()); ++i) {
        if (quotas_[static_cast<std::size_t>(i)]->isChecked()) marcadas.push_back(i + 1);
    }
    const EscolhaImpressaoDarf::Plano plano = escolhaDarf(*escolhida_).planejar(marcadas);
    switch (plano.situacao) {
        case EscolhaImpressaoDarf::Plano::Situacao::Imprimir: break;
        case EscolhaImpressaoDarf::Plano::Situacao::NadaEscolhido:
            TMsgErro::mostrarAviso("%s", std::string(kSelecioneImprimir));
            return;
        default:
            TMsgErro::mostrarInformacao("%s", std::string(plano.motivo()));
            return;
    }
    // The lambda runs inside imprimirOuFalhar during this call, while fachada and plano are still
    // in scope.
    imprimirOuFalhar([this, &fachada, &plano] {
        // In bar-code mode, imprimirDarfCodigoBarras delivers a single slip; the plan's quotas are
        // used only in the other mode.
        if (modo_ == Impressao::DarfCodigoBarras) return imprimirDarfCodigoBarras(*escolhida_);
        std::vector<DocumentoRelatorio> documentos;
        // One slip per planned quota, each carrying the plan's quotaUnica flag.
        for (const int q : plano.quotas)
            documentos.push_back(TfrImpressaoDarfRB::preparar(fachada, *escolhida_, q, plano.quotaUnica));
        return SaidaImpressao::entregar(this, documentos);
    });
}

// Outside the slip modes, each return is printed whole. In the slip modes, returns with no quota
// are skipped. For example, returns with 0, 1 and 3 quotas give nothing, one slip marked single,
// and slips for quotas 1 to 3. Each warning is shown at most once for the whole batch.
void TfrImpressao::imprimirVarias(const std::vector<IdDeclaracao*>& ids) {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    imprimirOuFalhar([this, &fachada, &ids] {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        std::vector<DocumentoRelatorio> documentos;
        bool avisouSelic = false;
        bool avisouCodigoBarras = false;
        int darfsImpressos = 0;
        for (const IdDeclaracao* id : ids) {
            if (!modoDarf(modo_)) {
                for (DocumentoRelatorio& d : relatorios(*id, nullptr, true, true, true)) documentos.push_back(std::move(d));
                continue;
            }
            const EscolhaImpressaoDarf escolha = escolhaDarf(*id);
            const int n = escolha.quotas();
            if (n == 0) continue;
            if (modo_ == Impressao::DarfCodigoBarras) {
                // As for one return: the warning once, before the first slip.
                if (!avisouCodigoBarras) {
                    mensagem(TipoMensagem::Aviso, kAvisoCodigoBarras);
                    avisouCodigoBarras = true;
                }
                if (imprimirDarfCodigoBarras(*id)) ++darfsImpressos;
                continue;
            }
            if (escolha.avisoSelic() && !avisouSelic) {
                mensagem(TipoMensagem::Aviso, kAvisoSelic, kAjudaSelic);
                avisouSelic = true;
            }
            for (int q = 1; q <= n; ++q) documentos.push_back(TfrImpressaoDarfRB::preparar(fachada, *id, q, n == 1));
        }
        // Bar-code slips are delivered one by one as they are built, so the batch succeeds when at
        // least one was delivered.
        if (modo_ == Impressao::DarfCodigoBarras) return darfsImpressos > 0;
        return SaidaImpressao::entregar(this, documentos);
    });
}

// A failed delivery shows the failure message and returns false, so callers can count it or
// restore the page.
bool TfrImpressao::imprimirDarfCodigoBarras(const IdDeclaracao& id) {
    if (SaidaImpressao::entregarDarf(this, ImpressaoDarf::preencher(FabricaORVA::fachada(), id, 1))) return true;
    TMsgErro::mostrarErro("%s", std::string(ImpressaoDarf::kMensagemFalha));
    return false;
}

// A false result shows the page from before the print again, for example the sections page after
// "Imprimindo...". An exception shows its message and rejects the dialog. A true result ends with
// concluir.
void TfrImpressao::imprimirOuFalhar(const std::function<bool()>& impressao) {
    const Pagina antes = pagina();
    try {
        if (!impressao()) {
            mostrar(antes);
            return;
        }
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        reject();
        return;
    }
    concluir();
}

// Shows the closing message, then accepts the dialog.
void TfrImpressao::concluir() {
    TMsgErro::mostrarInformacao("%s", std::string(kFim));
    accept();
}

}  // namespace orva
