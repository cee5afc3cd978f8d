#pragma once
// The ficha "Identificação do Contribuinte": the taxpayer's name, birth date,
// voter title, nature of occupation and main occupation, the address in Brazil
// or abroad, and the spouse's CPF. Every field is stored in the taxpayer as the
// user leaves it; the ficha is saved whenever it is left.
#include <QString>
#include <functional>

#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace orva {

class Contribuinte;
class Endereco;

class TFMContribuinte : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3001;
    static constexpr int kTopicoEmail = 3003;

    TFMContribuinte();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

private:
    void criarControles();
    QLineEdit* criarEdit(const QString& nomeObjeto, int maximo);
    void mostrar();
    void aplicarTipoEndereco();
    void naturezaEscolhida();
    void ufEscolhida();
    void paisEscolhido();
    void ocupacaoEscolhida(const QString& codigo);
    void escolherOcupacao();
    void escolherExterior();
    void emailDigitado(const QString& texto);
    void dataDigitada(const QString& texto);
    Contribuinte& contribuinte();
    Endereco& endereco();

    IdDeclaracao id_;
    bool nomeAlterado_ = false;

    QLineEdit* edNome_ = nullptr;
    QLineEdit* edCpf_ = nullptr;
    QLineEdit* edNascimento_ = nullptr;
    QLineEdit* edTitulo_ = nullptr;
    QComboBox* cbNatureza_ = nullptr;
    QLabel* lbNatureza_ = nullptr;
    QLineEdit* edOcupacao_ = nullptr;
    QToolButton* btOcupacao_ = nullptr;
    QLabel* lbOcupacao_ = nullptr;
    QRadioButton* rbBrasil_ = nullptr;
    QRadioButton* rbExterior_ = nullptr;
    QButtonGroup* grupoEndereco_ = nullptr;
    QLineEdit* edLogradouro_ = nullptr;
    QLineEdit* edNumero_ = nullptr;
    QLineEdit* edComplemento_ = nullptr;
    QLineEdit* edBairro_ = nullptr;
    QLabel* lbCidade_ = nullptr;
    QLineEdit* edCidade_ = nullptr;
    QComboBox* cbUf_ = nullptr;
    QLabel* lbCep_ = nullptr;
    QLineEdit* edCep_ = nullptr;
    QLabel* lbPais_ = nullptr;
    QComboBox* cbPais_ = nullptr;
    QLabel* lbPaisNome_ = nullptr;
    QLabel* lbExterior_ = nullptr;
    QLineEdit* edExterior_ = nullptr;
    QToolButton* btExterior_ = nullptr;
    QLabel* lbDddFone_ = nullptr;
    QLineEdit* edDddFone_ = nullptr;
    QLineEdit* edFone_ = nullptr;
    QLabel* lbDddFax_ = nullptr;
    QLineEdit* edDddFax_ = nullptr;
    QLineEdit* edFax_ = nullptr;
    QLineEdit* edEmail_ = nullptr;
    QLineEdit* edCpfConjuge_ = nullptr;
};

}  // namespace orva
