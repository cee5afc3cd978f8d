/*
 * Holds an address and checks what the user types, in Brazil or abroad, through Validador and the
 * Paises reference table. The CEP cut depends on the current type, so setTipoEndereco should come
 * before setCep.
 */
#include "model/Endereco.hpp"

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {
constexpr std::size_t kTamanhoCepBrasil = 8;
constexpr std::size_t kTamanhoCepExterior = 9;
constexpr std::size_t kTamanhoCodigoPais = 3;
}  // namespace

// Any value other than kExterior, such as 2 or -1, is stored as kBrasil, so tipo_ holds only one
// of the two constants.
void Endereco::setTipoEndereco(int v) { tipo_ = v == kExterior ? kExterior : kBrasil; }

void Endereco::setCep(std::string_view v) {
    // substr cuts longer input: "123456789" typed for Brazil keeps "12345678"; shorter input is
    // kept whole.
    cep_ = std::string(v.substr(0, noExterior() ? kTamanhoCepExterior : kTamanhoCepBrasil));
}

void Endereco::setEmail(std::string v) {
    email_ = std::move(v);
    // Clearing the e-mail also turns contact off; a non-empty address leaves the flag unchanged.
    if (email_.empty()) contactarViaEmail_ = false;
}

void Endereco::verificarCep(std::string_view cep) const {
    falhaComoErro<ECepInvalido>([cep] { Validador::validarCep(cep); });
}

void Endereco::verificarDDD(std::string_view ddd) const {
    falhaComoAviso<EDDDInvalido>([this, ddd] {
        if (noExterior())
            Validador::validarDDI(ddd);
        else
            Validador::validarDDD(ddd);
    });
}

void Endereco::verificarEmail(std::string_view email) const {
    falhaComoAviso<EEmail>([email] { Validador::validarEmail(email); });
}

void Endereco::verificarUF(const std::string& codigo) const {
    exigirNaTabela([&codigo] { Validador::validarUF(codigo); }, "UF em branco ou sigla inválida");
}

void Endereco::verificarExterior(const std::string& codigo) const {
    exigirNaTabela([&codigo] { Validador::validarExterior(codigo); }, "Código do exterior em branco/inválido");
}

void Endereco::verificarPais(std::string_view codigo) const {
    if (!paisCadastrado(codigo)) throw EErroOrva("Código do país em branco ou inválido");
}

std::string Endereco::codigoPaisCompleto(std::string_view codigo) {
    std::string c = TClasseStr::trim(codigo);
    // Left-pads with zeros up to three characters: " 5" trims to "5" and becomes "005"; longer
    // codes are left as they are.
    if (c.size() < kTamanhoCodigoPais) c.insert(0, kTamanhoCodigoPais - c.size(), '0');
    return c;
}

bool Endereco::paisCadastrado(std::string_view codigo) {
    try {
        IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Paises, codigoPaisCompleto(codigo));
        return true;
    } catch (const ElementoTabelaInvalidoException&) {
        // Only the table's invalid-element exception means false; any other exception reaches the
        // caller.
        return false;
    }
}

}  // namespace orva
