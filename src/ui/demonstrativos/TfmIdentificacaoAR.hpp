#pragma once
// The ficha "Dados e Identificação do Imóvel Explorado" of Brazil and of
// abroad: one rural property at a time, walked with the record navigator.
// For the activities 10, 11 and 12 the property's name, location and area
// are required before the item is left; abroad there is no register number.
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "ui/demonstrativos/TFichaListaAR.hpp"

class QLineEdit;

namespace orva {

class CampoCodigo;

class TfmIdentificacaoAR : public TFichaListaAR<IdentificacaoAR, ColecaoIdentificacaoAR> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3200;
    static constexpr const char* kExigeNome = "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.";
    static constexpr const char* kExigeLocalizacao =
        "Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel.";
    static constexpr const char* kExigeArea = "Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel.";

    TfmIdentificacaoAR();

    void carregar(const IdDeclaracao& id) override;
    bool podeSair() override;

  protected:
    void mostrarItem(IdentificacaoAR& item) override;
    bool podeDeixarItem() override;
    void campoAlterado() override;

private:
    void criarControles();

    CampoCodigo* codigo_ = nullptr;
    CampoCodigo* condicao_ = nullptr;
    QLineEdit* edNome_ = nullptr;
    QLineEdit* edLocalizacao_ = nullptr;
    QLineEdit* edArea_ = nullptr;
    QLineEdit* edParticipacao_ = nullptr;
    QLineEdit* edNRX_ = nullptr;
    QWidget* legendaNRX_ = nullptr;
};

}  // namespace orva
