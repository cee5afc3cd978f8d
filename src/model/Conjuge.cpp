/*
 * Derives the spouse's summary figures, copies in the spouse's own return, and checks the optional
 * CPF.
 */
#include "model/Conjuge.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

std::string Conjuge::cpfFormatado() const { return TClasseStr::formatarCpfCnpj(cpf_); }

double Conjuge::impostoPago() const { return TClasseStr::arredondar(carneLeao_ + impostoRetidoFonte_); }

double Conjuge::resultado() const {
    // Worked example: base 1000, carnê-leão 100, withheld 50, exempt 200, exclusive 0 gives 1000 −
    // 150 + 200 = 1050. A negative total is clamped to 0 after rounding.
    const double r =
        TClasseStr::arredondar(baseCalculo_ - (carneLeao_ + impostoRetidoFonte_) + rendIsentos_ + rendTribExclusiva_);
    return r < 0.0 ? 0.0 : r;
}

void Conjuge::importar(const Conjuge& resumo) {
    ehSimplificada_ = resumo.ehSimplificada_;
    baseCalculo_ = resumo.baseCalculo_;
    impostoRetidoFonte_ = resumo.impostoRetidoFonte_;
    carneLeao_ = resumo.carneLeao_;
    rendIsentos_ = resumo.rendIsentos_;
    rendTribExclusiva_ = resumo.rendTribExclusiva_;
    // Importing always answers kSim for common assets. cpf_ is not copied, so the spouse's
    // identity is kept.
    bensComunsInformados_ = kSim;
}

void Conjuge::verificarCpf(std::string_view cpf) const {
    if (TClasseStr::trim(cpf).empty()) return;
    // Only ECpfInvalido is converted by falhaComoErro; any other exception passes through
    // unchanged.
    falhaComoErro<ECpfInvalido>([cpf] { Validador::validarCpf(cpf); });
}

}  // namespace orva
