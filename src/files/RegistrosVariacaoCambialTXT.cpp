/*
 * Converts the exchange-variation demonstrative of a return to and from its text records.
 * Operations have three origins: reais ("70", "71", "72"), foreign currency ("70", "73", "74") and
 * mixed, which uses both sets plus one "75" per consolidated tax. Kinds of currency use a "77"
 * summary with "76" disposals, and "78" holds the totals. escrever emits each operation through
 * EscritorOperacao, which stamps CD_ORIGEM and NR_ITEM on its records, then sorts by type code.
 * ler, through substituir, clears the store and rebuilds each operation from its origin and item
 * number with daOperacao, then saves the store and records the totals.
 */
#include "files/RegistrosVariacaoCambialTXT.hpp"

#include <algorithm>

#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/Especie.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "demonstratives/VariacaoCambialReais.hpp"
#include "files/MapaRegistro.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;

const MapaRegistro<IdentificacaoVC>& mapaIdentificacao() {
    using M = MapaRegistro<IdentificacaoVC>;
    using I = IdentificacaoVC;
    // The "70" record of any origin; the same map fills the identification of real, foreign and
    // mixed operations.
    static const M mapa = {
        M::texto<&I::nomeAdquirente, &I::setNomeAdquirente>("NM_ADQUIR"),
        M::texto<&I::numeroAdquirente, &I::setNumeroAdquirente>("NR_ADQUIR"),
        M::texto<&I::descricaoBem, &I::setDescricaoBem>("NM_DESCRICAO"),
        M::texto<&I::enderecoBem, &I::setEnderecoBem>("NM_ENDERECO"),
        M::texto<&I::descricaoOperacao, &I::setDescricaoOperacao>("TX_OPER"),
        M::data<&I::dataAquisicao, &I::setDataAquisicao>("DT_AQUIS"),
        M::data<&I::dataAlienacao, &I::setDataAlienacao>("DT_ALIEN"),
        M::flag<&I::indicadorPrestacao, &I::setIndicadorPrestacao>("IN_PRESTACAO"),
    };
    return mapa;
}

const MapaRegistro<ApuracaoVCReal>& mapaReais() {
    using M = MapaRegistro<ApuracaoVCReal>;
    using A = ApuracaoVC;
    using R = ApuracaoVCReal;
    // Mixes fields of the shared ApuracaoVC base (A) with those only the real computation has (R);
    // mapaEstrangeira reuses the A members under _US names.
    static const M mapa = {
        M::flag<&R::indUltimaParcela, &R::setIndUltimaParcela>("IN_PARCELA"),
        M::data<&R::dataUltimaParcela, &R::setDataUltimaParcela>("DT_ULTPARCELA"),
        M::valor<&A::aquisicao, &A::setAquisicao>("VR_AQUIS_BR"),
        M::valor<&A::alienacao, &A::setAlienacao>("VR_ALIEN_BR"),
        M::valor<&A::totalRecebidoParcelas, &A::setTotalRecebidoParcelas>("VR_RECTOTPARCEL_BR"),
        M::valor<&A::totalCustoParcelas, &A::setTotalCustoParcelas>("VR_CUSTOTPARCEL_BR"),
        M::valor<&A::ganhoCapital1, &A::setGanhoCapital1>("VR_GANHO1_BR"),
        M::valor<&A::totalReducao, &A::setTotalReducao>("VR_TOTREDUCAO_BR"),
        M::valor<&A::ganhoCapital2, &A::setGanhoCapital2>("VR_GANHO2_BR"),
        M::valor<&A::totalImpostoDevido, &A::setTotalImpostoDevido>("VR_TOTIMPDEV_BR"),
        M::valor<&A::totalImpostoPago, &A::setTotalImpostoPago>("VR_TOTIMPPAGO_BR"),
        M::valor<&A::ganhoCapital3, &A::setGanhoCapital3>("VR_GANHO3AJ_BR"),
        M::valor<&R::reducaoAjuste, &R::setReducaoAjuste>("VR_REDUCAOAJ_BR"),
        M::valor<&R::ganhoCapital4, &R::setGanhoCapital4>("VR_GANHO4AJ_BR"),
        M::valor<&R::impostoAjuste, &R::setImpostoAjuste>("VR_IMPTOTALAJ_BR"),
        M::valor<&R::saldoImpostoAjuste, &R::setSaldoImpostoAjuste>("VR_SALDOIMPAJ_BR"),
        M::valor<&R::impostoPagoAjuste, &R::setImpostoPagoAjuste>("VR_TOTIMPPGAJ_BR"),
        M::flag<&R::indFichaAjuste, &R::setIndFichaAjuste>("IN_AJUSTEHABILITADA"),
    };
    return mapa;
}

// The fields of an instalment common to both currencies, under the suffix of the currency.
template <class P>
MapaRegistro<P> mapaPrazo(std::initializer_list<typename MapaRegistro<P>::Linha> moeda) {
    using M = MapaRegistro<P>;
    // Built afresh on each call and returned by value; its callers keep the result in their own
    // static. The date and order number come first, then the currency lines added by acrescentar
    // in the order given.
    MapaRegistro<P> mapa = {
        M::template data<&PrazoVC::dataRecebimentoParcela, &PrazoVC::setDataRecebimentoParcela>("DT_RECPARC"),
        M::template inteiro<&PrazoVC::numeroOrdem, &PrazoVC::setNumeroOrdem>("NR_ORDEM"),
    };
    for (const auto& linha : moeda) mapa.acrescentar(linha);
    return mapa;
}

const MapaRegistro<PrazoVC>& mapaPrazoReais() {
    using M = MapaRegistro<PrazoVC>;
    using P = PrazoVC;
    // The "72" instalment in reais: the two common fields plus seven valued ones whose names end
    // in _BR.
    static const M mapa = mapaPrazo<P>({
        M::valor<&P::recebidoParcela, &P::setRecebidoParcela>("VR_RECPARC_BR"),
        M::valor<&P::custoParcela, &P::setCustoParcela>("VR_CUSTPARC_BR"),
        M::valor<&P::ganhoCapital1Parcela, &P::setGanhoCapital1Parcela>("VR_GC1PARC_BR"),
        M::valor<&P::reducaoParcela, &P::setReducaoParcela>("VR_REDPARC_BR"),
        M::valor<&P::ganhoCapital2Parcela, &P::setGanhoCapital2Parcela>("VR_GC2PARC_BR"),
        M::valor<&P::impostoDevidoParcela, &P::setImpostoDevidoParcela>("VR_IMPDEVPARC_BR"),
        M::valor<&P::impostoPagoParcela, &P::setImpostoPagoParcela>("VR_IMPPAGPARC_BR"),
    });
    return mapa;
}

const MapaRegistro<ApuracaoVCEstrangeira>& mapaEstrangeira() {
    using M = MapaRegistro<ApuracaoVCEstrangeira>;
    using A = ApuracaoVC;
    using E = ApuracaoVCEstrangeira;
    static const M mapa = {
        M::valor<&A::aquisicao, &A::setAquisicao>("VR_AQUIS_US"),
        M::valor<&A::alienacao, &A::setAlienacao>("VR_ALIEN_US"),
        M::valor<&A::totalRecebidoParcelas, &A::setTotalRecebidoParcelas>("VR_RECTOTPARCEL_US"),
        M::valor<&A::totalCustoParcelas, &A::setTotalCustoParcelas>("VR_CUSTOTPARCEL_US"),
        M::valor<&A::ganhoCapital1, &A::setGanhoCapital1>("VR_GANHO1_US"),
        M::valor<&E::cotacaoVista, &E::setCotacaoVista>("VR_COTACAOVISTA_US"),
        M::valor<&E::ganhoCapital1Reais, &E::setGanhoCapital1Reais>("VR_GANHO1REAL_US"),
        M::valor<&A::ganhoCapital2, &A::setGanhoCapital2>("VR_GANHO2_US"),
        M::valor<&A::totalReducao, &A::setTotalReducao>("VR_TOTREDUCAO_US"),
        // A filler of the layout: the computation in dollars has no third gain.
        M::calculado("APURACAO_FILLER", [](const E&, TCampoTXT& c) { c.SetInteiro(0); }),
        M::valor<&A::totalImpostoDevido, &A::setTotalImpostoDevido>("VR_TOTIMPDEV_US"),
        M::valor<&A::totalImpostoPago, &A::setTotalImpostoPago>("VR_TOTIMPPAGO_US"),
    };
    return mapa;
}

const MapaRegistro<PrazoVCEstrangeira>& mapaPrazoEstrangeira() {
    using M = MapaRegistro<PrazoVCEstrangeira>;
    using P = PrazoVC;
    using E = PrazoVCEstrangeira;
    // For PrazoVCEstrangeira the common fields are reached through the PrazoVC base. The dollar
    // rate and the gain converted to reais sit among the shared values.
    static const M mapa = mapaPrazo<E>({
        M::valor<&P::recebidoParcela, &P::setRecebidoParcela>("VR_RECPARC_US"),
        M::valor<&P::custoParcela, &P::setCustoParcela>("VR_CUSTPARC_US"),
        M::valor<&P::ganhoCapital1Parcela, &P::setGanhoCapital1Parcela>("VR_GC1USPARC_US"),
        M::valor<&E::cotacaoDolar, &E::setCotacaoDolar>("VR_COTACAO_US"),
        M::valor<&E::ganhoCapital1Real, &E::setGanhoCapital1Real>("VR_GC1BRPARC_US"),
        M::valor<&P::reducaoParcela, &P::setReducaoParcela>("VR_REDPARC_US"),
        M::valor<&P::ganhoCapital2Parcela, &P::setGanhoCapital2Parcela>("VR_GC2PARC_US"),
        M::valor<&P::impostoDevidoParcela, &P::setImpostoDevidoParcela>("VR_IMPDEVPARC_US"),
        M::valor<&P::impostoPagoParcela, &P::setImpostoPagoParcela>("VR_IMPPAGPARC_US"),
    });
    return mapa;
}

const MapaRegistro<ImpostoConsolidadoMistoVC>& mapaConsolidado() {
    using M = MapaRegistro<ImpostoConsolidadoMistoVC>;
    using I = ImpostoConsolidadoMistoVC;
    // A "75" line has no origin field, so escrever sets only NR_ITEM and ler matches it by item
    // number alone.
    static const M mapa = {
        M::data<&I::data, &I::setData>("DT_DATA"),
        M::valor<&I::imposto1, &I::setImposto1>("VR_IMP_DEVIDO_1"),
        M::valor<&I::imposto2, &I::setImposto2>("VR_IMP_DEVIDO_2"),
        M::valor<&I::impostoConsolidado, &I::setImpostoConsolidado>("VR_IMP_CONSOLID"),
    };
    return mapa;
}

const MapaRegistro<CustoAlienacaoEspecie>& mapaAlienacaoEspecie() {
    using M = MapaRegistro<CustoAlienacaoEspecie>;
    using C = CustoAlienacaoEspecie;
    // This map writes the disposal's own NR_ITEM. PAIS and NM_MOEDA of a "76" are set from the
    // kind of currency outside this map, and ler uses NM_MOEDA to attach the record to its "77".
    static const M mapa = {
        M::inteiro<&C::numeroItem, &C::setNumeroItem>("NR_ITEM"),
        M::texto<&C::nomeAdquirente, &C::setNomeAdquirente>("NM_ADQUIR"),
        M::texto<&C::adquirente, &C::setAdquirente>("NR_ADQUIR"),
        M::data<&C::dataAlienacao, &C::setDataAlienacao>("DTA_ALIEN"),
        M::valor<&C::alienacao, &C::setAlienacao>("VR_ALIEN"),
        M::valor<&C::quantidadeAlienada, &C::setQuantidadeAlienada>("NR_QUANTIDADE"),
        M::valor<&C::custo, &C::setCusto>("VR_CUSTO"),
        M::valor<&C::custoTotal, &C::setCustoTotal>("VR_CUSTOTOTAQUIS"),
        M::valor<&C::ganhoCapital, &C::setGanhoCapital>("VR_GANHOCAPITAL"),
    };
    return mapa;
}

const MapaRegistro<Especie>& mapaEspecie() {
    using M = MapaRegistro<Especie>;
    // NR_ITEM is reached through VariacaoCambial, whose member pointers must apply to Especie.
    static const M mapa = {
        M::inteiro<&VariacaoCambial::numeroItem, &VariacaoCambial::setNumeroItem>("NR_ITEM"),
        M::texto<&Especie::nomeMoeda, &Especie::setNomeMoeda>("NM_MOEDA"),
        M::valor<&Especie::ganhoCapital, &Especie::setGanhoCapital>("VR_GANHOCAPITAL"),
        M::valor<&Especie::imposto, &Especie::setImposto>("VR_IMPOSTO"),
    };
    return mapa;
}

const MapaRegistro<TransportesVariacaoCambial>& mapaTotais() {
    using M = MapaRegistro<TransportesVariacaoCambial>;
    using T = TransportesVariacaoCambial;
    // The single "78" record, written whenever the demonstrative is filled.
    static const M mapa = {
        M::valor<&T::isentoBens, &T::setIsentoBens>("VR_BENSISENTO"),
        M::valor<&T::impostoBens, &T::setImpostoBens>("VR_BENSIMPOSTO"),
        M::valor<&T::exclusivoBens, &T::setExclusivoBens>("VR_BENSEXCLUSIVO"),
        M::valor<&T::impostoEspecie, &T::setImpostoEspecie>("VR_ESPECIEIMPOSTO"),
        M::valor<&T::exclusivoEspecie, &T::setExclusivoEspecie>("VR_ESPECIEEXCLUSIVO"),
    };
    return mapa;
}

// daOperacao calls this for NR_ITEM on every record it scans, and for CD_ORIGEM only when an
// origin is given.
int numero(const TRegistroTXT& registro, std::string_view campo) {
    return static_cast<int>(registro.Campo(campo).GetInteiro());
}

// Writes the records of one operation: each carries its origin and item number.
class EscritorOperacao {
public:
    // Bound to one operation. It holds references to the context and the output list, so it must
    // not outlive them.
    EscritorOperacao(const ContextoRegistrosTXT& ctx, Lista& saida, int origem, int item)
        : ctx_(ctx), saida_(saida), origem_(origem), item_(item) {}

    template <class T>
    void registro(std::string_view tipo, const MapaRegistro<T>& mapa, const T& origem) {
        auto r = ctx_.novo(tipo);
        // Each record written here carries the origin, "70" included. Records built directly in
        // escrever ("75", "76", "77", "78") get no CD_ORIGEM.
        r->Campo("CD_ORIGEM").SetInteiro(origem_);
        r->Campo("NR_ITEM").SetInteiro(item_);
        mapa.escrever(origem, *r);
        saida_.push_back(std::move(r));
    }
    // One computation in reais: the "71", then one "72" per instalment in the computation's order.
    void reais(const ApuracaoVCReal& apuracao) {
        registro("71", mapaReais(), apuracao);
        for (const PrazoVC* prazo : apuracao.prazos()) registro("72", mapaPrazoReais(), *prazo);
    }
    void estrangeira(const ApuracaoVCEstrangeira& apuracao) {
        registro("73", mapaEstrangeira(), apuracao);
        for (const PrazoVCEstrangeira* prazo : apuracao.prazos()) registro("74", mapaPrazoEstrangeira(), *prazo);
    }

private:
    const ContextoRegistrosTXT& ctx_;
    Lista& saida_;
    int origem_;
    int item_;
};

// The records of an origin and item number, in file order.
std::vector<const TRegistroTXT*> daOperacao(const RegistrosPorTipo& registros, std::string_view tipo, int origem,
                                            int item) {
    // Passing origem 0 skips the CD_ORIGEM test, which substituir uses for "75" since it has no
    // origin. With an origin given, a real operation and a mixed one sharing an item number stay
    // apart.
    std::vector<const TRegistroTXT*> resultado;
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, tipo))
        if (numero(*r, "NR_ITEM") == item && (origem == 0 || numero(*r, "CD_ORIGEM") == origem))
            resultado.push_back(r.get());
    return resultado;
}

template <class T>
void lerPrimeiro(const std::vector<const TRegistroTXT*>& registros, const MapaRegistro<T>& mapa, T& destino) {
    // Only the first record is read; with none, destino keeps the values it already had, such as a
    // default identification.
    if (!registros.empty()) mapa.ler(*registros.front(), destino);
}

template <class Prazo, class Apuracao>
void lerPrazos(const std::vector<const TRegistroTXT*>& registros, const MapaRegistro<Prazo>& mapa, Apuracao& apuracao) {
    // Each record becomes one instalment, appended through incluirPrazo in the order given.
    for (const TRegistroTXT* r : registros) {
        Prazo prazo;
        mapa.ler(*r, prazo);
        apuracao.incluirPrazo(std::move(prazo));
    }
}

// Shared by real operations and the reais part of mixed ones; the origin passed keeps each from
// reading the other's records.
void lerReais(const RegistrosPorTipo& registros, int origem, int item, ApuracaoVCReal& apuracao) {
    lerPrimeiro(daOperacao(registros, "71", origem, item), mapaReais(), apuracao);
    lerPrazos(daOperacao(registros, "72", origem, item), mapaPrazoReais(), apuracao);
}

void lerEstrangeira(const RegistrosPorTipo& registros, int origem, int item, ApuracaoVCEstrangeira& apuracao) {
    lerPrimeiro(daOperacao(registros, "73", origem, item), mapaEstrangeira(), apuracao);
    lerPrazos(daOperacao(registros, "74", origem, item), mapaPrazoEstrangeira(), apuracao);
}

}  // namespace

DocumentoTXT::ListaRegistros RegistrosVariacaoCambialTXT::escrever(const ContextoRegistrosTXT& ctx) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    Lista saida;
    // An unfilled demonstrative writes no records at all, not even "78".
    if (!f.variacaoCambial().variacaoCambialPreenchida(id)) return saida;

    const auto reais = f.variacaoCambial().variacaoCambialReais(id);
    // Each real operation gives a "70", a "71" and its "72"s, all stamped with origin reais and
    // the operation's item number.
    for (const VariacaoCambialReais* op : *reais) {
        EscritorOperacao escritor(ctx, saida, kOrigemReais, op->numeroItem());
        escritor.registro("70", mapaIdentificacao(), op->identificacao());
        escritor.reais(*op);
    }
    const auto estrangeiras = f.variacaoCambial().variacaoCambialEstrangeiras(id);
    for (const VariacaoCambialMEstrangeira* op : *estrangeiras) {
        EscritorOperacao escritor(ctx, saida, kOrigemEstrangeira, op->numeroItem());
        escritor.registro("70", mapaIdentificacao(), op->identificacao());
        escritor.estrangeira(*op);
    }
    const auto mistas = f.variacaoCambial().variacaoCambialMistas(id);
    // A mixed operation writes both computations under the same origin and item, followed by one
    // "75" per consolidated tax.
    for (const VariacaoCambialMista* op : *mistas) {
        EscritorOperacao escritor(ctx, saida, kOrigemMista, op->numeroItem());
        escritor.registro("70", mapaIdentificacao(), op->identificacao());
        escritor.reais(op->parteReais());
        escritor.estrangeira(op->parteEstrangeira());
        for (const ImpostoConsolidadoMistoVC* imposto : op->impostosConsolidados()) {
            // Built directly, so the "75" carries NR_ITEM but no CD_ORIGEM, and ler finds it by
            // item only.
            auto r = ctx.novo("75");
            r->Campo("NR_ITEM").SetInteiro(op->numeroItem());
            mapaConsolidado().escrever(*imposto, *r);
            saida.push_back(std::move(r));
        }
    }
    const auto especies = f.variacaoCambial().variacaoCambialEspecies(id);
    for (const Especie* especie : *especies) {
        // The "77" summary is added before its "76" disposals, but the final sort places every
        // "76" ahead of every "77".
        auto resumo = ctx.novo("77");
        mapaEspecie().escrever(*especie, *resumo);
        saida.push_back(std::move(resumo));
        for (const CustoAlienacaoEspecie* alienacao : especie->alienacoes()) {
            auto r = ctx.novo("76");
            // Each disposal repeats the country and currency name of its kind; ler attaches a "76"
            // to a "77" by that currency name.
            ValorCampo::texto(r->Campo("PAIS"), especie->nomePais());
            ValorCampo::texto(r->Campo("NM_MOEDA"), especie->nomeMoeda());
            mapaAlienacaoEspecie().escrever(*alienacao, *r);
            saida.push_back(std::move(r));
        }
    }
    auto totais = ctx.novo("78");
    mapaTotais().escrever(f.variacaoCambial().transportesVariacaoCambial(id), *totais);
    saida.push_back(std::move(totais));

    // Sorted by type code as text; all codes are two digits, so this equals numeric order. Within
    // one type, stable_sort keeps insertion order: real, then foreign, then mixed operations. For
    // example, the "70" of a mixed item 2 follows the "70" of every real and foreign operation.
    std::stable_sort(saida.begin(), saida.end(), [](const auto& a, const auto& b) { return a->Tipo() < b->Tipo(); });
    return saida;
}

void RegistrosVariacaoCambialTXT::ler(const ContextoRegistrosTXT& ctx, const RegistrosPorTipo& registros) {
    // A file without the demonstrative leaves it alone (and reads into a program without its store).
    bool temRegistros = false;
    // Any one of the nine types is enough; once one is found, || skips the remaining doTipo calls.
    for (const char* tipo : {"70", "71", "72", "73", "74", "75", "76", "77", "78"})
        temRegistros = temRegistros || !ContextoRegistrosTXT::doTipo(registros, tipo).empty();
    if (temRegistros) substituir(ctx, registros);
}

// Clears the store first, so anything the records leave out is lost, and missing totals become a
// default TransportesVariacaoCambial.
void RegistrosVariacaoCambialTXT::substituir(const ContextoRegistrosTXT& ctx, const RegistrosPorTipo& registros) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    f.variacaoCambial().reiniciarVariacaoCambial(id);

    // Real operations are driven by their "71" records, not by "70", so a "70" of origin reais
    // without a "71" is never read. The origin check skips the "71" records of mixed operations.
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "71")) {
        if (numero(*r, "CD_ORIGEM") != kOrigemReais) continue;
        auto op = std::make_unique<VariacaoCambialReais>();
        const int item = numero(*r, "NR_ITEM");
        op->setNumeroItem(item);
        // With no matching "70", the identification stays at its defaults. lerReais then reads the
        // first "71" of this origin and item again, plus all its "72"s. Two "71" records sharing
        // origin and item would therefore give two operations with the same content.
        lerPrimeiro(daOperacao(registros, "70", kOrigemReais, item), mapaIdentificacao(), op->identificacao());
        lerReais(registros, kOrigemReais, item, *op);
        f.variacaoCambial().incluirVariacaoCambial(id, std::move(op));
    }
    // Foreign operations follow the same pattern, driven by their "73" records.
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "73")) {
        if (numero(*r, "CD_ORIGEM") != kOrigemEstrangeira) continue;
        auto op = std::make_unique<VariacaoCambialMEstrangeira>();
        const int item = numero(*r, "NR_ITEM");
        op->setNumeroItem(item);
        lerPrimeiro(daOperacao(registros, "70", kOrigemEstrangeira, item), mapaIdentificacao(), op->identificacao());
        lerEstrangeira(registros, kOrigemEstrangeira, item, *op);
        f.variacaoCambial().incluirVariacaoCambial(id, std::move(op));
    }
    // Driving mixed operations by their "70" creates each one once, although each has both a "71"
    // and a "73".
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "70")) {
        if (numero(*r, "CD_ORIGEM") != kOrigemMista) continue;
        auto op = std::make_unique<VariacaoCambialMista>();
        const int item = numero(*r, "NR_ITEM");
        op->setNumeroItem(item);
        mapaIdentificacao().ler(*r, op->identificacao());
        lerReais(registros, kOrigemMista, item, op->parteReais());
        lerEstrangeira(registros, kOrigemMista, item, op->parteEstrangeira());
        // Consolidated taxes are matched by item number alone, since "75" carries no origin.
        for (const TRegistroTXT* rr : daOperacao(registros, "75", 0, item)) {
            ImpostoConsolidadoMistoVC imposto;
            mapaConsolidado().ler(*rr, imposto);
            op->incluirImpostoConsolidado(std::move(imposto));
        }
        f.variacaoCambial().incluirVariacaoCambial(id, std::move(op));
    }
    // Each "77" becomes a kind of currency and collects every "76" whose NM_MOEDA text equals its
    // currency name, whatever the item number. Two "77" with one currency name would each receive
    // the same disposals.
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "77")) {
        auto especie = std::make_unique<Especie>();
        mapaEspecie().ler(*r, *especie);
        for (const auto& rr : ContextoRegistrosTXT::doTipo(registros, "76")) {
            if (rr->Campo("NM_MOEDA").GetConteudo() != especie->nomeMoeda()) continue;
            // The country comes only from the first matching "76", since the "77" has no PAIS
            // field; a kind with no disposals gets no country.
            if (especie->alienacoes().vazia()) especie->setNomePais(rr->Campo("PAIS").GetConteudo());
            CustoAlienacaoEspecie alienacao;
            mapaAlienacaoEspecie().ler(*rr, alienacao);
            especie->incluirAlienacao(std::move(alienacao));
        }
        f.variacaoCambial().incluirVariacaoCambial(id, std::move(especie));
    }
    // The items are saved before the totals are recorded. The totals come from the first "78", or
    // stay at their default values when there is none.
    f.variacaoCambial().salvarVariacaoCambial(id);
    TransportesVariacaoCambial totais;
    if (const auto& linhas = ContextoRegistrosTXT::doTipo(registros, "78"); !linhas.empty())
        mapaTotais().ler(*linhas.front(), totais);
    f.variacaoCambial().gravarTransportesVariacaoCambial(id, totais);
}

}  // namespace orva
