#pragma once
// The ficha "Rendimentos Isentos e Não-Tributáveis" of a return: the exempt
// income typed by the taxpayer and the exempt amounts carried over from the
// capital-gains, foreign-currency and rural-activity demonstratives. The
// carried-over amounts are never stored here; they are read from their fichas
// each time a total is asked for.
#include <string>
#include <string_view>

#include "pending/Pendencia.hpp"

namespace orva {

class IDemonstrativoAtividadeRural;
class IDemonstrativoGanhosCapital;
class IDemonstrativoMoedaEstrangeira;
class IdDeclaracao;

class RendIsentosNaoTributaveis {
public:
    // Every amount is kept rounded to cents as it is set.
    double isentoLucros() const { return isentoLucros_; }
    double isentoIndenizacao() const { return isentoIndenizacao_; }
    double isentoPeculio() const { return isentoPeculio_; }
    double isentoAposentadoria() const { return isentoAposentadoria_; }
    double isentoPoupanca() const { return isentoPoupanca_; }
    double isentoPensao() const { return isentoPensao_; }
    double isentoPatrimonio() const { return isentoPatrimonio_; }
    double isentoOutros() const { return isentoOutros_; }
    const std::string& isentoDescricao() const { return isentoDescricao_; }
    double avisoUnico() const { return avisoUnico_; }
    double avisoMoeda() const { return avisoMoeda_; }
    double avisoPequeno() const { return avisoPequeno_; }
    double avisoOutros() const { return avisoOutros_; }
    double rendDependentes() const { return rendDependentes_; }

    void setIsentoLucros(double valor);
    void setIsentoIndenizacao(double valor);
    void setIsentoPeculio(double valor);
    void setIsentoAposentadoria(double valor);
    void setIsentoPoupanca(double valor);
    void setIsentoPensao(double valor);
    void setIsentoPatrimonio(double valor);
    void setIsentoOutros(double valor);
    void setIsentoDescricao(std::string_view texto);  // cut to 60 characters
    void setAvisoUnico(double valor);
    void setAvisoMoeda(double valor);
    void setAvisoPequeno(double valor);
    void setAvisoOutros(double valor);
    void setRendDependentes(double valor);

    // The capital-gains and foreign-currency demonstratives of the return `id`,
    // whose transports the record carries over. Borrowed: they must outlive the
    // record.
    void setDemonstrativosGanhosCapital(const IdDeclaracao& id, const IDemonstrativoGanhosCapital& ganhos,
                                        const IDemonstrativoMoedaEstrangeira& moeda);
    // The rural-activity demonstrative of the return `id`, whose non-taxable
    // results the record carries over. Borrowed: it must outlive the record.
    void setDemonstrativoAtividadeRural(const IdDeclaracao& id, const IDemonstrativoAtividadeRural& rural);

    // Amounts carried over from the demonstratives. Each answers 0 until the
    // record is given the demonstrative it is read from: the capital-gains
    // transports ("TotalUnicoImovel", "TotalPequenoValor", "TotalReducao"), the
    // foreign-currency transports ("IsentoBens") and the rural-activity results
    // (the exempt part of the activity in Brazil and abroad).
    double totalUnicoImovel() const;
    double totalPequenoValor() const;
    double totalReducao() const;
    double isentoBens() const;
    double parcelaIsentaAtividadeRural() const;

    // Sole property + exempt foreign-currency gain + small-value assets + reduction.
    double totalTransportado() const;
    // "AvisoUnico" + "AvisoMoeda" + "AvisoPequeno" + "AvisoOutros".
    double totalAvisos() const;
    double totalAvisosETransportados() const;
    // Rural exempt part + the eight typed amounts + notified and carried over +
    // the dependents' exempt income. Not rounded: the return rounds it.
    double totalIsentos() const;
    // The total without the dependents' exempt income, never negative.
    double totalIsentosTitular() const;
    // "TotalReducao" + "IsentoBens".
    double reducaoEMoedaEstrangeira() const;

    // Every amount must pass the amount check; each failure is an error of the
    // ficha (item 0) under the field's label.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    double isentoLucros_ = 0.0;
    double isentoIndenizacao_ = 0.0;
    double isentoPeculio_ = 0.0;
    double isentoAposentadoria_ = 0.0;
    double isentoPoupanca_ = 0.0;
    double isentoPensao_ = 0.0;
    double isentoPatrimonio_ = 0.0;
    double isentoOutros_ = 0.0;
    std::string isentoDescricao_;
    double avisoUnico_ = 0.0;
    double avisoMoeda_ = 0.0;
    double avisoPequeno_ = 0.0;
    double avisoOutros_ = 0.0;
    double rendDependentes_ = 0.0;

    const IdDeclaracao* id_ = nullptr;
    const IDemonstrativoGanhosCapital* ganhosCapital_ = nullptr;
    const IDemonstrativoMoedaEstrangeira* moedaEstrangeira_ = nullptr;
    const IDemonstrativoAtividadeRural* atividadeRural_ = nullptr;
};

}  // namespace orva
