#pragma once
// One foreign currency disposed of in cash (kind 3, "ESPECIES"): the country and
// the currency, the year's gain on it and its tax, and each disposal.
#include <string>

#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/CustoAlienacaoEspecie.hpp"
#include "demonstratives/VariacaoCambial.hpp"

namespace orva {

using ColecaoCustoAlienacaoEspecie = ColecaoPropria<CustoAlienacaoEspecie>;

class Especie final : public VariacaoCambial {
public:
    const std::string& nomePais() const { return nomePais_; }
    const std::string& nomeMoeda() const { return nomeMoeda_; }
    double ganhoCapital() const { return ganhoCapital_; }
    double imposto() const { return imposto_; }
    const ColecaoCustoAlienacaoEspecie& alienacoes() const { return alienacoes_; }

    void setNomePais(std::string v) { nomePais_ = std::move(v); }
    void setNomeMoeda(std::string v) { nomeMoeda_ = std::move(v); }
    void setGanhoCapital(double v) { ganhoCapital_ = v; }
    void setImposto(double v) { imposto_ = v; }
    void incluirAlienacao(CustoAlienacaoEspecie alienacao) { alienacoes_.incluir(std::move(alienacao)); }

private:
    std::string nomePais_;
    std::string nomeMoeda_;
    double ganhoCapital_ = 0.0;
    double imposto_ = 0.0;
    ColecaoCustoAlienacaoEspecie alienacoes_;
};

}  // namespace orva
