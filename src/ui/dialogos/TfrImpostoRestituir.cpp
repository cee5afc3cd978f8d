/*
 * Edits the refund bank account of one return, fetched by id from the declarations facade and
 * changed in place. The bank code is checked against the model of the bank grid: a match shows the
 * bank's name, stores the code and enables OK, while no match clears the name and disables OK.
 * Agency, account and their check digits are stored as each edit is left and again on accept,
 * which then saves the return. executar does not build this dialog itself; it hands the refund's
 * settling to AcertoImposto with window-based questions.
 */
#include "ui/dialogos/TfrImpostoRestituir.hpp"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/RegrasRestituicao.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/ContaRestituicao.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/QuadroBancario.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/PerguntasGravacaoJanela.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmGravarDeclaracao.hpp"
#include "usecases/AcertoImposto.hpp"

namespace orva {

namespace {

// Word-wrapped label for the longer instructions.
QLabel* texto(const char* conteudo, QWidget* pai) {
    auto* rotulo = new QLabel(QString::fromUtf8(conteudo), pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

// largura is the pixel width; tamanho caps the number of characters the field accepts.
QLineEdit* campo(const std::string& valor, int largura, int tamanho, QWidget* pai) {
    auto* edicao = new QLineEdit(QString::fromStdString(valor), pai);
    edicao->setMaxLength(tamanho);
    edicao->setFixedWidth(largura);
    return edicao;
}

}  // namespace

TfrImpostoRestituir::TfrImpostoRestituir(const IdDeclaracao& id, QWidget* pai)
    : QDialog(pai), id_(id), declaracao_(FabricaORVA::fachada().declaracoes().recuperarDeclaracao(id_)) {
    setWindowTitle(QStringLiteral("Dados da Restituição"));
    const InformacoesBancarias& dados = declaracao_.informacoesBancarias();

    // The character limits come from ContaRestituicao, so each field takes no more characters than
    // that record allows for its part.
    const ContaRestituicao::Larguras& larguras = ContaRestituicao::larguras();
    banco_ = campo(dados.codigoBanco(), 50, larguras.banco, this);
    grade_ = new QComboBox(this);
    grade_->setObjectName(QStringLiteral("cbBancos"));
    grade_->setFixedWidth(24);
    // The grid's model holds the bank code in column 0 and the name in column 1, as aplicarCodigo
    // and escolherBanco read them.
    TGUITools::preencherGrade(*grade_, 30, FabricaORVA::fachada(), TabelaGrade::Bancos, 380);
    nomeBanco_ = new QLabel(this);
    nomeBanco_->setObjectName(QStringLiteral("lbNomeBanco"));
    nomeBanco_->setMinimumWidth(300);
    agencia_ = campo(dados.codigoAgencia(), 70, larguras.agencia, this);
    dvAgencia_ = campo(dados.dvAgencia(), 30, larguras.dvAgencia, this);
    conta_ = campo(dados.contaCorrente(), 140, larguras.conta, this);
    dvConta_ = campo(dados.dvContaCorrente(), 40, larguras.dvConta, this);
    // Named as the summary page names the same fields.
    const auto nomear = [](QLineEdit* edicao, const char* objeto, const QString& nome, IdCampo campo) {
        edicao->setObjectName(QString::fromLatin1(objeto));
        edicao->setAccessibleName(nome);
        edicao->setAccessibleDescription(RotuloCampo(campo).texto);
    };
    nomear(banco_, "edBanco", QStringLiteral("Banco"), IdCampo::ResumoBanco);
    nomear(agencia_, "edAgencia", QStringLiteral("Agência"), IdCampo::ResumoAgencia);
    nomear(dvAgencia_, "edDvAgencia", QStringLiteral("DV da Agência"), IdCampo::ResumoDvAgencia);
    nomear(conta_, "edConta", QStringLiteral("Conta para crédito"), IdCampo::ResumoConta);
    nomear(dvConta_, "edDvConta", QStringLiteral("DV da Conta para crédito"), IdCampo::ResumoDvConta);

    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(new QLabel(QStringLiteral("Banco"), this));
    linhaBanco->addWidget(banco_);
    linhaBanco->addWidget(grade_);
    linhaBanco->addWidget(nomeBanco_, 1);
    auto* linhaAgencia = new QHBoxLayout;
    linhaAgencia->addWidget(new QLabel(QStringLiteral("Agência"), this));
    linhaAgencia->addWidget(agencia_);
    linhaAgencia->addWidget(new QLabel(QStringLiteral("DV"), this));
    linhaAgencia->addWidget(dvAgencia_);
    linhaAgencia->addStretch();
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(new QLabel(QStringLiteral("Conta para crédito"), this));
    linhaConta->addWidget(conta_);
    linhaConta->addWidget(new QLabel(QStringLiteral("DV"), this));
    linhaConta->addWidget(dvConta_);
    linhaConta->addStretch();

    auto* botoes = new QDialogButtonBox(this);
    ok_ = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TfmAjuda::ligar(*this, *ajuda, TfmGravarDeclaracao::kTopicoAjuda);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(texto("Informe o código do banco (3 algarismos)", this));
    disposicao->addLayout(linhaBanco);
    disposicao->addWidget(texto("Informe o código da agência onde deseja receber sua restituição. Indique também o "
                                "dígito verificador (DV), se houver.\n\nExemplo : 123-4, sendo 123 o código da "
                                "agência e 4 o  dígito  verificador. Neste caso, informe, no campo agência 123 e, "
                                "no campo DV, 4.",
                                this));
    disposicao->addLayout(linhaAgencia);
    disposicao->addWidget(texto("Para autorizar o crédito automático na conta bancária, informe o n° da conta para "
                                "crédito, inclusive o DV, se houver.",
                                this));
    disposicao->addLayout(linhaConta);
    disposicao->addWidget(botoes);
    setMinimumWidth(520);

    // Typing checks the code's form, leaving the field checks again, and picking in the grid
    // writes the chosen code into the field.
    connect(banco_, &QLineEdit::textEdited, this, &TfrImpostoRestituir::aoDigitarBanco);
    connect(banco_, &QLineEdit::editingFinished, this, &TfrImpostoRestituir::aoSairDoBanco);
    connect(grade_, &QComboBox::activated, this, &TfrImpostoRestituir::escolherBanco);
    // The other fields are stored as typed when the user leaves them.
    InformacoesBancarias& guardados = declaracao_.informacoesBancarias();
    // The edit itself is the connection's context, so each connection goes away with its edit.
    const auto guardar = [](QLineEdit* edicao, auto&& setter) {
        connect(edicao, &QLineEdit::editingFinished, edicao, [edicao, setter] { setter(edicao->text().toStdString()); });
    };
    // Each setter captures the return's bank data by reference and writes the typed text as it
    // stands.
    guardar(agencia_, [&guardados](std::string v) { guardados.setCodigoAgencia(std::move(v)); });
    guardar(dvAgencia_, [&guardados](std::string v) { guardados.setDvAgencia(std::move(v)); });
    guardar(conta_, [&guardados](std::string v) { guardados.setContaCorrente(std::move(v)); });
    guardar(dvConta_, [&guardados](std::string v) { guardados.setDvContaCorrente(std::move(v)); });

    // OK starts enabled only when the stored code is already in the bank table; an empty or
    // unknown code starts with OK disabled and no name.
    ok_->setEnabled(aplicarCodigo(banco_->text()));
}

bool TfrImpostoRestituir::executar(const IdDeclaracao& id, QWidget* pai) {
    // The refund's settling, which knows the taxpayer abroad, asking as the writing for delivery does.
    PerguntasGravacaoJanela perguntas(pai);
    return AcertoImposto(FabricaORVA::fachada(), perguntas).acertarRestituicao(id);
}

bool TfrImpostoRestituir::aplicarCodigo(const QString& codigo) {
    const QAbstractItemModel* bancos = grade_->model();
    // A linear search over the rows; a missing model counts as no match, and the first row with
    // that code wins.
    for (int linha = 0; bancos && linha < bancos->rowCount(); ++linha) {
        if (bancos->index(linha, 0).data().toString() != codigo) continue;
        nomeBanco_->setText(bancos->index(linha, 1).data().toString());
        // Only a code found in the table is stored, so while an unknown code is typed the return
        // keeps its previous one.
        declaracao_.informacoesBancarias().setCodigoBanco(codigo.toStdString());
        return true;
    }
    nomeBanco_->clear();
    return false;
}

void TfrImpostoRestituir::aoDigitarBanco(const QString& texto) {
    using S = RegrasRestituicao::SituacaoCodigoBanco;
    const S situacao = RegrasRestituicao::verificarCodigoBanco(texto.toStdString());
    // Short-circuit: the lookup runs only for a valid code, so an incomplete or invalid one
    // neither stores nor shows a name.
    ok_->setEnabled(situacao == S::Valido && aplicarCodigo(texto));
    if (situacao != S::Valido) nomeBanco_->clear();
    // Only the invalid case shows an error; any other non-valid state just leaves OK disabled, so
    // partial typing stays quiet.
    if (situacao == S::Invalido) TMsgErro::mostrarErro("%s", std::string(RegrasRestituicao::kCodigoBancoInvalido));
}

void TfrImpostoRestituir::aoSairDoBanco() {
    const QString codigo = banco_->text();
    // Leaving the field empty disables OK, clears the name and reports that the code needs three
    // digits.
    if (codigo.isEmpty()) {
        ok_->setEnabled(false);
        nomeBanco_->clear();
        TMsgErro::mostrarErro("%s", std::string(RegrasRestituicao::kCodigoBancoSemTresDigitos));
        return;
    }
    // A code that differs from the stored one is looked up again, quietly.
    if (codigo.toStdString() != declaracao_.informacoesBancarias().codigoBanco()) ok_->setEnabled(aplicarCodigo(codigo));
}

void TfrImpostoRestituir::escolherBanco(int linha) {
    const QString codigo = grade_->model()->index(linha, 0).data().toString();
    // setText does not emit textEdited, so aoDigitarBanco does not run here and the lookup below
    // decides OK.
    banco_->setText(codigo);
    ok_->setEnabled(aplicarCodigo(codigo));
}

void TfrImpostoRestituir::accept() {
    InformacoesBancarias& dados = declaracao_.informacoesBancarias();
    // All four edits are read again, so the saved values match the fields even when an
    // editingFinished did not fire; the bank code is stored only through aplicarCodigo.
    dados.setCodigoAgencia(agencia_->text().toStdString());
    dados.setDvAgencia(dvAgencia_->text().toStdString());
    dados.setContaCorrente(conta_->text().toStdString());
    dados.setDvContaCorrente(dvConta_->text().toStdString());
    // The return is saved by its own id before the dialog is accepted.
    FabricaORVA::fachada().declaracoes().salvarDeclaracao(declaracao_.id());
    QDialog::accept();
}

}  // namespace orva
