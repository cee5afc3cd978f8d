#pragma once
// A new return: first the question of importing the previous exercise's
// return, then the dialog "Nova declaração" with the taxpayer's CPF and name,
// then the model question. The CPF and the name are checked as the user leaves
// each field; a CPF the catalogue already holds is refused.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/IdDeclaracao.hpp"

class QLineEdit;
class QPushButton;

namespace orva {

class TfmNovaDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 11505;
    using EscolherArquivos = std::function<std::vector<std::string>()>;

    static constexpr const char* kTituloImportacao = "Importação de dados da declaração do exercício de 2003";
    static const char* const kPerguntaImportacao;

    explicit TfmNovaDeclaracao(QWidget* pai = nullptr);
    ~TfmNovaDeclaracao() override;

    // The whole command: the import question, then this dialog. The identity
    // of the return made (kept in the store), or none when the user gave up.
    static std::unique_ptr<IdDeclaracao> executar(QWidget* pai, const EscolherArquivos& escolherArquivos);

    // The return made by "&OK", or none.
    std::unique_ptr<IdDeclaracao> resultado() { return std::move(resultado_); }

    QLineEdit* campoCpf() const { return cpf_; }
    QLineEdit* campoNome() const { return nome_; }
    QPushButton* botaoOk() const { return ok_; }

    // The checks run when the user leaves each field; false after a message.
    bool verificarCpf();
    bool verificarNome();

protected:
    void accept() override;

private:
    void aoMudarFoco(QWidget* antes, QWidget* agora);
    std::string cpfDigitado() const;

    QLineEdit* cpf_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool verificando_ = false;
    std::unique_ptr<IdDeclaracao> resultado_;
};

}  // namespace orva
