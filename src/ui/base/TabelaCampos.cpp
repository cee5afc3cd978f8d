/*
 * Keeps one table of field bindings for a ficha and drives each bound control from it. Fields
 * enter through adicionar, either directly or via the typed helpers and colocar, which also builds
 * and places the control. Calculated amounts and radio-button choices go to their own lists
 * instead. mostrar pushes the entity's values into every control. Stores happen when the user
 * leaves a control: editingFinished for line edits, the focus-out filter for memos, and a click
 * for choices. Each read and store first asks ativo_. alterado_ runs after an edit or memo store
 * that changed the shown value, or after an accepted store when there is no getter; choices run it
 * on every click.
 */
#include "ui/base/TabelaCampos.hpp"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include "core/TClasseStr.hpp"
#include "pending/CatalogoCampos.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

// Converts to std::string and trims through TClasseStr, so text stored through texto and
// identificador is trimmed before the setter sees it.
std::string limpo(const QString& q) { return TClasseStr::trim(q.toStdString()); }

// The caption as a screen reader reads it: without the mnemonic mark and the colon.
QString nomeAcessivel(QString legenda) {
    // For "&Valor bruto: " the ampersand goes, trimming gives "Valor bruto:", the colon is chopped
    // and a last trim leaves "Valor bruto".
    legenda.remove(QLatin1Char('&'));
    legenda = legenda.trimmed();
    if (legenda.endsWith(QLatin1Char(':'))) legenda.chop(1);
    return legenda.trimmed();
}

}  // namespace

// A field named by IdCampo takes its label text from CatalogoCampos, so the row carries both the
// identity and the text later set as the control's description.
RotuloCampo::RotuloCampo(IdCampo id) : campo(id), texto(QString::fromStdString(CatalogoCampos::rotulo(id))) {}

TabelaCampos::TabelaCampos(QObject* pai, std::function<void()> alterado)
    : QObject(pai), alterado_(std::move(alterado)) {}

// The caption becomes the accessible name and the label the accessible description. A line edit
// gets the store-on-exit connection only if it has a setter. The filter goes only on fields with
// an unmarked form, or on memos with a setter; any other field is only named, described and found.
void TabelaCampos::adicionar(VinculoCampo vinculo) {
    QWidget* controle = vinculo.controle;
    controle->setAccessibleName(nomeAcessivel(vinculo.legenda));
    controle->setAccessibleDescription(vinculo.rotulo);
    // aoSair copies ler and gravar into its connection, since the binding itself is moved into
    // vinculos_ below and may move again whenever the vector grows.
    if (auto* edit = qobject_cast<QLineEdit*>(controle); edit && vinculo.gravar) aoSair(edit, vinculo);
    if (vinculo.lerSemMarcas || (qobject_cast<QPlainTextEdit*>(controle) && vinculo.gravar)) {
        controle->installEventFilter(this);
    }
    vinculos_.push_back(std::move(vinculo));
}

void TabelaCampos::adicionar(const RotuloCampo& rotulo, VinculoCampo vinculo) {
    // The row's label and identity override whatever the caller set; a row built from a
    // description leaves campo empty, so controle() cannot find this field by identity.
    vinculo.rotulo = rotulo.texto;
    vinculo.campo = rotulo.campo;
    adicionar(std::move(vinculo));
}

void TabelaCampos::aoSair(QLineEdit* edit, const VinculoCampo& vinculo) {
    const auto ler = vinculo.ler;
    const auto gravar = vinculo.gravar;
    // The lambda owns copies of the two functions; edit is captured as a raw pointer, and Qt drops
    // the connection when the edit, its sender, is destroyed.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, ler, gravar] {
        // Nothing is stored if the user left without typing, or while no item is active.
        if (!edit->isModified() || !ativo_()) return;
        // Cleared before storing, so a second editingFinished, such as one raised when a failure
        // message takes the focus, finds the edit unmodified and stores nothing again.
        edit->setModified(false);
        const QString antes = ler ? ler() : QString();
        // A failure is shown at once and the typed text stays for the user to
        // correct; a setter that stored before it complained still counts.
        const bool aceito = TGUITools::aplicar([&] { gravar(edit->text()); });
        const QString depois = ler ? ler() : QString();
        // After a successful store the edit shows the getter's own form of the value, replacing
        // what was typed; a rejected value stays as typed.
        if (aceito && ler) edit->setText(depois);
        // With a getter, alterado_ runs only when the shown value differs: retyping the same
        // amount in another form stores it but leaves before equal to after, so nothing is
        // flagged. Without a getter, any accepted store counts.
        if (ler ? depois != antes : aceito) alterado_();
    });
}

// Called from eventFilter when a memo loses focus; the static_cast holds because the filter calls
// it only after qobject_cast to QPlainTextEdit succeeded. It uses the document's modified flag as
// aoSair uses the edit's, but leaves the memo's text as typed after storing.
void TabelaCampos::memoDeixado(QWidget* controle, const VinculoCampo& vinculo) {
    auto* memo = static_cast<QPlainTextEdit*>(controle);
    if (!memo->document()->isModified() || !ativo_()) return;
    memo->document()->setModified(false);
    const QString antes = vinculo.ler ? vinculo.ler() : QString();
    const bool aceito = TGUITools::aplicar([&] { vinculo.gravar(memo->toPlainText()); });
    if (vinculo.ler ? vinculo.ler() != antes : aceito) alterado_();
}

// Escolha goes to colocarEscolha. A Calculado label and a read-only Dinheiro edit go to
// calculados_ only. Every other kind becomes a binding through adicionar.
QWidget* TabelaCampos::colocar(QGridLayout& grade, const CampoFicha& campo) {
    using Tipo = CampoFicha::Tipo;
    QWidget* pai = grade.parentWidget();
    // Three caption layouts. With no caption, the control spans the row's columns. With the
    // caption above, the caption takes one cell and the control the row below. Otherwise TGUITools
    // places caption and control, and word wrap and bold are applied.
    const auto legendar = [&](QWidget* controle) {
        if (campo.tem(CampoFicha::SemLegenda)) {
            grade.addWidget(controle, campo.linha(), campo.coluna(), 1, campo.colunas());
            return;
        }
        if (campo.tem(CampoFicha::LegendaAcima)) {
            auto* legenda = new QLabel(campo.legenda(), pai);  // owned by the ficha
            legenda->setBuddy(controle);
            grade.addWidget(legenda, campo.linha(), campo.coluna());
            grade.addWidget(controle, campo.linha() + 1, campo.coluna(), 1, campo.colunas());
            return;
        }
        QLabel* legenda = TGUITools::adicionarCampo(grade, campo.linha(), campo.coluna(), campo.legenda(),
                                                    controle, campo.colunas());
        legenda->setWordWrap(campo.tem(CampoFicha::LegendaQuebrada));
        if (campo.tem(CampoFicha::Negrito)) {
            QFont negrito = controle->font();
            negrito.setBold(true);
            controle->setFont(negrito);
            legenda->setFont(negrito);
        }
    };
    const auto medir = [&](QWidget* controle) {
        // Zero or a negative width leaves Qt's default limit in place.
        if (campo.larguraMinima() > 0) controle->setMinimumWidth(campo.larguraMinima());
        if (campo.larguraMaxima() > 0) controle->setMaximumWidth(campo.larguraMaxima());
    };
    // Starts as a text binding with the row's getter, setter and unmarked getter; each case fills
    // in the control and, where it differs, the kind.
    VinculoCampo vinculo{
        campo.legenda(),      {}, nullptr, TipoValor::Texto, campo.lerTexto(), campo.gravarTexto(),
        campo.lerSemMarcas(), {}};
    switch (campo.tipo()) {
        case Tipo::Escolha:
            return colocarEscolha(grade, campo);
        case Tipo::Calculado: {
            QLabel* valor = TGUITools::criarTotal(pai, campo.nomeObjeto());
            // A total of the list gets no accessible name here.
            if (!campo.tem(CampoFicha::TotalDaLista)) valor->setAccessibleName(campo.legenda());
            legendar(valor);
            // Not a binding: it has no setter and is refreshed by mostrarCalculados.
            calculados_.push_back({valor, campo.lerValor()});
            return valor;
        }
        case Tipo::Memo: {
            auto* memo = new QPlainTextEdit(pai);  // owned by the ficha
            memo->setObjectName(campo.nomeObjeto());
            memo->setTabChangesFocus(true);
            // A height of zero or less falls back to 90 pixels.
            memo->setFixedHeight(campo.altura() > 0 ? campo.altura() : 90);
            auto* legenda = new QLabel(campo.legenda(), pai);  // owned by the ficha
            legenda->setBuddy(memo);
            // The caption sits at the top of its cell and the memo takes the next column, spanning
            // colunas.
            grade.addWidget(legenda, campo.linha(), campo.coluna(), Qt::AlignTop);
            grade.addWidget(memo, campo.linha(), campo.coluna() + 1, 1, campo.colunas());
            vinculo.controle = memo;
            adicionar(campo.rotulo(), std::move(vinculo));
            return memo;
        }
        case Tipo::Dinheiro: {
            QLineEdit* edit = TGUITools::criarEditValor(pai, campo.nomeObjeto());
            medir(edit);
            legendar(edit);
            const bool somenteLeitura = campo.tem(CampoFicha::SomenteLeitura);
            // A read-only amount, or one marked SemCalculadora, refuses the calculator's value.
            if (somenteLeitura || campo.tem(CampoFicha::SemCalculadora)) ReceptorCalculadora::recusar(*edit);
            if (somenteLeitura) {
                // Shown, never typed: no field of the table, a tool that names what it shows.
                edit->setReadOnly(true);
                TGUITools::nomearFerramenta(edit, campo.legenda());
                // Kept only among the calculated amounts, so controle() does not find it by the
                // row's identity.
                calculados_.push_back({edit, campo.lerValor()});
                return edit;
            }
            vinculo.controle = edit;
            vinculo.tipo = TipoValor::Dinheiro;
            adicionar(campo.rotulo(), std::move(vinculo));
            return edit;
        }
        case Tipo::Texto:
        case Tipo::Identificador:
        case Tipo::Data:
            break;
    }
    // Texto, Identificador and Data share one plain line edit; only the length limit, the date
    // placeholder and the value kind differ.
    auto* edit = new QLineEdit(pai);  // owned by the ficha
    edit->setObjectName(campo.nomeObjeto());
    // A maximum of zero leaves Qt's default length limit.
    if (campo.maximo() > 0) edit->setMaxLength(campo.maximo());
    medir(edit);
    if (campo.tipo() == Tipo::Data) edit->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    legendar(edit);
    vinculo.controle = edit;
    vinculo.tipo = campo.tipo() == Tipo::Data            ? TipoValor::Data
                   : campo.tipo() == Tipo::Identificador ? TipoValor::Identificador
                                                         : TipoValor::Texto;
    adicionar(campo.rotulo(), std::move(vinculo));
    return edit;
}

QWidget* TabelaCampos::colocarEscolha(QGridLayout& grade, const CampoFicha& campo) {
    // Each alternative is a radio button in one box. The QButtonGroup is parented to the table,
    // not to the box, and keys each button by its value.
    auto* caixa = new QWidget(grade.parentWidget());  // owned by the ficha
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    for (const CampoFicha::Alternativa& a : campo.alternativas()) {
        auto* botao = new QRadioButton(a.texto, caixa);  // owned by the ficha
        botao->setObjectName(a.nomeObjeto);
        grupo->addButton(botao, a.valor);
        linha->addWidget(botao);
        // Every button is also a binding with neither getter nor setter, so it is named, described
        // and found, while showing and storing go through the group.
        adicionar(RotuloCampo(a.descricao), {a.legenda, {}, botao, TipoValor::SimNao, {}, {}, {}, {}});
    }
    TGUITools::adicionarCampo(grade, campo.linha(), campo.coluna(), campo.legenda(), caixa, campo.colunas());
    const auto gravar = campo.gravarEscolha();
    // Unlike the edits there is no before-and-after check: every click while active stores the
    // button's value and runs alterado_, even on the button already checked.
    connect(grupo, &QButtonGroup::idClicked, this, [this, gravar](int valor) {
        if (!ativo_()) return;
        gravar(valor);
        alterado_();
    });
    escolhas_.push_back({grupo, campo.lerEscolha()});
    return caixa;
}

void TabelaCampos::dinheiro(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                            std::function<double()> ler, std::function<void(double)> gravar) {
    // The entity's double is shown through textoValor and typed text is turned back into a double
    // by lerValor.
    adicionar(rotulo, {legenda, {}, edit, TipoValor::Dinheiro, [ler] { return TGUITools::textoValor(ler()); },
               [gravar](const QString& t) { gravar(TGUITools::lerValor(t)); }, {}});
}

void TabelaCampos::texto(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                         std::function<std::string()> ler, std::function<void(const std::string&)> gravar) {
    // Text is shown through qtexto and trimmed by limpo before the setter.
    adicionar(rotulo, {legenda, {}, edit, TipoValor::Texto, [ler] { return qtexto(ler()); },
               [gravar](const QString& t) { gravar(limpo(t)); }, {}});
}

void TabelaCampos::identificador(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                                 std::function<std::string()> semMarcas, std::function<std::string()> formatado,
                                 std::function<void(const std::string&)> gravar) {
    // The getter shows the formatted identifier. The setter trims and strips the marks before
    // storing. Because the unmarked getter is set, adicionar installs the filter that swaps forms
    // on focus.
    adicionar(rotulo, {legenda,
                       {},
                       edit,
                       TipoValor::Identificador,
                       [formatado] { return qtexto(formatado()); },
                       [gravar](const QString& t) { gravar(TClasseStr::tirarMascara(limpo(t))); },
                       [semMarcas] { return qtexto(semMarcas()); }});
}

void TabelaCampos::proprio(const QString& legenda, const RotuloCampo& rotulo, QWidget* controle,
                           TipoValor tipo) {
    // Neither getter nor setter: adicionar only names and describes the control, and mostrar skips
    // it.
    adicionar(rotulo, {legenda, {}, controle, tipo, {}, {}, {}});
}

void TabelaCampos::mostrar() const {
    if (!ativo_()) return;
    for (const VinculoCampo& v : vinculos_) {
        if (!v.ler) continue;
        // A memo is filled and its document marked unmodified; the line edit cast below then fails
        // and the loop moves on.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(v.controle.data())) {
            memo->setPlainText(v.ler());
            memo->document()->setModified(false);
        }
        auto* edit = qobject_cast<QLineEdit*>(v.controle.data());
        if (!edit) continue;
        // A focused identifier keeps its unmarked form, so marks do not appear under the user's
        // typing. The cleared modified flag keeps the next editingFinished from storing the shown
        // text back.
        edit->setText(edit->hasFocus() && v.lerSemMarcas ? v.lerSemMarcas() : v.ler());
        edit->setModified(false);
    }
    for (const Escolha& e : escolhas_) {
        const std::optional<int> valor = e.ler();
        // No choice shown: no button stays checked.
        e.grupo->setExclusive(false);
        for (QAbstractButton* botao : e.grupo->buttons()) botao->setChecked(valor == e.grupo->id(botao));
        e.grupo->setExclusive(true);
    }
    mostrarCalculados();
}

void TabelaCampos::mostrarCalculados() const {
    if (!ativo_()) return;
    for (const Calculado& c : calculados_) {
        // Each amount is formatted by textoValor; a destroyed control leaves the QPointer null,
        // both casts fail and nothing is set.
        const QString texto = TGUITools::textoValor(c.ler());
        if (auto* rotulo = qobject_cast<QLabel*>(c.controle.data())) rotulo->setText(texto);
        if (auto* edit = qobject_cast<QLineEdit*>(c.controle.data())) edit->setText(texto);
    }
}

void TabelaCampos::outroCampo(IdCampo campo, QWidget* controle) {
    // Only adds a lookup entry for controle(); the control gets no binding, name or description
    // here.
    outrosCampos_.emplace_back(campo, controle);
}

QWidget* TabelaCampos::controle(IdCampo campo) const {
    // Bindings are searched before the extra identities, and the first match wins when an identity
    // appears twice.
    for (const VinculoCampo& v : vinculos_) {
        if (v.campo == campo) return v.controle;
    }
    for (const auto& [outro, controle] : outrosCampos_) {
        if (outro == campo) return controle;
    }
    return nullptr;
}

const VinculoCampo* TabelaCampos::vinculoDe(const QObject* controle) const {
    // A linear search by control; the pointer refers into vinculos_, so it lasts only until the
    // next adicionar.
    for (const VinculoCampo& v : vinculos_) {
        if (v.controle == controle) return &v;
    }
    return nullptr;
}

bool TabelaCampos::eventFilter(QObject* objeto, QEvent* evento) {
    // An identifier is typed without its marks: entering the field shows the
    // bare digits, unless the user already changed them.
    // Left unchanged, it shows its marks again.
    const bool entrando = evento->type() == QEvent::FocusIn;
    // A memo stores its text on leaving, and the event still goes on to the memo.
    if (evento->type() == QEvent::FocusOut && qobject_cast<QPlainTextEdit*>(objeto)) {
        if (const VinculoCampo* v = vinculoDe(objeto)) memoDeixado(static_cast<QWidget*>(objeto), *v);
        return QObject::eventFilter(objeto, evento);
    }
    if (entrando || evento->type() == QEvent::FocusOut) {
        // Only a line edit with lerSemMarcas gets this filter, so lerSemMarcas is set whenever
        // this branch calls it.
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        const VinculoCampo* v = vinculoDe(objeto);
        // A modified edit is left as typed. The filter runs before the edit's own focus handling,
        // so editingFinished still stores the typed text, and aoSair then shows the formatted
        // form.
        if (edit && v && !edit->isModified() && ativo_()) {
            edit->setText(entrando ? v->lerSemMarcas() : v->ler());
            edit->setModified(false);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace orva
