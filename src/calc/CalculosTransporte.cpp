/*
 * Holds the fixed table behind the Transportes page: ten lines in three groups. Each line names
 * its heading, its caption, the snapshot member it reads and the calculation figure it explains.
 * The member pointer lets the page read any CalculosTransporte snapshot with the same table.
 */
#include "calc/CalculosTransporte.hpp"

#include <array>

namespace orva {

namespace {

using T = CalculosTransporte;

// Every line of a group points to the same heading string, so lines of one group also share the
// same pointer.
constexpr const char* kTributavel = "RENDIMENTO TRIBUTÁVEL";
constexpr const char* kIsentos = "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS";
constexpr const char* kExclusivos = "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA";

// Array order is display order. The two subtotal rows set destaque and follow the lines they sum,
// and the taxable group has no subtotal.
constexpr auto kLinhas = std::to_array<T::Linha>({
    {kTributavel, "01. Resultado Tributável da Atividade Rural", &T::resultadoTributavelAtividadeRural,
     FiguraCalculo::ResultadoTributavelAtividadeRural},
    {kIsentos, "02. Parcela Isenta Correspondente à Atividade Rural", &T::parcelaIsentaAtividadeRural,
     FiguraCalculo::ParcelaIsentaAtividadeRural},
    {kIsentos, "03. Parcela Isenta Proveniente de Ganhos de Capital", &T::parcelaIsentaGanhosCapital,
     FiguraCalculo::ParcelaIsentaGanhosCapital},
    {kIsentos, "04. Parcela Isenta Proveniente de Ganhos de Capital Moeda Estrangeira",
     &T::parcelaIsentaMoedaEstrangeira, FiguraCalculo::ParcelaIsentaMoedaEstrangeira},
    {kIsentos, "Subtotal", &T::subtotalIsentos, FiguraCalculo::SubtotalIsentos, true},
    {kExclusivos, "05. Ganhos de Capital na Alienação de Bens e/ou Direitos", &T::ganhosCapital,
     FiguraCalculo::GanhosCapital},
    {kExclusivos,
     "06. Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras Adquiridos em Moeda "
     "Estrangeira",
     &T::ganhosMoedaEstrangeiraBens, FiguraCalculo::GanhosMoedaEstrangeiraBens},
    {kExclusivos, "07. Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie",
     &T::ganhosMoedaEstrangeiraEspecie, FiguraCalculo::GanhosMoedaEstrangeiraEspecie},
    {kExclusivos, "08. Ganhos Líquidos em Renda Variável", &T::ganhosLiquidosRendaVariavel,
     FiguraCalculo::GanhosLiquidosRendaVariavel},
    {kExclusivos, "Subtotal", &T::subtotalExclusivos, FiguraCalculo::SubtotalExclusivos, true},
});

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole run and nothing is
// copied.
std::span<const CalculosTransporte::Linha> CalculosTransporte::linhas() {
    return kLinhas;
}

}  // namespace orva
