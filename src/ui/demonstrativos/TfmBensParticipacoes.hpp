#pragma once
// "Ganhos de Capital - Participações Societárias": the shareholdings disposed
// of, as imported. Tabs "Identificação", "Custo de Aquisição", "Apuração",
// "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaPorNumero.hpp"

namespace orva {

class TfmBensParticipacoes
    : public TFichaPorNumero<TFichaGanhoCapital, BemParticipacaoSocietariaGanhoCapital> {
    Q_OBJECT
public:

    TfmBensParticipacoes();

protected:
    std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>> buscar() override;
    const std::string& descricao(const BemParticipacaoSocietariaGanhoCapital& item) const override;
    void preparar(const BemParticipacaoSocietariaGanhoCapital& item) override;

private:
    void criarCusto();
};

}  // namespace orva
