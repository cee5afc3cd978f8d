/*
 * Builds a grid of four exempt capital-gains lines from a table of member pointers: each line has
 * an edit bound through TabelaCampos to a getter and setter on the exempt income and, for the
 * first three, a label with the amount carried over. Any change coming through the field table
 * marks the dialog as altered and refreshes the three totals. mostrar runs the dialog modally,
 * focuses a requested field once it shows and reports whether anything changed. The destructor
 * deletes the field table before the widgets go.
 */
#include "ui/dialogos/TfrIsentosGanhosCapital.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/RendIsentosNaoTributaveis.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"

namespace orva {

namespace {

using R = RendIsentosNaoTributaveis;

// Three explanatory paragraphs, shown in this order above the grid.
const char* const kTextos[] = {
    "Caso não tenha preenchido o Demonstrativo de Ganhos de Capital por estar dispensado (veja Ajuda), e tenha "
    "rendimentos isentos e não-tributáveis na alienação de bens e/ou direitos, preencha abaixo a coluna da esquerda.",
    "Informe também os rendimentos isentos e não-tributáveis decorrentes de ganhos de capital - moeda estrangeira "
    "(veja Ajuda).",
    "A coluna da direita é preenchida pelo próprio programa com dados transportados do Demonstrativo de Ganhos de "
    "Capital.",
};

// One line: the amount the taxpayer notifies and, beside it, what the program
// carries over (nothing beside foreign cash).
struct Linha {
    const char* legenda;
    IdCampo campo;
    const char* nomeObjeto;
    // ler and gravar are the getter and setter that back the line's edit.
    double (R::*ler)() const;
    void (R::*gravar)(double);
    // Null only for foreign cash, which then gets no carried-over label.
    double (R::*transportado)() const;
};

// Each object name starts with "ed"; the carried-over label swaps those two letters for "lb", so
// "edAvisoUnico" becomes "lbAvisoUnico".
const Linha kLinhas[] = {
    {"A) Bens de pequeno valor", IdCampo::IsentoPequenoValor, "edAvisoPequeno", &R::avisoPequeno,
     &R::setAvisoPequeno, &R::totalPequenoValor},
    {"B) Único imóvel", IdCampo::IsentoUnicoImovel, "edAvisoUnico", &R::avisoUnico, &R::setAvisoUnico,
     &R::totalUnicoImovel},
    {"C) Outros bens imóveis (valor da redução)", IdCampo::IsentoOutrosImoveis, "edAvisoOutros",
     &R::avisoOutros, &R::setAvisoOutros, &R::reducaoEMoedaEstrangeira},
    {"D) Moeda estrangeira em espécie", IdCampo::IsentoMoedaEspecie, "edAvisoMoeda", &R::avisoMoeda,
     &R::setAvisoMoeda, nullptr},
};

QLabel* negrito(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);  // owned by the dialog
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    return rotulo;
}

}  // namespace

TfrIsentosGanhosCapital::TfrIsentosGanhosCapital(RendIsentosNaoTributaveis& isentos, QWidget* pai)
    : QDialog(pai), isentos_(isentos) {
    setObjectName(QStringLiteral("frIsentosGanhosCapital"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    TfmAjuda::ligar(*this, kTopicoAjuda);
    // Called by the field table when an amount changes: it sets the flag that mostrar returns and
    // refreshes the totals.
    campos_ = new TabelaCampos(this, [this] {
        alterado_ = true;
        mostrarTotais();
    });
    auto* disposicao = new QVBoxLayout(this);
    for (const char* texto : kTextos) {
        auto* linha = new QLabel(QString::fromUtf8(texto), this);
        linha->setWordWrap(true);
        disposicao->addWidget(linha);
    }
    auto* g = new QGridLayout;
    g->addWidget(negrito(QStringLiteral("Informados pelo Contribuinte"), this), 0, 1, Qt::AlignHCenter);
    g->addWidget(negrito(QStringLiteral("Transportados pelo Programa"), this), 0, 2, Qt::AlignHCenter);
    // Row 0 holds the column headers; the four lines take rows 1 to 4, the column totals row 5 and
    // the line-02 total row 6.
    int linha = 1;
    for (const Linha& l : kLinhas) {
        QLineEdit* edit = TGUITools::criarEditValor(this, QString::fromLatin1(l.nomeObjeto));
        const QString legenda = QString::fromUtf8(l.legenda);
        TGUITools::adicionarCampo(*g, linha, 0, legenda, edit);
        const auto ler = l.ler;
        const auto gravar = l.gravar;
        // The getter and setter are wrapped in lambdas that capture the exempt income by
        // reference, so it must outlive the dialog.
        campos_->dinheiro(legenda, l.campo, edit, [&isentos, ler] { return (isentos.*ler)(); },
                          [&isentos, gravar](double v) { (isentos.*gravar)(v); });
        if (l.transportado) {
            QLabel* valor = TGUITools::criarTotal(this, QString::fromLatin1(l.nomeObjeto).replace(0, 2, "lb"));
            valor->setAccessibleName(legenda + QStringLiteral(" - transportado"));
            // Carried-over amounts are read once here; mostrarTotais refreshes only the three
            // total labels, not these.
            valor->setText(TGUITools::textoValor((isentos_.*l.transportado)()));
            g->addWidget(valor, linha, 2);
        }
        ++linha;
    }
    g->addWidget(negrito(QStringLiteral("TOTAIS"), this), linha, 0);
    lbTotalInformados_ = TGUITools::criarTotal(this, QStringLiteral("lbTotalInformados"));
    lbTotalInformados_->setAccessibleName(QStringLiteral("Total informado pelo contribuinte"));
    lbTotalTransportados_ = TGUITools::criarTotal(this, QStringLiteral("lbTotalTransportados"));
    lbTotalTransportados_->setAccessibleName(QStringLiteral("Total transportado pelo programa"));
    g->addWidget(lbTotalInformados_, linha, 1);
    // The post-increment moves the line-02 total to the row after the column totals.
    g->addWidget(lbTotalTransportados_, linha++, 2);
    lbTotalLinha02_ = TGUITools::criarTotal(this, QStringLiteral("lbTotalLinha02"));
    TGUITools::adicionarCampo(*g, linha, 0, QStringLiteral("Total a ser transportado para a linha 02"),
                              lbTotalLinha02_);
    lbTotalLinha02_->setAccessibleName(QStringLiteral("Total a ser transportado para a linha 02"));
    g->setColumnStretch(0, 1);
    disposicao->addLayout(g);

    auto* botoes = new QHBoxLayout;
    auto* calculadora = new QPushButton(QStringLiteral("C&alculadora"), this);
    calculadora->setObjectName(QStringLiteral("btCalculadora"));
    // Neither button is auto-default, so Enter in an amount field does not press either of them.
    calculadora->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setAutoDefault(false);
    botoes->addWidget(calculadora);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    disposicao->addLayout(botoes);
    connect(calculadora, &QPushButton::clicked, this, [this] {
        // Opened anew as a window of this dialog, so that it can be used while the dialog waits.
        if (TfrmCalculadora* aberta = TfrmCalculadora::janela()) aberta->close();
        TfrmCalculadora::abrir(this);
    });
    // The amount being typed is stored by leaving it before the dialog closes.
    connect(ok, &QPushButton::clicked, this, [this, ok] {
        ok->setFocus();
        accept();
    });
    // Fills each edit from its getter before the first totals are shown.
    campos_->mostrar();
    mostrarTotais();
    setMinimumWidth(760);
}

TfrIsentosGanhosCapital::~TfrIsentosGanhosCapital() {
    // The edits, destroyed after this object, must no longer reach its totals.
    delete campos_;
}

void TfrIsentosGanhosCapital::mostrarTotais() {
    lbTotalInformados_->setText(TGUITools::textoValor(isentos_.totalAvisos()));
    lbTotalTransportados_->setText(TGUITools::textoValor(isentos_.totalTransportado()));
    lbTotalLinha02_->setText(TGUITools::textoValor(isentos_.totalAvisosETransportados()));
}

bool TfrIsentosGanhosCapital::mostrar(RendIsentosNaoTributaveis& isentos, QWidget* pai,
                                      std::optional<IdCampo> campoFoco) {
    TfrIsentosGanhosCapital dialogo(isentos, pai);
    // Falls back to the first bound control when no field is asked for or the table has no control
    // for it.
    QWidget* foco = campoFoco ? dialogo.campos_->controle(*campoFoco) : nullptr;
    if (!foco) foco = dialogo.campos_->vinculos().front().controle;
    // Once the dialog shows, it takes the focus to that field.
    QTimer::singleShot(0, &dialogo, [&dialogo, foco] {
        dialogo.activateWindow();
        foco->setFocus(Qt::OtherFocusReason);
    });
    dialogo.exec();
    // The exec result is ignored: amounts are stored as they are left, so the flag alone tells
    // whether anything changed.
    return dialogo.alterado_;
}

}  // namespace orva
