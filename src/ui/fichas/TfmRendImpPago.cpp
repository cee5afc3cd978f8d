/*
 * Builds one of two fichas, for the holder or for the dependents, as a column of five money
 * fields. Each field reads and writes one amount of the facade's RendImpostoPago record through a
 * member-pointer pair taken from a table. Every stored change is saved at once by campoAlterado.
 * The second row, carnê-leão, is stored only when it does not match the tax withheld at source or
 * when the user confirms it. On refusal, focus goes back to that field.
 */
#include "ui/fichas/TfmRendImpPago.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "core/TMsgErro.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendImpostoPago.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

using Leitor = double (RendImpostoPago::*)() const;
using Gravador = void (RendImpostoPago::*)(double);

// One amount of the ficha: its caption, the field its checks name (a
// description of its own when they name none), its control's name and its
// accessors.
struct Valor {
    // Shown as the field's caption.
    const char* legenda;
    // Built either from a field id or from a text of its own, as the tables below show.
    RotuloCampo rotulo;
    const char* nomeObjeto;
    Leitor ler;
    Gravador gravar;
};

constexpr int kCarneLeao = 1;  // the row of the carnê-leão in both tables

// A carnê-leão equal to the tax withheld at source of the same people (a
// positive tax, within 0.009) is likely the same tax typed twice.
bool carneLeaoIgualAoRetido(double carneLeao, double impostoRetido) {
    // A withheld tax of zero never matches. For example, 100.00 against 100.005 differs by 0.005,
    // which counts as equal, while 100.00 against 100.01 does not.
    return impostoRetido > 0.0 && std::abs(carneLeao - impostoRetido) < 0.009;
}

// Row order matters. Row i goes to grid row i, and confirmarCarneLeao finds the carnê-leão control
// by its index among the bound fields.
const std::array<Valor, 5> kTitular = {{
    {"01. Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior", IdCampo::RendImpPagoTotalPF,
     "edRendTribPF", &RendImpostoPago::rendTribPF, &RendImpostoPago::setRendTribPF},
    {"02. Carnê-Leão e Imposto Complementar", "02. Carnê-Leão e Imposto Complementar", "edCarneLeao",
     &RendImpostoPago::impComplementar, &RendImpostoPago::setImpComplementar},
    {"03. Rendimentos Isentos e Não-Tributáveis", "03. Rendimentos Isentos e Não-Tributáveis",
     "edRendIsentos", &RendImpostoPago::rendIsentosNaoTributaveis,
     &RendImpostoPago::setRendIsentosNaoTributaveis},
    {"04. 13º Salário Recebido pelo Titular (Rendimento Sujeito à Tributação Exclusiva)",
     IdCampo::RendImpPagoDecimoTerceiroTitular, "edDecimoTerceiro", &RendImpostoPago::decimoTerceiroTitular,
     &RendImpostoPago::setDecimoTerceiroTitular},
    {"05. Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", IdCampo::RendImpPagoExclusiva,
     "edRendTribExclusiva", &RendImpostoPago::rendTribExclusiva, &RendImpostoPago::setRendTribExclusiva},
}};

// Uses the same captions and object names as the holder's table, but the accessors and field texts
// are the dependents' own, so checks tell the two fichas apart.
const std::array<Valor, 5> kDependentes = {{
    {"01. Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior",
     "01. Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior pelos dependentes", "edRendTribPF",
     &RendImpostoPago::rendTribPFDependentes, &RendImpostoPago::setRendTribPFDependentes},
    {"02. Carnê-Leão e Imposto Complementar", "02. Carnê-Leão e Imposto Complementar dos dependentes",
     "edCarneLeao", &RendImpostoPago::impComplementarDependentes,
     &RendImpostoPago::setImpComplementarDependentes},
    {"03. Rendimentos Isentos e Não-Tributáveis", "03. Rendimentos Isentos e Não-Tributáveis dos dependentes",
     "edRendIsentos", &RendImpostoPago::rendIsentosNaoTributaveisDependentes,
     &RendImpostoPago::setRendIsentosNaoTributaveisDependentes},
    {"04. 13º Salário Recebido pelos Dependentes", IdCampo::RendImpPagoDecimoTerceiroDependentes,
     "edDecimoTerceiro", &RendImpostoPago::decimoTerceiroDependentes,
     &RendImpostoPago::setDecimoTerceiroDependentes},
    {"05. Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
     "05. Rendimentos Sujeitos à Tributação Exclusiva/Definitiva dos dependentes", "edRendTribExclusiva",
     &RendImpostoPago::rendTribExclusivaDependentes, &RendImpostoPago::setRendTribExclusivaDependentes},
}};

}  // namespace

TfmRendImpPago::TfmRendImpPago()
    : TfmRendImpPago(IdFicha::RendImpPagoTitular, Beneficiario::Titular, kTopicoAjuda) {
    setObjectName(QStringLiteral("fmRendImpPago"));
}

// Called by both constructors. Controls are built here, once quem_ is known, because quem_ picks
// the table.
TfmRendImpPago::TfmRendImpPago(IdFicha ficha, Beneficiario quem, int topicoAjuda)
    : TFrameGenerico(ficha), quem_(quem) {
    setProperty("contextoAjuda", topicoAjuda);
    criarControles();
}

RendImpostoPago& TfmRendImpPago::registro() {
    return fachada().rendimentos().rendImpostoPago(id_);
}

void TfmRendImpPago::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    // Picks the holder's table for Titular and the dependents' table for any other value.
    const auto& valores = quem_ == Beneficiario::Titular ? kTitular : kDependentes;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const Valor& v = valores[i];
        const Leitor ler = v.ler;
        const Gravador gravar = v.gravar;
        // Only row kCarneLeao passes through the confirmation before being written.
        const bool carneLeao = i == kCarneLeao;
        QWidget* edit = campos().colocar(
            *g, CampoFicha::dinheiro(
                    QString::fromUtf8(v.legenda), v.rotulo, QString::fromLatin1(v.nomeObjeto),
                    [this, ler] { return (registro().*ler)(); },
                    [this, gravar, carneLeao](double x) {
                        // On refusal the setter is skipped, so the record keeps its previous
                        // amount.
                        if (carneLeao && !confirmarCarneLeao(x)) return;
                        (registro().*gravar)(x);
                    })
                    .larguras(0, 160)
                    .em(static_cast<int>(i), 0));
        // Row 0 is the first control until carregar sets it again.
        if (i == 0) setPrimeiroControle(edit);
    }
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
}

void TfmRendImpPago::carregar(const IdDeclaracao& id) {
    // id_ must be set before mostrar, since every reader goes through registro().
    id_ = id;
    campos().mostrar();
    setPrimeiroControle(campos().vinculos().front().controle);
}

// Returns true, and so lets the value be stored, when the amounts do not match or when the user
// answers yes to kPerguntaCarneLeao.
bool TfmRendImpPago::confirmarCarneLeao(double valor) {
    // The tax withheld is fetched for the same beneficiary as this ficha, the holder or the
    // dependents.
    const double retido = fachada().rendimentos().impostoRetidoRendPJ(id_, quem_);
    if (!carneLeaoIgualAoRetido(valor, retido) || TMsgErro::perguntar(kPerguntaCarneLeao)) return true;
    // Not stored: the user is back on the field.
    QWidget* campo = campos().vinculos()[kCarneLeao].controle;
    // A zero-delay single shot runs once the event loop regains control, after the focus move that
    // stored the field has finished; only then is focus put back on the field.
    QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
    return false;
}

void TfmRendImpPago::campoAlterado() {
    // Every amount is saved as soon as it is stored.
    fachada().rendimentos().salvarRendImpostoPago(id_);
    setModificado(false);
}

void TfmRendImpPago::gravar() {
    fachada().rendimentos().salvarRendImpostoPago(id_);
    setModificado(false);
}

}  // namespace orva
