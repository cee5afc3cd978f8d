/*
 * Checks a slip's arguments by counting their digits against a list of requirements for each
 * model. The green model runs its own list. The other model first checks the kind and, for kind 1,
 * argument 14, then runs its own list.
 */
#include "guiabar/VerificacaoDados.hpp"

#include <algorithm>
#include <array>

#include "guiabar/Digitos.hpp"

namespace orva {

namespace {

// Each rule is a test on the digit count of one argument.
enum class Regra { Data, CodigoReceita, CpfOuCnpj, Cnpj, Valor };

struct Exigencia {
    int argumento;
    Regra regra;
};

// In the order in which they are tested; the first one that fails ends the check.
constexpr std::array<Exigencia, 8> kExigenciasPreto{{
    {4, Regra::CpfOuCnpj},
    {3, Regra::Data},
    {5, Regra::CodigoReceita},
    {7, Regra::Data},
    {8, Regra::Valor},
    {9, Regra::Valor},
    {10, Regra::Valor},
    {11, Regra::Valor},
}};

// The green model demands a CNPJ, takes its second date from argument 14 and takes values from
// argument 6 on.
constexpr std::array<Exigencia, 10> kExigenciasVerde{{
    {4, Regra::Cnpj},
    {3, Regra::Data},
    {5, Regra::CodigoReceita},
    {14, Regra::Data},
    {6, Regra::Valor},
    {7, Regra::Valor},
    {8, Regra::Valor},
    {9, Regra::Valor},
    {10, Regra::Valor},
    {11, Regra::Valor},
}};

bool atende(const DadosDarf& dados, const Exigencia& exigencia) {
    // For example, 11 digits pass CpfOuCnpj but fail Cnpj.
    const int n = Digitos::contagem(dados.argumento(exigencia.argumento));
    switch (exigencia.regra) {
        case Regra::Data:
            return n == 8;
        case Regra::CodigoReceita:
            return n == 4;
        case Regra::CpfOuCnpj:
            return n == 11 || n == 14;
        case Regra::Cnpj:
            return n == 14;
        case Regra::Valor:
            return n >= 1;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

template <std::size_t N>
bool atendeTodas(const DadosDarf& dados, const std::array<Exigencia, N>& exigencias) {
    return std::all_of(exigencias.begin(), exigencias.end(),
                       [&dados](const Exigencia& e) { return atende(dados, e); });
}

}  // namespace

bool VerificacaoDados::valida(const DadosDarf& dados) {
    if (dados.modelo() == ModeloDarf::Verde) return atendeTodas(dados, kExigenciasVerde);
    // The kind comes first: 1 or 2 in one digit; kind 1 also needs its validity date.
    const int tipo = dados.tipoGuia();
    if (tipo == 0) return false;
    // Kind 1 adds a date check on argument 14 before the common list.
    if (tipo == 1 && !atende(dados, {14, Regra::Data})) return false;
    return atendeTodas(dados, kExigenciasPreto);
}

}  // namespace orva
