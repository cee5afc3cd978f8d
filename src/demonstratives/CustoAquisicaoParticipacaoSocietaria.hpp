#pragma once
// The cost of one kind of share sold out of a shareholding: how many quotas or
// shares were sold, their weighted average unit cost and their total cost.
#include <string>
#include <string_view>

namespace orva {

class CustoAquisicaoParticipacaoSocietaria {
public:
    // The name of a kind of share (1 to 4); empty for any other code.
    static std::string_view descricaoDaEspecie(int codigo);

    int codigoEspecie() const { return codigoEspecie_; }
    const std::string& descricaoEspecie() const { return descricaoEspecie_; }
    long long quantidadeAlienada() const { return quantidadeAlienada_; }  // quotas or shares sold
    double valorPonderado() const { return valorPonderado_; }             // unit cost, four decimals
    double valorCusto() const { return valorCusto_; }

    void setCodigoEspecie(int v) { codigoEspecie_ = v; }
    void setDescricaoEspecie(std::string v) { descricaoEspecie_ = std::move(v); }
    void setQuantidadeAlienada(long long v) { quantidadeAlienada_ = v; }
    void setValorPonderado(double v) { valorPonderado_ = v; }
    void setValorCusto(double v) { valorCusto_ = v; }

private:
    int codigoEspecie_ = 0;
    std::string descricaoEspecie_;
    long long quantidadeAlienada_ = 0;
    double valorPonderado_ = 0.0;
    double valorCusto_ = 0.0;
};

}  // namespace orva
