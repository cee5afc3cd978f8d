#pragma once
// The element tables of the supplementary demonstratives: the rural-activity
// fichas and the variable income in the return document, the capital-gains
// demonstrative in its own document and the foreign-currency demonstrative in
// its own. Found by overload on the object's type, as the tables of the fichas.
#include <span>

#include "store/CampoXML.hpp"

namespace orva {

class BemAR;
class DividaAR;
class GanhosLiquidosPerdas;
class IdentificacaoAR;
class RebanhoAR;
class ReceitaDespesaExteriorAR;
class ReceitasDespesasAR;
class RendaVariavel;
class ResultadoAR;

class BemImovelGanhoCapital;
class BemMovelGanhoCapital;
class BemParticipacaoSocietariaGanhoCapital;
class CalculoPrazoGanhoCapital;
class CustoAquisicaoParticipacaoSocietaria;
class PlanilhaApuracaoCusto;
class ReducaoImovelGanhoCapital;
class TransportesGanhoCapital;

class ApuracaoVCEstrangeira;
class ApuracaoVCReal;
class CustoAlienacaoEspecie;
class Especie;
class IdentificacaoVC;
class ImpostoConsolidadoMistoVC;
class PrazoVC;
class PrazoVCEstrangeira;
class TransportesVariacaoCambial;
class VariacaoCambialMEstrangeira;
class VariacaoCambialMista;
class VariacaoCambialReais;

// Rural activity ("IdAR", "RebanhoAR", "BemAR", "DividaAR", "RDAR" of Brazil
// and of abroad, "ResultadoAR").
std::span<const CampoXML<IdentificacaoAR>> camposXML(const IdentificacaoAR*);
std::span<const CampoXML<RebanhoAR>> camposXML(const RebanhoAR*);
std::span<const CampoXML<BemAR>> camposXML(const BemAR*);
std::span<const CampoXML<DividaAR>> camposXML(const DividaAR*);
std::span<const CampoXML<ReceitasDespesasAR>> camposXML(const ReceitasDespesasAR*);
std::span<const CampoXML<ReceitaDespesaExteriorAR>> camposXML(const ReceitaDespesaExteriorAR*);
std::span<const CampoXML<ResultadoAR>> camposXML(const ResultadoAR*);

// Variable income ("RendaVariavel" with "GCComuns" and "GCDayTrade").
std::span<const CampoXML<RendaVariavel>> camposXML(const RendaVariavel*);
std::span<const CampoXML<GanhosLiquidosPerdas>> camposXML(const GanhosLiquidosPerdas*);

// Capital gains ("Bem" of "BensImoveis" and of "BensMoveis", "PS", their
// entries, "TransportesGCap").
std::span<const CampoXML<BemImovelGanhoCapital>> camposXML(const BemImovelGanhoCapital*);
std::span<const CampoXML<BemMovelGanhoCapital>> camposXML(const BemMovelGanhoCapital*);
std::span<const CampoXML<BemParticipacaoSocietariaGanhoCapital>> camposXML(
    const BemParticipacaoSocietariaGanhoCapital*);
std::span<const CampoXML<ReducaoImovelGanhoCapital>> camposXML(const ReducaoImovelGanhoCapital*);
std::span<const CampoXML<CalculoPrazoGanhoCapital>> camposXML(const CalculoPrazoGanhoCapital*);
std::span<const CampoXML<PlanilhaApuracaoCusto>> camposXML(const PlanilhaApuracaoCusto*);
std::span<const CampoXML<CustoAquisicaoParticipacaoSocietaria>> camposXML(
    const CustoAquisicaoParticipacaoSocietaria*);
std::span<const CampoXML<TransportesGanhoCapital>> camposXML(const TransportesGanhoCapital*);

// Foreign-currency gains ("Variacao" of each kind, its parts and entries,
// "TransportesVC").
std::span<const CampoXML<VariacaoCambialReais>> camposXML(const VariacaoCambialReais*);
std::span<const CampoXML<VariacaoCambialMEstrangeira>> camposXML(const VariacaoCambialMEstrangeira*);
std::span<const CampoXML<VariacaoCambialMista>> camposXML(const VariacaoCambialMista*);
std::span<const CampoXML<Especie>> camposXML(const Especie*);
std::span<const CampoXML<IdentificacaoVC>> camposXML(const IdentificacaoVC*);
std::span<const CampoXML<ApuracaoVCReal>> camposXML(const ApuracaoVCReal*);
std::span<const CampoXML<ApuracaoVCEstrangeira>> camposXML(const ApuracaoVCEstrangeira*);
std::span<const CampoXML<PrazoVC>> camposXML(const PrazoVC*);
std::span<const CampoXML<PrazoVCEstrangeira>> camposXML(const PrazoVCEstrangeira*);
std::span<const CampoXML<ImpostoConsolidadoMistoVC>> camposXML(const ImpostoConsolidadoMistoVC*);
std::span<const CampoXML<CustoAlienacaoEspecie>> camposXML(const CustoAlienacaoEspecie*);
std::span<const CampoXML<TransportesVariacaoCambial>> camposXML(const TransportesVariacaoCambial*);

}  // namespace orva
