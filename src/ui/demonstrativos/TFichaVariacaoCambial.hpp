#pragma once
// What the four fichas of the foreign-currency demonstrative share beyond the
// demonstrative base: the import, the identification of an operation and the
// pages of its computation in reais (with the final adjustment) and in US
// dollars, each either at once or in instalments.
#include <functional>

#include "demonstratives/ApuracaoVCEstrangeira.hpp"
#include "demonstratives/ApuracaoVCReal.hpp"
#include "demonstratives/IdentificacaoVC.hpp"
#include "ui/demonstrativos/TFichaDemonstrativo.hpp"

namespace orva {

class TFichaVariacaoCambial : public TFichaDemonstrativo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 10503;
    static constexpr const char* kTituloBens = "Relação de bens, direitos ou aplicações financeiras";

protected:
    TFichaVariacaoCambial(const char* nome, const QString& nomeObjeto, const char* tituloLista);

    // The identification of the operation shown.
    const IdentificacaoVC* identificacao_ = nullptr;

    // "Identificação": acquirer, asset and operation, with the question as the
    // ficha words it; the ficha adds the values of its operation to the page.
    QWidget* criarIdentificacao(const QString& pergunta);
    // A group with the cost and the disposal of one computation.
    void criarValores(QWidget* aba, const QString& titulo, const QString& aquisicao, const QString& alienacao,
                      std::function<const ApuracaoVC*()> apuracao);
    // The computation in reais and its adjustment, and the computation in US
    // dollars. `sempreCabecalhos`: the instalment grid keeps its headings even
    // with no instalment.
    void criarApuracaoReais(const QString& aba, std::function<const ApuracaoVCReal*()> apuracao,
                            bool sempreCabecalhos);
    void criarAjuste(const QString& aba, std::function<const ApuracaoVCReal*()> apuracao);
    void criarApuracaoEstrangeira(const QString& aba, std::function<const ApuracaoVCEstrangeira*()> apuracao,
                                  bool sempreCabecalhos);
    // The tabs of the item: all available but the adjustment, which the
    // computation in reais makes available when it has its adjustment page.
    void disponibilizar(int abaAjuste, const ApuracaoVCReal& reais);

private:
    // Instalments, or the figures at once: the panel shown follows the operation.
    void alternar(QGroupBox* parcelas, QGroupBox* vista, QTableWidget* grade, bool sempreCabecalhos,
                  std::function<int()> quantidade);
};

}  // namespace orva
