/*
 * Fills every supplementary demonstrative of one return through its repositories, each field with
 * a figure of its own. Values are built from a place factor, an item number, a month or a base
 * offset, so that a field read back into the wrong place shows up. The rural fichas and variable
 * income go through RepositoriosFichasXML. Capital gains and foreign-currency gains go through
 * their own repositories, which are emptied with limpar before anything is included. Each
 * repository is saved right after its rows are included or changed.
 */
#pragma once
// The supplementary demonstratives of a return filled in every field, each
// field with a value of its own, so that a value read back into another field
// shows: the rural fichas of both places and the variable income through their
// ficha repositories, the capital-gains and foreign-currency demonstratives as
// an import fills them.
#include <memory>
#include <vector>

#include "AmbienteStore.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"

namespace orva::teste {

// Short names for the two places; the rural filler uses them to pick each place's repository and
// factor.
inline constexpr auto kBrasil = LocalAtividadeRural::Brasil;
inline constexpr auto kExterior = LocalAtividadeRural::Exterior;

// n sets every field of the property, so properties differ in all of them: n = 1 gives code "11",
// "Fazenda 1", area 121.25, share 51.5 and condition "2".
inline std::unique_ptr<IdentificacaoAR> novoImovel(LocalAtividadeRural lugar, int n) {
    auto i = std::make_unique<IdentificacaoAR>();
    i->setLugar(lugar);
    i->setCodigo(std::to_string(10 + n));
    i->setNomeImovel("Fazenda " + std::to_string(n));
    i->setLocalizacaoImovel("Estrada " + std::to_string(n) + " km 4");
    i->setArea(120.25 + n);
    i->setParticipacao(50.5 + n);
    i->setCondicaoExploracao(std::to_string(1 + n));
    i->setNumeroNRX("1234567" + std::to_string(n));
    return i;
}

inline void preencherAtividadeRural(RepositoriosFichasXML& r, const IdDeclaracao& id) {
    for (const LocalAtividadeRural lugar : {kBrasil, kExterior}) {
        // k is 1 in Brasil and 2 abroad. Brasil gets properties 1 and 3 and abroad gets 2 and 4,
        // so no two properties share a figure.
        const int k = lugar == kBrasil ? 1 : 2;
        auto& imoveis = lugar == kBrasil ? r.identificacaoARBrasil : r.identificacaoARExterior;
        imoveis.incluir(id, novoImovel(lugar, k));
        imoveis.incluir(id, novoImovel(lugar, k + 2));
        imoveis.salvar(id);

        auto& rebanho = lugar == kBrasil ? r.rebanhoARBrasil : r.rebanhoARExterior;
        // Only the species rows that recuperar hands back are set; none are added here. Each of
        // the five fields gets 100·k + 10·species + field, e.g. Brasil, species 2, field 3 gives
        // 123.
        for (RebanhoAR* especie : *rebanho.recuperar(id))
            for (int c = 0; c < 5; ++c)
                especie->setValor(static_cast<CampoRebanho>(c), 100.0 * k + 10 * especie->especie() + c);
        rebanho.salvar(id);

        auto bem = std::make_unique<BemAR>();
        bem->setLugar(lugar);
        // The asset's country differs by place, with 0 for Brasil, and every amount scales with k.
        bem->setPaisBem(lugar == kBrasil ? 0 : 249);
        bem->setCodigo("0" + std::to_string(k));
        bem->setDiscriminacao("Trator " + std::to_string(k));
        bem->setValor(80000.75 * k);
        auto& bens = lugar == kBrasil ? r.bensARBrasil : r.bensARExterior;
        bens.incluir(id, std::move(bem));
        bens.salvar(id);

        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(lugar);
        divida->setDiscriminacao("Banco " + std::to_string(k));
        divida->setContraidaAnoAnterior(1000.1 * k);
        divida->setContraidaAnoAtual(2000.2 * k);
        divida->setPagaAnoAtual(300.3 * k);
        auto& dividas = lugar == kBrasil ? r.dividasARBrasil : r.dividasARExterior;
        dividas.incluir(id, std::move(divida));
        dividas.salvar(id);

        // The result is taken by reference, so the setters change the repository's object, and the
        // same choice of place is made again to save it. Only abroad gets a non-zero arbitration
        // option.
        auto& resultado = (lugar == kBrasil ? r.resultadoARBrasil : r.resultadoARExterior).recuperar(id);
        resultado.setPrejuizoExercicioAnterior(500.5 * k);
        resultado.setReceitaVendaEntregaFutura(600.6 * k);
        resultado.setValorAdiantamento(70.7 * k);
        resultado.setOpcaoArbitramento(lugar == kBrasil ? 0.0 : 1234.56);
        (lugar == kBrasil ? r.resultadoARBrasil : r.resultadoARExterior).salvar(id);
    }
    // The monthly rows come from recuperar. Revenue is 10000·month + 0.25 and costs are 4000·month
    // + 0.5, so March gives 30000.25 and 12000.5.
    for (ReceitasDespesasAR* mes : *r.receitasDespesasAR.recuperar(id)) {
        mes->setReceitaBrutaMensal(10000.0 * mes->mes() + 0.25);
        mes->setDespesasCusteioInvestimento(4000.0 * mes->mes() + 0.5);
    }
    r.receitasDespesasAR.salvar(id);
    // Two foreign lines whose amounts scale with the country code, so the two lines never share a
    // figure.
    for (const int pais : {249, 105}) {
        auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
        linha->setPais(pais);
        linha->setReceitaBrutaAnual(pais * 100.5);
        linha->setDespesasCusteioInvestimento(pais * 40.25);
        linha->setResultadoDolar(pais * 10.0);
        r.receitasDespesasExteriorAR.incluir(id, std::move(linha));
    }
    r.receitasDespesasExteriorAR.salvar(id);
}

inline void preencherRendaVariavel(RepositoriosFichasXML& r, const IdDeclaracao& id) {
    // For every month and every market in kOrdem, common operations get 100·month + market and day
    // trade gets the negative −(10·month + market) − 0.5. Month 2 with market 1 gives 201 and
    // −21.5, so the sign also tells the two apart.
    for (RendaVariavel* mes : *r.rendaVariavel.recuperar(id)) {
        const int m = mes->mes();
        for (const MercadoRV mercado : GanhosLiquidosPerdas::kOrdem) {
            const double i = static_cast<double>(mercado);
            mes->comuns().setValor(mercado, 100.0 * m + i);
            mes->dayTrade().setValor(mercado, -(10.0 * m + i) - 0.5);
        }
        mes->setIrFonteDayTradeMes(m + 0.1);
        mes->setImpostoPago(20.0 * m);
        // Amounts carried over from before the year are set in month 1 only; the other months keep
        // what recuperar gave them.
        if (m == 1) {
            mes->setIrFonteDayTradeMesesAnteriores(33.3);
            mes->setResultadoNegativoAnteriorComum(444.4);
            mes->setResultadoNegativoAnteriorDayTrade(55.5);
        }
    }
    r.rendaVariavel.salvar(id);
}

// --- Capital gains and foreign-currency gains, as an import fills them ----------

template <class B>
void preencherBemGanhoCapital(B& b, int n) {
    // Shared by the three kinds of asset, so B must have all these setters. n shifts every amount
    // and the day of sale; the even/odd test on n alternates two of the ficha flags.
    b.setNumeroItem(n);
    b.setDescricaoBem("Bem " + std::to_string(n));
    b.setNomeAdquirente("Comprador " + std::to_string(n));
    // The last digit of the buyer's number is n mod 10, so items 1 and 11 would share it.
    b.setCgcCpfAdquirente("1114447773" + std::to_string(n % 10));
    b.setDataAlienacao(Data(10 + n, 3, 2003));
    b.setAlienacao(100000.0 + n);
    b.setCusto(50000.0 + n);
    b.setResultado1(50000.1 + n);
    b.setResultado2(40000.2 + n);
    b.setGanhoCapital(30000.3 + n);
    b.setImpostoDevido(4500.4 + n);
    b.setImpostoPago(4400.5 + n);
    b.setIsento(100.6 + n);
    b.setExclusivo(200.7 + n);
    b.setTotalRecebidoPrazo(300.8 + n);
    b.setIndFichaIdentif(true);
    b.setIndFichaApuracao(n % 2 == 0);
    b.setIndFichaCalculo(true);
    b.setIndFichaPrazo(n % 2 == 1);
    b.setIndConjuntoBensBaixoVlr(true);
    b.setIndBemIsentoPeqValor(false);
    b.setIndAlienacaoPrazo(true);
    std::vector<CalculoPrazoGanhoCapital> meses;
    // Two installments, in months 3 and 7, each with figures scaled by its month and the receipt
    // also shifted by n.
    for (const int mes : {3, 7}) {
        CalculoPrazoGanhoCapital c(mes);
        c.setRecebido(1000.0 * mes + n);
        c.setPercentDiferimento(12.5 + mes);
        c.setGanhoCapital(200.0 * mes);
        c.setImpostoDevido(30.0 * mes);
        c.setImpostoPago(29.0 * mes);
        meses.push_back(c);
    }
    b.setCalculosPrazo(meses);
}

// Adds the address, the exchange data and one reduction per year, 1980 and 1984, to the common
// fields; both reductions carry the same figures.
inline std::unique_ptr<BemImovelGanhoCapital> novoImovelGanhoCapital(int n) {
    auto b = std::make_unique<BemImovelGanhoCapital>();
    preencherBemGanhoCapital(*b, n);
    b->setDataAquisicao(Data(1, 6, 1985));
    b->setDescricaoOperacao("Permuta com torna");
    b->setEnderecoLogradouro("Rua A");
    b->setEnderecoNumero("10");
    b->setEnderecoComplemento("ap 3");
    b->setEnderecoBairro("Centro");
    b->setEnderecoCEP("70000000");
    b->setEnderecoMunicipio("Brasília");
    b->setEnderecoUF("DF");
    b->setCustoPermuta(1500.5);
    b->setTotalReducaoDiferida(250.25);
    b->setResultado3(999.99);
    b->setIndRedAmpliacaoReforma(true);
    b->setIndRedAquisParcelada(false);
    b->setIndPropriedadeOutroImov(true);
    b->setIndOutraAlienacao(false);
    b->setIndUnicoImovel(true);
    b->setIndFichaReducao(true);
    b->setIndReducaoUnica(false);
    for (const char* ano : {"1980", "1984"}) {
        ReducaoImovelGanhoCapital r;
        r.setAno(ano);
        r.setParcela(1000.5);
        r.setCoeficienteCusto(45.5);
        r.setPassivelReducao(800.25);
        r.setPercentualReducao(35.0);
        r.setReducao(280.1);
        b->incluirReducao(r);
    }
    return b;
}

inline std::unique_ptr<BemMovelGanhoCapital> novoMovelGanhoCapital(int n) {
    auto b = std::make_unique<BemMovelGanhoCapital>();
    preencherBemGanhoCapital(*b, n);
    b->setDataAquisicao(Data(2, 2, 2001));
    b->setDescricaoOperacao("Venda");
    return b;
}

// Adds the company and, for k = 1 and 2, one cost sheet and one acquisition cost each. The species
// description comes from descricaoDaEspecie(k), so it matches the species code.
inline std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> novaParticipacao(int n) {
    auto b = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    preencherBemGanhoCapital(*b, n);
    b->setCnpjSociedade("11222333000181");
    b->setNomeSociedade("Sociedade " + std::to_string(n));
    b->setCidadeSociedade("Recife");
    b->setSiglaUF("PE");
    b->setIndFichaCusto(true);
    for (int k = 1; k <= 2; ++k) {
        PlanilhaApuracaoCusto p;
        p.setNumeroItem(k);
        p.setCodigoEspecie(k + 1);
        p.setDataAquisicao(Data(k, 1, 1999));
        p.setCodigoHistorico(k + 2);
        p.setQuantidadeEntrada(100.0 * k);
        p.setCustoEntrada(1000.5 * k);
        p.setCoeficienteCusto(1.25 * k);
        p.setCustoAtualizado(1250.5 * k);
        p.setQuantidadeSaida(10.0 * k);
        p.setCustoSaida(125.05 * k);
        p.setQuantidadeSaldo(90.0 * k);
        p.setSaldo(1125.45 * k);
        p.setSaldoCustoMedioPonderado(12.5045 * k);
        b->incluirPlanilhaApuracaoCusto(p);
        CustoAquisicaoParticipacaoSocietaria c;
        c.setCodigoEspecie(k);
        c.setDescricaoEspecie(std::string(CustoAquisicaoParticipacaoSocietaria::descricaoDaEspecie(k)));
        c.setQuantidadeAlienada(1500 * k);
        c.setValorPonderado(1.2345 * k);
        c.setValorCusto(1851.75 * k);
        b->incluirCustoAquisicao(c);
    }
    return b;
}

inline TransportesGanhoCapital transportesGanhoCapital() {
    TransportesGanhoCapital t;
    t.setTotalExclusivo(3000.0);
    t.setTotalPequenoValor(400.0);
    t.setTotalUnicoImovel(5000.0);
    t.setTotalReducao(600.0);
    t.setTotalImpostoPago(450.0);
    return t;
}

inline void preencherGanhosCapital(IRepositorioGanhosCapital& g, const IdDeclaracao& id) {
    // limpar runs before any inclusion. The return then holds two immovables (items 1 and 2), one
    // movable and one participation.
    g.limpar(id);
    g.bensImoveis().incluir(id, novoImovelGanhoCapital(1));
    g.bensImoveis().incluir(id, novoImovelGanhoCapital(2));
    g.bensImoveis().salvar(id);
    g.bensMoveis().incluir(id, novoMovelGanhoCapital(1));
    g.bensMoveis().salvar(id);
    g.participacoes().incluir(id, novaParticipacao(1));
    g.participacoes().salvar(id);
    // recuperar gives a reference; the whole transports object is replaced and then saved.
    g.transportes().recuperar(id) = transportesGanhoCapital();
    g.transportes().salvar(id);
}

inline IdentificacaoVC identificacaoVC(int n) {
    IdentificacaoVC i;
    i.setNomeAdquirente("Adquirente " + std::to_string(n));
    i.setNumeroAdquirente("5299822472" + std::to_string(n % 10));
    i.setDescricaoBem("Apartamento em Lisboa " + std::to_string(n));
    i.setEnderecoBem("Rua do Ouro, " + std::to_string(n));
    i.setDescricaoOperacao("Venda");
    i.setDataAquisicao(Data(5, 5, 1995));
    i.setDataAlienacao(Data(6, 6, 2003));
    i.setIndicadorPrestacao(true);
    return i;
}

// The figures of a computation in one currency, all different for each base.
inline void preencherApuracao(ApuracaoVC& a, double base) {
    a.setAquisicao(base + 1);
    a.setAlienacao(base + 2);
    a.setTotalRecebidoParcelas(base + 3);
    a.setTotalCustoParcelas(base + 4);
    a.setGanhoCapital1(base + 5);
    a.setTotalReducao(base + 6);
    a.setGanhoCapital2(base + 7);
    a.setTotalImpostoDevido(base + 8);
    a.setTotalImpostoPago(base + 9);
    a.setGanhoCapital3(base + 10);
}

inline void preencherPrazo(PrazoVC& p, double base, int ordem) {
    // The order number is also the day of receipt: order 2 is received on 2 August 2003.
    p.setDataRecebimentoParcela(Data(ordem, 8, 2003));
    p.setNumeroOrdem(ordem);
    p.setRecebidoParcela(base + 0.5);
    p.setCustoParcela(base + 0.25);
    p.setGanhoCapital1Parcela(base + 1.5);
    p.setReducaoParcela(base + 2.5);
    p.setGanhoCapital2Parcela(base + 3.5);
    p.setImpostoDevidoParcela(base + 4.5);
    p.setImpostoPagoParcela(base + 5.5);
}

// Fields base + 11 to + 15 follow those of preencherApuracao. The two installments start at base +
// 100 and base + 200, so base 1000 gives installment figures from 1100.25 up.
inline void preencherReais(ApuracaoVCReal& a, double base) {
    preencherApuracao(a, base);
    a.setIndUltimaParcela(true);
    a.setDataUltimaParcela(Data(30, 11, 2003));
    a.setReducaoAjuste(base + 11);
    a.setGanhoCapital4(base + 12);
    a.setImpostoAjuste(base + 13);
    a.setSaldoImpostoAjuste(base + 14);
    a.setImpostoPagoAjuste(base + 15);
    a.setIndFichaAjuste(true);
    for (int ordem = 1; ordem <= 2; ++ordem) {
        PrazoVC p;
        preencherPrazo(p, base + 100 * ordem, ordem);
        a.incluirPrazo(p);
    }
}

inline void preencherEstrangeira(ApuracaoVCEstrangeira& a, double base) {
    preencherApuracao(a, base);
    a.setCotacaoVista(2.8884);
    // The reais gain is base + 20, and each installment's reais gain is base + 30·order, clear of
    // the base + 1 to + 10 range. The dollar rate of order k is 3.05 + k.
    a.setGanhoCapital1Reais(base + 20);
    for (int ordem = 1; ordem <= 2; ++ordem) {
        PrazoVCEstrangeira p;
        preencherPrazo(p, base + 100 * ordem, ordem);
        p.setCotacaoDolar(3.05 + ordem);
        p.setGanhoCapital1Real(base + 30 * ordem);
        a.incluirPrazo(p);
    }
}

inline TransportesVariacaoCambial transportesVariacaoCambial() {
    TransportesVariacaoCambial t;
    t.setIsentoBens(700.0);
    t.setExclusivoBens(800.0);
    t.setExclusivoEspecie(900.0);
    t.setImpostoBens(120.0);
    t.setImpostoEspecie(135.0);
    return t;
}

inline void preencherVariacaoCambial(IRepositorioVariacaoCambial& v, const IdDeclaracao& id) {
    v.limpar(id);
    // One item of each kind: reais on base 1000, foreign currency on 2000, and mixed with its
    // reais part on 3000 and its foreign part on 4000. Each has its own identification number 1 to
    // 3, so every amount is distinct.
    auto reais = std::make_unique<VariacaoCambialReais>();
    reais->setNumeroItem(1);
    reais->identificacao() = identificacaoVC(1);
    preencherReais(*reais, 1000);
    v.reais().incluir(id, std::move(reais));
    v.reais().salvar(id);

    auto dolares = std::make_unique<VariacaoCambialMEstrangeira>();
    dolares->setNumeroItem(1);
    dolares->identificacao() = identificacaoVC(2);
    preencherEstrangeira(*dolares, 2000);
    v.estrangeiras().incluir(id, std::move(dolares));
    v.estrangeiras().salvar(id);

    auto mista = std::make_unique<VariacaoCambialMista>();
    mista->setNumeroItem(1);
    mista->identificacao() = identificacaoVC(3);
    preencherReais(mista->parteReais(), 3000);
    preencherEstrangeira(mista->parteEstrangeira(), 4000);
    // Two consolidated taxes, dated 1 and 2 September, scaled by k.
    for (int k = 1; k <= 2; ++k) {
        ImpostoConsolidadoMistoVC icm;
        icm.setData(Data(k, 9, 2003));
        icm.setImposto1(10.5 * k);
        icm.setImposto2(20.25 * k);
        icm.setImpostoConsolidado(30.75 * k);
        mista->incluirImpostoConsolidado(icm);
    }
    v.mistas().incluir(id, std::move(mista));
    v.mistas().salvar(id);

    auto moeda = std::make_unique<Especie>();
    moeda->setNumeroItem(1);
    moeda->setNomePais("ESTADOS UNIDOS");
    moeda->setNomeMoeda("DOLAR");
    moeda->setGanhoCapital(1500.5);
    moeda->setImposto(225.08);
    // Two sales of the currency, each with its own buyer, date and amounts scaled by k. The unit
    // cost of 2.5 is the same for both.
    for (int k = 1; k <= 2; ++k) {
        CustoAlienacaoEspecie c;
        c.setNumeroItem(k);
        c.setNomeAdquirente("Casa de Câmbio " + std::to_string(k));
        c.setAdquirente("11222333000181");
        c.setDataAlienacao(Data(k, 10, 2003));
        c.setAlienacao(3000.0 * k);
        c.setQuantidadeAlienada(1000.5 * k);
        c.setCusto(2.5);
        c.setCustoTotal(2501.25 * k);
        c.setGanhoCapital(498.75 * k);
        moeda->incluirAlienacao(c);
    }
    v.especies().incluir(id, std::move(moeda));
    v.especies().salvar(id);

    v.transportes().recuperar(id) = transportesVariacaoCambial();
    v.transportes().salvar(id);
}

}  // namespace orva::teste
