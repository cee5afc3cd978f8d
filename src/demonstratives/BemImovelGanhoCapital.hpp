#pragma once
// A property disposed of in the year (ficha "Ganhos de Capital - Bens
// Imóveis"): its address, the cost of the cash part of an exchange, the
// reductions of the gain (one percentage for the whole gain, or one reduction
// per year of acquisition) and the circumstances that make the gain exempt.
#include <string>

#include "demonstratives/BemComumImovelMovelGanhoCapital.hpp"
#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/ReducaoImovelGanhoCapital.hpp"

namespace orva {

using ColecaoReducaoImovelGanhoCapital = ColecaoPropria<ReducaoImovelGanhoCapital>;

class BemImovelGanhoCapital final : public BemComumImovelMovelGanhoCapital {
public:
    const std::string& enderecoLogradouro() const { return enderecoLogradouro_; }
    const std::string& enderecoNumero() const { return enderecoNumero_; }
    const std::string& enderecoComplemento() const { return enderecoComplemento_; }
    const std::string& enderecoBairro() const { return enderecoBairro_; }
    const std::string& enderecoCEP() const { return enderecoCEP_; }
    const std::string& enderecoMunicipio() const { return enderecoMunicipio_; }
    const std::string& enderecoUF() const { return enderecoUF_; }
    double custoPermuta() const { return custoPermuta_; }  // cost of the "torna"
    double totalReducaoDiferida() const { return totalReducaoDiferida_; }
    double resultado3() const { return resultado3_; }
    bool indRedAmpliacaoReforma() const { return indRedAmpliacaoReforma_; }
    bool indRedAquisParcelada() const { return indRedAquisParcelada_; }
    bool indPropriedadeOutroImov() const { return indPropriedadeOutroImov_; }
    bool indOutraAlienacao() const { return indOutraAlienacao_; }
    bool indUnicoImovel() const { return indUnicoImovel_; }
    bool indFichaReducao() const { return indFichaReducao_; }
    // One reduction percentage for the whole gain, instead of reductions by year.
    bool indReducaoUnica() const { return indReducaoUnica_; }
    const ColecaoReducaoImovelGanhoCapital& reducoes() const { return reducoes_; }

    // An exchange ("permuta"), possibly with a cash part whose cost is shown:
    // the operation's description names it, in any case of letters.
    bool operacaoDePermuta() const;

    void setEnderecoLogradouro(std::string v) { enderecoLogradouro_ = std::move(v); }
    void setEnderecoNumero(std::string v) { enderecoNumero_ = std::move(v); }
    void setEnderecoComplemento(std::string v) { enderecoComplemento_ = std::move(v); }
    void setEnderecoBairro(std::string v) { enderecoBairro_ = std::move(v); }
    void setEnderecoCEP(std::string v) { enderecoCEP_ = std::move(v); }
    void setEnderecoMunicipio(std::string v) { enderecoMunicipio_ = std::move(v); }
    void setEnderecoUF(std::string v) { enderecoUF_ = std::move(v); }
    void setCustoPermuta(double v) { custoPermuta_ = v; }
    void setTotalReducaoDiferida(double v) { totalReducaoDiferida_ = v; }
    void setResultado3(double v) { resultado3_ = v; }
    void setIndRedAmpliacaoReforma(bool v) { indRedAmpliacaoReforma_ = v; }
    void setIndRedAquisParcelada(bool v) { indRedAquisParcelada_ = v; }
    void setIndPropriedadeOutroImov(bool v) { indPropriedadeOutroImov_ = v; }
    void setIndOutraAlienacao(bool v) { indOutraAlienacao_ = v; }
    void setIndUnicoImovel(bool v) { indUnicoImovel_ = v; }
    void setIndFichaReducao(bool v) { indFichaReducao_ = v; }
    void setIndReducaoUnica(bool v) { indReducaoUnica_ = v; }
    // The reductions by year, in the order exported.
    void incluirReducao(ReducaoImovelGanhoCapital reducao) { reducoes_.incluir(std::move(reducao)); }

private:
    std::string enderecoLogradouro_;
    std::string enderecoNumero_;
    std::string enderecoComplemento_;
    std::string enderecoBairro_;
    std::string enderecoCEP_;
    std::string enderecoMunicipio_;
    std::string enderecoUF_;
    double custoPermuta_ = 0.0;
    double totalReducaoDiferida_ = 0.0;
    double resultado3_ = 0.0;
    bool indRedAmpliacaoReforma_ = false;
    bool indRedAquisParcelada_ = false;
    bool indPropriedadeOutroImov_ = false;
    bool indOutraAlienacao_ = false;
    bool indUnicoImovel_ = false;
    bool indFichaReducao_ = false;
    bool indReducaoUnica_ = false;
    ColecaoReducaoImovelGanhoCapital reducoes_;
};

}  // namespace orva
