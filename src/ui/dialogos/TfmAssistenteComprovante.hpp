#pragma once
// The wizard "Assistente para preenchimento via Comprovante de Rendimentos":
// five pages that mirror the paper receipt of income of one paying source
// (whose income, the source, the taxable income with its deductions and tax
// withheld, the exempt income, the income taxed exclusively at source). On
// "&Finalizar" the boxes are carried into the fichas of the open return
// (TransporteComprovante); cancelling changes nothing. In the simplified model
// the deduction boxes and the descriptions cannot be typed.
#include <QDialog>
#include <functional>
#include <vector>

#include "fachada/ComprovanteRendimentos.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/IdCampo.hpp"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace orva {

class TfmAssistenteComprovante : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Assistente para preenchimento via Comprovante de Rendimentos";
    static constexpr const char* kAvisoSimplificada =
        "Na Declaração Simplificada, as linhas 02, 03 e 04 estão inibidas, porque o desconto simplificado "
        "substitui as deduções.";
    static constexpr const char* kInformeTipo = "Informe o Tipo de Dedução.";
    static constexpr const char* kCnpjCpfInvalido = "Número de inscrição no CNPJ/CPF inválido.";
    static constexpr int kPaginas = 5;
    static constexpr int kTopicos[kPaginas] = {14010, 14011, 14012, 14013, 14003};

    // The wizard for the return, modal; "ID com valor nil." without one. True
    // when the receipt was carried into the fichas.
    static bool executar(QWidget* pai, const IdDeclaracao* id, std::function<void(int)> ajuda);

    TfmAssistenteComprovante(const IdDeclaracao& id, std::function<void(int)> ajuda, QWidget* pai = nullptr);

    int pagina() const;  // 0 to 4
    int topicoAjuda() const { return kTopicos[pagina()]; }
    void avancar();
    void voltar();
    // Reads the boxes, carries them into the fichas and closes.
    void finalizar();
    // The receipt as the boxes hold it now.
    ComprovanteRendimentos comprovante() const;

    QPushButton* botaoVoltar() const { return btVoltar_; }
    QPushButton* botaoAvancar() const { return btAvancar_; }
    QPushButton* botaoCancelar() const { return btCancelar_; }
    QPushButton* botaoAjuda() const { return btAjuda_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // One money box of the receipt.
    struct Caixa {
        int pagina;
        const char* objeto;
        const char* legenda;
        const char* legendaSimplificada;  // nullptr: the same
        IdCampo campo;                    // the ficha's field it is carried to, whose label describes it
        double ComprovanteRendimentos::*valor;
        bool somenteCompleta;             // not typed in the simplified model
    };
    static const std::vector<Caixa>& caixas();

    void criarPaginas();
    QWidget* criarPagina(int numero, const QString& titulo);
    void aplicarModelo();
    void mostrarPagina(int numero);
    void escolherBeneficiario(bool dependente);
    void sairCpfDependente();
    void entrarCnpjCpf();
    void sairCnpjCpf();
    QLineEdit* edit(const char* objeto) const;

    IdDeclaracao id_;
    std::function<void(int)> ajuda_;
    QStackedWidget* paginas_ = nullptr;
    std::vector<QWidget*> grades_;  // the body of each page
    std::vector<QLabel*> legendas_;  // of the money boxes, in the order of caixas()
    QRadioButton* rbTitular_ = nullptr;
    QRadioButton* rbDependente_ = nullptr;
    QLabel* lbCpfDependente_ = nullptr;
    QLineEdit* edCpfDependente_ = nullptr;
    QLineEdit* edNomeFonte_ = nullptr;
    QLineEdit* edCnpjCpf_ = nullptr;
    QButtonGroup* grupoTipo_ = nullptr;
    QRadioButton* rbPrevidencia_ = nullptr;
    QRadioButton* rbFapi_ = nullptr;
    QLabel* lbAviso_ = nullptr;
    QLineEdit* edDescricaoIsentos_ = nullptr;
    QLineEdit* edDescricaoExclusivos_ = nullptr;
    QPushButton* btVoltar_ = nullptr;
    QPushButton* btAvancar_ = nullptr;
    QPushButton* btCancelar_ = nullptr;
    QPushButton* btAjuda_ = nullptr;
};

}  // namespace orva
