#pragma once
// One rural property exploited in the year, in Brazil or abroad: the kind of
// activity, the property's name, place and area, the taxpayer's share and the
// condition in which it is exploited, and (Brazil only) its number in the tax
// authority's rural register.
#include <string>
#include <string_view>

#include "model/IDemonstrativoAtividadeRural.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IdentificacaoAR {
public:
    const std::string& codigo() const { return codigo_; }  // activity, table TipoAtividadesRurais
    const std::string& nomeImovel() const { return nomeImovel_; }
    const std::string& localizacaoImovel() const { return localizacaoImovel_; }
    double area() const { return area_; }                  // hectares
    double participacao() const { return participacao_; }  // percentage
    const std::string& condicaoExploracao() const {
        return condicaoExploracao_;
    }  // table CondicoesExploracao
    const std::string& numeroNRX() const { return numeroNRX_; }
    LocalAtividadeRural lugar() const { return lugar_; }

    void setCodigo(std::string v) { codigo_ = std::move(v); }
    void setNomeImovel(std::string v) { nomeImovel_ = std::move(v); }
    void setLocalizacaoImovel(std::string v) { localizacaoImovel_ = std::move(v); }
    void setArea(double v) { area_ = v; }
    void setParticipacao(double v) { participacao_ = v; }
    void setCondicaoExploracao(std::string v) { condicaoExploracao_ = std::move(v); }
    void setNumeroNRX(std::string v) { numeroNRX_ = std::move(v); }
    void setLugar(LocalAtividadeRural v) { lugar_ = v; }

    // The property number: eight digits after trimming, the last one the check
    // digit of the first seven (weights 8 down to 2, modulus 11).
    static bool numeroNRXValido(std::string_view numero);

    // Field rules. Each raises EErroOrva, or EAvisoOrva where the rule is only a
    // warning, with the ficha's message; a sound field returns normally.
    void validarCodigo() const;
    void validarNomeImovel() const;
    void validarLocalizacaoImovel() const;
    void validarArea() const;
    void validarParticipacao() const;
    // The table, then the share the condition demands.
    void validarCondicaoExploracao() const;
    void validarNumeroNRX() const;

    // The issues of this property, numbered `item` in the list of the place.
    void verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const;

private:
    std::string codigo_;
    std::string nomeImovel_;
    std::string localizacaoImovel_;
    double area_ = 0.0;
    double participacao_ = 0.0;
    std::string condicaoExploracao_;
    std::string numeroNRX_;
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
};

}  // namespace orva
