/*
 * Builds the "Identificação do Contribuinte" ficha once in the constructor, then binds it to a
 * return in carregar, which fills the drop-downs and shows the taxpayer and address. Each edit is
 * registered in the ficha's field table with a callback that stores its text into Contribuinte or
 * Endereco and then runs the model's check, while the combo boxes and table buttons go through
 * their own handlers connected at the end of criarControles. Every model access resolves through
 * id_, so carregar must run before any handler or callback. The address type drives the captions,
 * masks and visibility applied by aplicarTipoEndereco, and gravar persists the name into the
 * return's identity and then saves the taxpayer.
 */
#include "ui/fichas/TFMContribuinte.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/TfrEnderecoExterior.hpp"
#include "ui/dialogos/TfrOcupacaoPrincipal.hpp"

namespace orva {

namespace {

// texto only trims; semMarcas also passes the trimmed text through TClasseStr::tirarMascara and is
// used for the masked edits, so a blank masked field can test as empty.
std::string texto(const QString& q) { return q.trimmed().toStdString(); }
std::string semMarcas(const QString& q) { return TClasseStr::tirarMascara(TClasseStr::trim(q.toStdString())); }

// The ficha is only a temporary parent; comBotao moves the button into its edit's container.
QToolButton* botaoTabela(QWidget* pai, const QString& nomeObjeto, const QString& dica) {
    auto* botao = new QToolButton(pai);  // owned by the ficha
    botao->setObjectName(nomeObjeto);
    botao->setText(QStringLiteral("..."));
    botao->setToolTip(dica);
    return botao;
}

// An edit with its table button, as one control of the grid.
QWidget* comBotao(QWidget* pai, QLineEdit* edit, QToolButton* botao) {
    // Edit and button share one container, so hiding it hides both: aplicarTipoEndereco hides
    // edExterior_->parentWidget(), which is this widget.
    auto* conjunto = new QWidget(pai);  // owned by the ficha
    auto* linha = new QHBoxLayout(conjunto);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    edit->setParent(conjunto);
    botao->setParent(conjunto);
    linha->addWidget(edit);
    linha->addWidget(botao);
    return conjunto;
}

}  // namespace

// Only builds the controls and sets the help topic property (kTopicoAjuda, 3001); no data is shown
// until carregar supplies a return id.
TFMContribuinte::TFMContribuinte() : TFrameGenerico(IdFicha::Identificacao) {
    setObjectName(QStringLiteral("FMContribuinte"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

// setMaxLength caps what can be typed, before any model check runs.
QLineEdit* TFMContribuinte::criarEdit(const QString& nomeObjeto, int maximo) {
    auto* edit = new QLineEdit(this);  // owned by the ficha
    edit->setObjectName(nomeObjeto);
    edit->setMaxLength(maximo);
    return edit;
}

void TFMContribuinte::criarControles() {
    auto* disposicao = new QVBoxLayout(this);

    auto* quadroContribuinte = new QGroupBox(QStringLiteral("Contribuinte"), this);
    auto* g = new QGridLayout(quadroContribuinte);
    edNome_ = criarEdit(QStringLiteral("edNome"), 60);
    edCpf_ = criarEdit(QStringLiteral("edCpf"), 14);
    // The CPF comes from the return's identity in mostrar and has no write callback, so it is
    // read-only and skipped by the Tab key.
    edCpf_->setReadOnly(true);
    edCpf_->setFocusPolicy(Qt::NoFocus);
    edNascimento_ = criarEdit(QStringLiteral("edDataNascimento"), 10);
    // In a Qt input mask "0" allows a digit without requiring it, and ";_" shows the blanks as
    // underscores.
    edNascimento_->setInputMask(QStringLiteral("00/00/0000;_"));
    edTitulo_ = criarEdit(QStringLiteral("edTituloEleitoral"), 13);
    cbNatureza_ = new QComboBox(quadroContribuinte);
    cbNatureza_->setObjectName(QStringLiteral("cbNaturezaOcupacao"));
    cbNatureza_->setEditable(true);
    lbNatureza_ = new QLabel(quadroContribuinte);
    lbNatureza_->setObjectName(QStringLiteral("lbNaturezaOcupacao"));
    edOcupacao_ = criarEdit(QStringLiteral("edOcupacaoPrincipal"), 3);
    btOcupacao_ = botaoTabela(this, QStringLiteral("btOcupacaoPrincipal"), QStringLiteral("Lista tabela de ocupação principal"));
    lbOcupacao_ = new QLabel(quadroContribuinte);
    lbOcupacao_->setObjectName(QStringLiteral("lbOcupacaoPrincipal"));
    edCpfConjuge_ = criarEdit(QStringLiteral("edCpfConjuge"), 14);
    edCpfConjuge_->setInputMask(QStringLiteral("000.000.000-00;_"));
    // The masked identifiers are never cut: each edit is as wide as its mask.
    const auto larguraDe = [this](QLineEdit* edit, const QString& modelo) {
        // The mask's text width plus 16 pixels for the frame and margins, so the edit never
        // shrinks below its full template.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(modelo) + 16);
    };
    larguraDe(edCpf_, QStringLiteral("000.000.000-00"));
    larguraDe(edCpfConjuge_, QStringLiteral("000.000.000-00"));
    larguraDe(edNascimento_, QStringLiteral("00/00/0000"));
    larguraDe(edTitulo_, QStringLiteral("0000000000000"));
    // Table descriptions can be long; wrapping them at a 200-pixel minimum keeps them from
    // widening the grid.
    for (QLabel* descricao : {lbNatureza_, lbOcupacao_}) {
        descricao->setWordWrap(true);
        descricao->setMinimumWidth(200);
    }

    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Nome"), edNome_, 5);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("CPF"), edCpf_);
    TGUITools::adicionarCampo(*g, 1, 2, QStringLiteral("Data de Nascimento"), edNascimento_);

    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Natureza da Ocupação"), cbNatureza_);
    // The nature's description takes columns 2 to 5 of the row, beside its combo.
    g->addWidget(lbNatureza_, 2, 2, 1, 4);
    TGUITools::adicionarCampo(*g, 3, 0, QStringLiteral("Ocupação Principal"),
                              comBotao(quadroContribuinte, edOcupacao_, btOcupacao_));
    g->addWidget(lbOcupacao_, 3, 2, 1, 4);
    TGUITools::adicionarCampo(*g, 4, 0, QStringLiteral("CPF do Cônjuge"), edCpfConjuge_);
    TGUITools::adicionarCampo(*g, 4, 2, QStringLiteral("Título Eleitoral"), edTitulo_);
    // Made with the other identifiers, read after the spouse's CPF.
    QWidget::setTabOrder(edCpfConjuge_, edTitulo_);
    // Only the odd columns stretch, so the grid's extra width goes to them.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    disposicao->addWidget(quadroContribuinte);

    auto* quadroEndereco = new QGroupBox(QStringLiteral("Endereço"), this);
    auto* e = new QGridLayout(quadroEndereco);
    rbBrasil_ = new QRadioButton(QStringLiteral("No Brasil"), quadroEndereco);
    rbBrasil_->setObjectName(QStringLiteral("rbBrasil"));
    rbExterior_ = new QRadioButton(QStringLiteral("No Exterior"), quadroEndereco);
    rbExterior_->setObjectName(QStringLiteral("rbExterior"));
    // The button ids are the model's address types, so idClicked's int goes straight to
    // Endereco::setTipoEndereco.
    grupoEndereco_ = new QButtonGroup(this);
    grupoEndereco_->addButton(rbBrasil_, Endereco::kBrasil);
    grupoEndereco_->addButton(rbExterior_, Endereco::kExterior);
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(rbBrasil_);
    tipos->addWidget(rbExterior_);
    tipos->addStretch(1);
    // The radio row spans all six grid columns above the address fields.
    e->addLayout(tipos, 0, 0, 1, 6);

    edLogradouro_ = criarEdit(QStringLiteral("edLogradouro"), 40);
    edNumero_ = criarEdit(QStringLiteral("edNumero"), 6);
    edComplemento_ = criarEdit(QStringLiteral("edComplemento"), 21);
    edBairro_ = criarEdit(QStringLiteral("edBairro"), 19);
    edCidade_ = criarEdit(QStringLiteral("edCidade"), 40);
    cbUf_ = new QComboBox(quadroEndereco);
    cbUf_->setObjectName(QStringLiteral("cbUf"));
    cbUf_->setEditable(true);
    edCep_ = criarEdit(QStringLiteral("edCep"), 9);
    // Nine characters fit both masks aplicarTipoEndereco sets: "00000-000" in Brazil and nine free
    // characters for a ZIP abroad.
    edCep_->setMinimumWidth(edCep_->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    cbPais_ = new QComboBox(quadroEndereco);
    cbPais_->setObjectName(QStringLiteral("cbPais"));
    cbPais_->setEditable(true);
    lbPaisNome_ = new QLabel(quadroEndereco);
    lbPaisNome_->setObjectName(QStringLiteral("lbPais"));
    edExterior_ = criarEdit(QStringLiteral("edCodigoExterior"), 5);
    btExterior_ = botaoTabela(this, QStringLiteral("btCodigoExterior"), QStringLiteral("Lista das representações consulares"));
    edDddFone_ = criarEdit(QStringLiteral("edDddFone"), 4);
    edFone_ = criarEdit(QStringLiteral("edFone"), 9);
    edDddFax_ = criarEdit(QStringLiteral("edDddFax"), 4);
    edFax_ = criarEdit(QStringLiteral("edFax"), 9);
    edEmail_ = criarEdit(QStringLiteral("edEmail"), 50);

    TGUITools::adicionarCampo(*e, 1, 0, QStringLiteral("Logradouro"), edLogradouro_, 3);
    TGUITools::adicionarCampo(*e, 1, 4, QStringLiteral("Número"), edNumero_);
    TGUITools::adicionarCampo(*e, 2, 0, QStringLiteral("Complemento"), edComplemento_);
    TGUITools::adicionarCampo(*e, 2, 2, QStringLiteral("Bairro/Distrito"), edBairro_, 3);
    // These captions are kept because aplicarTipoEndereco retitles Município and CEP and hides
    // País and Cod. EX when the address type changes.
    lbCidade_ = TGUITools::adicionarCampo(*e, 3, 0, QStringLiteral("Município"), edCidade_, 3);
    TGUITools::adicionarCampo(*e, 3, 4, QStringLiteral("UF"), cbUf_);
    lbCep_ = TGUITools::adicionarCampo(*e, 4, 0, QStringLiteral("CEP"), edCep_);
    lbPais_ = TGUITools::adicionarCampo(*e, 4, 2, QStringLiteral("País"), cbPais_);
    lbExterior_ = TGUITools::adicionarCampo(*e, 4, 4, QStringLiteral("Cod. EX"),
                                            comBotao(quadroEndereco, edExterior_, btExterior_));
    e->addWidget(lbPaisNome_, 5, 3, 1, 3);
    lbDddFone_ = TGUITools::adicionarCampo(*e, 6, 0, QStringLiteral("DDD 0xx"), edDddFone_);
    TGUITools::adicionarCampo(*e, 6, 2, QStringLiteral("Telefone"), edFone_);
    lbDddFax_ = TGUITools::adicionarCampo(*e, 7, 0, QStringLiteral("DDD 0xx"), edDddFax_);
    TGUITools::adicionarCampo(*e, 7, 2, QStringLiteral("Fax"), edFax_);
    TGUITools::adicionarCampo(*e, 8, 0, QStringLiteral("E-mail"), edEmail_, 5);
    e->setColumnStretch(1, 1);
    e->setColumnStretch(3, 2);
    e->setColumnStretch(5, 1);
    disposicao->addWidget(quadroEndereco);
    disposicao->addStretch(1);

    // The fields, by the identities the taxpayer's checks name them by; a field
    // those checks never name is described by its caption.
    TabelaCampos& c = campos();
    // Registers an edit under its caption and identity with a callback that receives the edit's
    // text; the entry's remaining members stay default-constructed.
    const auto proprio = [&c](QLineEdit* edit, const QString& legenda, const RotuloCampo& rotulo,
                              std::function<void(const QString&)> gravar) {
        c.adicionar(rotulo, {legenda, {}, edit, TipoValor::Texto, {}, std::move(gravar), {}});
    };
    proprio(edNome_, QStringLiteral("Nome"), IdCampo::ContribuinteNome, [this](const QString& t) {
        // The normalized name is written back only to the edit, not to the model; nomeAlterado_
        // tells gravar to copy it into the return's identity.
        edNome_->setText(qtexto(TClasseStr::ajustarBrancos(Formatador::normalizarNome(texto(t)))));
        nomeAlterado_ = true;
    });
    proprio(edNascimento_, QStringLiteral("Data de Nascimento"), IdCampo::ContribuinteNascimento,
            [this](const QString& t) { dataDigitada(t); });
    // The combo boxes are registered without a callback; naturezaEscolhida, ufEscolhida and
    // paisEscolhido, connected below, store them.
    c.proprio(QStringLiteral("Natureza da Ocupação"), IdCampo::ContribuinteNatureza, cbNatureza_);
    proprio(edOcupacao_, QStringLiteral("Ocupação Principal"), IdCampo::ContribuinteOcupacao,
            [this](const QString& t) { ocupacaoEscolhida(t.trimmed()); });
    proprio(edCpfConjuge_, QStringLiteral("CPF do Cônjuge"), IdCampo::ContribuinteCpfConjuge,
            [this](const QString& t) {
                // The CPF is stored before it is checked, so a refused number stays stored; an
                // empty one clears it with no check, and any Exception from the check is replaced
                // by one EErroOrva with a fixed message.
                const std::string cpf = semMarcas(t);
                contribuinte().conjuge().setCpf(cpf);
                if (cpf.empty()) return;
                try {
                    contribuinte().conjuge().verificarCpf(cpf);
                } catch (const Exception&) {
                    throw EErroOrva("Número de inscrição no CPF do cônjuge inválido.");
                }
            });
    proprio(edTitulo_, QStringLiteral("Título Eleitoral"), IdCampo::ContribuinteTitulo,
            [this](const QString& t) {
                // Stored first, then checked only when not empty; an exception from
                // verificarTituloEleitoral leaves the callback with the title already stored.
                const std::string titulo = semMarcas(t);
                contribuinte().setTituloEleitoral(titulo);
                if (!titulo.empty()) contribuinte().verificarTituloEleitoral(titulo);
            });
    // The two radios are listed as yes/no values; storing the type is done by the idClicked
    // connection, not here.
    c.proprio(QStringLiteral("Endereço No Brasil"), QStringLiteral("Endereço no Brasil"), rbBrasil_, TipoValor::SimNao);
    c.proprio(QStringLiteral("Endereço No Exterior"), QStringLiteral("Endereço no Exterior"), rbExterior_,
              TipoValor::SimNao);
    // The reader and writer are member pointers on Endereco, called through endereco() each time,
    // so they always reach the address of the current id_.
    const auto textoEndereco = [&c, this](QLineEdit* edit, const QString& legenda, const RotuloCampo& rotulo,
                                          const std::string& (Endereco::*ler)() const, void (Endereco::*gravar)(std::string)) {
        c.texto(legenda, rotulo, edit, [this, ler] { return (endereco().*ler)(); },
                [this, gravar](const std::string& v) { (endereco().*gravar)(v); });
    };
    textoEndereco(edLogradouro_, QStringLiteral("Logradouro"), IdCampo::ContribuinteLogradouro,
                  &Endereco::logradouro, &Endereco::setLogradouro);
    textoEndereco(edNumero_, QStringLiteral("Número"), QStringLiteral("Número do endereço"), &Endereco::numero,
                  &Endereco::setNumero);
    textoEndereco(edComplemento_, QStringLiteral("Complemento"), QStringLiteral("Complemento do endereço"),
                  &Endereco::complemento, &Endereco::setComplemento);
    textoEndereco(edBairro_, QStringLiteral("Bairro/Distrito"), QStringLiteral("Bairro/Distrito"),
                  &Endereco::bairro, &Endereco::setBairro);
    textoEndereco(edCidade_, QStringLiteral("Município"), IdCampo::ContribuinteMunicipio, &Endereco::cidade,
                  &Endereco::setCidade);
    c.proprio(QStringLiteral("UF"), IdCampo::ContribuinteUF, cbUf_);
    // A value the check refuses is kept as typed all the same, as the field shows
    // it: the message is said at once and the verification lists it until it is
    // corrected.
    proprio(edCep_, QStringLiteral("CEP"), IdCampo::ContribuinteCep, [this](const QString& t) {
        // The CEP is stored before verificarCep, so a refused CEP is kept while its exception
        // leaves the callback.
        const std::string cep = semMarcas(t);
        endereco().setCep(cep);
        // Only an address in Brazil has a CEP to check; a ZIP code is kept as typed.
        if (!endereco().noExterior()) endereco().verificarCep(cep);
    });
    c.proprio(QStringLiteral("País"), IdCampo::ContribuintePais, cbPais_);
    proprio(edExterior_, QStringLiteral("Cod. EX"), IdCampo::ContribuinteCodigoExterior,
            [this](const QString& t) {
                // Unlike the CPF, title and DDD callbacks, this code is checked even when empty.
                const std::string codigo = texto(t);
                endereco().setCodigoExterior(codigo);
                endereco().verificarExterior(codigo);
            });
    // Builds one callback per phone edit: the number is stored unmasked, and only the two DDD
    // edits (ddd true) are checked, and only when not empty; the phone and fax numbers are stored
    // unchecked.
    const auto telefone = [&proprio, this](QLineEdit* edit, const QString& legenda, const QString& rotulo,
                                           void (Endereco::*guardar)(std::string), bool ddd) {
        proprio(edit, legenda, rotulo, [this, guardar, ddd](const QString& t) {
            const std::string numero = semMarcas(t);
            (endereco().*guardar)(numero);
            if (ddd && !numero.empty()) endereco().verificarDDD(numero);
        });
    };
    telefone(edDddFone_, QStringLiteral("DDD 0xx do Telefone"), QStringLiteral("DDD do telefone"), &Endereco::setDddFone,
             true);
    telefone(edFone_, QStringLiteral("Telefone"), QStringLiteral("Telefone"), &Endereco::setNumeroFone, false);
    telefone(edDddFax_, QStringLiteral("DDD 0xx do Fax"), QStringLiteral("DDD do fax"), &Endereco::setDddFax, true);
    telefone(edFax_, QStringLiteral("Fax"), QStringLiteral("Fax"), &Endereco::setNumeroFax, false);
    proprio(edEmail_, QStringLiteral("E-mail"), QStringLiteral("E-mail"), [this](const QString& t) { emailDigitado(t); });
    TGUITools::nomearFerramenta(btOcupacao_, btOcupacao_->toolTip());
    TGUITools::nomearFerramenta(btExterior_, btExterior_->toolTip());

    // idClicked fires on a user click, not on mostrar's setChecked, so showing an address never
    // stores its type; setTipoEndereco must precede aplicarTipoEndereco, which reads noExterior
    // from the model.
    connect(grupoEndereco_, &QButtonGroup::idClicked, this, [this](int tipo) {
        endereco().setTipoEndereco(tipo);
        setModificado(true);
        aplicarTipoEndereco();
    });
    // Each combo has two triggers, a row chosen and its text edited; the handlers return early
    // when the code equals the stored one, so choosing a row and then leaving the field stores it
    // once.
    connect(cbNatureza_, &QComboBox::activated, this, [this] { naturezaEscolhida(); });
    connect(cbNatureza_->lineEdit(), &QLineEdit::editingFinished, this, [this] { naturezaEscolhida(); });
    connect(cbUf_, &QComboBox::activated, this, [this] { ufEscolhida(); });
    connect(cbUf_->lineEdit(), &QLineEdit::editingFinished, this, [this] { ufEscolhida(); });
    connect(cbPais_, &QComboBox::activated, this, [this] { paisEscolhido(); });
    connect(cbPais_->lineEdit(), &QLineEdit::editingFinished, this, [this] { paisEscolhido(); });
    connect(btOcupacao_, &QToolButton::clicked, this, [this] { escolherOcupacao(); });
    connect(btExterior_, &QToolButton::clicked, this, [this] { escolherExterior(); });
}

// Nothing is cached: each call goes through the facade with id_, so it follows whatever return
// carregar last bound.
Contribuinte& TFMContribuinte::contribuinte() {
    return fachada().identificacao().contribuinte(id_);
}
Endereco& TFMContribuinte::endereco() { return contribuinte().endereco(); }

// id_ is set first because mostrar and every handler resolve the taxpayer through it; the
// drop-downs are refilled on each load, and nomeAlterado_ is reset so a name edited for another
// return is not saved here.
void TFMContribuinte::carregar(const IdDeclaracao& id) {
    id_ = id;
    nomeAlterado_ = false;
    TGUITools::preencherGrade(*cbUf_, 40, fachada(), TabelaGrade::UFs, 200);
    TGUITools::preencherGrade(*cbPais_, 40, fachada(), TabelaGrade::Paises, 260);
    TGUITools::preencherGrade(*cbNatureza_, 40, fachada(), TabelaGrade::NaturezasOcupacao, 420);
    mostrar();
    setPrimeiroControle(edNome_);
    // The ficha is saved whenever it is left.
    setModificado(true);
}

void TFMContribuinte::mostrar() {
    // Name and CPF come from the return's identity, not from Contribuinte, which is where gravar
    // writes the name back.
    const IdDeclaracao& identidade = fachada().declaracoes().recuperarDeclaracao(id_).id();
    const Contribuinte& c = contribuinte();
    const Endereco& e = c.endereco();
    edNome_->setText(qtexto(identidade.nome()));
    edCpf_->setText(qtexto(identidade.cpfFormatado()));
    // An empty date is shown as an empty string, so the mask shows only its blanks.
    edNascimento_->setText(c.dataNascimento().ehVazia() ? QString() : qtexto(c.dataNascimento().texto()));
    edTitulo_->setText(qtexto(c.tituloEleitoral()));
    cbNatureza_->setEditText(qtexto(c.naturezaOcupacao().codigo));
    lbNatureza_->setText(qtexto(c.naturezaOcupacao().descricao));
    edOcupacao_->setText(qtexto(c.ocupacaoPrincipal().codigo));
    lbOcupacao_->setText(qtexto(c.ocupacaoPrincipal().descricao));
    edCpfConjuge_->setText(qtexto(c.conjuge().cpf()));
    rbBrasil_->setChecked(!e.noExterior());
    rbExterior_->setChecked(e.noExterior());
    edLogradouro_->setText(qtexto(e.logradouro()));
    edNumero_->setText(qtexto(e.numero()));
    edComplemento_->setText(qtexto(e.complemento()));
    edBairro_->setText(qtexto(e.bairro()));
    edCidade_->setText(qtexto(e.cidade()));
    cbUf_->setEditText(qtexto(e.uf().codigo));
    // The stored country code is shown completed by codigoPaisCompleto, as paisEscolhido stores
    // it; an empty code is never passed to it.
    const std::string pais = e.codigoPais().empty() ? std::string() : Endereco::codigoPaisCompleto(e.codigoPais());
    cbPais_->setEditText(qtexto(pais));
    lbPaisNome_->setText(TGUITools::descricaoDoCodigo(*cbPais_, qtexto(pais)));
    edExterior_->setText(qtexto(e.codigoExterior()));
    edEmail_->setText(qtexto(e.email()));
    // Runs after the radios are set; it fills CEP, DDD and phone edits itself, which is why they
    // are not set here.
    aplicarTipoEndereco();
    // The estate has no main occupation to give.
    const bool espolio = c.naturezaOcupacao().codigo == "81";
    // Here the stored code is compared directly; naturezaEscolhida reaches the same disabled state
    // through ENaturezaOcupacaoEspolio.
    edOcupacao_->setEnabled(!espolio);
    btOcupacao_->setEnabled(!espolio);
    // findChildren is recursive, so this also reaches the combo boxes' own line edits: every edit
    // filled above is marked unmodified.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setModified(false);
}

// The address type is read from the model, not from the radios, so it holds for both a load and a
// click.
void TFMContribuinte::aplicarTipoEndereco() {
    const Endereco& e = endereco();
    const bool exterior = e.noExterior();
    // "Cidade " carries a trailing space, which the accessible name below trims off.
    lbCidade_->setText(exterior ? QStringLiteral("Cidade ") : QStringLiteral("Município"));
    lbCep_->setText(exterior ? QStringLiteral("ZIP") : QStringLiteral("CEP"));
    // A new mask clears the edit: the stored values are shown again.
    edCep_->setInputMask(exterior ? QStringLiteral("xxxxxxxxx;_") : QStringLiteral("00000-000;_"));
    edCep_->setText(qtexto(e.cep()));
    const QString ddd = exterior ? QStringLiteral("DDI 0xx") : QStringLiteral("DDD 0xx");
    lbDddFone_->setText(ddd);
    lbDddFax_->setText(ddd);
    // What a screen reader says follows the captions.
    edCidade_->setAccessibleName(lbCidade_->text().trimmed());
    edCep_->setAccessibleName(lbCep_->text());
    edDddFone_->setAccessibleName(ddd + QStringLiteral(" do Telefone"));
    edDddFax_->setAccessibleName(ddd + QStringLiteral(" do Fax"));
    // Abroad the DDI edits take four digits, in Brazil the DDD edits two; both are refilled after
    // the new mask, as the CEP is.
    const QString mascaraDdd = exterior ? QStringLiteral("0000;_") : QStringLiteral("00;_");
    edDddFone_->setInputMask(mascaraDdd);
    edDddFax_->setInputMask(mascaraDdd);
    edDddFone_->setText(qtexto(e.dddFone()));
    edDddFax_->setText(qtexto(e.dddFax()));
    edFone_->setText(qtexto(e.numeroFone()));
    edFax_->setText(qtexto(e.numeroFax()));
    // Abroad the state leaves the way of the Tab key; the country and the
    // consular place come in.
    cbUf_->setEnabled(!exterior);
    // NoFocus keeps the Tab key off the disabled state combo.
    cbUf_->setFocusPolicy(exterior ? Qt::NoFocus : Qt::StrongFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{lbPais_, cbPais_, lbPaisNome_, lbExterior_,
                                                      edExterior_->parentWidget()}) {
        w->setVisible(exterior);
    }
    // This also runs on a radio click, outside mostrar, so the edits refilled here are marked
    // unmodified again.
    for (QLineEdit* edit : {edCep_, edDddFone_, edDddFax_, edFone_, edFax_}) edit->setModified(false);
}

// A date with nothing left after the mask is removed stores an empty date without a check;
// otherwise it is normalized, checked, and stored only if Data::ler parses it.
void TFMContribuinte::dataDigitada(const QString& t) {
    if (semMarcas(t).empty()) {
        contribuinte().setDataNascimento(Data::vazia());
        return;
    }
    const bool valida = TGUITools::aplicar([&] {
        const std::string data = TClasseStr::normalizarData(texto(t));
        contribuinte().verificarDataNascimento(data);
        if (const auto lida = Data::ler(data)) contribuinte().setDataNascimento(*lida);
    });
    // The date is asked again until it is a date.
    if (!valida) QTimer::singleShot(0, edNascimento_, [this] { edNascimento_->setFocus(); });
}

// Has three outcomes: an accepted code is stored and the occupation opened; the estate signal
// stores the code and clears and closes the occupation; any other refusal stores nothing, clears
// the description and leaves the previous code in the model.
void TFMContribuinte::naturezaEscolhida() {
    const QString codigo = cbNatureza_->currentText().trimmed();
    if (codigo.toStdString() == contribuinte().naturezaOcupacao().codigo) return;
    // The description is looked up in the combo's own rows, so a code absent from the table yields
    // whatever descricaoDoCodigo returns for a miss.
    const QString descricao = TGUITools::descricaoDoCodigo(*cbNatureza_, codigo);
    const auto guardar = [&] {
        contribuinte().setNaturezaOcupacao({codigo.toStdString(), descricao.toStdString()});
        lbNatureza_->setText(descricao);
        setModificado(true);
    };
    try {
        contribuinte().verificarNaturezaOcupacao(codigo.toStdString());
        guardar();
        edOcupacao_->setEnabled(true);
        btOcupacao_->setEnabled(true);
        if (Contribuinte::naturezaSemOcupacao(codigo.toStdString()))
            TMsgErro::mostrarInformacao("Códigos 13, 61, 71 e 72 não exigem ocupação principal");
    } catch (const ENaturezaOcupacaoEspolio& sinal) {
        // An estate: the deceased has no main occupation.
        guardar();
        contribuinte().setOcupacaoPrincipal({});
        edOcupacao_->clear();
        lbOcupacao_->clear();
        edOcupacao_->setEnabled(false);
        btOcupacao_->setEnabled(false);
        TMsgErro::mostrarInformacao("%s", std::string(sinal.what()));
    } catch (const Exception& falha) {
        lbNatureza_->clear();
        edOcupacao_->setEnabled(true);
        btOcupacao_->setEnabled(true);
        TMsgErro::mostrarErro("%s", std::string(falha.what()));
    }
}

void TFMContribuinte::ufEscolhida() {
    // The text is uppercased and put back before comparing, so typing "sp" shows and stores "SP".
    const QString sigla = cbUf_->currentText().trimmed().toUpper();
    cbUf_->setEditText(sigla);
    if (sigla.toStdString() == endereco().uf().codigo) return;
    // Marked modified before the check; a refused state clears the stored UF rather than keeping
    // the old one.
    setModificado(true);
    try {
        endereco().verificarUF(sigla.toStdString());
        endereco().setUf({sigla.toStdString(), TGUITools::descricaoDoCodigo(*cbUf_, sigla).toStdString()});
    } catch (const Exception& falha) {
        endereco().setUf({});
        TGUITools::mostrarFalha(falha);
    }
}

void TFMContribuinte::paisEscolhido() {
    const std::string digitado = texto(cbPais_->currentText());
    // Completed the same way mostrar shows it, so the comparison with the stored code matches a
    // code that was only retyped.
    const std::string codigo = digitado.empty() ? digitado : Endereco::codigoPaisCompleto(digitado);
    if (codigo == endereco().codigoPais()) return;
    cbPais_->setEditText(qtexto(codigo));
    // The old name is cleared first; only an accepted code, stored after its check, gets a new
    // name, and a refused one leaves the stored code unchanged.
    lbPaisNome_->clear();
    setModificado(true);
    TGUITools::aplicar([&] {
        endereco().verificarPais(codigo);
        endereco().setCodigoPais(codigo);
        lbPaisNome_->setText(TGUITools::descricaoDoCodigo(*cbPais_, qtexto(codigo)));
    });
}

void TFMContribuinte::ocupacaoEscolhida(const QString& codigo) {
    // The edit is set and marked unmodified here because both the field callback and the table
    // button land here.
    edOcupacao_->setText(codigo);
    edOcupacao_->setModified(false);
    lbOcupacao_->clear();
    if (codigo.isEmpty()) {
        contribuinte().setOcupacaoPrincipal({});
        return;
    }
    const auto descricao = TfrOcupacaoPrincipal::descricao(fachada(), codigo.toStdString());
    // An unknown code clears the stored occupation and reports an error message instead of
    // throwing, and leaves the ficha's modified state untouched.
    if (!descricao) {
        contribuinte().setOcupacaoPrincipal({});
        TMsgErro::mostrarErro("Código Inválido");
        return;
    }
    lbOcupacao_->setText(qtexto(*descricao));
    contribuinte().setOcupacaoPrincipal({codigo.toStdString(), *descricao});
    setModificado(true);
}

void TFMContribuinte::escolherOcupacao() {
    // A cancelled table returns no code and nothing changes; a chosen one is handled as if typed,
    // then focus returns to the edit.
    if (const auto codigo = TfrOcupacaoPrincipal::escolher(fachada(), this)) {
        ocupacaoEscolhida(qtexto(*codigo));
        edOcupacao_->setFocus();
    }
}

void TFMContribuinte::escolherExterior() {
    const auto codigo = TfrEnderecoExterior::escolher(fachada(), this);
    if (!codigo) return;
    // The code is stored only after verificarExterior accepts it; a refusal is replaced by one
    // EErroOrva with a fixed message, leaving the stored code and the edit unchanged.
    try {
        endereco().verificarExterior(*codigo);
        endereco().setCodigoExterior(*codigo);
        edExterior_->setText(qtexto(*codigo));
        setModificado(true);
    } catch (const Exception&) {
        throw EErroOrva("Código Inválido");
    }
}

void TFMContribuinte::emailDigitado(const QString& t) {
    // The address is stored before anything else; an empty one ends here, with no check and no
    // question.
    const std::string email = texto(t);
    endereco().setEmail(email);
    if (email.empty()) return;
    TGUITools::aplicar([&] { endereco().verificarEmail(email); });
    PedidoDialogo pergunta;
    pergunta.tipo = TipoMensagem::Confirmacao;
    pergunta.titulo = "Informação";
    pergunta.texto = TMsgErro::formatar(
        "No exercício de 2004, o contribuinte pode receber informações sobre o processamento de sua declaração por "
        "meio de correio eletrônico.%lAutoriza o envio dessas informações para este endereço eletrônico?");
    pergunta.botoes = {BotaoMsg::Sim, BotaoMsg::Nao};
    pergunta.contextoAjuda = kTopicoEmail;
    // Only the Sim button authorizes contact by e-mail; any other answer stores false.
    // kTopicoEmail (3003) is the help topic offered in the question.
    endereco().setContactarViaEmail(TMsgErro::mostrarDialogo(pergunta) == BotaoMsg::Sim);
}

void TFMContribuinte::gravar() {
    // The name is taken from the edit, which the name callback already normalized, and written to
    // the return's identity only when that callback ran since the last load or save.
    if (nomeAlterado_) {
        // The name belongs to the return's identity, kept with the return itself.
        Declaracao& declaracao = fachada().declaracoes().recuperarDeclaracao(id_);
        declaracao.id().setNome(edNome_->text().toStdString());
        fachada().declaracoes().salvarDeclaracao(declaracao.id());
        nomeAlterado_ = false;
    }
    // The taxpayer is saved on every call, whether or not the name changed, and the ficha is then
    // marked unmodified.
    fachada().identificacao().salvarContribuinte(id_);
    setModificado(false);
}

}  // namespace orva
