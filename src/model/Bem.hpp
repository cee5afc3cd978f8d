#pragma once
// One asset or right of the taxpayer (ficha "Bens e Direitos"), with its values
// at the end of the previous and of the current year.
#include <optional>
#include <string>
#include <string_view>

namespace orva {

class Bem {
public:
    // Where the asset is.
    static constexpr int kNoBrasil = 0;
    static constexpr int kNoExterior = 1;

    const std::string& discriminacao() const { return discriminacao_; }
    const std::string& codigo() const { return codigo_; }  // kind, table TipoBens
    int localizacao() const { return localizacao_; }
    int codigoPais() const { return codigoPais_; }  // 0 = none; used for an asset abroad
    double valorAnoAnterior() const { return valorAnoAnterior_; }
    double valorAnoAtual() const { return valorAnoAtual_; }
    bool noExterior() const { return localizacao_ == kNoExterior; }

    void setDiscriminacao(std::string texto) { discriminacao_ = std::move(texto); }
    void setCodigo(std::string codigo) { codigo_ = std::move(codigo); }
    void setLocalizacao(int localizacao) { localizacao_ = localizacao; }
    void setCodigoPais(int pais) { codigoPais_ = pais; }
    void setValorAnoAnterior(double valor) { valorAnoAnterior_ = valor; }
    void setValorAnoAtual(double valor) { valorAnoAtual_ = valor; }

    // Each raises EErroOrva: the kind "Código de bem/direito em branco ou
    // inválido"; the description "Discriminação do bem não pode ser omitida";
    // the country "Código de pais inválido".
    void validarCodigo() const;
    void validarDiscriminacao() const;
    void validarPais() const;

    // Where a kind of asset always is: kind "61" in Brazil only, kind "62"
    // abroad only; nothing for the other kinds.
    static std::optional<int> localizacaoDoCodigo(std::string_view codigo);
    // Whether the asset is kept where its kind may not be.
    bool localizacaoIncompativel() const;

private:
    std::string discriminacao_;
    std::string codigo_;
    int localizacao_ = kNoBrasil;
    int codigoPais_ = 0;
    double valorAnoAnterior_ = 0.0;
    double valorAnoAtual_ = 0.0;
};

}  // namespace orva
