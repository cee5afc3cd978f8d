#include "imports/RepositorioImportacaoCarneLeaoTXT.hpp"

#include "imports/LayoutsImportacao.hpp"
#include "imports/ValorImportado.hpp"
#include "model/ColecaoRendimentosPF.hpp"

namespace orva {

namespace {

// What each item of the file becomes in the month, in the order the items are
// applied: the second line of income from individuals adds to what the first
// put there, every other item replaces the month's value.
struct ItemCarneLeao {
    const char* codigo;
    ColunaPF coluna;
    bool soma;
};

constexpr ItemCarneLeao kItens[] = {
    {"0201", ColunaPF::RendPF, false},
    {"0202", ColunaPF::RendPF, true},
    {"0203", ColunaPF::RendExterior, false},
    {"0204", ColunaPF::PrevidenciaOficial, false},
    {"0205", ColunaPF::DeducaoDependentes, false},
    {"0206", ColunaPF::PensaoAlimenticia, false},
    {"0207", ColunaPF::LivroCaixa, false},
    {"0210", ColunaPF::CarneLeao, false},
};

}  // namespace

RepositorioImportacaoCarneLeaoTXT::RepositorioImportacaoCarneLeaoTXT(std::string arquivo)
    : documento_(LayoutsImportacao::kFamiliaCarneLeao, std::move(arquivo)) {}

void RepositorioImportacaoCarneLeaoTXT::abrir() { documento_.Le(); }

void RepositorioImportacaoCarneLeaoTXT::carregar(std::string_view bytes) { documento_.carregar(bytes); }

void RepositorioImportacaoCarneLeaoTXT::preencher(ColecaoRendimentosPF& meses) {
    for (const ItemCarneLeao& item : kItens) {
        for (const auto& registro : documento_.Registros(item.codigo)) {
            const auto numeroMes = ValorImportado::inteiro(registro->Campo("CL_MES"));
            RendimentoPFExterior* mes = numeroMes ? meses.mes(*numeroMes) : nullptr;
            if (!mes) continue;
            const double valor = ValorImportado::valor(registro->Campo("CL_VALOR"));
            mes->setValor(item.coluna, item.soma ? mes->valor(item.coluna) + valor : valor);
        }
    }
}

}  // namespace orva
