/*
 * Checks an asset's kind, description and country against the reference tables, and applies the
 * rule that kinds "61" and "62" fix where an asset may be kept.
 */
#include "model/Bem.hpp"

#include <fmt/format.h>

#include "core/IConsultaTabelas.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void Bem::validarCodigo() const {
    exigirNaTabela([this] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoBens, codigo_); },
                   "Código de bem/direito em branco ou inválido");
}

void Bem::validarDiscriminacao() const {
    if (discriminacao_.empty()) throw EErroOrva("Discriminação do bem não pode ser omitida");
}

void Bem::validarPais() const {
    // the table of countries keys them with three digits: 5 is "005"
    const std::string pais = fmt::format("{:03d}", codigoPais_);
    exigirNaTabela([&] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Paises, pais); },
                   "Código de pais inválido");
}

std::optional<int> Bem::localizacaoDoCodigo(std::string_view codigo) {
    if (codigo == "61") return kNoBrasil;
    if (codigo == "62") return kNoExterior;
    return std::nullopt;
}

bool Bem::localizacaoIncompativel() const {
    // Any kind other than "61" or "62" accepts any location, so no clash is reported for it.
    const std::optional<int> exigida = localizacaoDoCodigo(codigo_);
    if (!exigida) return false;
    // Kind "61" with location 1 (kNoExterior) clashes, and so does kind "62" with location 0
    // (kNoBrasil).
    return *exigida == kNoBrasil ? noExterior() : localizacao_ == kNoBrasil;
}

}  // namespace orva
