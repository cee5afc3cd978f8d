/*
 * Shared helpers for fichas: filling combo boxes with code and description tables and the
 * representation list, painting grid cells by style (with the layout used by the monthly grids),
 * month abbreviations, moving the current cell within a grid's data area, showing the program's
 * failures, converting amounts to and from text, and building common labels and edits. The
 * functions keep no state between calls; the painting ones save and restore the painter, and the
 * filling ones leave the widget's model owned by the widget.
 */
#include "ui/base/TGUITools.hpp"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <map>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TMsgErro.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ColecaoRepresentacao.hpp"
#include "ui/base/ReceptorCalculadora.hpp"

namespace orva {

namespace {

// The colours and font flags of one cell style; fields not given in a brace initializer stay at
// their defaults, so a plain style is neither bold nor underlined.
struct Cores {
    QColor fundo;
    QColor texto;
    bool negrito = false;
    bool sublinhado = false;
};

// Titles use fixed colours; every other style takes its colours from the application palette, so
// those cells follow the current theme. An unknown style number paints as an ordinary editable
// cell.
Cores coresDoEstilo(int estilo) {
    const QPalette paleta = QApplication::palette();
    switch (estilo) {
        case static_cast<int>(EstiloCelula::Titulo):
            return {QColor(0, 0, 128), Qt::white, true};
        case static_cast<int>(EstiloCelula::Fixa):
            return {paleta.color(QPalette::Button), paleta.color(QPalette::WindowText)};
        case static_cast<int>(EstiloCelula::Selecionada):
            return {paleta.color(QPalette::Highlight), paleta.color(QPalette::HighlightedText)};
        case static_cast<int>(EstiloCelula::Destaque):
            return {paleta.color(QPalette::Base), paleta.color(QPalette::Text), true};
        case static_cast<int>(EstiloCelula::Link):
            return {paleta.color(QPalette::Base), Qt::blue, false, true};
        default:
            return {paleta.color(QPalette::Base), paleta.color(QPalette::Text)};
    }
}

// Title and fixed cells get the raised border drawn at the end of pintarCelula.
bool temBordaElevada(int estilo) {
    return estilo == static_cast<int>(EstiloCelula::Titulo) || estilo == static_cast<int>(EstiloCelula::Fixa);
}

// The right end of right-aligned text stays this far inside the cell.
constexpr int kMargemDireita = 3;

}  // namespace

void TGUITools::preencherGrade(QComboBox& grade, int larguraCodigo, ColecaoElementosTabela& elementos,
                               int larguraDescricao) {
    // A combo box that already has items is left untouched, so the table is filled once however
    // often the ficha is shown.
    if (grade.count() > 0) return;
    auto* modelo = new QStandardItemModel(0, 2, &grade);  // owned by the grid
    // The cursor is reset first so the walk always starts from the first element; proximo
    // returning null ends it.
    elementos.setPosicaoCursor(0);
    while (const ElementoTabela* elemento = elementos.proximo()) {
        modelo->appendRow({new QStandardItem(QString::fromStdString(elemento->codigo())),
                           new QStandardItem(QString::fromStdString(elemento->descricao()))});
    }
    auto* lista = new QTreeView(&grade);  // owned by the grid
    lista->setRootIsDecorated(false);
    lista->setHeaderHidden(true);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade.setModel(modelo);
    grade.setView(lista);
    // The closed box shows only the code column, while the drop-down tree shows code and
    // description side by side; for widths 60 and 300 the drop-down is at least 360 wide.
    grade.setModelColumn(0);
    lista->setColumnWidth(0, larguraCodigo);
    lista->setColumnWidth(1, larguraDescricao);
    lista->setMinimumWidth(larguraCodigo + larguraDescricao);
    // No element is selected after filling.
    grade.setCurrentIndex(-1);
}

void TGUITools::preencherGrade(QComboBox& grade, int larguraCodigo, IFachadaORVA& fachada, TabelaGrade tabela,
                               int larguraDescricao) {
    using Consulta = ColecaoElementosTabela (IFachadaTabelas::*)();
    // Maps each table the grids use to the facade query that lists it; built once on first call. A
    // table missing from the map makes at() throw std::out_of_range.
    static const std::map<TabelaGrade, Consulta> consultas = {
        {TabelaGrade::UFs, &IFachadaTabelas::ufs},
        {TabelaGrade::NaturezasOcupacao, &IFachadaTabelas::naturezasOcupacao},
        {TabelaGrade::Bens, &IFachadaTabelas::tiposBens},
        {TabelaGrade::Dividas, &IFachadaTabelas::tiposDivida},
        {TabelaGrade::BensAR, &IFachadaTabelas::tiposBensAR},
        {TabelaGrade::ImoveisAR, &IFachadaTabelas::tiposAtividadesRurais},
        {TabelaGrade::Paises, &IFachadaTabelas::paises},
        {TabelaGrade::Bancos, &IFachadaTabelas::bancos},
    };
    // Checked before the query as well, so a filled box never queries the facade again.
    if (grade.count() > 0) return;
    ColecaoElementosTabela elementos = (fachada.tabelas().*consultas.at(tabela))();
    preencherGrade(grade, larguraCodigo, elementos, larguraDescricao);
}

void TGUITools::preencherRepresentacoes(QTreeWidget& lista, const int (&larguras)[4],
                                        ColecaoRepresentacao& representacoes) {
    // Unlike the combo boxes, the list is rebuilt on every call.
    lista.clear();
    lista.setColumnCount(4);
    lista.setHeaderLabels({QStringLiteral("Cód"), QStringLiteral("Cidade"), QStringLiteral("País"),
                           QStringLiteral("Representação")});
    lista.setRootIsDecorated(false);
    lista.setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < 4; ++i) lista.setColumnWidth(i, larguras[i]);
    representacoes.setPosicaoCursor(0);
    while (const Representacao* r = representacoes.proximo()) {
        new QTreeWidgetItem(&lista, {QString::fromStdString(r->codigo()), QString::fromStdString(r->cidade()),
                                     QString::fromStdString(r->pais()),
                                     QString::fromStdString(r->representacao())});  // owned by the list
    }
    // The first representation becomes current when there is any, leaving an empty list with no
    // current item.
    if (lista.topLevelItemCount() > 0) lista.setCurrentItem(lista.topLevelItem(0));
}

void TGUITools::pintarCelula(QPainter& pintor, const CelulaPintada& celula) {
    const Cores cores = coresDoEstilo(celula.estilo);
    const QRect& r = celula.retangulo;
    // The painter's state is saved and restored so that fonts, pens and the clip set here do not
    // leak into the caller's painting.
    pintor.save();
    pintor.fillRect(r, cores.fundo);
    QFont fonte = pintor.font();
    // Bold comes from the style or from the cell itself, whichever asks for it.
    fonte.setBold(cores.negrito || celula.negrito);
    fonte.setUnderline(cores.sublinhado);
    pintor.setFont(fonte);
    pintor.setPen(cores.texto);
    // Clipping keeps long text from spilling into neighbouring cells.
    pintor.setClipRect(r);
    switch (celula.alinhamento) {
        case AlinhamentoCelula::Esquerda:
            pintor.drawText(r.adjusted(celula.recuo, celula.deslocamentoTopo, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                            celula.texto);
            break;
        case AlinhamentoCelula::Direita:
            pintor.drawText(r.adjusted(0, celula.deslocamentoTopo, -kMargemDireita, 0), Qt::AlignRight | Qt::AlignTop,
                            celula.texto);
            break;
        case AlinhamentoCelula::Centro:
            if (celula.figura && !celula.figura->isNull()) {
                const QPixmap& f = *celula.figura;
                // The figure is centred by offsetting half its size: a 16×16 figure in a cell
                // centred at (50, 10) is drawn from (42, 2). A null figure falls back to centred,
                // word-wrapped text.
                pintor.drawPixmap(r.center() - QPoint(f.width() / 2, f.height() / 2), f);
            } else {
                pintor.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, celula.texto);
            }
            break;
    }
    // Light lines on the top and left, dark ones on the bottom and right.
    if (temBordaElevada(celula.estilo)) {
        const QPalette paleta = QApplication::palette();
        pintor.setPen(Qt::white);
        pintor.drawLine(r.topLeft(), r.topRight());
        pintor.drawLine(r.topLeft(), r.bottomLeft());
        pintor.setPen(paleta.color(QPalette::Dark));
        pintor.drawLine(r.bottomLeft(), r.bottomRight());
        pintor.drawLine(r.topRight(), r.bottomRight());
    }
    pintor.restore();
}

void TGUITools::pintarCelulaMensal(QPainter& pintor, const QRect& retangulo, int linha, int coluna, int estiloFicha,
                                   bool totalSomenteLeitura, AlinhamentoCelula alinhamento, const QString& texto) {
    const bool linhaTotal = linha == kLinhaTotal;
    int estilo = estiloFicha;
    // Row 0 always paints as a title; after that, the first column, and the totals row when it is
    // read-only, paint as fixed cells; every other cell keeps the ficha's style.
    if (linha == 0) {
        estilo = static_cast<int>(EstiloCelula::Titulo);
    } else if (coluna == 0 || (linhaTotal && totalSomenteLeitura)) {
        estilo = static_cast<int>(EstiloCelula::Fixa);
    }
    CelulaPintada celula{retangulo, estilo, alinhamento, texto, 2, 2};
    // Only the caption of the totals row, its first column, is bold.
    celula.negrito = linhaTotal && coluna == 0;
    pintarCelula(pintor, celula);
}

QString TGUITools::mes(int numero) {
    // Outside 1 to 12 the result is empty; inside, each month takes three characters of kMeses, so
    // month 3 is characters 6 to 8.
    if (numero < 1 || numero > 12) return {};
    return QString::fromLatin1(kMeses).mid((numero - 1) * 3, 3);
}

void TGUITools::escreverMeses(QTableWidget& grade, int coluna) {
    // Fills rows 1 to 12 of the given column, stopping early when the grid has fewer rows; missing
    // items are created on the way.
    for (int linha = 1; linha <= 12 && linha < grade.rowCount(); ++linha) {
        auto* item = grade.item(linha, coluna);
        if (!item) {
            item = new QTableWidgetItem;  // owned by the grid
            grade.setItem(linha, coluna, item);
        }
        item->setText(mes(linha));
    }
}

Celula TGUITools::proximaCelula(const QTableWidget& grade, DirecaoCelula direcao, int primeiraLinha,
                                int primeiraColuna) {
    // The movable area runs from the first data row and column to the grid's last row and column.
    const LimitesGrade limites{primeiraColuna, grade.columnCount() - 1, primeiraLinha, grade.rowCount() - 1};
    // A current row or column of -1 (nothing current) or inside the headings is raised to the
    // first data cell, so the move starts from the data area.
    const Celula atual{std::max(grade.currentColumn(), primeiraColuna), std::max(grade.currentRow(), primeiraLinha)};
    switch (direcao) {
        case DirecaoCelula::Direita:
            return TClasseStr::proximaCelulaDireita(atual, limites);
        case DirecaoCelula::Esquerda:
            return TClasseStr::proximaCelulaEsquerda(atual, limites);
        case DirecaoCelula::Abaixo:
            return TClasseStr::proximaCelulaAbaixo(atual, limites);
        case DirecaoCelula::Acima:
            // Up is handled after the switch so that every value, including one outside the
            // enumeration, yields a cell.
            break;
    }
    return TClasseStr::proximaCelulaAcima(atual, limites);
}

Celula TGUITools::moverCelula(QTableWidget& grade, DirecaoCelula direcao, int primeiraLinha, int primeiraColuna) {
    const Celula proxima = proximaCelula(grade, direcao, primeiraLinha, primeiraColuna);
    // setCurrentCell takes row then column, the reverse of the order the cell is built in above.
    grade.setCurrentCell(proxima.linha, proxima.coluna);
    return proxima;
}

void TGUITools::mostrarFalha(const std::exception& falha) {
    // The program's notices show as notices; every other failure shows as an error.
    if (dynamic_cast<const EAvisoOrva*>(&falha)) {
        TMsgErro::mostrarAviso("%s", std::string(falha.what()));
    } else {
        TMsgErro::mostrarErro("%s", std::string(falha.what()));
    }
}

bool TGUITools::aplicar(const std::function<void()>& acao) {
    try {
        acao();
        // True only when the action finished without a program failure, so a caller can keep the
        // user on the field when it is false.
        return true;
    } catch (const Exception& falha) {
        // The program's own failures are the field's message; anything else
        // (the store failing) goes on to the window's handler.
        mostrarFalha(falha);
        return false;
    }
}

QString TGUITools::textoValor(double valor) { return QString::fromStdString(Formatador::formatarValor(valor)); }

double TGUITools::lerValor(const QString& texto) {
    // The cleaning leaves one amount, "0,00" for what is no amount at all.
    return TClasseStr::arredondar(TClasseStr::lerNumero(Formatador::limparValor(texto.toStdString()), ','));
}

QLineEdit* TGUITools::criarEditValor(QWidget* pai, const QString& nomeObjeto) {
    auto* edit = new QLineEdit(pai);  // owned by the ficha
    edit->setObjectName(nomeObjeto);
    edit->setAlignment(Qt::AlignRight);
    // The validator admits only digits, dots and commas, so no minus sign can be typed; the text
    // holds at most 16 characters.
    edit->setMaxLength(16);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), edit));
    ReceptorCalculadora::instalar(*edit);
    return edit;
}

QLabel* TGUITools::adicionarCampo(QGridLayout& grade, int linha, int coluna, const QString& rotulo,
                                  QWidget* controle, int colunas) {
    auto* legenda = new QLabel(rotulo, grade.parentWidget());  // owned by the ficha
    // The label is the control's buddy, so its mnemonic moves the focus to the control.
    legenda->setBuddy(controle);
    grade.addWidget(legenda, linha, coluna);
    // The label takes the given column and the control the next one, spanning `colunas` columns.
    grade.addWidget(controle, linha, coluna + 1, 1, colunas);
    return legenda;
}

QString TGUITools::descricaoDoCodigo(const QComboBox& grade, const QString& codigo) {
    const QAbstractItemModel* modelo = grade.model();
    // Linear search over the code column; the first match gives its description, and an unknown
    // code gives an empty string.
    for (int i = 0; i < modelo->rowCount(); ++i) {
        if (modelo->index(i, 0).data().toString() == codigo) return modelo->index(i, 1).data().toString();
    }
    return {};
}

QLabel* TGUITools::criarNumeroItem(QWidget* pai, const QString& nomeObjeto) {
    auto* numero = new QLabel(pai);  // owned by the ficha
    numero->setObjectName(nomeObjeto);
    QFont negrito = numero->font();
    negrito.setBold(true);
    numero->setFont(negrito);
    return numero;
}

QLabel* TGUITools::criarTotal(QWidget* pai, const QString& nomeObjeto) {
    auto* total = new QLabel(pai);  // owned by the ficha
    total->setObjectName(nomeObjeto);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setFrameShape(QFrame::StyledPanel);
    // Right-aligned in a framed panel at least 130 pixels wide, so totals line up under one
    // another.
    total->setMinimumWidth(130);
    return total;
}

void TGUITools::nomearFerramenta(QWidget* controle, const QString& nome) {
    // The same text serves as both accessible name and description.
    controle->setAccessibleName(nome);
    controle->setAccessibleDescription(nome);
}

}  // namespace orva
