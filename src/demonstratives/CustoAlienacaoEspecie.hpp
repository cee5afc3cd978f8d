#pragma once
// One disposal of a foreign currency in cash: to whom, when, for how much, how
// much currency was sold at what average cost, and the gain.
#include <string>

#include "core/Data.hpp"

namespace orva {

class CustoAlienacaoEspecie {
public:
    int numeroItem() const { return numeroItem_; }
    const std::string& nomeAdquirente() const { return nomeAdquirente_; }
    const std::string& adquirente() const { return adquirente_; }  // CPF or CNPJ
    const Data& dataAlienacao() const { return dataAlienacao_; }
    double alienacao() const { return alienacao_; }                    // in reais
    double quantidadeAlienada() const { return quantidadeAlienada_; }  // of the currency
    double custo() const { return custo_; }                            // average cost
    double custoTotal() const { return custoTotal_; }
    double ganhoCapital() const { return ganhoCapital_; }

    void setNumeroItem(int v) { numeroItem_ = v; }
    void setNomeAdquirente(std::string v) { nomeAdquirente_ = std::move(v); }
    void setAdquirente(std::string v) { adquirente_ = std::move(v); }
    void setDataAlienacao(const Data& v) { dataAlienacao_ = v; }
    void setAlienacao(double v) { alienacao_ = v; }
    void setQuantidadeAlienada(double v) { quantidadeAlienada_ = v; }
    void setCusto(double v) { custo_ = v; }
    void setCustoTotal(double v) { custoTotal_ = v; }
    void setGanhoCapital(double v) { ganhoCapital_ = v; }

private:
    int numeroItem_ = 0;
    std::string nomeAdquirente_;
    std::string adquirente_;
    Data dataAlienacao_;
    double alienacao_ = 0.0;
    double quantidadeAlienada_ = 0.0;
    double custo_ = 0.0;
    double custoTotal_ = 0.0;
    double ganhoCapital_ = 0.0;
};

}  // namespace orva
