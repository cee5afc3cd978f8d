#pragma once
// The person an education payment names, chosen from a list: the dependents
// of the return for code "02" (kept in the ficha "Dependentes", so only
// chosen here), the alimony recipients for code "03" (added, renamed and
// removed here as well). Each row keeps the person's key in a hidden first
// column; the row of the payment's current key starts selected.
#include <QDialog>
#include <optional>

#include "model/IdDeclaracao.hpp"

class QPushButton;
class QTreeWidget;

namespace orva {

class IFachadaORVA;

class TfmBeneficiarioPagamento : public QDialog {
    Q_OBJECT
public:
    enum class Lista { Dependentes, Alimentandos };

    static constexpr const char* kTituloDependentes = "Despesas com instrução do dependente";
    static constexpr const char* kTituloAlimentandos = "Despesas com instrução do alimentando.";
    static constexpr int kTopicoDependentes = 3058;
    static constexpr int kTopicoAlimentandos = 3059;

    TfmBeneficiarioPagamento(IFachadaORVA& fachada, const IdDeclaracao& id, Lista lista, int chaveAtual,
                             QWidget* pai = nullptr);

    // The key of the person chosen; nothing when the user cancelled or chose
    // nobody. The recipients' list is saved when the dialog closes.
    static std::optional<int> escolher(IFachadaORVA& fachada, const IdDeclaracao& id, Lista lista, int chaveAtual,
                                       QWidget* pai);

    std::optional<int> chaveEscolhida() const;

private:
    void preencher(int chaveSelecionada);
    void incluir();
    void alterar();
    void excluir();

    IFachadaORVA& fachada_;
    IdDeclaracao id_;
    Lista lista_;
    QTreeWidget* pessoas_;
};

}  // namespace orva
