/*
 * A five-page wizard that collects one income statement from a paying source and carries its
 * values into the return's fichas. Page 1 chooses holder or dependant, page 2 the source's name
 * and CNPJ/CPF, and pages 3 to 5 the money boxes listed in caixas. That table drives the layout,
 * the enabling by return type and the reading back through member pointers. On the last page
 * Avançar calls finalizar, which builds a ComprovanteRendimentos from the controls and hands it to
 * TransporteComprovante. Focus events on the two identifier edits strip and restore their masks
 * and check them.
 */
#include "ui/dialogos/TfmAssistenteComprovante.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "fachada/TransporteComprovante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "pending/CatalogoCampos.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// Indexed by page number 0 to 4, in the order criarPaginas builds the pages; the fifth title's
// CRLF is turned into a newline by criarPagina.
constexpr const char* kTitulos[TfmAssistenteComprovante::kPaginas] = {
    "COMPROVANTE DE RENDIMENTOS - FONTE PAGADORA",
    "2. DADOS DA FONTE PAGADORA",
    "3. RENDIMENTOS TRIBUTÁVEIS, DEDUÇÕES E IMPOSTO RETIDO NA FONTE",
    "4. RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS",
    "5. RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA\r\n    (RENDIMENTO LÍQUIDO)",
};
constexpr const char* kExplicacao =
    "Os dados dos comprovantes de rendimentos podem ser informados diretamente nas respectivas fichas OU por meio "
    "dos quadros a seguir. Se utilizar esta última opção, os valores são digitados nos quadros e transportados para "
    "as fichas pelo próprio programa.";
constexpr const char* kInformacoesComplementares = "6. INFORMAÇÕES COMPLEMENTARES";
constexpr const char* kNotaComplementares =
    "Se, neste campo do comprovante de rendimentos, constar valor, verifique se o mesmo é  passível de ser "
    "considerado dedução. Se for e se declaração completa, informe o valor e outras informações na ficha Pagamentos "
    "e Doações Efetuados.";
constexpr const char* kOutrosIsentos = "07. Outros (Especifique)";
constexpr const char* kOutrosExclusivos = "02. Outros (Especifique)";

// The literals are UTF-8 source text; reading them with fromUtf8 keeps the accented letters
// intact.
QString texto(const char* utf8) { return QString::fromUtf8(utf8); }

// The accessible name of a control: its visible caption, without the
// accelerator's "&".
// Its description: the label of the ficha's field it is carried to, if any.
void nomear(QWidget* controle, const QString& legenda, std::optional<IdCampo> campo) {
    // "&Cancelar" becomes "Cancelar".
    controle->setAccessibleName(QString(legenda).remove(QLatin1Char('&')));
    if (campo) controle->setAccessibleDescription(QString::fromStdString(CatalogoCampos::rotulo(*campo)));
}

QLabel* criarLegenda(const QString& legenda, QWidget* pai) {
    auto* rotulo = new QLabel(legenda, pai);  // owned by the page
    rotulo->setWordWrap(true);
    return rotulo;
}

}  // namespace

// Each entry gives the page index (2 to 4), the object name, the full caption, the simplified
// caption or nullptr, the field it feeds, the member pointer it fills and whether it is for
// complete returns only. Order matters: criarPaginas fills legendas_ in this order and
// aplicarModelo indexes legendas_ by position, so both must stay parallel. Within a page the order
// is also the top-to-bottom order. Several entries share a field, such as IsentoOutros or
// PagamentoValorPago.
const std::vector<TfmAssistenteComprovante::Caixa>& TfmAssistenteComprovante::caixas() {
    using C = ComprovanteRendimentos;
    static const std::vector<Caixa> lista = {
        {2, "edTotalRendimentos", "01. Total dos Rendimentos (inclusive férias)", nullptr,
         IdCampo::RendPJRendimento, &C::totalRendimentos, false},
        {2, "edPrevidenciaOficial", "02. Contribuição Previdenciária Oficial", nullptr, IdCampo::RendPJPrevidencia,
         &C::previdenciaOficial, true},
        {2, "edPrevidenciaPrivada",
         "03. Contribuição à Previdência Privada e ao Fundo de Aposentadoria Programada Individual - FAPI (informe o "
         "beneficiário na ficha de Pagamentos e Doações)",
         nullptr, IdCampo::PagamentoValorPago, &C::previdenciaPrivada, true},
        {2, "edPensaoAlimenticia",
         "04. Pensão Alimentícia (informe o beneficiário na ficha de Pagamentos e Doações)", nullptr,
         IdCampo::PagamentoValorPago, &C::pensaoAlimenticia, true},
        {2, "edImpostoRetido", "05. Imposto de Renda Retido", nullptr, IdCampo::RendPJImpostoRetido, &C::impostoRetido,
         false},
        {3, "edIsentoAposentadoria",
         "01. Parcela  Isenta de Proventos de Aposentadoria, Reserva, Reforma e Pensão (65 Anos ou Mais)", nullptr,
         IdCampo::IsentoAposentadoria, &C::isentoAposentadoria, false},
        {3, "edDiarias", "02. Diárias e Ajuda de Custo", nullptr, IdCampo::IsentoOutros, &C::diarias, false},
        {3, "edMolestiaGrave",
         "03. Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por "
         "Acidente em Serviço",
         nullptr,
         IdCampo::IsentoPensao, &C::molestiaGrave, false},
        {3, "edLucrosDividendos",
         "04. Lucros e Dividendos Apurados a Partir de 1996 Pagos por PJ (Lucro Real, Presumido ou Arbitrado)",
         nullptr, IdCampo::IsentoLucros, &C::lucrosDividendos, false},
        {3, "edMicroempresa",
         "05. Valores Pagos ao Titular ou Sócio de Microempresa ou Empresa de Pequeno Porte, Exceto Pro Labore, "
         "Aluguéis e Serviços Prestados",
         nullptr, IdCampo::IsentoOutros, &C::microempresa, false},
        {3, "edIndenizacoes",
         "06. Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV e Acidente de Trabalho",
         nullptr,
         IdCampo::IsentoIndenizacao, &C::indenizacoes, false},
        {3, "edOutrosIsentos", kOutrosIsentos, "07. Outros", IdCampo::IsentoOutros, &C::outrosIsentos, false},
        {4, "edDecimoTerceiro", "01. Décimo Terceiro Salário", nullptr, IdCampo::RendPJDecimoTerceiro, &C::decimoTerceiro,
         false},
        {4, "edOutrosExclusivos", kOutrosExclusivos, "02. Outros", IdCampo::ExclusivoOutros, &C::outrosExclusivos,
         false},
    };
    return lista;
}

bool TfmAssistenteComprovante::executar(QWidget* pai, const IdDeclaracao* id, std::function<void(int)> ajuda) {
    // Throws before any dialog is built when there is no return.
    if (!id) throw EErroOrva(TransporteComprovante::kSemDeclaracao);
    TfmAssistenteComprovante assistente(*id, std::move(ajuda), pai);
    return assistente.exec() == QDialog::Accepted;
}

TfmAssistenteComprovante::TfmAssistenteComprovante(const IdDeclaracao& id, std::function<void(int)> ajuda,
                                                   QWidget* pai)
    : QDialog(pai), id_(id), ajuda_(std::move(ajuda)) {
    setObjectName(QStringLiteral("fmAssistenteComprovante"));
    setWindowTitle(texto(kTitulo));
    // Every control must exist before the calls below touch them.
    criarPaginas();
    rbTitular_->setChecked(true);
    // Checking Titular emits no toggled from Dependente, which was never checked, so the CPF row
    // is hidden here explicitly.
    escolherBeneficiario(false);
    aplicarModelo();
    // Page 0 with the focus on the checked radio button.
    mostrarPagina(0);
}

QWidget* TfmAssistenteComprovante::criarPagina(int numero, const QString& titulo) {
    auto* pagina = new QWidget(paginas_);  // owned by the stack
    pagina->setObjectName(QStringLiteral("Pagina%1").arg(numero + 1));
    auto* coluna = new QVBoxLayout(pagina);
    // QLabel breaks lines on "\n"; the CRLF in the title array would otherwise show as is.
    auto* cabecalho = new QLabel(QString(titulo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), pagina);
    cabecalho->setObjectName(QStringLiteral("lbTitulo%1").arg(numero + 1));
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    coluna->addWidget(cabecalho);
    auto* corpo = new QWidget(pagina);
    coluna->addWidget(corpo);
    coluna->addStretch();
    paginas_->addWidget(pagina);
    // Pages are created in order 0 to 4, so grades_[p] is the body of page p; caixa.pagina relies
    // on that index.
    grades_.push_back(corpo);
    return corpo;
}

void TfmAssistenteComprovante::criarPaginas() {
    auto* principal = new QVBoxLayout(this);
    paginas_ = new QStackedWidget(this);
    principal->addWidget(paginas_, 1);

    // Page 1: whose income.
    QWidget* corpo = criarPagina(0, texto(kTitulos[0]));
    auto* coluna = new QVBoxLayout(corpo);
    auto* explicacao = criarLegenda(texto(kExplicacao), corpo);
    coluna->addWidget(explicacao);
    auto* rendimentos = new QGroupBox(QStringLiteral("Rendimentos"), corpo);
    auto* linhaRend = new QVBoxLayout(rendimentos);
    rbTitular_ = new QRadioButton(QStringLiteral("Titular"), rendimentos);
    rbTitular_->setObjectName(QStringLiteral("rbTitular"));
    rbDependente_ = new QRadioButton(QStringLiteral("Dependente"), rendimentos);
    rbDependente_->setObjectName(QStringLiteral("rbDependente"));
    nomear(rbTitular_, QStringLiteral("Rendimentos: Titular"), std::nullopt);
    nomear(rbDependente_, QStringLiteral("Rendimentos: Dependente"), std::nullopt);
    linhaRend->addWidget(rbTitular_);
    linhaRend->addWidget(rbDependente_);
    auto* linhaCpf = new QHBoxLayout;
    edCpfDependente_ = new QLineEdit(rendimentos);
    edCpfDependente_->setObjectName(QStringLiteral("edCpfDependente"));
    // The trailing space is the blank character, so empty positions read as spaces that
    // tirarMascara and trim later remove.
    edCpfDependente_->setInputMask(QStringLiteral("999.999.999-99; "));
    edCpfDependente_->setFixedWidth(130);
    lbCpfDependente_ = new QLabel(QStringLiteral("CPF do Dependente"), rendimentos);
    lbCpfDependente_->setBuddy(edCpfDependente_);
    nomear(edCpfDependente_, lbCpfDependente_->text(), IdCampo::RendPJCpfDependente);
    linhaCpf->addWidget(lbCpfDependente_);
    linhaCpf->addWidget(edCpfDependente_);
    linhaCpf->addStretch();
    linhaRend->addLayout(linhaCpf);
    coluna->addWidget(rendimentos);
    // Both buttons share the group box as parent and so are mutually exclusive; toggled fires on
    // Dependente's checking and unchecking alike, showing or hiding the CPF row.
    connect(rbDependente_, &QRadioButton::toggled, this, [this](bool marcado) { escolherBeneficiario(marcado); });
    // Routes this edit's focus-out to sairCpfDependente through eventFilter.
    edCpfDependente_->installEventFilter(this);

    // Page 2: the source.
    corpo = criarPagina(1, texto(kTitulos[1]));
    auto* grade = new QGridLayout(corpo);
    edNomeFonte_ = new QLineEdit(corpo);
    edNomeFonte_->setObjectName(QStringLiteral("edNomeFonte"));
    edNomeFonte_->setMaxLength(60);
    edCnpjCpf_ = new QLineEdit(corpo);
    edCnpjCpf_->setObjectName(QStringLiteral("edCnpjCpfFonte"));
    edCnpjCpf_->setMaxLength(18);
    edCnpjCpf_->setFixedWidth(160);
    const std::pair<QLineEdit*, std::pair<const char*, IdCampo>> fonte[] = {
        {edNomeFonte_, {"01. Nome da Fonte Pagadora", IdCampo::RendPJNomeFonte}},
        {edCnpjCpf_, {"02. CNPJ/CPF da Fonte Pagadora", IdCampo::RendPJFonte}},
    };
    int linha = 0;
    // Each entry takes two rows, caption above control, so linha grows by 2 per pass.
    for (const auto& [controle, rotulos] : fonte) {
        QLabel* legenda = criarLegenda(texto(rotulos.first), corpo);
        legenda->setBuddy(controle);
        grade->addWidget(legenda, linha++, 0);
        // The name takes the page's width; the identifier its own.
        grade->addWidget(controle, linha++, 0, controle == edCnpjCpf_ ? Qt::AlignLeft : Qt::Alignment());
        nomear(controle, legenda->text(), rotulos.second);
    }
    // Focus-in shows bare digits for editing; focus-out checks and re-formats them.
    edCnpjCpf_->installEventFilter(this);

    // Pages 3 to 5: the money boxes.
    std::vector<QGridLayout*> gradesValores;
    // One next-row counter per page index; only indices 2 to 4 are used, so each money grid keeps
    // its own count.
    std::vector<int> linhas(kPaginas, 0);
    for (int p = 2; p < kPaginas; ++p) {
        corpo = criarPagina(p, texto(kTitulos[p]));
        gradesValores.push_back(new QGridLayout(corpo));
        // The caption column takes the spare width while the value column keeps its fixed size.
        gradesValores.back()->setColumnStretch(0, 1);
    }
    // Maps page 2, 3, 4 to grid 0, 1, 2.
    auto gradeDa = [&gradesValores](int p) { return gradesValores[static_cast<std::size_t>(p - 2)]; };
    // A header in row 0, value column, of the third page; its boxes therefore start at row 1.
    gradeDa(2)->addWidget(new QLabel(QStringLiteral("Valores em reais"), grades_[2]), linhas[2]++, 1, Qt::AlignRight);
    for (const Caixa& caixa : caixas()) {
        QWidget* pai = grades_[static_cast<std::size_t>(caixa.pagina)];
        QLineEdit* valor = TGUITools::criarEditValor(pai, QString::fromLatin1(caixa.objeto));
        valor->setFixedWidth(130);
        // Each box starts at zero.
        valor->setText(TGUITools::textoValor(0));
        connect(valor, &QLineEdit::editingFinished, this,
                [valor] { valor->setText(TGUITools::textoValor(TGUITools::lerValor(valor->text()))); });
        QLabel* legenda = criarLegenda(texto(caixa.legenda), pai);
        legenda->setBuddy(valor);
        legendas_.push_back(legenda);
        QGridLayout* g = gradeDa(caixa.pagina);
        // Post-increment: the box takes the page's current row and the next item goes below it.
        const int l = linhas[static_cast<std::size_t>(caixa.pagina)]++;
        g->addWidget(legenda, l, 0);
        g->addWidget(valor, l, 1, Qt::AlignTop);
        nomear(valor, legenda->text(), caixa.campo);
        // The deduction-type group goes straight below the private-pension box, on that box's
        // page, index 2.
        if (valor->objectName() == QLatin1String("edPrevidenciaPrivada")) {
            auto* tipo = new QGroupBox(QStringLiteral("Tipo de Dedução"), pai);
            tipo->setObjectName(QStringLiteral("gbTipoDeducao"));
            auto* linhaTipo = new QHBoxLayout(tipo);
            rbPrevidencia_ = new QRadioButton(QStringLiteral("Previd. Priv."), tipo);
            rbPrevidencia_->setObjectName(QStringLiteral("rbPrevidenciaPrivada"));
            rbFapi_ = new QRadioButton(QStringLiteral("FAPI"), tipo);
            rbFapi_->setObjectName(QStringLiteral("rbFapi"));
            // No button is checked at first; avancar tests checkedButton for that, and comprovante
            // then leaves tipoPrevidencia unset.
            grupoTipo_ = new QButtonGroup(this);
            for (QRadioButton* rb : {rbPrevidencia_, rbFapi_}) {
                nomear(rb, QStringLiteral("Tipo de Dedução: ") + rb->text(), IdCampo::PagamentoCodigo);
                grupoTipo_->addButton(rb);
                linhaTipo->addWidget(rb);
                // Choosing a type sends the focus back to the amount.
                connect(rb, &QRadioButton::clicked, valor, [valor] { valor->setFocus(); });
            }
            linhaTipo->addStretch();
            g->addWidget(tipo, linhas[2]++, 0, 1, 2);
        } else if (valor->objectName() == QLatin1String("edOutrosIsentos") ||
                   valor->objectName() == QLatin1String("edOutrosExclusivos")) {
            // Page index 3 holds the exempt "Outros" box, page index 4 the exclusive one.
            const bool isentos = caixa.pagina == 3;
            auto* descricao = new QLineEdit(pai);
            descricao->setObjectName(isentos ? QStringLiteral("edDescricaoIsentos")
                                             : QStringLiteral("edDescricaoExclusivos"));
            descricao->setMaxLength(60);
            nomear(descricao, QStringLiteral("Especificação de ") + legenda->text(),
                   isentos ? IdCampo::IsentoOutros : IdCampo::ExclusivoOutros);
            // The description takes its own row under the caption column.
            g->addWidget(descricao, linhas[static_cast<std::size_t>(caixa.pagina)]++, 0);
            (isentos ? edDescricaoIsentos_ : edDescricaoExclusivos_) = descricao;
        }
    }
    // Added after the boxes and the type group, so it ends the third page.
    lbAviso_ = criarLegenda(texto(kAvisoSimplificada), grades_[2]);
    lbAviso_->setObjectName(QStringLiteral("lbAvisoSimplificada"));
    gradeDa(2)->addWidget(lbAviso_, linhas[2]++, 0, 1, 2);
    // The fifth page ends with the section 6 heading and its note, each spanning both columns.
    auto* complementares = new QLabel(texto(kInformacoesComplementares), grades_[4]);
    QFont negrito = complementares->font();
    negrito.setBold(true);
    complementares->setFont(negrito);
    gradeDa(4)->addWidget(complementares, linhas[4]++, 0, 1, 2);
    gradeDa(4)->addWidget(criarLegenda(texto(kNotaComplementares), grades_[4]), linhas[4]++, 0, 1, 2);

    // The buttons.
    auto* botoes = new QHBoxLayout;
    btAjuda_ = new QPushButton(QStringLiteral("&Ajuda"), this);
    btAjuda_->setObjectName(QStringLiteral("btAjuda"));
    btVoltar_ = new QPushButton(QStringLiteral("< &Voltar"), this);
    btVoltar_->setObjectName(QStringLiteral("btVoltar"));
    btAvancar_ = new QPushButton(QStringLiteral("Ava&nçar >"), this);
    btAvancar_->setObjectName(QStringLiteral("btAvancar"));
    btCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancelar_->setObjectName(QStringLiteral("btCancelar"));
    botoes->addWidget(btAjuda_);
    botoes->addStretch();
    // With autoDefault off no button takes Enter on its own; keyPressEvent decides. Ajuda sits
    // alone on the left, before the stretch.
    for (QPushButton* botao : {btAjuda_, btVoltar_, btAvancar_, btCancelar_}) {
        botao->setAutoDefault(false);
        nomear(botao, botao->text(), std::nullopt);
        if (botao != btAjuda_) botoes->addWidget(botao);
    }
    principal->addLayout(botoes);
    connect(btVoltar_, &QPushButton::clicked, this, [this] { voltar(); });
    connect(btAvancar_, &QPushButton::clicked, this, [this] { avancar(); });
    connect(btCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAjuda_, &QPushButton::clicked, this, [this] {
        // An empty callback makes the button do nothing.
        if (ajuda_) ajuda_(topicoAjuda());
    });
    resize(640, 480);
}

QLineEdit* TfmAssistenteComprovante::edit(const char* objeto) const {
    // Searches all descendants by object name; the names in caixas are distinct, so the match is
    // that box's edit.
    return findChild<QLineEdit*>(QString::fromLatin1(objeto));
}

void TfmAssistenteComprovante::aplicarModelo() {
    const bool completa = id_.completa();
    const auto& lista = caixas();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Caixa& caixa = lista[i];
        QLineEdit* valor = edit(caixa.objeto);
        // The simplified caption is used only where the entry has one, e.g. "07. Outros" instead
        // of "07. Outros (Especifique)".
        legendas_[i]->setText(texto(completa || !caixa.legendaSimplificada ? caixa.legenda : caixa.legendaSimplificada));
        nomear(valor, legendas_[i]->text(), caixa.campo);
        // Only the entries flagged for complete returns (the two pension contributions and
        // alimony) are switched on and off.
        if (!caixa.somenteCompleta) continue;
        valor->setEnabled(completa);
        // NoFocus keeps Tab, and Enter through focusNextChild, from landing on a disabled box.
        valor->setFocusPolicy(completa ? Qt::StrongFocus : Qt::NoFocus);
        QPalette paleta = valor->palette();
        // A disabled box shows the dialog's Midlight colour as its background.
        paleta.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Midlight));
        valor->setPalette(paleta);
    }
    for (QRadioButton* rb : {rbPrevidencia_, rbFapi_}) {
        rb->setEnabled(completa);
        rb->setFocusPolicy(completa ? Qt::StrongFocus : Qt::NoFocus);
    }
    // The descriptions are shown only in complete returns, matching comprovante, which reads them
    // only then.
    edDescricaoIsentos_->setVisible(completa);
    edDescricaoExclusivos_->setVisible(completa);
    // The notice on the third page appears only for simplified returns.
    lbAviso_->setVisible(!completa);
}

int TfmAssistenteComprovante::pagina() const { return paginas_->currentIndex(); }

void TfmAssistenteComprovante::mostrarPagina(int numero) {
    paginas_->setCurrentIndex(numero);
    btVoltar_->setEnabled(numero > 0);
    // The last page turns Avançar into Finalizar; the accessible name is refreshed to match.
    btAvancar_->setText(numero == kPaginas - 1 ? QStringLiteral("&Finalizar") : QStringLiteral("Ava&nçar >"));
    nomear(btAvancar_, btAvancar_->text(), std::nullopt);
    // The control focused on each page; page 0 has none and uses whichever radio button is
    // checked.
    static constexpr const char* primeiros[kPaginas] = {nullptr, "edNomeFonte", "edTotalRendimentos",
                                                         "edIsentoAposentadoria", "edDecimoTerceiro"};
    QWidget* primeiro = primeiros[numero] ? edit(primeiros[numero])
                                          : static_cast<QWidget*>(rbDependente_->isChecked() ? rbDependente_ : rbTitular_);
    primeiro->setFocus();
}

void TfmAssistenteComprovante::avancar() {
    // On the third page a nonzero private pension with no type chosen shows a warning, then still
    // moves on.
    if (pagina() == 2) {
        const double privada = TGUITools::lerValor(edit("edPrevidenciaPrivada")->text());
        if (privada != 0 && !grupoTipo_->checkedButton()) TMsgErro::mostrarAtencao("%s", std::string(kInformeTipo));
    }
    // On the last page Avançar does not change page; finalizar closes the dialog.
    if (pagina() == kPaginas - 1) {
        finalizar();
        return;
    }
    mostrarPagina(pagina() + 1);
}

void TfmAssistenteComprovante::voltar() {
    if (pagina() > 0) mostrarPagina(pagina() - 1);
}

void TfmAssistenteComprovante::escolherBeneficiario(bool dependente) {
    lbCpfDependente_->setVisible(dependente);
    edCpfDependente_->setVisible(dependente);
    // Disabled while hidden as well.
    edCpfDependente_->setEnabled(dependente);
    if (dependente) edCpfDependente_->setFocus();
}

void TfmAssistenteComprovante::sairCpfDependente() {
    // The CPF is checked only when the income is a dependant's.
    if (!rbDependente_->isChecked()) return;
    const std::string cpf = TClasseStr::trim(TClasseStr::tirarMascara(edCpfDependente_->text().toStdString()));
    TGUITools::aplicar([&cpf] { RendPJ::verificarCpfBeneficiario(cpf); });
}

void TfmAssistenteComprovante::entrarCnpjCpf() {
    // On entry the edit shows the identifier without its mask characters.
    edCnpjCpf_->setText(QString::fromStdString(TClasseStr::tirarMascara(edCnpjCpf_->text().toStdString())));
}

void TfmAssistenteComprovante::sairCnpjCpf() {
    const std::string digitos = TClasseStr::trim(TClasseStr::tirarMascara(edCnpjCpf_->text().toStdString()));
    // An empty field is not checked; an invalid one gives a warning, and the digits are still
    // written back formatted.
    if (!digitos.empty()) {
        try {
            RendPJ::verificarCgcCpf(digitos);
        } catch (const Exception&) {
            TMsgErro::mostrarAviso("%s", std::string(kCnpjCpfInvalido));
        }
    }
    edCnpjCpf_->setText(QString::fromStdString(TClasseStr::formatarCpfCnpj(digitos)));
}

ComprovanteRendimentos TfmAssistenteComprovante::comprovante() const {
    ComprovanteRendimentos c;
    c.dependente = rbDependente_->isChecked();
    // Otherwise cpfDependente keeps its default from ComprovanteRendimentos.
    if (c.dependente)
        c.cpfDependente = TClasseStr::trim(TClasseStr::tirarMascara(edCpfDependente_->text().toStdString()));
    c.nomeFonte = edNomeFonte_->text().toStdString();
    c.cnpjCpfFonte = TClasseStr::trim(TClasseStr::tirarMascara(edCnpjCpf_->text().toStdString()));
    for (const Caixa& caixa : caixas()) {
        const QLineEdit* valor = edit(caixa.objeto);
        // Disabled boxes count as 0, so a simplified return carries nothing from the boxes for
        // complete returns only.
        c.*caixa.valor = valor->isEnabled() ? TGUITools::lerValor(valor->text()) : 0.0;
    }
    // The type is set only for an enabled, checked button; with neither checked it keeps its
    // default.
    if (rbPrevidencia_->isEnabled() && rbPrevidencia_->isChecked()) c.tipoPrevidencia = Pagamento::kPrevidenciaPrivada;
    if (rbFapi_->isEnabled() && rbFapi_->isChecked()) c.tipoPrevidencia = Pagamento::kFAPI;
    if (id_.completa()) {
        c.descricaoOutrosIsentos = edDescricaoIsentos_->text().toStdString();
        c.descricaoOutrosExclusivos = edDescricaoExclusivos_->text().toStdString();
    }
    return c;
}

void TfmAssistenteComprovante::finalizar() {
    const ComprovanteRendimentos lido = comprovante();
    try {
        TransporteComprovante::transportar(FabricaORVA::fachada(), id_, lido);
    } catch (const ERepositorioXMLError&) {
        // The wizard is closed before the exception goes on to the caller.
        reject();
        throw;  // the store failing closes the return, at the main window
    } catch (const Exception& falha) {
        // What was saved before the failure stays; the wizard does not run again.
        TGUITools::mostrarFalha(falha);
        reject();
        return;
    }
    TMsgErro::mostrarInformacao("%s", std::string(TransporteComprovante::kSucesso));
    // Only a transfer without exceptions reaches the success message and acceptance, making
    // executar return true.
    accept();
}

bool TfmAssistenteComprovante::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edCnpjCpf_ && evento->type() == QEvent::FocusIn) entrarCnpjCpf();
    if (objeto == edCnpjCpf_ && evento->type() == QEvent::FocusOut) sairCnpjCpf();
    if (objeto == edCpfDependente_ && evento->type() == QEvent::FocusOut) sairCpfDependente();
    // The base result is returned, so the edits still get their own focus events after the
    // handlers above.
    return QDialog::eventFilter(objeto, evento);
}

void TfmAssistenteComprovante::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter moves on, as Tab; on a button it presses the button.
        if (auto* botao = qobject_cast<QPushButton*>(focusWidget())) {
            botao->click();
        } else {
            // Moves the focus as Tab does, including onto disabled-looking boxes only if they
            // still take focus.
            focusNextChild();
        }
        return;
    }
    // Without a help callback F1 falls through to the base handler.
    if (evento->key() == Qt::Key_F1 && ajuda_) {
        ajuda_(topicoAjuda());
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace orva
