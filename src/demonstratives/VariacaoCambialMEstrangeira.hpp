#pragma once
// An asset, right or investment acquired with income in foreign currency (kind
// 1, "ESTRANGEIRAS"): its identification and its computation in US dollars.
#include "demonstratives/ApuracaoVCEstrangeira.hpp"
#include "demonstratives/IdentificacaoVC.hpp"

namespace orva {

class VariacaoCambialMEstrangeira final : public ApuracaoVCEstrangeira {
public:
    const IdentificacaoVC& identificacao() const { return identificacao_; }
    IdentificacaoVC& identificacao() { return identificacao_; }

private:
    IdentificacaoVC identificacao_;
};

}  // namespace orva
