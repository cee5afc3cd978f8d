#pragma once
// Taxable income received from one paying entity (company or individual
// employer), by the holder or by a dependent.
#include <string>
#include <string_view>

#include "model/Beneficiario.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class RendPJ {
public:
    // Payer's CNPJ (14) or CPF (11): mask characters stripped, cut to 14.
    const std::string& cgcCpf() const { return cgcCpf_; }
    void setCgcCpf(std::string_view v);
    std::string cgcCpfFormatado() const;
    const std::string& nomeFontePagadora() const { return nomeFontePagadora_; }
    void setNomeFontePagadora(std::string v) { nomeFontePagadora_ = std::move(v); }

    double rendimento() const { return rendimento_; }
    void setRendimento(double v) { rendimento_ = v; }
    double impostoRetidoFonte() const { return impostoRetidoFonte_; }
    void setImpostoRetidoFonte(double v) { impostoRetidoFonte_ = v; }
    double decimoTerceiro() const { return decimoTerceiro_; }
    void setDecimoTerceiro(double v) { decimoTerceiro_ = v; }
    double previdenciaOficial() const { return previdenciaOficial_; }
    void setPrevidenciaOficial(double v) { previdenciaOficial_ = v; }

    bool ehDependente() const { return ehDependente_; }
    void setEhDependente(bool v) { ehDependente_ = v; }
    // The dependent who received it: mask characters stripped, cut to 11.
    const std::string& cpfBeneficiario() const { return cpfBeneficiario_; }
    void setCpfBeneficiario(std::string_view v);

    // Field checks on what the user typed.
    // Any fault of the payer's CNPJ/CPF is a warning.
    static void verificarCgcCpf(std::string_view cgcCpf);
    // Blank is a warning; an invalid CPF an error.
    static void verificarCpfBeneficiario(std::string_view cpf);

    // The issues of this item, numbered `item` (from 1) within its list.
    void verificarPendencias(ListaPendencias& lista, int item, Beneficiario beneficiario, bool completa) const;

private:
    std::string cgcCpf_;
    std::string nomeFontePagadora_;
    double rendimento_ = 0.0;
    double impostoRetidoFonte_ = 0.0;
    double decimoTerceiro_ = 0.0;
    double previdenciaOficial_ = 0.0;
    bool ehDependente_ = false;
    std::string cpfBeneficiario_;
};

}  // namespace orva
