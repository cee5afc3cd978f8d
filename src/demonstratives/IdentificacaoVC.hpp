/*
 * A plain value holder with no rules of its own: each getter returns the stored field, strings and
 * dates by const reference, so a reference stays valid only while the object lives and the field
 * is not reset. Each setter replaces its field whole, moving the string it is given.
 */
#pragma once
// The identification of a foreign-currency operation: the acquirer, the asset,
// right or investment disposed of, and the operation's dates.
#include <string>

#include "core/Data.hpp"

namespace orva {

class IdentificacaoVC {
public:
    const std::string& nomeAdquirente() const { return nomeAdquirente_; }
    const std::string& numeroAdquirente() const { return numeroAdquirente_; }  // CPF or CNPJ
    const std::string& descricaoBem() const { return descricaoBem_; }
    const std::string& enderecoBem() const { return enderecoBem_; }  // of a property
    const std::string& descricaoOperacao() const { return descricaoOperacao_; }
    const Data& dataAquisicao() const { return dataAquisicao_; }
    const Data& dataAlienacao() const { return dataAlienacao_; }
    bool indicadorPrestacao() const { return indicadorPrestacao_; }  // received in instalments

    void setNomeAdquirente(std::string v) { nomeAdquirente_ = std::move(v); }
    void setNumeroAdquirente(std::string v) { numeroAdquirente_ = std::move(v); }
    void setDescricaoBem(std::string v) { descricaoBem_ = std::move(v); }
    void setEnderecoBem(std::string v) { enderecoBem_ = std::move(v); }
    void setDescricaoOperacao(std::string v) { descricaoOperacao_ = std::move(v); }
    void setDataAquisicao(const Data& v) { dataAquisicao_ = v; }
    void setDataAlienacao(const Data& v) { dataAlienacao_ = v; }
    void setIndicadorPrestacao(bool v) { indicadorPrestacao_ = v; }

private:
    std::string nomeAdquirente_;
    std::string numeroAdquirente_;
    std::string descricaoBem_;
    std::string enderecoBem_;
    std::string descricaoOperacao_;
    Data dataAquisicao_;
    Data dataAlienacao_;
    // False until set, like the strings, which start empty, and the dates, which start as a
    // default-built Data.
    bool indicadorPrestacao_ = false;
};

}  // namespace orva
