#pragma once
// One line of the worksheet of the average cost of a shareholding: an entry or
// an exit of shares of one kind and the balance after it. The store keeps these
// lines with the shareholding; no import fills them and no ficha shows them.
#include "core/Data.hpp"

namespace orva {

class PlanilhaApuracaoCusto {
public:
    int numeroItem() const { return numeroItem_; }
    int codigoEspecie() const { return codigoEspecie_; }
    const Data& dataAquisicao() const { return dataAquisicao_; }
    int codigoHistorico() const { return codigoHistorico_; }
    double quantidadeEntrada() const { return quantidadeEntrada_; }
    double custoEntrada() const { return custoEntrada_; }
    double coeficienteCusto() const { return coeficienteCusto_; }
    double custoAtualizado() const { return custoAtualizado_; }
    double quantidadeSaida() const { return quantidadeSaida_; }
    double custoSaida() const { return custoSaida_; }
    double quantidadeSaldo() const { return quantidadeSaldo_; }
    double saldo() const { return saldo_; }
    double saldoCustoMedioPonderado() const { return saldoCustoMedioPonderado_; }

    void setNumeroItem(int v) { numeroItem_ = v; }
    void setCodigoEspecie(int v) { codigoEspecie_ = v; }
    void setDataAquisicao(Data v) { dataAquisicao_ = v; }
    void setCodigoHistorico(int v) { codigoHistorico_ = v; }
    void setQuantidadeEntrada(double v) { quantidadeEntrada_ = v; }
    void setCustoEntrada(double v) { custoEntrada_ = v; }
    void setCoeficienteCusto(double v) { coeficienteCusto_ = v; }
    void setCustoAtualizado(double v) { custoAtualizado_ = v; }
    void setQuantidadeSaida(double v) { quantidadeSaida_ = v; }
    void setCustoSaida(double v) { custoSaida_ = v; }
    void setQuantidadeSaldo(double v) { quantidadeSaldo_ = v; }
    void setSaldo(double v) { saldo_ = v; }
    void setSaldoCustoMedioPonderado(double v) { saldoCustoMedioPonderado_ = v; }

private:
    int numeroItem_ = 0;
    int codigoEspecie_ = 0;
    Data dataAquisicao_;
    int codigoHistorico_ = 0;
    double quantidadeEntrada_ = 0.0;
    double custoEntrada_ = 0.0;
    double coeficienteCusto_ = 0.0;
    double custoAtualizado_ = 0.0;
    double quantidadeSaida_ = 0.0;
    double custoSaida_ = 0.0;
    double quantidadeSaldo_ = 0.0;
    double saldo_ = 0.0;
    double saldoCustoMedioPonderado_ = 0.0;
};

}  // namespace orva
