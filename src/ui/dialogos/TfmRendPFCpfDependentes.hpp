#pragma once
// "CPF dos Dependentes": the CPFs of the dependents who received income from
// individuals or from abroad, whose income the dependents' monthly ficha holds
// together. A CPF is typed and included (an invalid one gives "CPF do
// dependente inválido", the same CPF is kept once) or a listed one excluded;
// "&OK" hands the list back, "&Cancelar" leaves it as it was.
#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace orva {

class TfmRendPFCpfDependentes : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCpfInvalido = "CPF do dependente inválido";
    static constexpr int kTopicoAjuda = 3024;

    TfmRendPFCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai = nullptr);

    // Shows the dialog modally; true, with the list changed, after "&OK".
    static bool editar(std::vector<std::string>& cpfs, QWidget* pai);

    const std::vector<std::string>& cpfs() const { return cpfs_; }
    // The typed CPF joins the list; false, after the message, when it is invalid.
    bool incluir(const QString& digitado);

private:
    void mostrarLista();

    std::vector<std::string> cpfs_;
    QLineEdit* edCpf_ = nullptr;
    QListWidget* lista_ = nullptr;
};

}  // namespace orva
