#pragma once
// "Lista de declarações": the returns kept by the program, one row each with
// the receipt, the formatted CPF and the name, an icon for the model and the
// delivery state, and a legend of the icons below. The rows are sorted by CPF
// or by name as the user last chose (preferences OrdPorCPF and OrdDescendente);
// a click on a heading sorts again. The dialogs that choose returns (new, open,
// delete, write for delivery, backup) each make one and take its events.
#include <QIcon>
#include <QWidget>
#include <memory>
#include <vector>

#include "model/ColecaoIdDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

class QTreeWidget;
class QTreeWidgetItem;

namespace orva {

class TfrListaIdDeclaracoes : public QWidget {
    Q_OBJECT
public:
    enum Coluna { kColunaRecibo = 0, kColunaCpf = 1, kColunaNome = 2 };

    explicit TfrListaIdDeclaracoes(QWidget* pai = nullptr);
    ~TfrListaIdDeclaracoes() override;

    // The catalogue's returns, through the facade.
    void preencher();
    // A given list of returns in place of the catalogue (the backup dialogs').
    void preencher(const std::vector<IdDeclaracao>& ids);
    void repreencher() { preencher(); }

    void setIcones(bool mostrar);
    void setSelecaoMultipla(bool multipla);

    // As a click on the heading of that column.
    void clicarCabecalho(int coluna);
    OrdemIdDeclaracoes ordem() const { return ordem_; }
    bool descendente() const { return descendente_; }

    QTreeWidget* lista() const { return lista_; }
    // The selected returns, in list order; the first of them, or none.
    std::vector<IdDeclaracao*> selecionadas() const;
    IdDeclaracao* selecionada() const;
    // The rows' returns in list order.
    std::vector<const IdDeclaracao*> linhas() const;
    // Brings the icon of the row of that return up to date; removes its row.
    void atualizarIcone(const IdDeclaracao& id);
    void removerLinha(const IdDeclaracao& id);

    static QIcon icone(bool completa, EstadoEntrega estado);

signals:
    void selecaoAlterada();
    void linhaConfirmada();

private:
    void ordenar();
    QTreeWidgetItem* linhaDe(const IdDeclaracao& id) const;

    QTreeWidget* lista_ = nullptr;
    QWidget* legenda_ = nullptr;
    std::unique_ptr<ColecaoIdDeclaracoes> ids_;
    OrdemIdDeclaracoes ordem_ = OrdemIdDeclaracoes::PorNome;
    bool descendente_ = false;
};

}  // namespace orva
