#pragma once
// "Ganhos de Capital - Participações Societárias": the shareholdings disposed
// of, as imported. Tabs "Identificação", "Custo de Aquisição", "Apuração",
// "Cálculo do imposto".
#include <memory>

#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"

namespace orva {

class TfmBensParticipacoes : public TFichaGanhoCapital {
    Q_OBJECT
public:
    static constexpr const char* kNome = "Ganhos de Capital - Participações Societárias";

    TfmBensParticipacoes();
    void liberar() override;

protected:
    QList<LinhaLista> listar() override;
    bool abrirItem(const QString& numero) override;

private:
    void criarCusto();

    std::shared_ptr<const ColecaoPorNumeroItem<BemParticipacaoSocietariaGanhoCapital>> bens_;
    const BemParticipacaoSocietariaGanhoCapital* participacao_ = nullptr;
};

}  // namespace orva
