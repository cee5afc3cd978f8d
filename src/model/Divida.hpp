#pragma once
// One debt or real charge of the taxpayer (ficha "Dívidas e Ônus Reais"), with
// its values at the end of the previous and of the current year.
#include <string>

namespace orva {

class Divida {
public:
    const std::string& discriminacao() const { return discriminacao_; }
    const std::string& codigo() const { return codigo_; }  // kind, table TipoDivida
    double valorAnoAnterior() const { return valorAnoAnterior_; }
    double valorAnoAtual() const { return valorAnoAtual_; }

    void setDiscriminacao(std::string texto) { discriminacao_ = std::move(texto); }
    void setCodigo(std::string codigo) { codigo_ = std::move(codigo); }
    void setValorAnoAnterior(double valor) { valorAnoAnterior_ = valor; }
    void setValorAnoAtual(double valor) { valorAnoAtual_ = valor; }

    // Each raises EErroOrva: the kind "Código de dívida/obrigação em branco ou
    // inválido"; the description, blank, "Preencha o campo de descrição com nome
    // do credor, seu CNPJ ou CPF e a natureza da dívida".
    void validarCodigo() const;
    void validarDiscriminacao() const;

private:
    std::string discriminacao_;
    std::string codigo_;
    double valorAnoAnterior_ = 0.0;
    double valorAnoAtual_ = 0.0;
};

}  // namespace orva
