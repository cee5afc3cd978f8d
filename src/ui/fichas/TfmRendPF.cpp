/*
 * Shows a 12-month grid of income received from individuals and from abroad, with one column per
 * RendimentoPFExterior column and a total row. The grid reads and writes cells through the month
 * records of a ColecaoRendimentosPF that carregar fetches from the facade for the chosen
 * beneficiary. Clearing a row zeroes all of that month's amounts after the user confirms. gravar
 * saves the months through the facade. liberar drops the collection, and the next meses() fetches
 * it again.
 */
#include "ui/fichas/TfmRendPF.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "core/TMsgErro.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/ReceptorCalculadora.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// The headings of the columns, in the order of RendimentoPFExterior::kColunas.
const char* const kColunas[] = {"Pessoa\nFísica",       "Exterior",       "Previdência\nOficial",
                                "Dependentes",          "Pensão\nAlimentícia", "Livro\nCaixa",
                                "Darf pago\ncód. 0190"};
// Keeps the headings and the model's columns the same length, so an index valid in one is valid in
// the other.
static_assert(std::size(kColunas) == RendimentoPFExterior::kColunas.size());

QStringList meses12() {
    QStringList lista;
    for (int m = 1; m <= 12; ++m) lista << TGUITools::mes(m);
    return lista;
}

// Maps a grid column index to the model's column in the same position.
ColunaPF colunaPF(int coluna) { return RendimentoPFExterior::kColunas[static_cast<std::size_t>(coluna)]; }

}  // namespace

TfmRendPF::TfmRendPF() : TfmRendPF(Beneficiario::Titular, kTopicoAjuda) { setObjectName(QStringLiteral("fmRendPF")); }

// The column captions come from kColunas, and the field labels come from the model's own field id
// for each column.
TfmRendPF::TfmRendPF(Beneficiario quem, int topicoAjuda)
    : TFichaGradeAR(QString::fromStdString(CatalogoFichas::titulo(IdFicha::RendPFTitular))), quem_(quem) {
    setProperty("contextoAjuda", topicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* legenda = new QLabel(QStringLiteral("&Valores mensais (R$)"), this);
    disposicao->addWidget(legenda);
    QStringList colunas;
    QStringList rotulos;
    for (std::size_t c = 0; c < std::size(kColunas); ++c) {
        colunas << QString::fromUtf8(kColunas[c]);
        rotulos << RotuloCampo(RendimentoPFExterior::campo(RendimentoPFExterior::kColunas[c])).texto;
    }
    auto* grade = new TGradeAR(
        this, QStringLiteral("grRendPF"), meses12(), colunas,
        {[this](int linha, int coluna) {
             // A row whose month record is missing shows 0.
             const RendimentoPFExterior* m = mes(linha);
             return m ? m->valor(colunaPF(coluna)) : 0.0;
         },
         [this](int linha, int coluna, double valor) {
             // The dependents-deduction check runs on every value typed into that column, even
             // when the row has no month record to store it in.
             if (colunaPF(coluna) == ColunaPF::DeducaoDependentes) RendimentoPFExterior::verificarDeducaoDependentes(valor);
             if (RendimentoPFExterior* m = mes(linha)) m->setValor(colunaPF(coluna), valor);
         },
         [this] { setModificado(true); }, [](double v) { return TGUITools::textoValor(v); }});
    grade->setLinhaTotal(true);
    grade->setDesenhoMensal();
    grade->setRotulosColunas(rotulos);
    grade->setExclusaoLinha([this](int linha) { excluirLinha(linha); });
    ReceptorCalculadora::instalar(*grade, 0, 0);
    legenda->setBuddy(grade);
    setGrade(grade);
    disposicao->addWidget(grade, 1);
    // Checks name the grid through the field id of the first column.
    campos().proprio(QStringLiteral("Valores mensais (R$)"),
                     RendimentoPFExterior::campo(RendimentoPFExterior::kColunas[0]), grade,
                     TipoValor::Dinheiro);
}

ColecaoRendimentosPF& TfmRendPF::meses() {
    // Fetched from the facade on first use only, and fetched again after liberar.
    if (!meses_) meses_ = fachada().rendimentos().mesesRendimentosPF(id(), quem_);
    return *meses_;
}

// Grid row 0 is month 1. Before any load, the pointer is null and no row has a record.
RendimentoPFExterior* TfmRendPF::mes(int linha) const { return meses_ ? meses_->mes(linha + 1) : nullptr; }

void TfmRendPF::carregar(const IdDeclaracao& id) {
    // The months are fetched before the base class loads, because the base load fills the grid
    // through mes().
    meses_ = fachada().rendimentos().mesesRendimentosPF(id, quem_);
    TFichaGradeAR::carregar(id);
}

void TfmRendPF::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    // The pendency is matched to the column whose field id equals its field. If no column matches,
    // it is reported as an unknown field.
    for (std::size_t c = 0; c < RendimentoPFExterior::kColunas.size(); ++c) {
        if (RendimentoPFExterior::campo(RendimentoPFExterior::kColunas[c]) == pendencia.idCampo()) {
            // The item is the month.
            focarCelula(pendencia.item(), static_cast<int>(c));
            return;
        }
    }
    campoPendenteDesconhecido();
}

void TfmRendPF::excluirLinha(int linha) {
    RendimentoPFExterior* m = mes(linha);
    // Does nothing when the row has no record, when every amount is already zero, or when the user
    // declines.
    if (!m || !m->temValores() || !TMsgErro::perguntar(kPerguntaExclusao)) return;
    for (const ColunaPF coluna : RendimentoPFExterior::kColunas) m->setValor(coluna, 0.0);
    grade()->mostrar();
    setModificado(true);
}

void TfmRendPF::excluirItem() {
    // Only data rows can be cleared; the total row and the state with no current row are skipped.
    if (grade()->currentRow() >= 0 && grade()->currentRow() < grade()->linhasDeDados()) excluirLinha(grade()->currentRow());
}

void TfmRendPF::gravar() {
    fachada().rendimentos().salvarRendimentosPF(id(), quem_);
    setModificado(false);
}

// Dropping the collection makes mes() return null until the months are fetched again.
void TfmRendPF::liberar() { meses_.reset(); }

}  // namespace orva
