/*
 * Edits the herd movement of one place in a grid with one row per species and six count columns.
 * The last column is computed and shown but not typed. Each cell reads and writes the species
 * record that the facade gives for the row, so the grid holds no copy of the data. `escolherFicha`
 * picks the place and the title from the ficha id. `gravar` asks the facade to save that place's
 * herd.
 */
#include "ui/demonstrativos/TfmRebanhoAR.hpp"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "demonstratives/RebanhoAR.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TGradeAR.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// Species are numbered from 1 to `kEspecies`, and the list order gives the grid's row order.
QStringList especies() {
    QStringList lista;
    for (int e = 1; e <= RebanhoAR::kEspecies; ++e) lista << QString::fromUtf8(RebanhoAR::nomeEspecie(e).data());
    return lista;
}

}  // namespace

TfmRebanhoAR::TfmRebanhoAR() : TFichaGradeAR(IdFicha::RebanhoARBrasil) {
    setObjectName(QStringLiteral("fmRebanhoAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* legenda = new QLabel(QStringLiteral("&Movimentação do Rebanho (quantidade de cabeças)"), this);
    disposicao->addWidget(legenda);
    const auto especie = [this](int linha) {
        // Grid rows start at 0 and species at 1, so row 0 is species 1.
        return fachada().atividadeRural().especieRebanhoAR(id(), lugar_, linha + 1);
    };
    auto* grade = new TGradeAR(
        this, QStringLiteral("grRebanhoAR"), especies(),
        // The headings in two lines, so that six columns fit beside the species.
        {QStringLiteral("Estoque\nInicial"), QStringLiteral("Aquisições\nno Ano"), QStringLiteral("Nascidos\nno Ano"),
         QStringLiteral("Consumo\ne Perdas"), QStringLiteral("Vendas\nno Ano"), QStringLiteral("Estoque\nFinal")},
        {[especie](int linha, int coluna) {
             const RebanhoAR* e = especie(linha);
             // A row with no species record reads as zero instead of failing.
             if (!e) return 0.0;
             // Columns 0 to 4 map to `CampoRebanho` by their index; column 5 is the stored final
             // stock.
             return coluna == kColunaFinal ? e->estoqueFinal() : e->valor(static_cast<CampoRebanho>(coluna));
         },
         [especie](int linha, int coluna, double valor) {
             especie(linha)->informar(static_cast<CampoRebanho>(coluna), valor);
         },
         [this] { setModificado(true); }, [](double v) { return QString::number(v, 'f', 0); }});
    grade->setColunaCalculada(kColunaFinal);
    legenda->setBuddy(grade);
    setGrade(grade);
    disposicao->addWidget(grade, 1);
    campos().proprio(QStringLiteral("Movimentação do Rebanho"), IdCampo::RebanhoAREstoqueInicial, grade,
                     TipoValor::Dinheiro);
}

void TfmRebanhoAR::escolherFicha(IdFicha ficha) {
    lugar_ = LugarAtividadeRural::daFicha(ficha);
    setNome(QString::fromStdString(CatalogoFichas::titulo(ficha)));
}

void TfmRebanhoAR::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    // An unknown field is still reported, but the species row still gets the focus.
    if (pendencia.idCampo() != IdCampo::RebanhoAREstoqueInicial) campoPendenteDesconhecido();
    // The item is the species' row.
    focarCelula(pendencia.item(), 0);
}

// Saving goes to the facade for `lugar_`, so it stores the place chosen in `escolherFicha`.
void TfmRebanhoAR::gravar() {
    fachada().atividadeRural().salvarRebanhoAR(id(), lugar_);
    setModificado(false);
}

}  // namespace orva
