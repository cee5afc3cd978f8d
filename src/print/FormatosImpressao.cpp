#include "print/FormatosImpressao.hpp"

#include "core/Data.hpp"
#include "core/Formatador.hpp"

namespace orva {

std::string FormatosImpressao::valor(double v) { return Formatador::formatarValor(v); }

std::string FormatosImpressao::data(const Data& d) { return d.ehVazia() ? std::string() : d.texto(); }

std::string FormatosImpressao::cpfCnpj(std::string_view identificador) {
    return Formatador::formatarCpfCnpj(identificador);
}

std::string FormatosImpressao::tresValores(TresValores v) {
    if (v == kSim) return "SIM";
    if (v == kNao) return "NÃO";
    return {};
}

std::string FormatosImpressao::cep(std::string_view cep) {
    // A hyphen before the sixth character, then a point before the third.
    std::string s(cep);
    if (s.size() > 5) s.insert(5, "-");
    if (s.size() > 2) s.insert(2, ".");
    return s;
}

}  // namespace orva
