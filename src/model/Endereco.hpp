#pragma once
// The taxpayer's address, in Brazil or abroad, with telephone, fax and e-mail.
#include <string>
#include <string_view>

#include "model/CodigoTabela.hpp"

namespace orva {

class Endereco {
public:
    static constexpr int kBrasil = 0;
    static constexpr int kExterior = 1;

    int tipoEndereco() const { return tipo_; }
    void setTipoEndereco(int v);  // anything but abroad is an address in Brazil
    bool noExterior() const { return tipo_ == kExterior; }

    const std::string& logradouro() const { return logradouro_; }
    void setLogradouro(std::string v) { logradouro_ = std::move(v); }
    const std::string& numero() const { return numero_; }
    void setNumero(std::string v) { numero_ = std::move(v); }
    const std::string& complemento() const { return complemento_; }
    void setComplemento(std::string v) { complemento_ = std::move(v); }
    const std::string& bairro() const { return bairro_; }
    void setBairro(std::string v) { bairro_ = std::move(v); }
    const std::string& cep() const { return cep_; }
    void setCep(std::string_view v);  // eight characters in Brazil, nine abroad
    const std::string& cidade() const { return cidade_; }
    void setCidade(std::string v) { cidade_ = std::move(v); }
    const CodigoTabela& uf() const { return uf_; }
    void setUf(CodigoTabela v) { uf_ = std::move(v); }

    const std::string& dddFone() const { return dddFone_; }
    void setDddFone(std::string v) { dddFone_ = std::move(v); }
    const std::string& numeroFone() const { return numeroFone_; }
    void setNumeroFone(std::string v) { numeroFone_ = std::move(v); }
    const std::string& dddFax() const { return dddFax_; }
    void setDddFax(std::string v) { dddFax_ = std::move(v); }
    const std::string& numeroFax() const { return numeroFax_; }
    void setNumeroFax(std::string v) { numeroFax_ = std::move(v); }

    const std::string& email() const { return email_; }
    void setEmail(std::string v);  // no address, no contact by e-mail
    bool contactarViaEmail() const { return contactarViaEmail_; }
    void setContactarViaEmail(bool v) { contactarViaEmail_ = v; }

    const std::string& codigoExterior() const { return codigoExterior_; }
    void setCodigoExterior(std::string v) { codigoExterior_ = std::move(v); }
    const std::string& codigoPais() const { return codigoPais_; }
    void setCodigoPais(std::string v) { codigoPais_ = std::move(v); }

    // Field checks, on the text the user typed (EErroOrva errors, EAvisoOrva warnings).
    void verificarCep(std::string_view cep) const;
    void verificarDDD(std::string_view ddd) const;  // DDD in Brazil, DDI abroad
    void verificarEmail(std::string_view email) const;
    void verificarUF(const std::string& codigo) const;
    void verificarExterior(const std::string& codigo) const;
    void verificarPais(std::string_view codigo) const;

    // Country codes are kept with three digits: "5" is looked up as "005".
    static std::string codigoPaisCompleto(std::string_view codigo);
    static bool paisCadastrado(std::string_view codigo);

private:
    int tipo_ = kBrasil;
    std::string logradouro_, numero_, complemento_, bairro_, cep_, cidade_;
    CodigoTabela uf_;
    std::string dddFone_, numeroFone_, dddFax_, numeroFax_;
    std::string email_;
    bool contactarViaEmail_ = false;
    std::string codigoExterior_, codigoPais_;
};

}  // namespace orva
