// The element tables of the supplementary demonstratives. Each line names an
// attribute (or a child element) and its kind; the order of the lines is the
// order in which the element is written.
#include "store/MapasDemonstrativosXML.hpp"

#include <array>
#include <cmath>

#include "demonstratives/BemAR.hpp"
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/Especie.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "demonstratives/VariacaoCambialReais.hpp"
#include "store/CamposCompostosXML.hpp"

namespace orva {

using namespace campo;

namespace {

// Names of the entries' elements.
constexpr char kReducao[] = "Reducao";
// These entry names are char arrays rather than pointers to literals so that they can be template
// arguments of lista, listaInteira and fixo. This one names each instalment computation inside a
// disposal's ColecaoCPGC.
constexpr char kCPGC[] = "CPGC";
// Names each cost worksheet inside a shareholding's ColecaoPACGC.
constexpr char kPAC[] = "PAC";
// Names each acquisition cost inside a shareholding's ColecaoCAGC.
constexpr char kCAPS[] = "CAPS";
// Shared by both instalment lists, ColecaoPrazoVCReal and ColecaoPrazoVCE, although their items
// are of different types.
constexpr char kPrazoVC[] = "PRAZOVC";
// Names each consolidated tax inside a mixed operation's ColecaoICM.
constexpr char kICMVC[] = "ICMVC";
// Names each disposal inside a currency's ColecaoCAE.
constexpr char kCustoAlienacao[] = "CustoAlienacao";
// The fixed value a shareholding writes as its DescricaoOperacao.
constexpr char kVazio[] = "";

// The place of a rural record, "Brasil" or "Exterior".
template <class T>
constexpr CampoXML<T> lugar(const char* nome) {
    // The writer and the reader go only through lugar() and setLugar(), so any record type with
    // those two members can use this line under whatever name its table gives it.
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) {
                // The name is copied into a std::string so that set_value gets a null-terminated
                // text; the temporary lives to the end of the statement, and pugixml keeps its own
                // copy of the value.
                e.append_attribute(n).set_value(std::string(LugarAtividadeRural::nome(o.lugar())).c_str());
            },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute& d) {
                // Whatever valorDe answers for that attribute is turned back into a place by
                // LugarAtividadeRural::deNome before it is set.
                o.setLugar(LugarAtividadeRural::deNome(valorDe(e, n, d)));
            }};
}

// Each of these policies hands filho the part of an object that goes into a child element. The
// const overload serves the writer, which receives a const object; the other serves the reader,
// which fills the part in place.
struct ComunsDoMes {
    static const GanhosLiquidosPerdas& de(const RendaVariavel& r) { return r.comuns(); }
    static GanhosLiquidosPerdas& de(RendaVariavel& r) { return r.comuns(); }
};
// Picks the day-trade figures of the month, so GCComuns and GCDayTrade share the one
// GanhosLiquidosPerdas table and differ only in the policy.
struct DayTradeDoMes {
    static const GanhosLiquidosPerdas& de(const RendaVariavel& r) { return r.dayTrade(); }
    static GanhosLiquidosPerdas& de(RendaVariavel& r) { return r.dayTrade(); }
};
// Templated on the owner so that one policy serves operations in reais, in a foreign currency and
// mixed alike, each of which answers identificacao().
struct IdentificacaoDaOperacao {
    template <class O>
    static const IdentificacaoVC& de(const O& o) {
        return o.identificacao();
    }
    template <class O>
    static IdentificacaoVC& de(O& o) {
        return o.identificacao();
    }
};
// The two parts of a mixed operation, each written into a child of its own so that their
// same-named figures do not collide.
struct ParteReais {
    static const ApuracaoVCReal& de(const VariacaoCambialMista& o) { return o.parteReais(); }
    static ApuracaoVCReal& de(VariacaoCambialMista& o) { return o.parteReais(); }
};
struct ParteEstrangeira {
    static const ApuracaoVCEstrangeira& de(const VariacaoCambialMista& o) { return o.parteEstrangeira(); }
    static ApuracaoVCEstrangeira& de(VariacaoCambialMista& o) { return o.parteEstrangeira(); }
};

// --- Capital gains: what every disposal shares --------------------------------

// The attributes of a movable "Bem" after its acquisition date and operation
// description, and its months of instalments; every list of the demonstrative
// writes them.
template <class B>
constexpr auto atributosBemGanhoCapital() {
    using G = BemGanhoCapital;
    // The lines take BemGanhoCapital's member pointers with B as the object type, so every kind of
    // disposal derived from it reuses them as a table of its own type.
    return std::array{
        texto<&G::cgcCpfAdquirente, &G::setCgcCpfAdquirente, B>("CGCCPFAdquirente"),
        texto<&G::nomeAdquirente, &G::setNomeAdquirente, B>("NomeAdquirente"),
        flag<&G::indFichaIdentif, &G::setIndFichaIdentif, B>("IndFichaIdentif"),
        flag<&G::indFichaCalculo, &G::setIndFichaCalculo, B>("IndFichaCalculo"),
        flag<&G::indFichaPrazo, &G::setIndFichaPrazo, B>("IndFichaPrazo"),
        flag<&G::indFichaApuracao, &G::setIndFichaApuracao, B>("IndFichaApuracao"),
        flag<&G::indConjuntoBensBaixoVlr, &G::setIndConjuntoBensBaixoVlr, B>("IndConjuntoBensBaixoVlr"),
        flag<&G::indAlienacaoPrazo, &G::setIndAlienacaoPrazo, B>("IndAlienacaoPrazo"),
        flag<&G::indBemIsentoPeqValor, &G::setIndBemIsentoPeqValor, B>("IndBemIsentoPeqValor"),
        data<&G::dataAlienacao, &G::setDataAlienacao, B>("DataAlienacao"),
        real<&G::alienacao, &G::setAlienacao, B>("Alienacao"),
        real<&G::custo, &G::setCusto, B>("Custo"),
        real<&G::resultado1, &G::setResultado1, B>("Resultado1"),
        real<&G::ganhoCapital, &G::setGanhoCapital, B>("GanhoCapital"),
        real<&G::impostoDevido, &G::setImpostoDevido, B>("ImpostoDevido"),
        real<&G::isento, &G::setIsento, B>("Isento"),
        real<&G::exclusivo, &G::setExclusivo, B>("Exclusivo"),
        real<&G::impostoPago, &G::setImpostoPago, B>("ImpostoPago"),
        real<&G::totalRecebidoPrazo, &G::setTotalRecebidoPrazo, B>("TotalRecebidoPrazo"),
        texto<&G::descricaoBem, &G::setDescricaoBem, B>("DescricaoBem"),
        inteiro<&G::numeroItem, &G::setNumeroItem, B>("NumeroItem"),
        real<&G::resultado2, &G::setResultado2, B>("Resultado2"),
        listaInteira<B, CalculoPrazoGanhoCapital, kCPGC, &G::calculosPrazo, &G::setCalculosPrazo>(
            "ColecaoCPGC"),
    };
}

// Every attribute of a movable "Bem", for a property or a movable asset.
template <class B>
constexpr auto atributosBemMovel() {
    using C = BemComumImovelMovelGanhoCapital;
    // juntar keeps the order of its arguments: the acquisition date and the operation description
    // come before every shared line, and callers append this result after their own lines.
    return juntar(
        std::array{
            data<&C::dataAquisicao, &C::setDataAquisicao, B>("DataAquisicao"),
            texto<&C::descricaoOperacao, &C::setDescricaoOperacao, B>("DescricaoOperacao"),
        },
        atributosBemGanhoCapital<B>());
}

// --- Foreign-currency gains: the computation in one currency -------------------

template <class A>
constexpr auto atributosApuracaoVC() {
    using V = ApuracaoVC;
    // The figures that both computations, the one in reais and the one in a foreign currency,
    // share; each of their tables adds its own lines after these.
    return std::array{
        real<&V::aquisicao, &V::setAquisicao, A>("Aquisicao"),
        real<&V::alienacao, &V::setAlienacao, A>("Alienacao"),
        real<&V::totalRecebidoParcelas, &V::setTotalRecebidoParcelas, A>("TotalRecebidoParcelas"),
        real<&V::totalCustoParcelas, &V::setTotalCustoParcelas, A>("TotalCustoParcelas"),
        real<&V::ganhoCapital1, &V::setGanhoCapital1, A>("GanhoCapital1"),
        real<&V::totalReducao, &V::setTotalReducao, A>("TotalReducao"),
        real<&V::ganhoCapital2, &V::setGanhoCapital2, A>("GanhoCapital2"),
        real<&V::totalImpostoDevido, &V::setTotalImpostoDevido, A>("TotalImpostoDevido"),
        real<&V::totalImpostoPago, &V::setTotalImpostoPago, A>("TotalImpostoPago"),
        real<&V::ganhoCapital3, &V::setGanhoCapital3, A>("GanhoCapital3"),
    };
}

// Binds the item number as VariacaoCambial declares it, so the three operation kinds and the
// currency in cash all write NumeroItem through that one base member.
template <class O>
constexpr CampoXML<O> numeroItemVC() {
    return inteiro<&VariacaoCambial::numeroItem, &VariacaoCambial::setNumeroItem, O>("NumeroItem");
}

}  // namespace

// ================================================================ rural activity

std::span<const CampoXML<IdentificacaoAR>> camposXML(const IdentificacaoAR*) {
    using I = IdentificacaoAR;
    // The pointer parameter is unnamed and never read: its type alone picks the overload, so a
    // null pointer of the record's type selects that record's table. Here the place comes first,
    // under Pais.
    static constexpr std::array campos{
        lugar<I>("Pais"),
        texto<&I::codigo, &I::setCodigo>("Codigo"),
        texto<&I::nomeImovel, &I::setNomeImovel>("NomeImovel"),
        texto<&I::localizacaoImovel, &I::setLocalizacaoImovel>("LocalizacaoImovel"),
        real<&I::area, &I::setArea>("Area"),
        real<&I::participacao, &I::setParticipacao>("Participacao"),
        texto<&I::condicaoExploracao, &I::setCondicaoExploracao>("CondicaoExploracao"),
        texto<&I::numeroNRX, &I::setNumeroNRX>("NumeroNRX"),
    };
    // The table is a function-local static, so the span returned keeps pointing to live storage
    // after the call, and every caller sees the same table.
    return campos;
}

std::span<const CampoXML<RebanhoAR>> camposXML(const RebanhoAR*) {
    using R = RebanhoAR;
    // The species is written under Codigo. The five stock figures share one valor/setValor pair
    // indexed by position, and each line binds one CampoRebanho position to an attribute name; for
    // example, the Vendas position is read from and written to the Vendas attribute.
    static constexpr std::array campos{
        lugar<R>("Pais"),
        inteiro<&R::especie, &R::setEspecie>("Codigo"),
        realNaPosicao<R, CampoRebanho::EstoqueInicial, &R::valor, &R::setValor>("EstoqueInicial"),
        realNaPosicao<R, CampoRebanho::Aquisicoes, &R::valor, &R::setValor>("Aquisicoes"),
        realNaPosicao<R, CampoRebanho::Nascidos, &R::valor, &R::setValor>("Nascidos"),
        realNaPosicao<R, CampoRebanho::ConsumoPerdas, &R::valor, &R::setValor>("ConsumosPerdas"),
        realNaPosicao<R, CampoRebanho::Vendas, &R::valor, &R::setValor>("Vendas"),
    };
    return campos;
}

std::span<const CampoXML<BemAR>> camposXML(const BemAR*) {
    using B = BemAR;
    // The value is written under ValorAnoAtual, and PaisBem holds the country as a number, apart
    // from the place written under Pais.
    static constexpr std::array campos{
        lugar<B>("Pais"),
        inteiro<&B::paisBem, &B::setPaisBem>("PaisBem"),
        texto<&B::discriminacao, &B::setDiscriminacao>("Discriminacao"),
        texto<&B::codigo, &B::setCodigo>("Codigo"),
        real<&B::valor, &B::setValor>("ValorAnoAtual"),
    };
    return campos;
}

std::span<const CampoXML<DividaAR>> camposXML(const DividaAR*) {
    using D = DividaAR;
    // Unlike the other rural tables, the debt writes its description before its place.
    static constexpr std::array campos{
        texto<&D::discriminacao, &D::setDiscriminacao>("Discriminacao"),
        lugar<D>("Pais"),
        real<&D::contraidaAnoAnterior, &D::setContraidaAnoAnterior>("ContraidaAnoAnterior"),
        real<&D::contraidaAnoAtual, &D::setContraidaAnoAtual>("ContraidaAnoAtual"),
        real<&D::pagaAnoAtual, &D::setPagaAnoAtual>("PagaAnoAtual"),
    };
    return campos;
}

std::span<const CampoXML<ReceitasDespesasAR>> camposXML(const ReceitasDespesasAR*) {
    using R = ReceitasDespesasAR;
    // The month is an integer attribute, and the revenue and the spending are reals beside it.
    static constexpr std::array campos{
        inteiro<&R::mes, &R::setMes>("Mes"),
        real<&R::receitaBrutaMensal, &R::setReceitaBrutaMensal>("ReceitaBrutaMensal"),
        real<&R::despesasCusteioInvestimento, &R::setDespesasCusteioInvestimento>(
            "DespesaCusteioInvestimento"),
    };
    return campos;
}

std::span<const CampoXML<ReceitaDespesaExteriorAR>> camposXML(const ReceitaDespesaExteriorAR*) {
    using R = ReceitaDespesaExteriorAR;
    // The country is a number written under CodigoPais, and the annual gross revenue goes under
    // ReceitaBrutaTotal.
    static constexpr std::array campos{
        inteiro<&R::pais, &R::setPais>("CodigoPais"),
        real<&R::receitaBrutaAnual, &R::setReceitaBrutaAnual>("ReceitaBrutaTotal"),
        real<&R::despesasCusteioInvestimento, &R::setDespesasCusteioInvestimento>(
            "DespesaCusteioInvestimento"),
        real<&R::resultadoDolar, &R::setResultadoDolar>("ResultadoDolar"),
    };
    return campos;
}

std::span<const CampoXML<ResultadoAR>> camposXML(const ResultadoAR*) {
    using R = ResultadoAR;
    // Four amounts come before the place, which this table writes last.
    static constexpr std::array campos{
        real<&R::opcaoArbitramento, &R::setOpcaoArbitramento>("OpcaoArbitramento"),
        real<&R::prejuizoExercicioAnterior, &R::setPrejuizoExercicioAnterior>("PrejuizoExercicioAnterior"),
        real<&R::valorAdiantamento, &R::setValorAdiantamento>("ValorAdiantamentoAteAnoAnterior"),
        real<&R::receitaVendaEntregaFutura, &R::setReceitaVendaEntregaFutura>(
            "ReceitaRecebidaAnoAtualVendaEntregaFutura"),
        lugar<R>("Pais"),
    };
    return campos;
}

// ================================================================ variable income

std::span<const CampoXML<RendaVariavel>> camposXML(const RendaVariavel*) {
    using R = RendaVariavel;
    // The month and its tax figures are attributes of the element itself. The common and day-trade
    // results go into the children GCComuns and GCDayTrade, each written with the
    // GanhosLiquidosPerdas table through its own policy.
    static constexpr std::array campos{
        inteiro<&R::mes, &R::setMes>("Mes"),
        real<&R::irFonteDayTradeMes, &R::setIrFonteDayTradeMes>("IRFonteDayTradeMes"),
        real<&R::irFonteDayTradeMesesAnteriores, &R::setIrFonteDayTradeMesesAnteriores>(
            "IRFonteDayTradeAnteriorJaneiro"),
        real<&R::impostoPago, &R::setImpostoPago>("ImpostoPago"),
        real<&R::resultadoNegativoAnteriorComum, &R::setResultadoNegativoAnteriorComum>(
            "ResultNegAteMesAnteriorOpComuns"),
        real<&R::resultadoNegativoAnteriorDayTrade, &R::setResultadoNegativoAnteriorDayTrade>(
            "ResultNegAteMesAnteriorOpDayTrade"),
        filho<R, GanhosLiquidosPerdas, ComunsDoMes>("GCComuns"),
        filho<R, GanhosLiquidosPerdas, DayTradeDoMes>("GCDayTrade"),
    };
    return campos;
}

std::span<const CampoXML<GanhosLiquidosPerdas>> camposXML(const GanhosLiquidosPerdas*) {
    using G = GanhosLiquidosPerdas;
    // Thirteen markets, each a position of one valor/setValor pair. The attribute names do not
    // always repeat the position's name: VistaOuroForaBolsa is written as MercVistaOuroFora, and
    // FuturoDolar as MercFuturoDolarEUA.
    static constexpr std::array campos{
        realNaPosicao<G, MercadoRV::VistaAcoes, &G::valor, &G::setValor>("MercVistaAcoes"),
        realNaPosicao<G, MercadoRV::VistaOuro, &G::valor, &G::setValor>("MercVistaOuro"),
        realNaPosicao<G, MercadoRV::VistaOuroForaBolsa, &G::valor, &G::setValor>("MercVistaOuroFora"),
        realNaPosicao<G, MercadoRV::OpcoesAcoes, &G::valor, &G::setValor>("MercOpcoesAcoes"),
        realNaPosicao<G, MercadoRV::OpcoesOuro, &G::valor, &G::setValor>("MercOpcoesOuro"),
        realNaPosicao<G, MercadoRV::OpcoesForaBolsa, &G::valor, &G::setValor>("MercOpcoesForaBolsa"),
        realNaPosicao<G, MercadoRV::OpcoesOutros, &G::valor, &G::setValor>("MercOpcoesOutros"),
        realNaPosicao<G, MercadoRV::FuturoDolar, &G::valor, &G::setValor>("MercFuturoDolarEUA"),
        realNaPosicao<G, MercadoRV::FuturoIndices, &G::valor, &G::setValor>("MercFuturoIndices"),
        realNaPosicao<G, MercadoRV::FuturoJuros, &G::valor, &G::setValor>("MercFuturoJuros"),
        realNaPosicao<G, MercadoRV::FuturoOutros, &G::valor, &G::setValor>("MercFuturoOutros"),
        realNaPosicao<G, MercadoRV::TermoAcoesOuro, &G::valor, &G::setValor>("MercTermoAcoesOuro"),
        realNaPosicao<G, MercadoRV::TermoOutros, &G::valor, &G::setValor>("MercTermoOutros"),
    };
    return campos;
}

// ================================================================ capital gains

std::span<const CampoXML<BemImovelGanhoCapital>> camposXML(const BemImovelGanhoCapital*) {
    using B = BemImovelGanhoCapital;
    // A property's own lines come first, with its reductions added one at a time through
    // incluirReducao while reading. The movable lines follow: acquisition date, operation
    // description, then the lines every disposal shares.
    static constexpr auto campos = juntar(
        std::array{
            lista<B, ReducaoImovelGanhoCapital, kReducao, &B::reducoes, &B::incluirReducao>("ColecaoReducao"),
            real<&B::custoPermuta, &B::setCustoPermuta>("CustoPermuta"),
            real<&B::totalReducaoDiferida, &B::setTotalReducaoDiferida>("TotalReducaoDiferida"),
            texto<&B::enderecoLogradouro, &B::setEnderecoLogradouro>("EnderecoLogradouro"),
            texto<&B::enderecoNumero, &B::setEnderecoNumero>("EnderecoNumero"),
            texto<&B::enderecoComplemento, &B::setEnderecoComplemento>("EnderecoComplemento"),
            texto<&B::enderecoBairro, &B::setEnderecoBairro>("EnderecoBairro"),
            texto<&B::enderecoCEP, &B::setEnderecoCEP>("EnderecoCEP"),
            texto<&B::enderecoMunicipio, &B::setEnderecoMunicipio>("EnderecoMunicipio"),
            texto<&B::enderecoUF, &B::setEnderecoUF>("EnderecoUF"),
            flag<&B::indRedAmpliacaoReforma, &B::setIndRedAmpliacaoReforma>("IndRedAmpliacaoReforma"),
            flag<&B::indRedAquisParcelada, &B::setIndRedAquisParcelada>("IndRedAquisParcelada"),
            flag<&B::indPropriedadeOutroImov, &B::setIndPropriedadeOutroImov>("IndPropriedadeOutroImov"),
            flag<&B::indOutraAlienacao, &B::setIndOutraAlienacao>("IndOutraAlienacao"),
            flag<&B::indUnicoImovel, &B::setIndUnicoImovel>("IndUnicoImovel"),
            flag<&B::indFichaReducao, &B::setIndFichaReducao>("IndFichaReducao"),
            flag<&B::indReducaoUnica, &B::setIndReducaoUnica>("IndReducaoUnica"),
            real<&B::resultado3, &B::setResultado3>("Resultado3"),
        },
        atributosBemMovel<B>());
    // The table is declared static constexpr, so juntar must build the joined array in a constant
    // expression, and the result is still a constant table.
    return campos;
}

std::span<const CampoXML<BemMovelGanhoCapital>> camposXML(const BemMovelGanhoCapital*) {
    // A movable asset has no lines beyond the movable ones, so its element carries exactly those,
    // in the same order.
    static constexpr auto campos = atributosBemMovel<BemMovelGanhoCapital>();
    return campos;
}

std::span<const CampoXML<BemParticipacaoSocietariaGanhoCapital>> camposXML(
    const BemParticipacaoSocietariaGanhoCapital*) {
    using P = BemParticipacaoSocietariaGanhoCapital;
    // A shareholding has no acquisition date and no operation description, but
    // its element carries every attribute of a movable "Bem": the description is
    // written empty, and the date, empty as well, is left out as any empty date is.
    static constexpr auto campos = juntar(
        std::array{
            lista<P, PlanilhaApuracaoCusto, kPAC, &P::planilhasApuracaoCusto,
                  &P::incluirPlanilhaApuracaoCusto>("ColecaoPACGC"),
            lista<P, CustoAquisicaoParticipacaoSocietaria, kCAPS, &P::custosAquisicao,
                  &P::incluirCustoAquisicao>("ColecaoCAGC"),
            texto<&P::cnpjSociedade, &P::setCnpjSociedade>("CNPJSociedade"),
            texto<&P::nomeSociedade, &P::setNomeSociedade>("NomeSociedade"),
            texto<&P::cidadeSociedade, &P::setCidadeSociedade>("CidadeSociedade"),
            texto<&P::siglaUF, &P::setSiglaUF>("SiglaUF"),
            flag<&P::indFichaCusto, &P::setIndFichaCusto>("IndFichaCusto"),
            fixo<P, kVazio>("DescricaoOperacao"),
        },
        atributosBemGanhoCapital<P>());
    // Its two lists and the company data come first, then the fixed description, then the lines
    // every disposal shares.
    return campos;
}

std::span<const CampoXML<ReducaoImovelGanhoCapital>> camposXML(const ReducaoImovelGanhoCapital*) {
    using R = ReducaoImovelGanhoCapital;
    // The year is kept as text, not as an integer like the months and codes of the other tables.
    static constexpr std::array campos{
        real<&R::percentualReducao, &R::setPercentualReducao>("PercentualReducao"),
        real<&R::reducao, &R::setReducao>("Reducao"),
        texto<&R::ano, &R::setAno>("Ano"),
        real<&R::parcela, &R::setParcela>("Parcela"),
        real<&R::coeficienteCusto, &R::setCoeficienteCusto>("CoeficienteCusto"),
        real<&R::passivelReducao, &R::setPassivelReducao>("PassivelReducao"),
    };
    return campos;
}

std::span<const CampoXML<CalculoPrazoGanhoCapital>> camposXML(const CalculoPrazoGanhoCapital*) {
    using C = CalculoPrazoGanhoCapital;
    // The receiving month is the only integer here. A disposal's list of these is set whole
    // through setCalculosPrazo, rather than added item by item.
    static constexpr std::array campos{
        inteiro<&C::mesRecebimento, &C::setMesRecebimento>("MesRecebimento"),
        real<&C::recebido, &C::setRecebido>("Recebido"),
        real<&C::percentDiferimento, &C::setPercentDiferimento>("PercentDiferimento"),
        real<&C::ganhoCapital, &C::setGanhoCapital>("GanhoCapital"),
        real<&C::impostoDevido, &C::setImpostoDevido>("ImpostoDevido"),
        real<&C::impostoPago, &C::setImpostoPago>("ImpostoPago"),
    };
    return campos;
}

std::span<const CampoXML<PlanilhaApuracaoCusto>> camposXML(const PlanilhaApuracaoCusto*) {
    using P = PlanilhaApuracaoCusto;
    // After the item number, species, date and history code come the entries, the exits and the
    // balance, each in quantity and cost, in that order.
    static constexpr std::array campos{
        inteiro<&P::numeroItem, &P::setNumeroItem>("NumeroItem"),
        inteiro<&P::codigoEspecie, &P::setCodigoEspecie>("CodigoEspecie"),
        data<&P::dataAquisicao, &P::setDataAquisicao>("DataAquisicao"),
        inteiro<&P::codigoHistorico, &P::setCodigoHistorico>("CodigoHistorico"),
        real<&P::quantidadeEntrada, &P::setQuantidadeEntrada>("QuantidadeEntrada"),
        real<&P::custoEntrada, &P::setCustoEntrada>("CustoEntrada"),
        real<&P::coeficienteCusto, &P::setCoeficienteCusto>("CoeficienteCusto"),
        real<&P::custoAtualizado, &P::setCustoAtualizado>("CustoAtualizado"),
        real<&P::quantidadeSaida, &P::setQuantidadeSaida>("QuantidadeSaida"),
        real<&P::custoSaida, &P::setCustoSaida>("CustoSaida"),
        real<&P::quantidadeSaldo, &P::setQuantidadeSaldo>("QuantidadeSaldo"),
        real<&P::saldo, &P::setSaldo>("Saldo"),
        real<&P::saldoCustoMedioPonderado, &P::setSaldoCustoMedioPonderado>("SaldoCustoMedioPonderado"),
    };
    return campos;
}

std::span<const CampoXML<CustoAquisicaoParticipacaoSocietaria>> camposXML(
    const CustoAquisicaoParticipacaoSocietaria*) {
    using C = CustoAquisicaoParticipacaoSocietaria;
    // The quantity is a whole number of quotas or shares, written as the
    // quantities are; a value that is not one (or would not fit) keeps the default.
    static constexpr CampoXML<C> quantidade{
        "QuantidadeAlienada",
        [](pugi::xml_node e, const char* n, const C& o) {
            // CodecXML::real formats into t and returns its text, so t must stay alive until
            // set_value has copied that text.
            TextoValor t;
            // The whole quantity goes through the same real formatting as fractional quantities,
            // after being converted to double.
            e.append_attribute(n).set_value(CodecXML::real(static_cast<double>(o.quantidadeAlienada()), t));
        },
        [](pugi::xml_node e, const char* n, C& o, pugi::xml_attribute& d) {
            // This limit lies just under the largest long long (about 9.22e18), so any value that
            // passes rounds to a number that fits. NaN also fails the test, because a comparison
            // with NaN is false.
            constexpr double kLimite = 9.0e18;
            // llround rounds halves away from zero: 12.5 gives 13 and -2.5 gives -3. A value of
            // 1e19, or an attribute lerReal cannot read, leaves the quantity as it was.
            if (const auto v = lerReal(e, n, d); v && std::fabs(*v) < kLimite)
                o.setQuantidadeAlienada(std::llround(*v));
        }};
    // The custom quantity line sits third, between the species description and the weighted value,
    // which fixes where it is written.
    static constexpr std::array campos{
        inteiro<&C::codigoEspecie, &C::setCodigoEspecie>("CodigoEspecie"),
        texto<&C::descricaoEspecie, &C::setDescricaoEspecie>("DescricaoEspecie"),
        quantidade,
        real<&C::valorPonderado, &C::setValorPonderado>("ValorPonderado"),
        real<&C::valorCusto, &C::setValorCusto>("ValorCusto"),
    };
    return campos;
}

std::span<const CampoXML<TransportesGanhoCapital>> camposXML(const TransportesGanhoCapital*) {
    using T = TransportesGanhoCapital;
    // Totals of the demonstrative as plain reals; there is no list here.
    static constexpr std::array campos{
        real<&T::totalExclusivo, &T::setTotalExclusivo>("TotalExclusivo"),
        real<&T::totalPequenoValor, &T::setTotalPequenoValor>("TotalPequenoValor"),
        real<&T::totalUnicoImovel, &T::setTotalUnicoImovel>("TotalUnicoImovel"),
        real<&T::totalReducao, &T::setTotalReducao>("TotalReducao"),
        real<&T::totalImpostoPago, &T::setTotalImpostoPago>("TotalImpostoPago"),
    };
    return campos;
}

// ================================================================ foreign-currency gains

// Each kind of operation writes the attributes and children it has: an
// operation in reais its computation in reais, one in dollars its computation in
// dollars, a currency in cash its disposals. A mixed operation has both
// computations, whose figures bear the same names: written side by side on the
// "Variacao" they would overwrite each other, so each goes into a child of its
// own, "ApuracaoReal" and "ApuracaoEstrangeira", with its instalments; the
// "Variacao" of a mixed operation keeps only its item number, its
// identification and its consolidated tax.

std::span<const CampoXML<VariacaoCambialReais>> camposXML(const VariacaoCambialReais*) {
    using V = VariacaoCambialReais;
    // Numbers the item, nests the identification in IdentificacaoVC, and writes the computation in
    // reais straight onto the same element through mesmoElemento.
    static constexpr std::array campos{
        numeroItemVC<V>(),
        filho<V, IdentificacaoVC, IdentificacaoDaOperacao>("IdentificacaoVC"),
        mesmoElemento<V, ApuracaoVCReal>(),
    };
    return campos;
}

std::span<const CampoXML<VariacaoCambialMEstrangeira>> camposXML(const VariacaoCambialMEstrangeira*) {
    using V = VariacaoCambialMEstrangeira;
    // As for an operation in reais, except that the foreign-currency computation is the one
    // written on the element itself.
    static constexpr std::array campos{
        numeroItemVC<V>(),
        filho<V, IdentificacaoVC, IdentificacaoDaOperacao>("IdentificacaoVC"),
        mesmoElemento<V, ApuracaoVCEstrangeira>(),
    };
    return campos;
}

std::span<const CampoXML<VariacaoCambialMista>> camposXML(const VariacaoCambialMista*) {
    using V = VariacaoCambialMista;
    // Both computations go into named children through ParteReais and ParteEstrangeira. The
    // consolidated taxes follow as ColecaoICM, each entry an ICMVC, added through
    // incluirImpostoConsolidado.
    static constexpr std::array campos{
        numeroItemVC<V>(),
        filho<V, IdentificacaoVC, IdentificacaoDaOperacao>("IdentificacaoVC"),
        filho<V, ApuracaoVCReal, ParteReais>("ApuracaoReal"),
        filho<V, ApuracaoVCEstrangeira, ParteEstrangeira>("ApuracaoEstrangeira"),
        lista<V, ImpostoConsolidadoMistoVC, kICMVC, &V::impostosConsolidados, &V::incluirImpostoConsolidado>(
            "ColecaoICM"),
    };
    return campos;
}

std::span<const CampoXML<Especie>> camposXML(const Especie*) {
    using E = Especie;
    // A currency held in cash: item number, country, currency and totals, then its disposals,
    // added one at a time through incluirAlienacao.
    static constexpr std::array campos{
        numeroItemVC<E>(),
        texto<&E::nomePais, &E::setNomePais>("NomePais"),
        texto<&E::nomeMoeda, &E::setNomeMoeda>("NomeMoeda"),
        real<&E::ganhoCapital, &E::setGanhoCapital>("GanhoCapital"),
        real<&E::imposto, &E::setImposto>("Imposto"),
        lista<E, CustoAlienacaoEspecie, kCustoAlienacao, &E::alienacoes, &E::incluirAlienacao>("ColecaoCAE"),
    };
    return campos;
}

std::span<const CampoXML<IdentificacaoVC>> camposXML(const IdentificacaoVC*) {
    using I = IdentificacaoVC;
    // The texts come first, then the acquisition and disposal dates, and the instalment flag last.
    static constexpr std::array campos{
        texto<&I::nomeAdquirente, &I::setNomeAdquirente>("NomeAdquirente"),
        texto<&I::numeroAdquirente, &I::setNumeroAdquirente>("NumeroAdquirente"),
        texto<&I::descricaoBem, &I::setDescricaoBem>("DescricaoBem"),
        texto<&I::enderecoBem, &I::setEnderecoBem>("EnderecoBem"),
        texto<&I::descricaoOperacao, &I::setDescricaoOperacao>("DescricaoOperacao"),
        data<&I::dataAquisicao, &I::setDataAquisicao>("DataAquisicao"),
        data<&I::dataAlienacao, &I::setDataAlienacao>("DataAlienacao"),
        flag<&I::indicadorPrestacao, &I::setIndicadorPrestacao>("IndicadorPrestacao"),
    };
    return campos;
}

std::span<const CampoXML<ApuracaoVCReal>> camposXML(const ApuracaoVCReal*) {
    using A = ApuracaoVCReal;
    // The shared computation lines come first, then the adjustment lines, then the instalments
    // under ColecaoPrazoVCReal.
    static constexpr auto campos =
        juntar(atributosApuracaoVC<A>(),
               std::array{
                   flag<&A::indUltimaParcela, &A::setIndUltimaParcela>("IndUltimaParcela"),
                   data<&A::dataUltimaParcela, &A::setDataUltimaParcela>("DataUltimaParcela"),
                   real<&A::reducaoAjuste, &A::setReducaoAjuste>("ReducaoAjuste"),
                   real<&A::ganhoCapital4, &A::setGanhoCapital4>("GanhoCapital4"),
                   real<&A::impostoAjuste, &A::setImpostoAjuste>("ImpostoAjuste"),
                   real<&A::saldoImpostoAjuste, &A::setSaldoImpostoAjuste>("SaldoImpostoAjuste"),
                   real<&A::impostoPagoAjuste, &A::setImpostoPagoAjuste>("ImpostoPagoAjuste"),
                   flag<&A::indFichaAjuste, &A::setIndFichaAjuste>("IndFichaAjuste"),
                   lista<A, PrazoVC, kPrazoVC, &A::prazos, &A::incluirPrazo>("ColecaoPrazoVCReal"),
               });
    return campos;
}

std::span<const CampoXML<ApuracaoVCEstrangeira>> camposXML(const ApuracaoVCEstrangeira*) {
    using A = ApuracaoVCEstrangeira;
    // The shared lines come first, then the spot rate and the first gain in reais, then the
    // instalments under ColecaoPrazoVCE.
    static constexpr auto campos =
        juntar(atributosApuracaoVC<A>(),
               std::array{
                   real<&A::cotacaoVista, &A::setCotacaoVista>("CotacaoVista"),
                   real<&A::ganhoCapital1Reais, &A::setGanhoCapital1Reais>("GanhoCapital1Reais"),
                   lista<A, PrazoVCEstrangeira, kPrazoVC, &A::prazos, &A::incluirPrazo>("ColecaoPrazoVCE"),
               });
    return campos;
}

namespace {
// The instalment lines both computations share, bound through PrazoVC's members with P as the
// table's type so that PrazoVCEstrangeira can reuse them.
template <class P>
constexpr auto atributosPrazoVC() {
    using V = PrazoVC;
    return std::array{
        data<&V::dataRecebimentoParcela, &V::setDataRecebimentoParcela, P>("DataRecebimentoParcela"),
        inteiro<&V::numeroOrdem, &V::setNumeroOrdem, P>("NumeroOrdem"),
        real<&V::recebidoParcela, &V::setRecebidoParcela, P>("RecebidoParcela"),
        real<&V::custoParcela, &V::setCustoParcela, P>("CustoParcela"),
        real<&V::ganhoCapital1Parcela, &V::setGanhoCapital1Parcela, P>("GanhoCapital1Parcela"),
        real<&V::reducaoParcela, &V::setReducaoParcela, P>("ReducaoParcela"),
        real<&V::ganhoCapital2Parcela, &V::setGanhoCapital2Parcela, P>("GanhoCapital2Parcela"),
        real<&V::impostoDevidoParcela, &V::setImpostoDevidoParcela, P>("ImpostoDevidoParcela"),
        real<&V::impostoPagoParcela, &V::setImpostoPagoParcela, P>("ImpostoPagoParcela"),
    };
}
}  // namespace

std::span<const CampoXML<PrazoVC>> camposXML(const PrazoVC*) {
    // An instalment in reais carries exactly the shared lines.
    static constexpr auto campos = atributosPrazoVC<PrazoVC>();
    return campos;
}

std::span<const CampoXML<PrazoVCEstrangeira>> camposXML(const PrazoVCEstrangeira*) {
    using P = PrazoVCEstrangeira;
    // A foreign instalment adds the dollar rate and the first gain in reais after the shared
    // lines.
    static constexpr auto campos = juntar(
        atributosPrazoVC<P>(), std::array{
                                   real<&P::cotacaoDolar, &P::setCotacaoDolar>("CotacaoDolar"),
                                   real<&P::ganhoCapital1Real, &P::setGanhoCapital1Real>("GanhoCapital1Real"),
                               });
    return campos;
}

std::span<const CampoXML<ImpostoConsolidadoMistoVC>> camposXML(const ImpostoConsolidadoMistoVC*) {
    using I = ImpostoConsolidadoMistoVC;
    // The date, the two partial taxes and their consolidation, in that order.
    static constexpr std::array campos{
        data<&I::data, &I::setData>("Data"),
        real<&I::imposto1, &I::setImposto1>("Imposto1"),
        real<&I::imposto2, &I::setImposto2>("Imposto2"),
        real<&I::impostoConsolidado, &I::setImpostoConsolidado>("ImpostoConsolidado"),
    };
    return campos;
}

std::span<const CampoXML<CustoAlienacaoEspecie>> camposXML(const CustoAlienacaoEspecie*) {
    using C = CustoAlienacaoEspecie;
    // Here the quantity disposed of is a plain real, unlike the shareholding's whole-number
    // quantity with its rounding reader.
    static constexpr std::array campos{
        inteiro<&C::numeroItem, &C::setNumeroItem>("NumeroItem"),
        texto<&C::nomeAdquirente, &C::setNomeAdquirente>("NomeAdquirente"),
        texto<&C::adquirente, &C::setAdquirente>("Adquirente"),
        data<&C::dataAlienacao, &C::setDataAlienacao>("DataAlienacao"),
        real<&C::alienacao, &C::setAlienacao>("Alienacao"),
        real<&C::quantidadeAlienada, &C::setQuantidadeAlienada>("QuantidadeAlienada"),
        real<&C::custo, &C::setCusto>("Custo"),
        real<&C::custoTotal, &C::setCustoTotal>("CustoTotal"),
        real<&C::ganhoCapital, &C::setGanhoCapital>("GanhoCapital"),
    };
    return campos;
}

std::span<const CampoXML<TransportesVariacaoCambial>> camposXML(const TransportesVariacaoCambial*) {
    using T = TransportesVariacaoCambial;
    // Exempt, taxed and exclusive totals for assets, then the tax and exclusive totals for
    // currency held in cash.
    static constexpr std::array campos{
        real<&T::isentoBens, &T::setIsentoBens>("IsentoBens"),
        real<&T::impostoBens, &T::setImpostoBens>("ImpostoBens"),
        real<&T::exclusivoBens, &T::setExclusivoBens>("ExclusivoBens"),
        real<&T::impostoEspecie, &T::setImpostoEspecie>("ImpostoEspecie"),
        real<&T::exclusivoEspecie, &T::setExclusivoEspecie>("ExclusivoEspecie"),
    };
    return campos;
}

}  // namespace orva
