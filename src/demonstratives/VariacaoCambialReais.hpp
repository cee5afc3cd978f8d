#pragma once
// An asset, right or investment acquired with income in reais (kind 0,
// "REAIS"): its identification and its computation in reais.
#include "demonstratives/ApuracaoVCReal.hpp"
#include "demonstratives/IdentificacaoVC.hpp"

namespace orva {

class VariacaoCambialReais final : public ApuracaoVCReal {
public:
    const IdentificacaoVC& identificacao() const { return identificacao_; }
    IdentificacaoVC& identificacao() { return identificacao_; }

private:
    IdentificacaoVC identificacao_;
};

}  // namespace orva
