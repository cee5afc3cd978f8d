/*
 * Keeps one month's money columns in an array indexed by the ColunaPF value, and maps each column
 * to its pending-issue field through a table kept in that same order. The dependents' deduction is
 * accepted only as a whole multiple of 106 reais, tested on the amount written as fixed text with
 * two decimals. verificarPendencias hands that test, then every column's amount, to a collector
 * bound to the holder's ficha and the month's item number.
 */
#include "model/RendimentoPFExterior.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr double kDeducaoMensalPorDependente = 106.0;
// The deduction is read as it is written with up to 11 significant digits.
constexpr double kMaiorDeducaoLegivel = 99999999999.0;

// Indexed by indice(coluna), so its entries must follow the order of ColunaPF: DeducaoDependentes,
// the fourth enumerator, maps to RendPFDependentes.
constexpr std::array<IdCampo, RendimentoPFExterior::kColunas.size()> kCamposColunas = {
    IdCampo::RendPFRendimento,  IdCampo::RendPFExterior, IdCampo::RendPFPrevidencia,
    IdCampo::RendPFDependentes, IdCampo::RendPFPensao,   IdCampo::RendPFLivroCaixa,
    IdCampo::RendPFCarneLeao};

std::size_t indice(ColunaPF coluna) { return static_cast<std::size_t>(coluna); }

// Whether the amount, written with two decimals, is a whole number of quotas.
bool multiploDaDeducao(double valor) {
    // Larger amounts are refused outright, which also keeps the text inside the 32-byte buffer
    // below.
    if (std::fabs(valor) > kMaiorDeducaoLegivel) return false;
    char texto[32];
    // Fixed notation rounds to two decimals. For example 318 gives "318.00" and passes (3 × 106),
    // 150.5 gives "150.50" and fails on its decimals, and 0 gives "0.00" and passes.
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 2).ptr;
    const std::string s(texto, fim);
    const auto ponto = s.find('.');
    if (s.substr(ponto + 1) != "00") return false;
    return std::stoll(s.substr(0, ponto)) % static_cast<long long>(kDeducaoMensalPorDependente) == 0;
}

}  // namespace

IdCampo RendimentoPFExterior::campo(ColunaPF coluna) { return kCamposColunas[indice(coluna)]; }

double RendimentoPFExterior::valor(ColunaPF coluna) const { return valores_[indice(coluna)]; }

void RendimentoPFExterior::setValor(ColunaPF coluna, double v) { valores_[indice(coluna)] = v; }

bool RendimentoPFExterior::temValores() const {
    for (const double v : valores_)
        // A column never typed is exactly zero.
        if (v != 0.0) return true;
    return false;
}

void RendimentoPFExterior::verificarDeducaoDependentes(double valor) {
    if (!multiploDaDeducao(valor))
        throw EErroOrva("O valor mensal para cada dependente é R$" +
                        Formatador::formatarValor(kDeducaoMensalPorDependente) + ". Corrija o valor informado.");
}

void RendimentoPFExterior::verificarPendencias(ListaPendencias& lista, int item) const {
    ColetorPendencias c(lista, IdFicha::RendPFTitular, item);
    c.verificar(campo(ColunaPF::DeducaoDependentes),
                [this] { verificarDeducaoDependentes(deducaoDependentes()); });
    for (const ColunaPF coluna : kColunas) c.verificarValor(campo(coluna), valor(coluna));
}

}  // namespace orva
