#include "demonstratives/CadastroResultadoAR.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

constexpr auto kBrasil = LocalAtividadeRural::Brasil;

// Sum of one line over both places.
template <class Linha>
double somaLugares(Linha linha) {
    double soma = 0.0;
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) soma += linha(local);
    return soma;
}

}  // namespace

void CadastroResultadoAR::salvar(const IdDeclaracao& id) const {
    brasil_.salvar(id);
    exterior_.salvar(id);
}

double CadastroResultadoAR::receitaBruta(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return local == kBrasil ? receitasBrasil_.totalReceitas(id) : receitasExterior_.totalReceitas(id);
}

double CadastroResultadoAR::despesas(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return local == kBrasil ? receitasBrasil_.totalDespesas(id) : receitasExterior_.totalDespesas(id);
}

double CadastroResultadoAR::resultadoI(const IdDeclaracao& id, LocalAtividadeRural local) const {
    if (local == kBrasil) return receitaBruta(id, local) - despesas(id, local);
    return TClasseStr::arredondar(receitasExterior_.totalResultadoDolar(id) * kCotacaoDolar);
}

double CadastroResultadoAR::resultadoAposCompensacao(const IdDeclaracao& id,
                                                     LocalAtividadeRural local) const {
    return resultadoI(id, local) - recuperar(id, local).prejuizoExercicioAnterior();
}

double CadastroResultadoAR::arbitramento(const IdDeclaracao& id, LocalAtividadeRural local) const {
    if (local == kBrasil) return TClasseStr::arredondar(receitaBruta(id, local) * kPercentualArbitramento);
    return recuperar(id, local).opcaoArbitramento();
}

double CadastroResultadoAR::resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const {
    const double aposCompensacao = resultadoAposCompensacao(id, local);
    const double arbitrado = arbitramento(id, local);
    // A zero arbitration is no arbitration at all (no receipts in Brazil, no
    // option typed abroad): it is exactly zero then.
    return aposCompensacao >= arbitrado && arbitrado != 0.0 ? arbitrado : aposCompensacao;
}

double CadastroResultadoAR::prejuizoACompensar(const IdDeclaracao& id, LocalAtividadeRural local) const {
    // The simplified model compensates no loss in later years.
    if (!id.completa()) return 0.0;
    return std::max(0.0, -resultadoTributavel(id, local));
}

double CadastroResultadoAR::resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const {
    const ResultadoAR& r = recuperar(id, local);
    const double tributavel = std::max(0.0, resultadoTributavel(id, local));
    return std::max(
        0.0, resultadoI(id, local) + r.receitaVendaEntregaFutura() - r.valorAdiantamento() - tributavel);
}

bool CadastroResultadoAR::temValores(const IdDeclaracao& id, LocalAtividadeRural local) const {
    return recuperar(id, local).temValores();
}

void CadastroResultadoAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        recuperar(id, local).verificarPendencias(lista, local);
}

bool CadastroResultadoAR::temPrejuizoACompensar(const IdDeclaracao& id) const {
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        if (resultadoTributavel(id, local) < 0.0 || recuperar(id, local).prejuizoExercicioAnterior() > 0.0)
            return true;
    return false;
}

void CadastroResultadoAR::zerarPrejuizoExercicioAnterior(const IdDeclaracao& id) const {
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Exterior, LocalAtividadeRural::Brasil}) {
        recuperar(id, local).setPrejuizoExercicioAnterior(0.0);
        salvar(id, local);
    }
}

double CadastroResultadoAR::ajusteSimulacaoSimplificada(const IdDeclaracao& id) const {
    const double arbitrado = somaLugares([&](LocalAtividadeRural l) { return arbitramento(id, l); });
    const double aposCompensacao =
        somaLugares([&](LocalAtividadeRural l) { return resultadoAposCompensacao(id, l); });
    if (arbitrado < aposCompensacao) return 0.0;
    return somaLugares([&](LocalAtividadeRural l) { return recuperar(id, l).prejuizoExercicioAnterior(); });
}

}  // namespace orva
