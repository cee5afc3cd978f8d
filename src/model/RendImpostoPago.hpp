#pragma once
// Other income and tax paid of a simplified return ("Demais Rendimentos e
// Imposto Pago"): the holder's and the dependents' totals, typed as such.
#include "pending/Pendencia.hpp"

namespace orva {

class RendImpostoPago {
public:
    // Holder.
    double rendTribPF() const { return rendTribPF_; }
    void setRendTribPF(double v) { rendTribPF_ = v; }
    double impComplementar() const { return impComplementar_; }  // carnê-leão and complementary tax
    void setImpComplementar(double v) { impComplementar_ = v; }
    double rendIsentosNaoTributaveis() const { return rendIsentosNaoTributaveis_; }
    void setRendIsentosNaoTributaveis(double v) { rendIsentosNaoTributaveis_ = v; }
    double rendTribExclusiva() const { return rendTribExclusiva_; }
    void setRendTribExclusiva(double v) { rendTribExclusiva_ = v; }
    double decimoTerceiroTitular() const { return decimoTerceiroTitular_; }
    void setDecimoTerceiroTitular(double v) { decimoTerceiroTitular_ = v; }

    // Dependents.
    double rendTribPFDependentes() const { return rendTribPFDependentes_; }
    void setRendTribPFDependentes(double v) { rendTribPFDependentes_ = v; }
    double impComplementarDependentes() const { return impComplementarDependentes_; }
    void setImpComplementarDependentes(double v) { impComplementarDependentes_ = v; }
    double decimoTerceiroDependentes() const { return decimoTerceiroDependentes_; }
    void setDecimoTerceiroDependentes(double v) { decimoTerceiroDependentes_ = v; }
    double rendTribExclusivaDependentes() const { return rendTribExclusivaDependentes_; }
    void setRendTribExclusivaDependentes(double v) { rendTribExclusivaDependentes_ = v; }
    double rendIsentosNaoTributaveisDependentes() const { return rendIsentosNaoTributaveisDependentes_; }
    void setRendIsentosNaoTributaveisDependentes(double v) { rendIsentosNaoTributaveisDependentes_ = v; }

    // Exclusively taxed income including the 13th salary (plain sums).
    double totalTribExclusivaTitular() const { return rendTribExclusiva_ + decimoTerceiroTitular_; }
    double totalTribExclusivaDependentes() const { return decimoTerceiroDependentes_ + rendTribExclusivaDependentes_; }

    // The money values of the ficha, each rounded, must pass the amount check.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    double rendTribPF_ = 0.0;
    double impComplementar_ = 0.0;
    double rendIsentosNaoTributaveis_ = 0.0;
    double rendTribExclusiva_ = 0.0;
    double decimoTerceiroTitular_ = 0.0;
    double rendTribPFDependentes_ = 0.0;
    double impComplementarDependentes_ = 0.0;
    double decimoTerceiroDependentes_ = 0.0;
    double rendTribExclusivaDependentes_ = 0.0;
    double rendIsentosNaoTributaveisDependentes_ = 0.0;
};

}  // namespace orva
