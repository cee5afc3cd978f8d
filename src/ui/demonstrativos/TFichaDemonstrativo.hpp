#pragma once
// What the fichas of the imported demonstratives (capital gains, foreign-
// currency gains) share. Nothing in them is typed: a list page with one row per
// item under "Item" and a description, with "&Importar", "&Abrir ..." and
// "&Ajuda"; an item page with a header strip, tabs that the item makes
// available, read-only fields and grids, and "&Sair" back to the list. A new
// import replaces the demonstrative whole and the ficha loads again. A ficha
// gives its list, its pages and its notice; the mechanics live here once.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "ui/base/ComandosJanela.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/base/TabelaCampos.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace orva {

class Data;

class TFichaDemonstrativo : public TFrameGenerico {
    Q_OBJECT
public:
    // One row of the list page: the number under "Item" and the description.
    struct LinhaLista {
        QString numero;
        QString descricao;
    };

    void carregar(const IdDeclaracao& id) override;
    // Nothing can be typed: there is nothing to store.
    void gravar() override { setModificado(false); }
    void liberar() override;

    // "&Abrir ...": the item of the selected row, on the item page.
    void abrirSelecionado();
    // "&Sair": back to the list page.
    void sair();
    // "&Importar": the companion program's file, through the window's import
    // command; then the ficha loads again.
    void importar();

    // What tests look at.
    QTableWidget* listaItens() const { return lista_; }
    QPushButton* botaoAbrir() const { return btAbrir_; }
    QTabWidget* abas() const { return abas_; }
    QLabel* cabecalho() const { return cabecalho_; }
    bool naPaginaItem() const;
    // The read-only field or grid so described ("tab - group - caption").
    QWidget* campo(const QString& descricao) const {
        for (const VinculoCampo& v : tabelaCampos().vinculos())
            if (v.rotulo == descricao) return v.controle;
        return nullptr;
    }

protected:
    // `comandoImportar`: the window's command that imports this demonstrative.
    TFichaDemonstrativo(const QString& nome, const QString& nomeObjeto, const QString& tituloLista,
                        int topicoAjuda, ComandosJanela::Comando comandoImportar);

    // Before the list is loaded, at every activation: the ficha's notice, if any.
    virtual void avisar() {}
    // The rows of the return's list, in list order.
    virtual QList<LinhaLista> listar() = 0;
    // Shows the item of that number on the item page (its tabs made available);
    // false when no item has it.
    virtual bool abrirItem(const QString& numero) = 0;

    const IdDeclaracao& id() const { return id_; }

    // The page under a new tab, and the groups of fields on it, one above the
    // other. A group lays its fields out in that many columns, row by row.
    QWidget* novaAba(const QString& titulo);
    QGroupBox* novoGrupo(QWidget* aba, const QString& titulo, int colunas = 1);
    // A read-only field in the group's next place (a long text in a row of its
    // own), showing `ler` of the item; described as "tab - group - caption".
    QLineEdit* campoLeitura(QGroupBox* grupo, const QString& legenda, TipoValor tipo,
                            std::function<QString()> ler, bool linhaInteira = false);
    // A question with its two choices, showing `ler` of the item; a click on
    // the other choice puts the shown one back.
    void simNao(QGroupBox* grupo, const QString& pergunta, const QString& sim, const QString& nao,
                std::function<bool()> ler);
    // A row of a read-only grid: its cells, and whether it is the totals row
    // (drawn bold).
    struct LinhaGrade {
        QStringList celulas;
        bool total = false;
    };
    // A read-only grid in the group's next row, with those column headings;
    // `linhas` gives its rows for the item.
    QTableWidget* gradeLeitura(QGroupBox* grupo, const QString& nomeObjeto, const QStringList& colunas,
                               std::function<std::vector<LinhaGrade>()> linhas);
    // Shows or hides a field with its caption.
    static void setCampoVisivel(QWidget* campo, bool visivel);
    // Runs once the fields show the item: what the item shows or hides.
    void aoMostrar(std::function<void()> acao) { aoMostrar_.push_back(std::move(acao)); }
    // The item page: header strip "number - description", the first tab, every
    // field and grid from the item.
    void mostrarItem(const QString& numero, const QString& descricao);
    // Every field and grid from the item again (another entry of the same item).
    void atualizarCampos();

    // The forms of the fields.
    static QString valor(double v);       // 1.234,56
    static QString percentual(double v);  // 35,00%
    // A date that passes the date check; otherwise nothing.
    static QString data(const Data& d);
    // Marked as a CPF with 11 digits, as a CNPJ with 14.
    static QString cpfCnpj(const std::string& numero);
    static QString texto(const std::string& t) { return QString::fromStdString(t); }
    // "07": a "0" in front, the last two characters kept.
    static QString doisDigitos(int numero);

    // The rows of a list found by item number: the number in two digits and
    // the description the ficha shows.
    template <class Item, class Descricao>
    static QList<LinhaLista> linhasPorNumero(const ColecaoPorNumeroItem<Item>& lista, Descricao descricao) {
        QList<LinhaLista> linhas;
        for (const Item* item : lista)
            linhas.push_back({doisDigitos(item->numeroItem()), texto(descricao(*item))});
        return linhas;
    }

private:
    void criarPaginaLista(const QString& tituloLista);
    void criarPaginaItem();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    IdDeclaracao id_;
    ComandosJanela::Comando comandoImportar_;
    bool itemAberto_ = false;
    int campos_ = 0;  // fields made, for their object names
    QStackedWidget* paginas_ = nullptr;
    QTableWidget* lista_ = nullptr;
    QPushButton* btImportar_ = nullptr;
    QPushButton* btAbrir_ = nullptr;
    QPushButton* btAjuda_ = nullptr;
    QPushButton* btSair_ = nullptr;
    QLabel* cabecalho_ = nullptr;
    QTabWidget* abas_ = nullptr;
    std::vector<std::function<void()>> aoMostrar_;
};

}  // namespace orva
