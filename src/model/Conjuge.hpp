#pragma once
// The spouse's CPF and the figures of the spouse's own return.
#include <string>
#include <string_view>

#include "core/TresValores.hpp"

namespace orva {

class Conjuge {
public:
    const std::string& cpf() const { return cpf_; }
    void setCpf(std::string v) { cpf_ = std::move(v); }
    std::string cpfFormatado() const;

    double baseCalculo() const { return baseCalculo_; }
    void setBaseCalculo(double v) { baseCalculo_ = v; }
    double impostoRetidoFonte() const { return impostoRetidoFonte_; }
    void setImpostoRetidoFonte(double v) { impostoRetidoFonte_ = v; }
    double carneLeao() const { return carneLeao_; }
    void setCarneLeao(double v) { carneLeao_ = v; }
    double rendIsentos() const { return rendIsentos_; }
    void setRendIsentos(double v) { rendIsentos_ = v; }
    double rendTribExclusiva() const { return rendTribExclusiva_; }
    void setRendTribExclusiva(double v) { rendTribExclusiva_ = v; }

    TresValores bensComunsInformados() const { return bensComunsInformados_; }
    void setBensComunsInformados(TresValores v) { bensComunsInformados_ = v; }
    TresValores ehSimplificada() const { return ehSimplificada_; }
    void setEhSimplificada(TresValores v) { ehSimplificada_ = v; }

    // "Total do Imposto Pago": monthly tax plus tax withheld, rounded.
    double impostoPago() const;
    // "RESULTADO": tax base less the tax paid, plus exempt and exclusively taxed
    // income, rounded; never below zero.
    double resultado() const;

    // Takes the figures of the spouse's own return (Declaracao::resumoParaConjuge)
    // and answers that the common assets are informed; the CPF stays.
    void importar(const Conjuge& resumo);

    // An empty or blank CPF passes (the spouse is optional); otherwise the CPF
    // rule, as EErroOrva.
    void verificarCpf(std::string_view cpf) const;

private:
    std::string cpf_;
    double baseCalculo_ = 0.0;
    double impostoRetidoFonte_ = 0.0;
    double carneLeao_ = 0.0;
    double rendIsentos_ = 0.0;
    double rendTribExclusiva_ = 0.0;
    TresValores bensComunsInformados_ = kNaoRespondido;
    TresValores ehSimplificada_ = kNaoRespondido;
};

}  // namespace orva
