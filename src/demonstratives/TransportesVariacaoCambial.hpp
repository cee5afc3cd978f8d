#pragma once
// The totals the foreign-currency demonstrative carries to the return, one set
// per return, as the companion program computed them: the exempt and the
// exclusively taxed gains on assets, the exclusively taxed gain on currency in
// cash, and the tax on each.
namespace orva {

class TransportesVariacaoCambial {
public:
    double isentoBens() const { return isentoBens_; }
    double exclusivoBens() const { return exclusivoBens_; }
    double exclusivoEspecie() const { return exclusivoEspecie_; }
    double impostoBens() const { return impostoBens_; }
    double impostoEspecie() const { return impostoEspecie_; }

    void setIsentoBens(double v) { isentoBens_ = v; }
    void setExclusivoBens(double v) { exclusivoBens_ = v; }
    void setExclusivoEspecie(double v) { exclusivoEspecie_ = v; }
    void setImpostoBens(double v) { impostoBens_ = v; }
    void setImpostoEspecie(double v) { impostoEspecie_ = v; }

private:
    double isentoBens_ = 0.0;
    double exclusivoBens_ = 0.0;
    double exclusivoEspecie_ = 0.0;
    double impostoBens_ = 0.0;
    double impostoEspecie_ = 0.0;
};

}  // namespace orva
