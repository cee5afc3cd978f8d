#pragma once
// The ficha "Pagamentos e Doações Efetuados": one payment at a time, walked
// with the record navigator, with the total paid of the whole list. The
// education of a dependent or of an alimony recipient names the person, chosen
// from its list; the contributions whose deduction has a legal limit show the
// limit's worksheet when the amounts typed go beyond it.
#include <memory>
#include <string>

#include "model/ColecaoPagamentos.hpp"
#include "model/Pagamento.hpp"
#include "ui/base/TFichaLista.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {

class CampoCodigo;

class TfmPagtos : public TFichaLista<Pagamento, ColecaoPagamentos> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3055;
    static constexpr int kTopicoLimitePrevidencia = 3056;
    static constexpr int kTopicoLimiteIncentivo = 3057;
    static constexpr const char* kTituloLimitePrevidencia = "Limite de Contribuição à Previdência Privada e FAPI";
    static constexpr const char* kTituloLimiteIncentivo = "Limite de Dedução de Incentivo";
    // Filled with the program's name and the percent sign.
    static constexpr const char* kDoacaoEstatutoCrianca =
        "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. Somente aquelas "
        "contribuições feitas diretamente aos fundos controlados pelos Conselhos Municipais, Estaduais e Nacional "
        "dos Direitos da Criança e do Adolescente poderão ser deduzidas na Declaração de %s, observado o limite de "
        "6%s (para o total das deduções, incluindo também as doações de incentivo à cultura e de incentivo às "
        "atividades audiovisuais, se houver) do imposto apurado";

    TfmPagtos();

    void carregar(const IdDeclaracao& id) override;
    // The dependent (code "02") or the alimony recipient (code "03") of the
    // payment shown, chosen from its list; cancelling keeps the one named.
    void escolherBeneficiario();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mostrarItem(Pagamento& item) override;
    void campoAlterado() override;

private:
    void criarControles();
    void codigoAlterado();
    void mostrarBeneficiario();
    void valorPagoDigitado(double valor);
    // The worksheet of the limit the payment's code is subject to, when the
    // return's claims go beyond it.
    void verificarLimite();

    std::string codigoMostrado_;
    CampoCodigo* codigo_ = nullptr;
    QLineEdit* edBeneficiario_ = nullptr;
    QPushButton* btBeneficiario_ = nullptr;
    QWidget* edNome_ = nullptr;
    QComboBox* cbProcuraCodigo_ = nullptr;
};

}  // namespace orva
