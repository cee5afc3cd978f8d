#pragma once
// "Abrir declaração": the list of the returns kept, one to be opened.
#include <QDialog>
#include <memory>

#include "model/IdDeclaracao.hpp"

class QPushButton;

namespace orva {

class TfrListaIdDeclaracoes;

class TfmAbrirDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 11509;
    explicit TfmAbrirDeclaracao(QWidget* pai = nullptr);
    // The chosen return, or none.
    static std::unique_ptr<IdDeclaracao> executar(QWidget* pai);

    TfrListaIdDeclaracoes* lista() const { return lista_; }
    QPushButton* botaoOk() const { return ok_; }
    std::unique_ptr<IdDeclaracao> escolhida() const;

protected:
    void accept() override;

private:
    TfrListaIdDeclaracoes* lista_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orva
