/*
 * Converts a return's rural-activity demonstrative to and from declaration-file records: "50"
 * property, "51" month in Brazil, "52" result, "53" livestock species, "54" asset, "55" debt and
 * "56" country abroad. escrever asks the facade only about places whose demonstrative holds
 * anything and appends records in that type order. ler goes type by type and files each record
 * under the place its IN_EXTERIOR field names. The MapaRegistro tables, built once on first use,
 * copy typed fields both ways, while totals and final stock are set by hand and only written.
 * LugaresLidos tracks which places received records, so that only their fichas are saved.
 */
#include "files/RegistrosAtividadeRuralTXT.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "demonstratives/BemAR.hpp"
#include "demonstratives/ColecaoBensAR.hpp"
#include "demonstratives/ColecaoDividasAR.hpp"
#include "demonstratives/ColecaoIdentificacaoAR.hpp"
#include "demonstratives/ColecaoRebanhoAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "files/MapaRegistro.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;
// Month numbers read from "51" records outside 1..kMeses are skipped.
constexpr int kMeses = 12;

// Every one of the seven "50" fields has a reader, so a property reads back whole.
const MapaRegistro<IdentificacaoAR>& mapaImovel() {
    using M = MapaRegistro<IdentificacaoAR>;
    static const M mapa = {
        M::texto<&IdentificacaoAR::numeroNRX, &IdentificacaoAR::setNumeroNRX>("NR_INCRA"),
        M::texto<&IdentificacaoAR::nomeImovel, &IdentificacaoAR::setNomeImovel>("NM_IMOVEL"),
        M::texto<&IdentificacaoAR::localizacaoImovel, &IdentificacaoAR::setLocalizacaoImovel>("NM_LOCAL"),
        M::valor<&IdentificacaoAR::area, &IdentificacaoAR::setArea>("QT_AREA"),
        M::valor<&IdentificacaoAR::participacao, &IdentificacaoAR::setParticipacao>("PC_PARTIC"),
        M::texto<&IdentificacaoAR::condicaoExploracao, &IdentificacaoAR::setCondicaoExploracao>("CD_EXPLOR"),
        M::texto<&IdentificacaoAR::codigo, &IdentificacaoAR::setCodigo>("CD_ATIV"),
    };
    return mapa;
}

// NR_MES is not in this map: on writing it is set beside the map, and on reading it picks the
// existing month object the map then fills.
const MapaRegistro<ReceitasDespesasAR>& mapaMes() {
    using M = MapaRegistro<ReceitasDespesasAR>;
    static const M mapa = {
        M::valor<&ReceitasDespesasAR::despesasCusteioInvestimento,
                 &ReceitasDespesasAR::setDespesasCusteioInvestimento>("VR_DESP"),
        M::valor<&ReceitasDespesasAR::receitaBrutaMensal, &ReceitasDespesasAR::setReceitaBrutaMensal>("VR_REC"),
    };
    return mapa;
}

// Line 06 of the result ficha, "Opção pelo Arbitramento Sobre a Receita Bruta":
// in Brazil 20% of the gross receipts, abroad the option typed.
constexpr char kCampoArbitramento[] = "VR_OPCAO";

// Only the three typed lines; the totals and VR_OPCAO are set in escreverResultado, and ler reads
// VR_OPCAO back only for abroad.
const MapaRegistro<ResultadoAR>& mapaResultado() {
    using M = MapaRegistro<ResultadoAR>;
    static const M mapa = {
        M::valor<&ResultadoAR::prejuizoExercicioAnterior, &ResultadoAR::setPrejuizoExercicioAnterior>(
            "VR_PREJEXERCANT"),
        M::valor<&ResultadoAR::receitaVendaEntregaFutura, &ResultadoAR::setReceitaVendaEntregaFutura>(
            "VR_RECVENDAFUTURA"),
        M::valor<&ResultadoAR::valorAdiantamento, &ResultadoAR::setValorAdiantamento>("VR_ADIANT"),
    };
    return mapa;
}

// The counts of a species, as the record names them, in the ficha's order.
constexpr struct {
    // Writing and reading both walk this array, so a count added here goes both ways; QT_ESTFINAL
    // stays out because it is written from estoqueFinal and never read.
    const char* campo;
    CampoRebanho valor;
} kCamposRebanho[] = {
    {"QT_INIC", CampoRebanho::EstoqueInicial}, {"QT_COMPRA", CampoRebanho::Aquisicoes},
    {"QT_NASCIM ", CampoRebanho::Nascidos},    {"QT_PERDA", CampoRebanho::ConsumoPerdas},
    {"QT_VENDA", CampoRebanho::Vendas},
};

// CD_PAIS goes as a number and CD_BEMAR as a code kept as text in a numeric field.
const MapaRegistro<BemAR>& mapaBem() {
    using M = MapaRegistro<BemAR>;
    static const M mapa = {
        M::inteiro<&BemAR::paisBem, &BemAR::setPaisBem>("CD_PAIS"),
        M::codigo<&BemAR::codigo, &BemAR::setCodigo>("CD_BEMAR"),
        M::texto<&BemAR::discriminacao, &BemAR::setDiscriminacao>("TX_BEM"),
        M::valor<&BemAR::valor, &BemAR::setValor>("VR_BEM"),
    };
    return mapa;
}

const MapaRegistro<DividaAR>& mapaDivida() {
    using M = MapaRegistro<DividaAR>;
    static const M mapa = {
        M::texto<&DividaAR::discriminacao, &DividaAR::setDiscriminacao>("TX_DIVIDA"),
        M::valor<&DividaAR::contraidaAnoAnterior, &DividaAR::setContraidaAnoAnterior>("VR_DIVATE"),
        M::valor<&DividaAR::contraidaAnoAtual, &DividaAR::setContraidaAnoAtual>("VR_DIVATU"),
        M::valor<&DividaAR::pagaAnoAtual, &DividaAR::setPagaAnoAtual>("VR_DIVPAG"),
    };
    return mapa;
}

// Used for "56" records, which are built without IN_EXTERIOR; RESORIGINAL has no reader, so ler
// skips it.
const MapaRegistro<ReceitaDespesaExteriorAR>& mapaPais() {
    using M = MapaRegistro<ReceitaDespesaExteriorAR>;
    static const M mapa = {
        M::inteiro<&ReceitaDespesaExteriorAR::pais, &ReceitaDespesaExteriorAR::setPais>("CD_PAIS"),
        M::valor<&ReceitaDespesaExteriorAR::receitaBrutaAnual, &ReceitaDespesaExteriorAR::setReceitaBrutaAnual>(
            "RECEITABRUTA"),
        M::valor<&ReceitaDespesaExteriorAR::despesasCusteioInvestimento,
                 &ReceitaDespesaExteriorAR::setDespesasCusteioInvestimento>("DESPCUSTEIO"),
        M::calculado("RESORIGINAL",
                     [](const ReceitaDespesaExteriorAR& p, TCampoTXT& c) { c.SetDecimal(p.resultadoMoedaEstrangeira()); }),
        M::valor<&ReceitaDespesaExteriorAR::resultadoDolar, &ReceitaDespesaExteriorAR::setResultadoDolar>(
            "RESDOLAR"),
    };
    return mapa;
}

LocalAtividadeRural lugarDe(const TRegistroTXT& registro) {
    // Any value other than 1 counts as Brazil.
    return registro.Campo("IN_EXTERIOR").GetInteiro() == 1 ? LocalAtividadeRural::Exterior
                                                            : LocalAtividadeRural::Brasil;
}

// A record of one place: IN_EXTERIOR tells Brazil (0) from abroad (1).
std::unique_ptr<TRegistroORVATXT> novoDoLugar(const ContextoRegistrosTXT& ctx, std::string_view tipo,
                                              LocalAtividadeRural local) {
    auto registro = ctx.novo(tipo, true);
    // The enum's value is written as is and lugarDe turns only 1 back into Exterior, so the two
    // agree only while Exterior is 1 and Brasil is not.
    registro->Campo("IN_EXTERIOR").SetInteiro(static_cast<int>(local));
    return registro;
}

// One record per item of a list of each place given, Brazil first.
template <class Item, class Listar>
void escreverListas(const ContextoRegistrosTXT& ctx, Lista& saida, std::string_view tipo,
                    const std::vector<LocalAtividadeRural>& lugares, Listar listar, const MapaRegistro<Item>& mapa) {
    for (const LocalAtividadeRural local : lugares) {
        // The list is held in itens for the whole loop, since the loop walks the pointers it
        // yields.
        const auto itens = listar(local);
        for (const Item* item : *itens) {
            auto registro = novoDoLugar(ctx, tipo, local);
            mapa.escrever(*item, *registro);
            saida.push_back(std::move(registro));
        }
    }
}

// One "52" record per place: the typed lines through mapaResultado, then each computed figure
// fetched from the facade.
void escreverResultado(const ContextoRegistrosTXT& ctx, Lista& saida, LocalAtividadeRural local) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    auto registro = novoDoLugar(ctx, "52", local);
    mapaResultado().escrever(f.atividadeRural().resultadoAR(id, local), *registro);
    // The figures ler works out again, kept as a table so one loop sets them; VR_RES1DOLAR is 0.0
    // in Brazil and the dollar total of all countries abroad.
    const struct {
        const char* campo;
        double valor;
    } calculados[] = {
        {"VR_RECTOTAL", f.atividadeRural().receitaBrutaAR(id, local)},
        {"VR_DESPTOTAL", f.atividadeRural().despesasAR(id, local)},
        {"VR_RES1REAL", f.atividadeRural().resultadoIAR(id, local)},
        {"VR_RESAPOS", f.atividadeRural().resultadoAposCompensacaoAR(id, local)},
        {kCampoArbitramento, f.atividadeRural().arbitramentoAR(id, local)},
        {"VR_RESTRIB", f.atividadeRural().resultadoTributavelAR(id, local)},
        {"VR_PREJUIZO", f.atividadeRural().prejuizoACompensarAR(id, local)},
        {"VR_RESNAOTRIBAR", f.atividadeRural().resultadoNaoTributavelAR(id, local)},
        {"VR_RES1DOLAR",
         local == LocalAtividadeRural::Exterior ? f.atividadeRural().totalResultadoDolarExteriorAR(id) : 0.0},
    };
    // Set by name through Campo, not through the map's cached positions.
    for (const auto& [campo, valor] : calculados) registro->Campo(campo).SetDecimal(valor);
    saida.push_back(std::move(registro));
}

// One "53" record per species the facade lists for the place, keyed by CD_ESPEC.
void escreverRebanho(const ContextoRegistrosTXT& ctx, Lista& saida, LocalAtividadeRural local) {
    const auto especies = ctx.fachada().atividadeRural().rebanhoAR(ctx.id(), local);
    for (const RebanhoAR* especie : *especies) {
        auto registro = novoDoLugar(ctx, "53", local);
        registro->Campo("CD_ESPEC").SetInteiro(especie->especie());
        for (const auto& [campo, valor] : kCamposRebanho) registro->Campo(campo).SetDecimal(especie->valor(valor));
        // Written for the file's reader only; ler does not read QT_ESTFINAL back.
        registro->Campo("QT_ESTFINAL").SetDecimal(especie->estoqueFinal());
        saida.push_back(std::move(registro));
    }
}

// The places of which records of one type were read into their fichas: only
// these fichas were recovered, so only these are saved.
class LugaresLidos {
public:
    // The enum's value is the index, so it must stay below kLugares.size(); marking a place twice
    // changes nothing.
    void marcar(LocalAtividadeRural local) { lidos_[static_cast<std::size_t>(local)] = true; }
    template <class Salvar>
    void salvar(Salvar salvar) const {
        // Calls salvar once per marked place in kLugares order, however many records that place
        // had.
        for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
            if (lidos_[static_cast<std::size_t>(local)]) salvar(local);
    }

private:
    // Value-initialized, so every place starts unmarked.
    std::array<bool, LugarAtividadeRural::kLugares.size()> lidos_{};
};

// Each record of the type becomes a new Item filled by the map and handed to incluir with its
// place; with no records of the type, nothing is marked and nothing saved.
template <class Item, class Incluir>
LugaresLidos lerLista(const RegistrosPorTipo& registros, std::string_view tipo, const MapaRegistro<Item>& mapa,
                      Incluir incluir) {
    LugaresLidos lidos;
    for (const auto& registro : ContextoRegistrosTXT::doTipo(registros, tipo)) {
        auto item = std::make_unique<Item>();
        mapa.ler(*registro, *item);
        const LocalAtividadeRural local = lugarDe(*registro);
        incluir(local, std::move(item));
        lidos.marcar(local);
    }
    return lidos;
}

}  // namespace

// Records come out grouped by type, "50" through "56", each group ordered by place as in lugares.
DocumentoTXT::ListaRegistros RegistrosAtividadeRuralTXT::escrever(const ContextoRegistrosTXT& ctx) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    // Only the places whose demonstrative holds anything are asked for their
    // fichas: a program without the rural store has nothing to write.
    const IDemonstrativoAtividadeRural& rural =
        f.declaracoes().recuperarDeclaracao(id).cadastros().atividadeRural;
    // Built in kLugares order, which fixes the place order of every group below.
    std::vector<LocalAtividadeRural> lugares;
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        if (rural.temImovelIdentificado(id, local) || rural.temOutraFichaPreenchida(id, local))
            lugares.push_back(local);
    // A linear search over at most kLugares.size() entries.
    const auto preenchido = [&](LocalAtividadeRural local) {
        return std::find(lugares.begin(), lugares.end(), local) != lugares.end();
    };

    Lista saida;
    escreverListas<IdentificacaoAR>(
        ctx, saida, "50", lugares,
        [&](auto local) { return f.atividadeRural().listarIdentificacaoAR(id, local); }, mapaImovel());
    // Only the activity in Brazil is kept month by month; abroad it is kept by country ("56").
    if (preenchido(LocalAtividadeRural::Brasil)) {
        const auto meses = f.atividadeRural().mesesReceitasDespesasAR(id);
        for (const ReceitasDespesasAR* mes : *meses) {
            auto registro = novoDoLugar(ctx, "51", LocalAtividadeRural::Brasil);
            // The month number comes from the object; mapaMes carries only the two amounts.
            registro->Campo("NR_MES").SetInteiro(mes->mes());
            mapaMes().escrever(*mes, *registro);
            saida.push_back(std::move(registro));
        }
    }
    // Two loops rather than one, so all "52" records come before any "53".
    for (const LocalAtividadeRural local : lugares) escreverResultado(ctx, saida, local);
    for (const LocalAtividadeRural local : lugares) escreverRebanho(ctx, saida, local);
    escreverListas<BemAR>(
        ctx, saida, "54", lugares, [&](auto local) { return f.atividadeRural().listarBensAR(id, local); },
        mapaBem());
    escreverListas<DividaAR>(
        ctx, saida, "55", lugares, [&](auto local) { return f.atividadeRural().listarDividasAR(id, local); },
        mapaDivida());
    if (preenchido(LocalAtividadeRural::Exterior)) {
        const auto paises = f.atividadeRural().listarReceitasDespesasExteriorAR(id);
        for (const ReceitaDespesaExteriorAR* pais : *paises) {
            // Built with ctx.novo, not novoDoLugar: these records get no IN_EXTERIOR, and ler
            // files them without a place.
            auto registro = ctx.novo("56", true);
            mapaPais().escrever(*pais, *registro);
            saida.push_back(std::move(registro));
        }
    }
    return saida;
}

// Each type is saved right after it is read, and only for the places LugaresLidos marked.
void RegistrosAtividadeRuralTXT::ler(const ContextoRegistrosTXT& ctx, const RegistrosPorTipo& registros) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    // A ficha of a place is reached, and saved, only when the file has records of
    // it: a file of one place reads into a return whose other place was never
    // recovered, and a file without rural activity into a program without the
    // rural store.
    lerLista<IdentificacaoAR>(registros, "50", mapaImovel(), [&](LocalAtividadeRural local, auto item) {
        item->setLugar(local);
        f.atividadeRural().incluirIdentificacaoAR(id, local, std::move(item));
    }).salvar([&](auto local) { f.atividadeRural().salvarIdentificacaoAR(id, local); });

    LugaresLidos meses;
    for (const auto& registro : ContextoRegistrosTXT::doTipo(registros, "51")) {
        // Months abroad have no ficha; such records are dropped.
        if (lugarDe(*registro) != LocalAtividadeRural::Brasil) continue;
        const int numero = static_cast<int>(registro->Campo("NR_MES").GetInteiro());
        if (numero < 1 || numero > kMeses) continue;
        // A month the facade does not return is skipped and not marked; if every "51" record is
        // skipped, salvarReceitasDespesasAR is never called.
        if (ReceitasDespesasAR* mes = f.atividadeRural().mesReceitasDespesasAR(id, numero)) {
            mapaMes().ler(*registro, *mes);
            meses.marcar(LocalAtividadeRural::Brasil);
        }
    }
    // Only Brazil can be marked here, so the save runs at most once and ignores the place.
    meses.salvar([&](auto) { f.atividadeRural().salvarReceitasDespesasAR(id); });

    // Each country is appended, none replaced, and the list is saved once after all of them.
    if (const auto& paises = ContextoRegistrosTXT::doTipo(registros, "56"); !paises.empty()) {
        for (const auto& registro : paises) {
            auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
            mapaPais().ler(*registro, *pais);
            f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
        }
        f.atividadeRural().salvarReceitasDespesasExteriorAR(id);
    }

    LugaresLidos resultados;
    for (const auto& registro : ContextoRegistrosTXT::doTipo(registros, "52")) {
        const LocalAtividadeRural local = lugarDe(*registro);
        // The result object is filled in place inside the facade; none is created.
        ResultadoAR& resultado = f.atividadeRural().resultadoAR(id, local);
        mapaResultado().ler(*registro, resultado);
        // The arbitration is typed abroad only; in Brazil the line is worked out
        // from the receipts again, like the other computed lines.
        if (local == LocalAtividadeRural::Exterior)
            resultado.setOpcaoArbitramento(registro->Campo(kCampoArbitramento).GetDecimal());
        resultados.marcar(local);
    }
    resultados.salvar([&](auto local) { f.atividadeRural().salvarResultadoAR(id, local); });

    LugaresLidos rebanhos;
    for (const auto& registro : ContextoRegistrosTXT::doTipo(registros, "53")) {
        const LocalAtividadeRural local = lugarDe(*registro);
        const int numero = static_cast<int>(registro->Campo("CD_ESPEC").GetInteiro());
        // A species code the facade does not know is skipped and leaves its place unmarked.
        RebanhoAR* especie = f.atividadeRural().especieRebanhoAR(id, local, numero);
        if (!especie) continue;
        for (const auto& [campo, valor] : kCamposRebanho) especie->setValor(valor, registro->Campo(campo).GetDecimal());
        rebanhos.marcar(local);
    }
    rebanhos.salvar([&](auto local) { f.atividadeRural().salvarRebanhoAR(id, local); });

    lerLista<BemAR>(registros, "54", mapaBem(), [&](LocalAtividadeRural local, auto item) {
        // The item carries its place before the facade takes it, as in the "54" and "55" lists
        // below.
        item->setLugar(local);
        f.atividadeRural().incluirBemAR(id, local, std::move(item));
    }).salvar([&](auto local) { f.atividadeRural().salvarBensAR(id, local); });
    lerLista<DividaAR>(registros, "55", mapaDivida(), [&](LocalAtividadeRural local, auto item) {
        item->setLugar(local);
        f.atividadeRural().incluirDividaAR(id, local, std::move(item));
    }).salvar([&](auto local) { f.atividadeRural().salvarDividasAR(id, local); });
}

}  // namespace orva
