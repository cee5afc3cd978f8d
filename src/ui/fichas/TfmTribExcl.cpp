/*
 * Builds the "Tributação Exclusiva/Definitiva" ficha as a grid that mixes typed amounts with
 * read-only amounts computed from the RendTribExclusiva record that registro() finds for id_.
 * Every field reaches the record lazily, so carregar must set id_ before showing the fields. Each
 * edit refreshes the computed lines, and gravar saves through the facade and clears the modified
 * flag.
 */
#include "ui/fichas/TfmTribExcl.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

// The controls are built before id_ is known. The fields only call registro() when they are read
// or written.
TfmTribExcl::TfmTribExcl() : TFrameGenerico(IdFicha::Exclusivos) {
    setObjectName(QStringLiteral("fmTribExcl"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

RendTribExclusiva& TfmTribExcl::registro() {
    return fachada().rendimentos().rendTribExclusiva(id_);
}

void TfmTribExcl::criarControles() {
    using R = RendTribExclusiva;
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Valores em R$"), this);
    auto* g = new QGridLayout(quadro);
    // The lines in the order of the form: a typed amount under the label its
    // checks give it, or an amount carried over, read-only.
    const auto registro = [this]() -> R& { return this->registro(); };
    // Turns a plain function of the record into a reader with no arguments that fetches the record
    // again on each call. The captureless lambdas passed to it convert to that function pointer.
    const auto transportado = [this](double (*valor)(const R&)) {
        return [this, valor] { return valor(this->registro()); };
    };
    // The caption of a typed line is the text that RotuloCampo gives for its campo.
    const auto digitado = [&](IdCampo campo, const char* nomeObjeto, double (R::*ler)() const,
                              void (R::*gravar)(double)) {
        const RotuloCampo rotulo(campo);
        return CampoFicha::dinheiro(rotulo.texto, rotulo, QString::fromLatin1(nomeObjeto),
                                    membro(registro, ler, gravar));
    };
    // Every line except the description takes the next row in the order written here. The
    // description is placed by hand on row 5, column 2.
    const CampoFicha linhas[] = {
        CampoFicha::calculado(QStringLiteral("Décimo Terceiro Salário"), QStringLiteral("lbDecimoTerceiro"),
                              transportado([](const R& r) { return r.decimoTerceiroTitular(); })),
        CampoFicha::calculado(QStringLiteral("Ganhos de Capital na Alienação de Bens e/ou Direitos"),
                              QStringLiteral("lbGanhosCapital"),
                              transportado([](const R& r) { return r.totalExclusivo(); })),
        CampoFicha::calculado(
            QStringLiteral("Ganhos de Capital em Moeda Estrangeira"), QStringLiteral("lbMoedaEstrangeira"),
            transportado([](const R& r) { return r.exclusivoBens() + r.exclusivoEspecie(); })),
        CampoFicha::calculado(QStringLiteral("Ganhos Líquidos em Renda Variável"),
                              QStringLiteral("lbRendaVariavel"),
                              transportado([](const R& r) { return r.totalExclusivoRendaVariavel(); })),
        digitado(IdCampo::ExclusivoAplicacoes, "edAplicacoes", &R::rendAplicacoesFinanceiras,
                 &R::setRendAplicacoesFinanceiras),
        digitado(IdCampo::ExclusivoOutros, "edOutros", &R::outros, &R::setOutros),
        // The description of the others beside their amount.
        CampoFicha::texto(QStringLiteral("Outros (Especifique) - descrição"),
                          QStringLiteral("Descrição de Outros"), QStringLiteral("edDescricaoOutros"), 60,
                          membro(registro, &R::descricaoOutros, &R::setDescricaoOutros))
            .em(5, 2)
            .com(CampoFicha::SemLegenda),
        CampoFicha::calculado(QStringLiteral("Décimo Terceiro Salário Recebido pelos Dependentes"),
                              QStringLiteral("lbDecimoTerceiroDependentes"),
                              transportado([](const R& r) { return r.decimoTerceiroDependentes(); })),
        digitado(IdCampo::ExclusivoDependentes, "edDependentes", &R::rendDependentes, &R::setRendDependentes),
        CampoFicha::calculado(QStringLiteral("TOTAL"), QStringLiteral("lbTotal"),
                              transportado([](const R& r) { return r.totalTributacaoExclusiva(); })),
    };
    int linha = 0;
    // Tracing the rows: the four carried-over lines take rows 0 to 3, Aplicações row 4, Outros row
    // 5, the dependents' 13th row 6, the dependents' income row 7 and the total row 8. The
    // description keeps its own row 5, column 2, beside Outros.
    for (CampoFicha l : linhas) {
        // A line marked SemLegenda keeps the position it already has and does not use up a row.
        if (l.tem(CampoFicha::SemLegenda)) {
            campos().colocar(*g, l);
            continue;
        }
        campos().colocar(*g, l.em(linha++));
    }
    // Column 2, where the description sits, takes the spare width.
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
}

void TfmTribExcl::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    // The first bound field, the carried-over 13th salary, becomes the first control. id_ is set
    // before mostrar reads through registro().
    setPrimeiroControle(campos().vinculos().front().controle);
}

// Marks the ficha modified and recomputes the carried-over lines and the total.
void TfmTribExcl::campoAlterado() {
    setModificado(true);
    campos().mostrarCalculados();
}

// Stores the record of id_, and only then clears the modified flag.
void TfmTribExcl::gravar() {
    fachada().rendimentos().salvarRendTribExclusiva(id_);
    setModificado(false);
}

}  // namespace orva
