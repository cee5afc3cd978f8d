#pragma once
// What the fichas share for their grids: filling a drop-down grid from a
// reference table, painting cells in the program's styles (headings, read-only
// cells, selection, plain, emphasised and link cells), painting the monthly
// grids, the month names, and the keyboard walk from cell to cell.
#include <QRect>
#include <QString>
#include <exception>
#include <functional>
#include <string>

#include "core/TClasseStr.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPixmap;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace orva {

class ColecaoElementosTabela;
class ColecaoRepresentacao;
class IFachadaORVA;

// A text of the engine (UTF-8) as the window shows it.
inline QString qtexto(const std::string& s) { return QString::fromStdString(s); }

// The reference tables that fill the fichas' drop-down grids.
enum class TabelaGrade { UFs, NaturezasOcupacao, Bens, Dividas, BensAR, ImoveisAR, Paises, Bancos };

enum class EstiloCelula { Titulo = 0, Fixa = 1, Selecionada = 2, Normal = 3, Destaque = 4, Link = 5 };
// Left and right write the text; Centro centres a picture, or wraps and centres
// the text when there is no picture.
enum class AlinhamentoCelula { Esquerda, Direita, Centro };
enum class DirecaoCelula { Direita, Esquerda, Abaixo, Acima };

// One cell to paint: where, how and what.
struct CelulaPintada {
    QRect retangulo;
    int estilo = static_cast<int>(EstiloCelula::Normal);  // any other number: window background
    AlinhamentoCelula alinhamento = AlinhamentoCelula::Esquerda;
    QString texto;
    int recuo = 0;               // from the left edge, for left-aligned text
    int deslocamentoTopo = 0;    // from the top edge
    const QPixmap* figura = nullptr;
    bool negrito = false;        // bold whatever the style
};

class TGUITools {
public:
    static constexpr const char* kMeses = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";
    static constexpr int kLinhaTotal = 13;

    // A drop-down grid gets the code and description columns with those widths
    // and one row per table element; a grid that has rows already is left alone
    // (each grid loads its table once).
    static void preencherGrade(QComboBox& grade, int larguraCodigo, ColecaoElementosTabela& elementos,
                               int larguraDescricao);
    // The same from one of the reference tables, asked of the facade.
    static void preencherGrade(QComboBox& grade, int larguraCodigo, IFachadaORVA& fachada, TabelaGrade tabela,
                               int larguraDescricao);
    // The consular representations: columns "Cód", "Cidade", "País" and
    // "Representação" with those widths, one row per representation, the first
    // row selected.
    static void preencherRepresentacoes(QTreeWidget& lista, const int (&larguras)[4],
                                        ColecaoRepresentacao& representacoes);

    static void pintarCelula(QPainter& pintor, const CelulaPintada& celula);
    // A cell of a monthly grid (row 0 the heading row, column 0 the months, row
    // 13 the totals): the heading row in the heading style, the month column
    // read-only, the totals row with a bold first cell and, when the ficha asks,
    // read-only; every other cell in the ficha's style.
    static void pintarCelulaMensal(QPainter& pintor, const QRect& retangulo, int linha, int coluna,
                                   int estiloFicha, bool totalSomenteLeitura, AlinhamentoCelula alinhamento,
                                   const QString& texto);
    // Rows 1 to 12 of the column receive "Jan" to "Dez".
    static void escreverMeses(QTableWidget& grade, int coluna);
    static QString mes(int numero);  // 1 to 12

    // The cell the keyboard moves to from the current one, within the cells
    // that can be edited (those outside the fixed rows and columns).
    static Celula proximaCelula(const QTableWidget& grade, DirecaoCelula direcao, int primeiraLinha,
                                int primeiraColuna);
    // Moves the grid's current cell that way; answers the new cell.
    static Celula moverCelula(QTableWidget& grade, DirecaoCelula direcao, int primeiraLinha, int primeiraColuna);

    // A field's failure, shown at once: a warning as a warning, anything else
    // as an error. The typed text stays for the user to correct.
    static void mostrarFalha(const std::exception& falha);
    // Runs the storing of a field; false, after showing it, when it failed.
    static bool aplicar(const std::function<void()>& acao);
    // Amounts as the fichas show them ("1.234,56") and read them back, rounded;
    // a text that does not convert reads 0.
    static QString textoValor(double valor);
    static double lerValor(const QString& texto);
    // A money edit: right-aligned, the "-" key does nothing (amounts are never
    // typed negative), and the calculator's value may be dragged into it
    // (ReceptorCalculadora::recusar for the fields that must not take it).
    static QLineEdit* criarEditValor(QWidget* pai, const QString& nomeObjeto);
    // A field's caption at (linha, coluna) and its control beside it, spanning
    // that many grid columns; the caption is the control's buddy.
    static QLabel* adicionarCampo(QGridLayout& grade, int linha, int coluna, const QString& rotulo,
                                  QWidget* controle, int colunas = 1);
    // The bold "item n° ..." caption of a list ficha.
    static QLabel* criarNumeroItem(QWidget* pai, const QString& nomeObjeto);
    // A total of the list: right-aligned in a sunken panel.
    static QLabel* criarTotal(QWidget* pai, const QString& nomeObjeto);
    // A control that is no field of the entity (a search, a table button): its
    // accessible name and description say what it does.
    static void nomearFerramenta(QWidget* controle, const QString& nome);
    // The description of a code in a filled drop-down grid; empty when the code
    // is not in it.
    static QString descricaoDoCodigo(const QComboBox& grade, const QString& codigo);
};

}  // namespace orva
