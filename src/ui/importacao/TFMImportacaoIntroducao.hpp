#pragma once
// What the introduction forms of the companion programs' imports share: the
// title, the explanation of where the data come from, and three buttons:
// selection of the files (after the import's own question, when it has one),
// close and help. The form closes once the selection screen imported.
#include <QDialog>
#include <functional>
#include <memory>

#include "model/IdDeclaracao.hpp"

class QPushButton;

namespace orva {

class IFachadaORVA;
class PerguntasImportacao;
class TFMImportacaoTelaSelecaoGenerica;

class TFMImportacaoIntroducao : public QDialog {
    Q_OBJECT
public:
    struct Apresentacao {
        QString titulo;
        QString texto;
        QString dicaFechar;  // the close button's hint
        int topicoAjuda = 0;
        // The import's consent over a ficha that holds data, asked before the
        // files are chosen (none for the imports that ask file by file).
        std::function<bool(IFachadaORVA&, const IdDeclaracao&, PerguntasImportacao&)> confirmar;
    };

    // The form of that import over the main window, until closed.
    template <class Introducao, class... Argumentos>
    static void executar(QWidget* pai, const IdDeclaracao& id, Argumentos... argumentos) {
        Introducao introducao(pai, id, argumentos...);
        introducao.exec();
    }

    // The question asked, then the selection screen shown modally.
    void selecionar();
    QPushButton* botaoSelecionar() const { return btSelecionar_; }

protected:
    TFMImportacaoIntroducao(QWidget* pai, const IdDeclaracao& id, const Apresentacao& apresentacao);

    const IdDeclaracao& id() const { return id_; }
    virtual std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> criarSelecao() = 0;

private:
    IdDeclaracao id_;
    std::function<bool(IFachadaORVA&, const IdDeclaracao&, PerguntasImportacao&)> confirmar_;
    QPushButton* btSelecionar_ = nullptr;
};

}  // namespace orva
