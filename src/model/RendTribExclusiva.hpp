#pragma once
// The ficha "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" of a return:
// the income taxed exclusively at source typed by the taxpayer, plus the amounts
// carried over from the 13th salaries of the income from legal entities and from
// the demonstratives. The carried-over amounts are never stored here; they are
// read from their fichas each time a total is asked for.
#include <string>
#include <string_view>

#include "pending/Pendencia.hpp"

namespace orva {

class CadastroRendPJ;
class IDemonstrativoGanhosCapital;
class IDemonstrativoMoedaEstrangeira;
class IDemonstrativoRendaVariavel;
class IdDeclaracao;

class RendTribExclusiva {
public:
    double rendAplicacoesFinanceiras() const { return rendAplicacoesFinanceiras_; }
    double outros() const { return outros_; }
    const std::string& descricaoOutros() const { return descricaoOutros_; }
    double rendDependentes() const { return rendDependentes_; }

    void setRendAplicacoesFinanceiras(double valor) { rendAplicacoesFinanceiras_ = valor; }
    void setOutros(double valor) { outros_ = valor; }
    void setDescricaoOutros(std::string_view texto);  // cut to 60 characters
    void setRendDependentes(double valor) { rendDependentes_ = valor; }

    // The return this record belongs to and the income from legal entities from
    // which its 13th salaries are read. Both are borrowed and must outlive the
    // record; until they are given the 13th salaries count as 0.
    void setOrigens(const IdDeclaracao& id, const CadastroRendPJ& rendPJ);

    // The 13th salaries of the holder's and of the dependents' income from legal entities.
    double decimoTerceiroTitular() const;
    double decimoTerceiroDependentes() const;

    // The capital-gains and foreign-currency demonstratives of the return `id`,
    // whose transports the record carries over. Borrowed: they must outlive the
    // record.
    void setDemonstrativosGanhosCapital(const IdDeclaracao& id, const IDemonstrativoGanhosCapital& ganhos,
                                        const IDemonstrativoMoedaEstrangeira& moeda);
    // The variable-income demonstrative of the return `id`, whose net gains the
    // record carries over. Borrowed: it must outlive the record.
    void setDemonstrativoRendaVariavel(const IdDeclaracao& id, const IDemonstrativoRendaVariavel& rendaVariavel);

    // Amounts carried over from the demonstratives. Each answers 0 until the
    // record is given the demonstrative it is read from: the capital-gains
    // transports ("TotalExclusivo"), the foreign-currency transports
    // ("ExclusivoBens", "ExclusivoEspecie") and the variable income.
    double totalExclusivo() const;
    double exclusivoBens() const;
    double exclusivoEspecie() const;
    double totalExclusivoRendaVariavel() const;

    // Every carried-over and typed amount, the holder's and the dependents'.
    // Not rounded: the return rounds it.
    double totalTributacaoExclusiva() const;
    // The total without the dependents' typed income, never negative.
    double totalTributacaoExclusivaTitular() const;

    // Negative typed amounts, then the amount check; every failure is an error of
    // the ficha (item 0) under the field's label.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    double rendAplicacoesFinanceiras_ = 0.0;
    double outros_ = 0.0;
    std::string descricaoOutros_;
    double rendDependentes_ = 0.0;

    const IdDeclaracao* id_ = nullptr;
    const CadastroRendPJ* rendPJ_ = nullptr;
    const IDemonstrativoGanhosCapital* ganhosCapital_ = nullptr;
    const IDemonstrativoMoedaEstrangeira* moedaEstrangeira_ = nullptr;
    const IDemonstrativoRendaVariavel* rendaVariavel_ = nullptr;
};

}  // namespace orva
