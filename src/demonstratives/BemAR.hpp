#pragma once
// One asset tied to the rural activity, in Brazil or abroad (with the country
// where it is), with its value at the end of the year.
#include <string>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class BemAR {
public:
    LocalAtividadeRural lugar() const { return lugar_; }
    int paisBem() const { return paisBem_; }  // country table; assets abroad only
    const std::string& codigo() const { return codigo_; }  // table TipoBensAR
    const std::string& discriminacao() const { return discriminacao_; }
    double valor() const { return valor_; }

    void setLugar(LocalAtividadeRural v) { lugar_ = v; }
    void setPaisBem(int v) { paisBem_ = v; }
    void setCodigo(std::string v) { codigo_ = std::move(v); }
    void setDiscriminacao(std::string v) { discriminacao_ = std::move(v); }
    void setValor(double v) { valor_ = v; }

    // Each raises EErroOrva with the ficha's message.
    void validarCodigo() const;
    void validarPaisBem() const;
    void validarDiscriminacao() const;

    // The issues of this asset, numbered `item` in the list of the place.
    void verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const;

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    int paisBem_ = 0;
    std::string codigo_;
    std::string discriminacao_;
    double valor_ = 0.0;
};

}  // namespace orva
