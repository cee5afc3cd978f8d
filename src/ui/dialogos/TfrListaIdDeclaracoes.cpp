/*
 * Implements the sortable list of returns: a three-column tree whose rows each carry a raw pointer
 * to an IdDeclaracao owned by the collection in ids_, plus a legend of the generated icons.
 * preencher copies the given identities into a fresh collection and builds one row per return,
 * after which ordenar reorders the rows from the collection's sorted sequence. The sort choice
 * starts from the TIni preferences, and header clicks and reorders write it back. Selection,
 * lookup and icon updates all go from a row to its return through the pointer stored in the row's
 * data.
 */
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

// Item data role holding the row's IdDeclaracao pointer as a quintptr, kept apart from plain
// Qt::UserRole.
constexpr int kPapelId = Qt::UserRole + 1;

struct Cabecalho {
    const char* titulo;
    int largura;
};
// Heading texts and starting widths in pixels, indexed by the Coluna values 0, 1 and 2.
const Cabecalho kCabecalhos[] = {{"Nº do Recibo", 130}, {"CPF", 110}, {"Nome", 300}};

// The receipt column: a receipt that fails its rule is reported and left out.
QString textoRecibo(const IdDeclaracao& id) {
    // An empty receipt gives an empty cell with no check and no message.
    if (id.recibo().empty()) return {};
    try {
        ClasseNumeroRecibo::verificar(id.recibo());
    } catch (const EInvalido& e) {
        // Reported during filling, once per offending row; the row still appears, just without a
        // receipt.
        TMsgErro::mostrarErro("%s", "Declaração de " + id.cpfFormatado() + ": " + e.what());
        return {};
    }
    return QString::fromStdString(id.reciboFormatado());
}

IdDeclaracao* idDaLinha(const QTreeWidgetItem* linha) {
    // The pointer is valid only while ids_ holds the collection that built this row; preencher
    // clears the rows before replacing it.
    return reinterpret_cast<IdDeclaracao*>(linha->data(0, kPapelId).value<quintptr>());
}

}  // namespace

TfrListaIdDeclaracoes::TfrListaIdDeclaracoes(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Lista de declarações"));
    const TIni& ini = TIni::instancia();
    // Read once here; later header clicks save their own changes back to the preferences.
    ordem_ = ini.ordenarPorCpf() ? OrdemIdDeclaracoes::PorCpf : OrdemIdDeclaracoes::PorNome;
    descendente_ = ini.ordenarDescendente();

    lista_ = new QTreeWidget(this);
    lista_->setObjectName(QStringLiteral("lvDeclaracoes"));
    lista_->setRootIsDecorated(false);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setUniformRowHeights(true);
    QStringList titulos;
    for (const Cabecalho& c : kCabecalhos) titulos << QString::fromUtf8(c.titulo);
    lista_->setHeaderLabels(titulos);
    // With the widths above this gives 30 + 130 + 110 + 300 = 570 pixels of minimum width.
    int largura = 30;  // the frame and the scroll bar
    for (int i = 0; i < 3; ++i) {
        lista_->setColumnWidth(i, kCabecalhos[i].largura);
        largura += kCabecalhos[i].largura;
    }
    lista_->setMinimumSize(largura, 180);
    lista_->header()->setSectionsClickable(true);
    // The indicator stays hidden because the order is applied by ordenar, not by the tree's own
    // sorting.
    lista_->header()->setSortIndicatorShown(false);
    connect(lista_->header(), &QHeaderView::sectionClicked, this, &TfrListaIdDeclaracoes::clicarCabecalho);
    connect(lista_, &QTreeWidget::itemSelectionChanged, this, &TfrListaIdDeclaracoes::selecaoAlterada);
    // A double-click emits linhaConfirmada with whatever selection then stands.
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { emit linhaConfirmada(); });

    legenda_ = new QWidget(this);
    auto* linhaLegenda = new QHBoxLayout(legenda_);
    linhaLegenda->setContentsMargins(0, 0, 0, 0);
    struct ItemLegenda {
        bool completa;
        EstadoEntrega estado;
        const char* texto;
    };
    // The legend draws its figures through icone, the same function the rows use, so the two
    // match.
    const ItemLegenda itens[] = {{true, EstadoEntrega::EmPreenchimento, "Completa"},
                                 {false, EstadoEntrega::EmPreenchimento, "Simplificada"},
                                 {true, EstadoEntrega::Gravada, "Gravada"},
                                 {true, EstadoEntrega::Transmitida, "Transmitida"}};
    for (const ItemLegenda& item : itens) {
        auto* figura = new QLabel(legenda_);
        figura->setPixmap(icone(item.completa, item.estado).pixmap(16, 16));
        linhaLegenda->addWidget(figura);
        linhaLegenda->addWidget(new QLabel(QString::fromUtf8(item.texto), legenda_));
        linhaLegenda->addSpacing(12);
    }
    linhaLegenda->addStretch();

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(lista_);
    disposicao->addWidget(legenda_);
}

TfrListaIdDeclaracoes::~TfrListaIdDeclaracoes() = default;

void TfrListaIdDeclaracoes::preencher() {
    // Each identity is copied out of the catalogue, so later catalogue changes reach the rows only
    // on the next fill.
    const auto catalogo = FabricaORVA::fachada().declaracoes().listarIdDeclaracoes();
    std::vector<IdDeclaracao> copia;
    for (const IdDeclaracao* id : *catalogo) copia.push_back(*id);
    preencher(copia);
}

void TfrListaIdDeclaracoes::preencher(const std::vector<IdDeclaracao>& ids) {
    // Rows are cleared before ids_ is replaced so no row keeps a pointer into the destroyed
    // collection.
    lista_->clear();
    std::vector<std::unique_ptr<IdDeclaracao>> proprias;
    for (const IdDeclaracao& id : ids) proprias.push_back(std::make_unique<IdDeclaracao>(id));
    ids_ = std::make_unique<ColecaoIdDeclaracoes>(std::move(proprias));
    for (IdDeclaracao* id : *ids_) {
        auto* linha = new QTreeWidgetItem(lista_);
        linha->setText(kColunaRecibo, textoRecibo(*id));
        linha->setText(kColunaCpf, QString::fromStdString(id->cpfFormatado()));
        linha->setText(kColunaNome, QString::fromStdString(id->nome()));
        // Points at an element of ids_, valid until the next preencher.
        linha->setData(0, kPapelId, QVariant::fromValue(reinterpret_cast<quintptr>(id)));
        linha->setIcon(0, icone(id->completa(), id->estadoEntrega()));
    }
    // Rows are created in collection order, then reordered once by the current sort.
    ordenar();
}

void TfrListaIdDeclaracoes::setIcones(bool mostrar) {
    legenda_->setVisible(mostrar);
    // A zero icon size hides the icons without removing them from the rows.
    lista_->setIconSize(mostrar ? QSize(16, 16) : QSize(0, 0));
}

void TfrListaIdDeclaracoes::setSelecaoMultipla(bool multipla) {
    lista_->setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TfrListaIdDeclaracoes::clicarCabecalho(int coluna) {
    // Only the CPF heading sorts by CPF; the receipt's sorts by name.
    const OrdemIdDeclaracoes nova = coluna == kColunaCpf ? OrdemIdDeclaracoes::PorCpf : OrdemIdDeclaracoes::PorNome;
    // A click on the current sort's heading flips the direction; any other heading starts
    // ascending. For example, sorted by name ascending, a click on Nome gives descending, a click
    // on the receipt heading then gives ascending again, and a click on CPF gives ascending by
    // CPF.
    descendente_ = nova == ordem_ ? !descendente_ : false;
    ordem_ = nova;
    // Only the direction is saved here; ordenar saves the choice of CPF or name.
    TIni::instancia().setOrdenarDescendente(descendente_);
    ordenar();
}

void TfrListaIdDeclaracoes::ordenar() {
    // Saved before the ids_ check, so a click made before any fill is still remembered.
    TIni::instancia().setOrdenarPorCpf(ordem_ == OrdemIdDeclaracoes::PorCpf);
    if (!ids_) return;
    std::map<const IdDeclaracao*, QTreeWidgetItem*> linhas;
    // Rows are taken out and indexed by their return's pointer, then put back in the collection's
    // sorted order, keeping each row's texts and icon without rebuilding them.
    while (lista_->topLevelItemCount() > 0) {
        QTreeWidgetItem* linha = lista_->takeTopLevelItem(0);
        linhas[idDaLinha(linha)] = linha;
    }
    for (const IdDeclaracao* id : ids_->ordenadas(ordem_, descendente_)) lista_->addTopLevelItem(linhas[id]);
}

std::vector<IdDeclaracao*> TfrListaIdDeclaracoes::selecionadas() const {
    std::vector<IdDeclaracao*> r;
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
        // Walks rows in display order, so the result follows the current sort.
        if (lista_->topLevelItem(i)->isSelected()) r.push_back(idDaLinha(lista_->topLevelItem(i)));
    }
    return r;
}

IdDeclaracao* TfrListaIdDeclaracoes::selecionada() const {
    const auto todas = selecionadas();
    // With several rows selected, the first in display order is returned.
    return todas.empty() ? nullptr : todas.front();
}

std::vector<const IdDeclaracao*> TfrListaIdDeclaracoes::linhas() const {
    std::vector<const IdDeclaracao*> r;
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) r.push_back(idDaLinha(lista_->topLevelItem(i)));
    return r;
}

QTreeWidgetItem* TfrListaIdDeclaracoes::linhaDe(const IdDeclaracao& id) const {
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = lista_->topLevelItem(i);
        // Matches by identificador rather than by pointer, so a copy made elsewhere still finds
        // its row; the search is linear and the first match wins.
        if (idDaLinha(linha)->identificador() == id.identificador()) return linha;
    }
    return nullptr;
}

void TfrListaIdDeclaracoes::atualizarIcone(const IdDeclaracao& id) {
    if (QTreeWidgetItem* linha = linhaDe(id)) {
        *idDaLinha(linha) = id;
        linha->setIcon(0, icone(id.completa(), id.estadoEntrega()));
    }
}

// Deleting the item removes it from the tree; with no matching row this deletes null, which does
// nothing. The entry in ids_ is kept.
void TfrListaIdDeclaracoes::removerLinha(const IdDeclaracao& id) { delete linhaDe(id); }

QIcon TfrListaIdDeclaracoes::icone(bool completa, EstadoEntrega estado) {
    // A sheet in the model's colour with its letter; a written return gets a
    // yellow corner, a transmitted one a green tick.
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(60, 60, 60));
    pintor.setBrush(completa ? QColor(70, 110, 200) : QColor(60, 150, 90));
    // The sheet spans 1.5 to 13.5 across and 0.5 to 15.5 down in the 16-pixel square, so the state
    // marks overlap its lower-right part.
    pintor.drawRoundedRect(QRectF(1.5, 0.5, 12, 15), 2, 2);
    QFont fonte = pintor.font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(1.5, 0.5, 12, 15), Qt::AlignCenter, completa ? QStringLiteral("C") : QStringLiteral("S"));
    if (estado == EstadoEntrega::Gravada) {
        pintor.setPen(QColor(120, 90, 0));
        pintor.setBrush(QColor(250, 200, 40));
        pintor.drawRect(QRectF(8.5, 8.5, 7, 7));
    } else if (estado == EstadoEntrega::Transmitida) {
        // The tick is drawn twice, a wide white stroke under a narrower green one, so it stands
        // out against the sheet; states other than Gravada and Transmitida get no mark.
        pintor.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap));
        pintor.drawPolyline(QPolygonF({QPointF(7, 10.5), QPointF(10, 14), QPointF(15, 6.5)}));
        pintor.setPen(QPen(QColor(0, 150, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        pintor.drawPolyline(QPolygonF({QPointF(7, 10.5), QPointF(10, 14), QPointF(15, 6.5)}));
    }
    return QIcon(figura);
}

}  // namespace orva
