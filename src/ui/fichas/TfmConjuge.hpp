#pragma once
// The ficha "Informações do Cônjuge": the figures of the spouse's own return,
// asked only when the spouse is known and the return is not joint, and only
// once the user says this return declares the common assets. The captions of
// the figures follow the model of the spouse's return.
#include <array>

#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace orva {

class Conjuge;

class TfmConjuge : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3080;
    static constexpr const char* kPreencherAntes =
        "Para o preenchimento desta ficha, se faz necessário o prévio preenchimento das informações \"CPF do "
        "Cônjuge\" na ficha \"Identificação do contribuinte\" e \"Esta declaração é em conjunto?\" na ficha "
        "\"Outras Informações Obrigatórias\".";
    static constexpr const char* kSoBensComuns =
        "Esta ficha deve ser preenchida se houver bens comuns e declaração em separado, pelo cônjuge que estiver "
        "declarando os bens comuns.";
    static constexpr const char* kEmConjunto =
        "Não há necessidade de preenchimento desta ficha, uma vez que a declaração é em conjunto, conforme "
        "informação dada na ficha \"Outras Informações Obrigatórias\"";
    static constexpr const char* kSemBensComuns = "Não há necessidade de preenchimento desta ficha.";
    static constexpr const char* kPerguntaImportar =
        "Este programa detectou, no disco rígido, a existência de declaração do cônjuge. O programa pode fazer a "
        "importação dos dados diretamente para esta ficha, desde que a declaração do cônjuge esteja completamente "
        "preenchida. Deseja fazer a importação?";

    TfmConjuge();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

protected:
    void campoAlterado() override;

private:
    enum Figura { Base, Imposto, CarneLeao, Isentos, Exclusivos };

    Conjuge& conjuge();
    QButtonGroup* criarPergunta(QWidget* pai, const QString& nomeObjeto, const QString& rotulo);
    void bensComunsRespondidos(bool sim);
    void modeloRespondido(bool simplificada);
    // The figures of the spouse's own return kept in this store, when the user wants them.
    void oferecerImportacao();
    // Enables what the answers allow and shows the captions of the spouse's model.
    void aplicarRespostas();

    IdDeclaracao id_;
    QWidget* conteudo_ = nullptr;
    QButtonGroup* bensComuns_ = nullptr;
    QButtonGroup* modelo_ = nullptr;
    QWidget* quadroModelo_ = nullptr;
    QWidget* quadroValores_ = nullptr;
    std::array<QLabel*, 5> legendas_{};
    std::array<QWidget*, 5> valores_{};
    QWidget* lbResultado_ = nullptr;
    // The import refused: the complete model's captions until the model is answered.
    bool legendasCompletas_ = false;
};

}  // namespace orva
