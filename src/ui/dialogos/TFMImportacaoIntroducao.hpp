#pragma once
// What the introduction forms of the companion programs' imports share: the
// title, the explanation of where the data come from, and three buttons:
// selection of the files (after the import's own question, when it has one),
// close and help. The form closes once the selection screen imported.
#include <QDialog>
#include <memory>

#include "model/IdDeclaracao.hpp"

class QPushButton;

namespace orva {

class TFMImportacaoTelaSelecaoGenerica;

class TFMImportacaoIntroducao : public QDialog {
    Q_OBJECT
public:
    struct Apresentacao {
        QString titulo;
        QString texto;
        QString dicaFechar;  // the close button's hint
        int topicoAjuda = 0;
    };

    // The question asked, then the selection screen shown modally.
    void selecionar();
    QPushButton* botaoSelecionar() const { return btSelecionar_; }

protected:
    TFMImportacaoIntroducao(QWidget* pai, const IdDeclaracao& id, const Apresentacao& apresentacao);

    const IdDeclaracao& id() const { return id_; }
    // Before the selection: false keeps the user here (the answer was no).
    virtual bool confirmar() { return true; }
    virtual std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> criarSelecao() = 0;

private:
    IdDeclaracao id_;
    QPushButton* btSelecionar_ = nullptr;
};

}  // namespace orva
