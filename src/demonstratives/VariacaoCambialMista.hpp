#pragma once
// An asset, right or investment acquired with income in reais and in foreign
// currency (kind 2, "MISTAS"): one identification, the computation of each part
// in its currency, and the consolidated tax by date of receipt. The operation
// owns its four parts.
#include "demonstratives/ApuracaoVCEstrangeira.hpp"
#include "demonstratives/ApuracaoVCReal.hpp"
#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/IdentificacaoVC.hpp"
#include "demonstratives/ImpostoConsolidadoMistoVC.hpp"

namespace orva {

using ColecaoImpostoConsolidadoMistoVC = ColecaoPropria<ImpostoConsolidadoMistoVC>;

class VariacaoCambialMista final : public VariacaoCambial {
public:
    const IdentificacaoVC& identificacao() const { return identificacao_; }
    IdentificacaoVC& identificacao() { return identificacao_; }
    const ApuracaoVCReal& parteReais() const { return parteReais_; }
    ApuracaoVCReal& parteReais() { return parteReais_; }
    const ApuracaoVCEstrangeira& parteEstrangeira() const { return parteEstrangeira_; }
    ApuracaoVCEstrangeira& parteEstrangeira() { return parteEstrangeira_; }
    const ColecaoImpostoConsolidadoMistoVC& impostosConsolidados() const { return impostosConsolidados_; }

    void incluirImpostoConsolidado(ImpostoConsolidadoMistoVC imposto) {
        impostosConsolidados_.incluir(std::move(imposto));
    }

private:
    IdentificacaoVC identificacao_;
    ApuracaoVCReal parteReais_;
    ApuracaoVCEstrangeira parteEstrangeira_;
    ColecaoImpostoConsolidadoMistoVC impostosConsolidados_;
};

}  // namespace orva
