/*
 * Reads the widths of the refund account's fields from the taxpayer record, type 16 of family 1,
 * just once. It checks an account's agency, agency check digit, account and account check digit
 * against those widths, raising an error that names the field. It also builds the command-line
 * message that tells how to give the account.
 */
#include "files/ContaRestituicao.hpp"

#include <fmt/format.h>

#include <string_view>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

// The width of the named field, or 0 when the layout has no such field; with 0, any non-empty
// value fails the check.
int larguraNoLeiaute(const LayoutRegistro& layout, std::string_view nome) {
    for (const CampoLayout& campo : layout.campos)
        if (campo.nome == nome) return campo.largura;
    return 0;
}

void conferirLarguraDaConta(const std::string& valor, int maximo, const char* campo) {
    // Counts code points, not UTF-8 bytes, so "ã" takes one column; a width of 1 gives the
    // singular "caractere" in the message.
    if (static_cast<int>(Cp1252::pontosDeCodigo(valor).size()) > maximo)
        throw EErroOrva(
            fmt::format("{} deve ter no máximo {} {}.", campo, maximo, maximo == 1 ? "caractere" : "caracteres"));
}

}  // namespace

const ContaRestituicao::Larguras& ContaRestituicao::larguras() {
    // The lookup result is dereferenced unchecked, so type 16 must exist in family 1.
    static const Larguras larguras = [] {
        // The taxpayer's record of the delivery file.
        const LayoutRegistro& r = *CatalogoLayouts::procurar(CatalogoLayouts::kFamiliaDeclaracao, "16");
        return Larguras{larguraNoLeiaute(r, "NR_BANCO"), larguraNoLeiaute(r, "NR_AGENCIA"),
                        larguraNoLeiaute(r, "NR_DV_AGENCIA"), larguraNoLeiaute(r, "NR_CONTA"),
                        larguraNoLeiaute(r, "NR_DV_CONTA")};
    }();
    return larguras;
}

void ContaRestituicao::conferirLarguras(const InformacoesBancarias& dados) {
    const Larguras& l = larguras();
    conferirLarguraDaConta(dados.codigoAgencia(), l.agencia, "A agência");
    conferirLarguraDaConta(dados.dvAgencia(), l.dvAgencia, "O DV da agência");
    conferirLarguraDaConta(dados.contaCorrente(), l.conta, "A conta para crédito");
    conferirLarguraDaConta(dados.dvContaCorrente(), l.dvConta, "O DV da conta");
}

std::string ContaRestituicao::semConta(const std::string& motivo, const IdDeclaracao& id) {
    return motivo + ". Informe a conta da restituição com: orvacli restituicao " + id.cpf() +
           " --banco NNN --agencia NNNNN [--dv-agencia N] --conta NNNNNNNNNNNNN [--dv-conta NN]";
}

}  // namespace orva
