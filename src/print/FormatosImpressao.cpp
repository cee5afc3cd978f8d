/*
 * Turns report values into the strings the reports print. Amounts and CPF/CNPJ go to Formatador
 * and receipt numbers to EntregaDeclaracao; dates, three-valued answers, postal codes, month names
 * and dotted numbers are built here.
 */
#include "print/FormatosImpressao.hpp"

#include "core/Data.hpp"
#include "core/TClasseStr.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "core/Formatador.hpp"

namespace orva {

std::string FormatosImpressao::valor(double v) { return Formatador::formatarValor(v); }

std::string FormatosImpressao::data(const Data& d) { return d.ehVazia() ? std::string() : d.texto(); }

std::string FormatosImpressao::cpfCnpj(std::string_view identificador) {
    return Formatador::formatarCpfCnpj(identificador);
}

std::string FormatosImpressao::tresValores(TresValores v) {
    // Any value other than kSim and kNao prints as an empty string.
    if (v == kSim) return "SIM";
    if (v == kNao) return "NÃO";
    return {};
}

std::string FormatosImpressao::cep(std::string_view cep) {
    // A hyphen before the sixth character, then a point before the third.
    std::string s(cep);
    // For example, "01310100" becomes "01310-100" after the hyphen, then "01.310-100" after the
    // point.
    if (s.size() > 5) s.insert(5, "-");
    if (s.size() > 2) s.insert(2, ".");
    return s;
}

std::string FormatosImpressao::mes(int mes) {
    static constexpr std::string_view kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                                  "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return mes >= 1 && mes <= 12 ? std::string(kMeses[mes - 1]) : std::string();
}

std::string FormatosImpressao::comPontos(std::string_view numero) {
    std::string s(numero);
    // Points are inserted from the right so that earlier insertions do not shift the later
    // positions. "1234567890" becomes "12.34.56.78.90", and a short "12345" gets only the points
    // that fit: "12.34.5".
    for (const std::size_t antes : {8U, 6U, 4U, 2U}) {
        if (s.size() > antes) s.insert(antes, ".");
    }
    return s;
}

std::string FormatosImpressao::recibo(std::string_view numero) {
    const std::string limpo = TClasseStr::trim(numero);
    // A number that trims to nothing prints as nothing, without being handed to EntregaDeclaracao.
    if (limpo.empty()) return {};
    return EntregaDeclaracao::numeroRecibo(limpo);
}

}  // namespace orva
