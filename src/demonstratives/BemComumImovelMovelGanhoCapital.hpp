#pragma once
// What a disposed property and a disposed movable asset share beyond any
// disposal: when the asset was acquired and how the operation is described.
#include <string>

#include "demonstratives/BemGanhoCapital.hpp"

namespace orva {

class BemComumImovelMovelGanhoCapital : public BemGanhoCapital {
public:
    const Data& dataAquisicao() const { return dataAquisicao_; }
    const std::string& descricaoOperacao() const { return descricaoOperacao_; }

    void setDataAquisicao(const Data& v) { dataAquisicao_ = v; }
    void setDescricaoOperacao(std::string v) { descricaoOperacao_ = std::move(v); }

protected:
    BemComumImovelMovelGanhoCapital() = default;

private:
    Data dataAquisicao_;
    std::string descricaoOperacao_;
};

}  // namespace orva
