#pragma once
// A shareholding disposed of in the year (ficha "Ganhos de Capital -
// Participações Societárias"): the company, the cost of each kind of share sold
// and the worksheet lines of the average cost. It has no acquisition date and no
// operation description.
#include <string>

#include "demonstratives/BemGanhoCapital.hpp"
#include "demonstratives/ColecaoPropria.hpp"
#include "demonstratives/CustoAquisicaoParticipacaoSocietaria.hpp"
#include "demonstratives/PlanilhaApuracaoCusto.hpp"

namespace orva {

using ColecaoCustoAquisicaoGanhoCapital = ColecaoPropria<CustoAquisicaoParticipacaoSocietaria>;
using ColecaoPlanilhaApuracaoCustoGanhoCapital = ColecaoPropria<PlanilhaApuracaoCusto>;

class BemParticipacaoSocietariaGanhoCapital final : public BemGanhoCapital {
public:
    const std::string& cnpjSociedade() const { return cnpjSociedade_; }  // 14 digits
    const std::string& nomeSociedade() const { return nomeSociedade_; }
    const std::string& cidadeSociedade() const { return cidadeSociedade_; }
    const std::string& siglaUF() const { return siglaUF_; }
    bool indFichaCusto() const { return indFichaCusto_; }
    const ColecaoCustoAquisicaoGanhoCapital& custosAquisicao() const { return custosAquisicao_; }
    const ColecaoPlanilhaApuracaoCustoGanhoCapital& planilhasApuracaoCusto() const { return planilhas_; }

    void setCnpjSociedade(std::string v) { cnpjSociedade_ = std::move(v); }
    void setNomeSociedade(std::string v) { nomeSociedade_ = std::move(v); }
    void setCidadeSociedade(std::string v) { cidadeSociedade_ = std::move(v); }
    void setSiglaUF(std::string v) { siglaUF_ = std::move(v); }
    void setIndFichaCusto(bool v) { indFichaCusto_ = v; }
    void incluirCustoAquisicao(CustoAquisicaoParticipacaoSocietaria custo) {
        custosAquisicao_.incluir(std::move(custo));
    }
    void incluirPlanilhaApuracaoCusto(PlanilhaApuracaoCusto linha) { planilhas_.incluir(std::move(linha)); }

private:
    std::string cnpjSociedade_;
    std::string nomeSociedade_;
    std::string cidadeSociedade_;
    std::string siglaUF_;
    bool indFichaCusto_ = false;
    ColecaoCustoAquisicaoGanhoCapital custosAquisicao_;
    ColecaoPlanilhaApuracaoCustoGanhoCapital planilhas_;
};

}  // namespace orva
