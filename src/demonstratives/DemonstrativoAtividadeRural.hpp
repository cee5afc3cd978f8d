#pragma once
// The rural-activity demonstrative of the returns as the return sees it, over
// the registries of its fichas: the taxable and non-taxable result of each
// place, whether its fichas are filled, their verification in the order of the
// run, and saving and loading them all.
#include "demonstratives/CadastroBensAR.hpp"
#include "demonstratives/CadastroDividasAR.hpp"
#include "demonstratives/CadastroIdentificacaoAR.hpp"
#include "demonstratives/CadastroRebanhoAR.hpp"
#include "demonstratives/CadastroReceitasDespesasAR.hpp"
#include "demonstratives/CadastroReceitasDespesasExteriorAR.hpp"
#include "demonstratives/CadastroResultadoAR.hpp"
#include "model/IDemonstrativoAtividadeRural.hpp"

namespace orva {

// The registries of the rural fichas; they belong to the facade's controllers.
struct CadastrosAtividadeRural {
    const CadastroIdentificacaoAR& identificacao;
    const CadastroReceitasDespesasAR& receitasDespesas;
    const CadastroReceitasDespesasExteriorAR& receitasDespesasExterior;
    const CadastroResultadoAR& resultado;
    const CadastroRebanhoAR& rebanho;
    const CadastroBensAR& bens;
    const CadastroDividasAR& dividas;
};

class DemonstrativoAtividadeRural final : public IDemonstrativoAtividadeRural {
public:
    explicit DemonstrativoAtividadeRural(const CadastrosAtividadeRural& cadastros) : cadastros_(cadastros) {}

    double resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const override;
    double resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const override;
    double apurarResultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                     MemoriaCalculo* memoria) const override;
    double apurarResultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local,
                                        MemoriaCalculo* memoria) const override;
    bool temImovelIdentificado(const IdDeclaracao& id, LocalAtividadeRural local) const override;
    // Receipts or expenses (in Brazil in any month, abroad any country listed),
    // a typed line of the result, a herd movement, a rural asset or a rural debt.
    bool temOutraFichaPreenchida(const IdDeclaracao& id, LocalAtividadeRural local) const override;
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const override;
    void salvar(const IdDeclaracao& id) const override;
    void carregar(const IdDeclaracao& id) const override;

    // The return has rural activity: gross receipts or expenses, in Brazil or abroad.
    bool preenchida(const IdDeclaracao& id) const;

    const CadastrosAtividadeRural& cadastros() const { return cadastros_; }

private:
    CadastrosAtividadeRural cadastros_;
};

}  // namespace orva
