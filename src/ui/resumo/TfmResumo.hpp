#pragma once
// The base of the summary pages: read-only lines of figures, grouped in boxes
// under their headings. A page gives each line the figure it shows (from the
// summary holder the facade filled, never computed here) and shows them all
// again at each activation. Each figure of the computation offers "Como foi
// calculado?" (the small button beside it, its context menu, or Shift+F1 on the
// button), which opens PainelExplicacao on it.
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "calc/LinhasResumo.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace orva {

class TfmResumo : public TFrameGenerico {
    Q_OBJECT
public:
    // The figure of the line of that group and caption as shown ("1.234,56");
    // empty when the page has no such line or it is hidden.
    QString linha(const QString& grupo, const QString& texto) const;
    // The box of the group (for a page that adds its own controls to it).
    QGroupBox* grupo(const QString& titulo) const;

    // A page that only shows has nothing to store.
    void gravar() override { setModificado(false); }

    // Opens the explanation of the line of that group and caption (false: no such line, or no figure).
    bool explicarLinha(const QString& grupo, const QString& texto);

  protected:
    TfmResumo(const QString& nome, const char* objeto, int topicoAjuda);

    // Where a group's box goes: the page's columns.
    using Coluna = std::function<QBoxLayout&(const QString& grupo)>;

    // The page's lines of the holder `resumo` holds while it is shown.
    template <class Resumo>
    void adicionarLinhas(std::span<const LinhasResumo::Linha<Resumo>> linhas, LinhasResumo::Pagina pagina,
                         const std::optional<Resumo>& resumo, const Coluna& coluna) {
        for (const auto& l : linhas) {
            if (l.pagina != pagina) continue;
            adicionarLinha(
                coluna(QString::fromUtf8(l.grupo)), l.grupo, l.texto,
                [&resumo, valor = l.valor] { return resumo ? valor(*resumo) : 0.0; }, l.destaque, l.figura);
        }
    }
    // One line at the end of its group's box; a group other than the last
    // line's opens a new box in `onde`. A line `destaque` reads as a heading
    // (the totals, the lines that stand alone); a line with a figure can be explained.
    QLabel* adicionarLinha(QBoxLayout& onde, const char* grupo, const char* texto,
                           std::function<double()> valor, bool destaque = false,
                           std::optional<FiguraCalculo> figura = std::nullopt);
    // The return whose figures the lines explain (each page's carregar tells it).
    void explicarDe(const IdDeclaracao& id) { idExplicado_ = id; }
    // Every line shows its figure.
    void mostrarLinhas();
    // Shows or hides a line, caption and figure.
    void mostrarLinha(const QString& grupo, const QString& texto, bool visivel);

private:
    struct Linha {
        QString grupo;
        QString texto;
        QLabel* legenda;
        QLabel* valor;
        std::function<double()> ler;
        std::optional<FiguraCalculo> figura;
        QWidget* explicar = nullptr;  // its "Como foi calculado?" button
    };
    void explicar(const Linha& linha);
    const Linha* procurar(const QString& grupo, const QString& texto) const;

    std::vector<Linha> linhas_;
    QGroupBox* caixa_ = nullptr;  // the box of the last line's group
    QGridLayout* grade_ = nullptr;
    QString grupoAtual_;
    std::optional<IdDeclaracao> idExplicado_;
};

}  // namespace orva
