#pragma once
// The taxpayer's identification: birth date, voter title, nature of occupation,
// main occupation, address and spouse. Name and CPF belong to the identity of
// the return (IdDeclaracao).
#include <string>
#include <string_view>

#include "core/Data.hpp"
#include "model/CodigoTabela.hpp"
#include "model/Conjuge.hpp"
#include "model/Endereco.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class ColetorPendencias;

class Contribuinte {
public:
    const Data& dataNascimento() const { return dataNascimento_; }  // empty: 31/12/1870
    void setDataNascimento(const Data& v) { dataNascimento_ = v; }
    const std::string& tituloEleitoral() const { return tituloEleitoral_; }
    void setTituloEleitoral(std::string v) { tituloEleitoral_ = std::move(v); }
    const CodigoTabela& naturezaOcupacao() const { return naturezaOcupacao_; }
    void setNaturezaOcupacao(CodigoTabela v) { naturezaOcupacao_ = std::move(v); }
    const CodigoTabela& ocupacaoPrincipal() const { return ocupacaoPrincipal_; }
    void setOcupacaoPrincipal(CodigoTabela v) { ocupacaoPrincipal_ = std::move(v); }

    Endereco& endereco() { return endereco_; }
    const Endereco& endereco() const { return endereco_; }
    Conjuge& conjuge() { return conjuge_; }
    const Conjuge& conjuge() const { return conjuge_; }

    // Field checks, on what the user typed (EErroOrva errors, EAvisoOrva warnings).
    void verificarDataNascimento(std::string_view data) const;  // dd/mm/yyyy
    void verificarTituloEleitoral(std::string_view titulo) const;
    // Code "81" (estate) raises ENaturezaOcupacaoEspolio: the form then stops
    // asking for the main occupation.
    void verificarNaturezaOcupacao(const std::string& codigo) const;
    void verificarOcupacaoPrincipal(const std::string& codigoOcupacao, const std::string& codigoNatureza) const;
    // The natures of occupation with no main occupation to declare ("13", "61", "71", "72").
    static bool naturezaSemOcupacao(std::string_view natureza);
    void verificarPaisExterior(std::string_view codigo) const;

    // The issues of the ficha "Identificação do Contribuinte", in the ficha's order.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    void verificarEnderecoPendencias(ColetorPendencias& coletor) const;

    Data dataNascimento_;
    std::string tituloEleitoral_;
    CodigoTabela naturezaOcupacao_;
    CodigoTabela ocupacaoPrincipal_;
    Endereco endereco_;
    Conjuge conjuge_;
};

}  // namespace orva
