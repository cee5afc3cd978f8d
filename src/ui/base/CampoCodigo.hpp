#pragma once
// A code of a ficha: an editable drop-down of the reference table with the
// code's description beside it. Typing a code and leaving (or typing it to the
// table's width, where the field has one), or choosing a row, stores it in the
// entity and shows its description; a code the entity refuses, or one the
// table does not know, shows the entity's own message beside the field and in
// an error dialog.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace orva {

class CampoCodigo : public QObject {
    Q_OBJECT
public:
    struct Acesso {
        std::function<std::string()> ler;
        std::function<void(const std::string&)> gravar;
        std::function<void()> validar;  // raises the item's message for a bad code
        // The rural fichas leave a code blank until it is chosen: clearing it
        // is not answered with the message of an unknown code.
        bool vazioSemAviso = false;
    };

    // `largura` is the table's code width (0: the field takes any length and
    // stores the code only when it is left or a row is chosen). `alterado`
    // runs after a different code was stored.
    CampoCodigo(QWidget* pai, const QString& nomeObjeto, int largura, Acesso acesso, std::function<void()> alterado);

    // The kind code of a list ficha's item, the one `atual` points to, at
    // (linha, 0) of the grid under the caption "Código", its description beside it
    // over `colunasDescricao` grid columns.
    template <class Item>
    static CampoCodigo* doItem(QWidget* pai, QGridLayout& grade, int linha, const QString& nomeObjeto,
                               Item* const& atual, std::function<void()> alterado, int colunasDescricao = 3) {
        auto* campo = new CampoCodigo(pai, nomeObjeto, 2,  // owned by the ficha
                                      {[&atual] { return atual->codigo(); },
                                       [&atual](const std::string& c) { atual->setCodigo(c); },
                                       [&atual] { atual->validarCodigo(); }},
                                      std::move(alterado));
        campo->setAtivo([&atual] { return atual != nullptr; });
        campo->colocar(grade, linha, colunasDescricao);
        return campo;
    }

    // A numeric code as the table writes it, zeros on the left; blank for 0.
    static std::string codigoNumerico(int codigo, int largura);

    QComboBox* grade() const { return grade_; }
    QLabel* descricao() const { return descricao_; }
    // The item's code and its description, without storing anything.
    void mostrar();
    // Whether there is an item to read and store: a list ficha between items
    // (reloading, or with an empty list) leaves the field alone.
    void setAtivo(std::function<bool()> ativo) { ativo_ = std::move(ativo); }

private:
    void colocar(QGridLayout& grade, int linha, int colunasDescricao);
    void digitado();

    QComboBox* grade_;
    QLabel* descricao_;
    int largura_;
    Acesso acesso_;
    std::function<void()> alterado_;
    std::function<bool()> ativo_;
    bool mostrando_ = false;
    QString recusado_;  // the last code the entity refused
};

}  // namespace orva
