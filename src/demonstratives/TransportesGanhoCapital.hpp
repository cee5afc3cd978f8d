#pragma once
// The totals the capital-gains demonstrative carries to the return, one set per
// return, as the companion program computed them: the exclusively taxed gains
// and the three exempt parts go to exclusively taxed and to exempt income, the
// tax paid to the information lines of the tax computation.
namespace orva {

class TransportesGanhoCapital {
public:
    double totalExclusivo() const { return totalExclusivo_; }
    double totalPequenoValor() const { return totalPequenoValor_; }  // exempt: small-value assets
    double totalUnicoImovel() const { return totalUnicoImovel_; }    // exempt: the sole property
    double totalReducao() const { return totalReducao_; }            // exempt: reduction on other property
    double totalImpostoPago() const { return totalImpostoPago_; }

    void setTotalExclusivo(double v) { totalExclusivo_ = v; }
    void setTotalPequenoValor(double v) { totalPequenoValor_ = v; }
    void setTotalUnicoImovel(double v) { totalUnicoImovel_ = v; }
    void setTotalReducao(double v) { totalReducao_ = v; }
    void setTotalImpostoPago(double v) { totalImpostoPago_ = v; }

private:
    double totalExclusivo_ = 0.0;
    double totalPequenoValor_ = 0.0;
    double totalUnicoImovel_ = 0.0;
    double totalReducao_ = 0.0;
    double totalImpostoPago_ = 0.0;
};

}  // namespace orva
