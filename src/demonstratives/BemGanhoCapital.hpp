#pragma once
// One disposal of the capital-gains demonstrative, as the companion program
// computed it: the acquirer, the disposal, the gain and its tax, the parts
// carried to exempt and to exclusively taxed income, and the twelve months of
// instalments when it was paid in instalments. Nothing here is typed: an import
// (or a delivery file read back) builds the item and the store keeps it.
#include <string>
#include <vector>

#include "core/Data.hpp"
#include "demonstratives/ColecaoCalculoPrazoGanhoCapital.hpp"

namespace orva {

class BemGanhoCapital {
public:
    virtual ~BemGanhoCapital() = default;

    int numeroItem() const { return numeroItem_; }  // unique within its list
    // The asset's description (a shareholding shows the company's name instead).
    const std::string& descricaoBem() const { return descricaoBem_; }
    const std::string& nomeAdquirente() const { return nomeAdquirente_; }
    const std::string& cgcCpfAdquirente() const { return cgcCpfAdquirente_; }  // 11 or 14 digits
    const Data& dataAlienacao() const { return dataAlienacao_; }
    double alienacao() const { return alienacao_; }
    double custo() const { return custo_; }
    double resultado1() const { return resultado1_; }  // disposal less cost
    double resultado2() const { return resultado2_; }  // after the reduction
    double ganhoCapital() const { return ganhoCapital_; }
    double impostoDevido() const { return impostoDevido_; }
    double impostoPago() const { return impostoPago_; }
    double isento() const { return isento_; }
    double exclusivo() const { return exclusivo_; }
    double totalRecebidoPrazo() const { return totalRecebidoPrazo_; }

    // Which pages of the companion program were filled.
    bool indFichaIdentif() const { return indFichaIdentif_; }
    bool indFichaApuracao() const { return indFichaApuracao_; }
    bool indFichaCalculo() const { return indFichaCalculo_; }
    bool indFichaPrazo() const { return indFichaPrazo_; }
    // The tax computation exists in one of its two forms: by month or at once.
    bool temCalculoImposto() const { return indFichaPrazo_ || indFichaCalculo_; }

    bool indConjuntoBensBaixoVlr() const { return indConjuntoBensBaixoVlr_; }
    bool indBemIsentoPeqValor() const { return indBemIsentoPeqValor_; }
    bool indAlienacaoPrazo() const { return indAlienacaoPrazo_; }

    const ColecaoCalculoPrazoGanhoCapital& calculosPrazo() const { return calculosPrazo_; }

    void setNumeroItem(int v) { numeroItem_ = v; }
    void setDescricaoBem(std::string v) { descricaoBem_ = std::move(v); }
    void setNomeAdquirente(std::string v) { nomeAdquirente_ = std::move(v); }
    void setCgcCpfAdquirente(std::string v) { cgcCpfAdquirente_ = std::move(v); }
    void setDataAlienacao(const Data& v) { dataAlienacao_ = v; }
    void setAlienacao(double v) { alienacao_ = v; }
    void setCusto(double v) { custo_ = v; }
    void setResultado1(double v) { resultado1_ = v; }
    void setResultado2(double v) { resultado2_ = v; }
    void setGanhoCapital(double v) { ganhoCapital_ = v; }
    void setImpostoDevido(double v) { impostoDevido_ = v; }
    void setImpostoPago(double v) { impostoPago_ = v; }
    void setIsento(double v) { isento_ = v; }
    void setExclusivo(double v) { exclusivo_ = v; }
    void setTotalRecebidoPrazo(double v) { totalRecebidoPrazo_ = v; }
    void setIndFichaIdentif(bool v) { indFichaIdentif_ = v; }
    void setIndFichaApuracao(bool v) { indFichaApuracao_ = v; }
    void setIndFichaCalculo(bool v) { indFichaCalculo_ = v; }
    void setIndFichaPrazo(bool v) { indFichaPrazo_ = v; }
    void setIndConjuntoBensBaixoVlr(bool v) { indConjuntoBensBaixoVlr_ = v; }
    void setIndBemIsentoPeqValor(bool v) { indBemIsentoPeqValor_ = v; }
    void setIndAlienacaoPrazo(bool v) { indAlienacaoPrazo_ = v; }
    // The months as exported; see ColecaoCalculoPrazoGanhoCapital for how they
    // take their places.
    void setCalculosPrazo(const std::vector<CalculoPrazoGanhoCapital>& meses) {
        calculosPrazo_ = ColecaoCalculoPrazoGanhoCapital(meses);
    }

protected:
    BemGanhoCapital() = default;

private:
    int numeroItem_ = 0;
    std::string descricaoBem_;
    std::string nomeAdquirente_;
    std::string cgcCpfAdquirente_;
    Data dataAlienacao_;
    double alienacao_ = 0.0;
    double custo_ = 0.0;
    double resultado1_ = 0.0;
    double resultado2_ = 0.0;
    double ganhoCapital_ = 0.0;
    double impostoDevido_ = 0.0;
    double impostoPago_ = 0.0;
    double isento_ = 0.0;
    double exclusivo_ = 0.0;
    double totalRecebidoPrazo_ = 0.0;
    bool indFichaIdentif_ = false;
    bool indFichaApuracao_ = false;
    bool indFichaCalculo_ = false;
    bool indFichaPrazo_ = false;
    bool indConjuntoBensBaixoVlr_ = false;
    bool indBemIsentoPeqValor_ = false;
    bool indAlienacaoPrazo_ = false;
    ColecaoCalculoPrazoGanhoCapital calculosPrazo_;
};

}  // namespace orva
