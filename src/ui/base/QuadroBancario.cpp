/*
 * Builds the refund-account group: a `CampoCodigo` for the bank over a grid filled from the banks
 * table, and four line edits for agency, account and their check digits. Each field is registered
 * in the page's `TabelaCampos` with a reader and a writer into the return's
 * `InformacoesBancarias`. `ativar` applies the refund rules, enables or disables all five fields
 * together and refreshes them from the return. `guardar` copies the four texts back. The bank code
 * is written only through `gravarBanco`, which throws before storing a non-empty code the table
 * does not accept.
 */
#include "ui/base/QuadroBancario.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/RegrasRestituicao.hpp"
#include "core/Excecoes.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/ContaRestituicao.hpp"
#include "model/Declaracao.hpp"
#include "ui/base/CampoCodigo.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// The grid of the banks: code 30 pixels wide, name 400.
constexpr int kColunaCodigo = 30;
// Pixel widths of the grid's code and name columns, passed to `preencherGrade`.
constexpr int kColunaNome = 400;

// The maximum length is the field's width in the delivery file, in characters; `pixels` is its
// width on screen.
QLineEdit* campoTexto(QWidget* pai, const char* nome, int largura, int pixels) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setMaxLength(largura);
    edit->setFixedWidth(pixels);
    return edit;
}

// The code is stored only when the table knows it; an empty code is allowed
// (the account may be given later, in the refund dialog).
void gravarBanco(Declaracao& declaracao, const std::string& codigo) {
    using S = RegrasRestituicao::SituacaoCodigoBanco;
    // The check is skipped for an empty code, so clearing the bank is always stored.
    if (!codigo.empty() && RegrasRestituicao::verificarCodigoBanco(codigo) != S::Valido)
        throw EErroOrva(RegrasRestituicao::kCodigoBancoInvalido);
    // Reached only when the code is empty or valid, so a refused code leaves the stored one
    // unchanged.
    declaracao.informacoesBancarias().setCodigoBanco(codigo);
}

}  // namespace

QuadroBancario::QuadroBancario(QWidget* pai, const Legendas& legendas, TabelaCampos& campos,
                               std::function<Declaracao&()> declaracao, std::function<void()> alterado)
    : QGroupBox(legendas.titulo, pai), declaracao_(std::move(declaracao)) {
    setObjectName(QStringLiteral("gbInformacoesBancarias"));
    auto* g = new QGridLayout(this);
    // The widths of the delivery file's fields.
    const ContaRestituicao::Larguras& larguras = ContaRestituicao::larguras();
    // The writer goes through `gravarBanco` and may throw `EErroOrva`; both lambdas call
    // `declaracao_()` each time, so they follow the return currently open.
    banco_ = new CampoCodigo(this, QStringLiteral("cbBanco"), larguras.banco,
                             {[this] { return declaracao_().informacoesBancarias().codigoBanco(); },
                              [this](const std::string& c) { gravarBanco(declaracao_(), c); },
                              [] {},
                              true},
                             alterado);
    // The grid lists the facade's Bancos table, code column 30 pixels wide and name column 400.
    TGUITools::preencherGrade(*banco_->grade(), kColunaCodigo, FabricaORVA::fachada(), TabelaGrade::Bancos, kColunaNome);
    // The bank field occupies row 0; its description fills row 1 from column 1 across four
    // columns.
    TGUITools::adicionarCampo(*g, 0, 0, legendas.banco, banco_->grade());
    // The bank's name under its code, as wide as the box.
    g->addWidget(banco_->descricao(), 1, 1, 1, 4);

    // Screen widths in pixels: agency 70, its DV 30, account 140, its DV 40.
    agencia_ = campoTexto(this, "edAgencia", larguras.agencia, 70);
    dvAgencia_ = campoTexto(this, "edDvAgencia", larguras.dvAgencia, 30);
    conta_ = campoTexto(this, "edConta", larguras.conta, 140);
    dvConta_ = campoTexto(this, "edDvConta", larguras.dvConta, 40);
    // A DV with a caption gets its caption at column 2; one without is placed alone in column 3.
    const auto linha = [&](int n, const QString& legenda, QLineEdit* campo, const QString& legendaDv, QLineEdit* dv) {
        TGUITools::adicionarCampo(*g, n, 0, legenda, campo);
        if (!legendaDv.isEmpty()) TGUITools::adicionarCampo(*g, n, 2, legendaDv, dv);
        else g->addWidget(dv, n, 3);
    };
    linha(2, legendas.agencia, agencia_, legendas.dvAgencia, dvAgencia_);
    linha(3, legendas.conta, conta_, legendas.dvConta, dvConta_);
    // Column 4 takes the spare width, so the fixed-width fields stay packed at the left.
    g->setColumnStretch(4, 1);

    // A DV without its own caption is named after the caption of its line.
    const auto ou = [](const QString& legenda, const QString& daLinha) { return legenda.isEmpty() ? daLinha : legenda; };
    // Calls `declaracao_()` on every use rather than keeping a reference taken at construction.
    const auto banco = [this]() -> InformacoesBancarias& { return declaracao_().informacoesBancarias(); };
    // The bank is registered with no reader or writer; `CampoCodigo` stores it itself through
    // `gravarBanco`.
    campos.proprio(legendas.banco, IdCampo::ResumoBanco, banco_->grade());
    campos.texto(
        legendas.agencia, IdCampo::ResumoAgencia, agencia_, [banco] { return banco().codigoAgencia(); },
        [banco](const std::string& v) { banco().setCodigoAgencia(v); });
    campos.texto(ou(legendas.dvAgencia, legendas.agencia), IdCampo::ResumoDvAgencia, dvAgencia_,
                 [banco] { return banco().dvAgencia(); }, [banco](const std::string& v) { banco().setDvAgencia(v); });
    campos.texto(legendas.conta, IdCampo::ResumoConta, conta_, [banco] { return banco().contaCorrente(); },
                 [banco](const std::string& v) { banco().setContaCorrente(v); });
    campos.texto(ou(legendas.dvConta, legendas.conta), IdCampo::ResumoDvConta, dvConta_,
                 [banco] { return banco().dvContaCorrente(); },
                 [banco](const std::string& v) { banco().setDvContaCorrente(v); });
}

void QuadroBancario::ativar(bool& contribuinteExterior) {
    // The flag is passed by reference to the rules, which decide whether the account fields are
    // enabled.
    const bool habilitados = RegrasRestituicao::ativarCamposBancarios(declaracao_(), contribuinteExterior);
    for (QWidget* campo : std::initializer_list<QWidget*>{banco_->grade(), agencia_, dvAgencia_, conta_, dvConta_})
        campo->setEnabled(habilitados);
    // The bank code and name are refreshed from the return by the `CampoCodigo` itself.
    banco_->mostrar();
    // Read after the rules ran, so whatever they stored is what the fields show.
    const InformacoesBancarias& dados = declaracao_().informacoesBancarias();
    agencia_->setText(QString::fromStdString(dados.codigoAgencia()));
    dvAgencia_->setText(QString::fromStdString(dados.dvAgencia()));
    conta_->setText(QString::fromStdString(dados.contaCorrente()));
    dvConta_->setText(QString::fromStdString(dados.dvContaCorrente()));
}

// The bank code is not written here; it is stored only through `gravarBanco` when its field is
// left.
void QuadroBancario::guardar() {
    InformacoesBancarias& dados = declaracao_().informacoesBancarias();
    // The code shown is the stored one, or one the table refused and the return never took.
    dados.setCodigoAgencia(agencia_->text().toStdString());
    dados.setDvAgencia(dvAgencia_->text().toStdString());
    dados.setContaCorrente(conta_->text().toStdString());
    dados.setDvContaCorrente(dvConta_->text().toStdString());
}

// Both accessors return the same bank grid, which is also the box's first field.
QComboBox* QuadroBancario::banco() const { return banco_->grade(); }

QWidget* QuadroBancario::primeiroCampo() const { return banco_->grade(); }

}  // namespace orva
