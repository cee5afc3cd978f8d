#pragma once
// "Exclusão de declaração": several returns chosen from the list and deleted,
// each after its confirmation (or all at once with "&Todos").
#include <QDialog>

class QPushButton;

namespace orva {

class TfrListaIdDeclaracoes;

class TfmExcluirDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15511;
    // The help button's page: how the confirmation of each return is answered.
    static constexpr int kTopicoBotaoAjuda = 16060;
    enum Resposta { kSim = 0, kTodos = 1, kNao = 2, kCancelar = 3 };

    explicit TfmExcluirDeclaracao(QWidget* pai = nullptr);
    static void executar(QWidget* pai);

    TfrListaIdDeclaracoes* lista() const { return lista_; }
    QPushButton* botaoExcluir() const { return excluir_; }
    void excluirSelecionadas();

private:
    TfrListaIdDeclaracoes* lista_ = nullptr;
    QPushButton* excluir_ = nullptr;
};

}  // namespace orva
