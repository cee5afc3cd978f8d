#pragma once
// The income of a return: from legal entities, from individuals and abroad
// month by month, other income with its tax paid, exempt and exclusively
// taxed income.
#include <memory>
#include <string>

#include "model/Beneficiario.hpp"
#include "model/ColecaoRendPJ.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaLista.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;

class IFachadaRendimentos {
  public:
    virtual ~IFachadaRendimentos() = default;

    // --- Taxable income from legal entities (holder's or dependents' list) ---
    // 13th salary and official social security: 0 for a simplified return.
    virtual double decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double previdenciaOficialRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double impostoRetidoRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double rendimentosRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual std::string fontePagadoraPrincipal(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual std::shared_ptr<ColecaoRendPJ> listarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual void incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, Beneficiario lista) = 0;
    virtual void salvarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual void excluirRendPJ(const IdDeclaracao& id, RendPJ* item, Beneficiario lista) = 0;
    virtual void atualizarRendPJ(const IdDeclaracao& id, Beneficiario lista) = 0;

    // --- Monthly income from individuals and abroad -------------------------
    virtual std::shared_ptr<ColecaoRendimentosPF> mesesRendimentosPF(const IdDeclaracao& id,
                                                                     Beneficiario lista) = 0;
    virtual void salvarRendimentosPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    // Yearly totals of the columns, in the ficha's order.
    virtual double totalRendPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalRendExterior(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalPrevidenciaOficialPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalDeducaoDependentesPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalPensaoAlimenticiaPF(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalLivroCaixa(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual double totalCarneLeao(const IdDeclaracao& id, Beneficiario lista) = 0;
    virtual bool rendimentosPFTemValores(const IdDeclaracao& id, Beneficiario lista) = 0;

    // --- Other income and tax paid (simplified model) -----------------------
    virtual RendImpostoPago& rendImpostoPago(const IdDeclaracao& id) = 0;
    virtual bool existeRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual void salvarRendImpostoPago(const IdDeclaracao& id) = 0;

    // --- Exempt income ------------------------------------------------------
    virtual RendIsentosNaoTributaveis& rendIsentos(const IdDeclaracao& id) = 0;
    virtual void salvarRendIsentos(const IdDeclaracao& id) = 0;

    // --- Exclusively taxed income -------------------------------------------
    virtual RendTribExclusiva& rendTribExclusiva(const IdDeclaracao& id) = 0;
    virtual void salvarRendTribExclusiva(const IdDeclaracao& id) = 0;

    // --- The lists of the fichas ----------------------------------------------
    virtual IFachadaLista<RendPJ, ColecaoRendPJ>& listaRendPJ(Beneficiario lista) = 0;
};

}  // namespace orva
