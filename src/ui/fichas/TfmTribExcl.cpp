#include "ui/fichas/TfmTribExcl.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

using Transportado = double (*)(const RendTribExclusiva&);

// One line of the ficha, in the order of the form: a typed amount (the field
// its checks name, whose label is its caption) or an amount carried over,
// read-only, with its caption.
struct Linha {
    RotuloCampo legenda;
    const char* nomeObjeto;
    Transportado transportado;                      // for a line carried over
    double (RendTribExclusiva::*ler)() const;      // for a typed line
    void (RendTribExclusiva::*gravar)(double);
};

const Linha kLinhas[] = {
    {"Décimo Terceiro Salário", "lbDecimoTerceiro",
     [](const RendTribExclusiva& r) { return r.decimoTerceiroTitular(); }, nullptr, nullptr},
    {"Ganhos de Capital na Alienação de Bens e/ou Direitos", "lbGanhosCapital",
     [](const RendTribExclusiva& r) { return r.totalExclusivo(); }, nullptr, nullptr},
    {"Ganhos de Capital em Moeda Estrangeira", "lbMoedaEstrangeira",
     [](const RendTribExclusiva& r) { return r.exclusivoBens() + r.exclusivoEspecie(); }, nullptr, nullptr},
    {"Ganhos Líquidos em Renda Variável", "lbRendaVariavel",
     [](const RendTribExclusiva& r) { return r.totalExclusivoRendaVariavel(); }, nullptr, nullptr},
    {IdCampo::ExclusivoAplicacoes, "edAplicacoes", nullptr, &RendTribExclusiva::rendAplicacoesFinanceiras,
     &RendTribExclusiva::setRendAplicacoesFinanceiras},
    {IdCampo::ExclusivoOutros, "edOutros", nullptr, &RendTribExclusiva::outros,
     &RendTribExclusiva::setOutros},
    {"Décimo Terceiro Salário Recebido pelos Dependentes", "lbDecimoTerceiroDependentes",
     [](const RendTribExclusiva& r) { return r.decimoTerceiroDependentes(); }, nullptr, nullptr},
    {IdCampo::ExclusivoDependentes, "edDependentes", nullptr, &RendTribExclusiva::rendDependentes,
     &RendTribExclusiva::setRendDependentes},
    {"TOTAL", "lbTotal", [](const RendTribExclusiva& r) { return r.totalTributacaoExclusiva(); }, nullptr,
     nullptr},
};

}  // namespace

TfmTribExcl::TfmTribExcl() : TFrameGenerico(IdFicha::Exclusivos) {
    setObjectName(QStringLiteral("fmTribExcl"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

RendTribExclusiva& TfmTribExcl::registro() {
    return fachada().rendimentos().rendTribExclusiva(id_);
}

void TfmTribExcl::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    int linha = 0;
    for (const Linha& l : kLinhas) {
        const QString legenda = l.legenda.texto;
        if (l.transportado) {
            QLabel* valor = TGUITools::criarTotal(quadro, QString::fromLatin1(l.nomeObjeto));
            valor->setAccessibleName(legenda);
            TGUITools::adicionarCampo(*g, linha++, 0, legenda, valor);
            transportados_.emplace_back(valor, l.transportado);
            continue;
        }
        QLineEdit* edit = TGUITools::criarEditValor(quadro, QString::fromLatin1(l.nomeObjeto));
        TGUITools::adicionarCampo(*g, linha, 0, legenda, edit);
        const auto ler = l.ler;
        const auto gravar = l.gravar;
        campos().dinheiro(legenda, l.legenda, edit, [this, ler] { return (registro().*ler)(); },
                          [this, gravar](double x) { (registro().*gravar)(x); });
        if (l.gravar == &RendTribExclusiva::setOutros) {
            // The description of the others beside their amount.
            edDescricaoOutros_ = new QLineEdit(quadro);
            edDescricaoOutros_->setObjectName(QStringLiteral("edDescricaoOutros"));
            edDescricaoOutros_->setMaxLength(60);
            g->addWidget(edDescricaoOutros_, linha, 2);
            campos().texto(QStringLiteral("Outros (Especifique) - descrição"), QStringLiteral("Descrição de Outros"),
                           edDescricaoOutros_, [this] { return registro().descricaoOutros(); },
                           [this](const std::string& texto) { registro().setDescricaoOutros(texto); });
        }
        ++linha;
    }
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
}

void TfmTribExcl::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    mostrarTransportados();
    setPrimeiroControle(campos().vinculos().front().controle);
}

void TfmTribExcl::mostrarTransportados() {
    const RendTribExclusiva& r = registro();
    for (const auto& [valor, transportado] : transportados_) valor->setText(TGUITools::textoValor(transportado(r)));
}

void TfmTribExcl::campoAlterado() {
    setModificado(true);
    mostrarTransportados();
}

void TfmTribExcl::gravar() {
    fachada().rendimentos().salvarRendTribExclusiva(id_);
    setModificado(false);
}

}  // namespace orva
