/*
 * Converts the capital-gain demonstrative of a return to and from its text records, with one
 * static field map per record type shared by both directions. escrever checks that the
 * demonstrative is filled and emits the "67" totals. For each property, movable asset and
 * shareholding it then emits the item record and its dependants through EscritorItem, and finally
 * sorts everything by chave. ler rebuilds each item from its "60", "61" or "62" record and gathers
 * its dependants by item number, plus nature for "63" and "66", with doItem. It hands each item to
 * the facade, then saves the store and records the totals. A field added to a map is therefore
 * both written and read.
 */
#include "files/RegistrosGanhosCapitalTXT.hpp"

#include <algorithm>
#include <tuple>

#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/ColecaoPorNumeroItem.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "files/MapaRegistro.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;

// The disposal and computation of any item ("63").
const MapaRegistro<BemGanhoCapital>& mapaAlienacao() {
    using M = MapaRegistro<BemGanhoCapital>;
    using B = BemGanhoCapital;
    // Built once on first call and shared by escrever and ler; each line pairs a getter and a
    // setter with a field name of the "63" layout.
    static const M mapa = {
        M::texto<&B::nomeAdquirente, &B::setNomeAdquirente>("NM_ADQUIR"),
        M::texto<&B::cgcCpfAdquirente, &B::setCgcCpfAdquirente>("NR_ADQUIR"),
        M::data<&B::dataAlienacao, &B::setDataAlienacao>("DT_ALIEN"),
        M::flag<&B::indAlienacaoPrazo, &B::setIndAlienacaoPrazo>("IN_PRAZO"),
        M::valor<&B::alienacao, &B::setAlienacao>("VR_ALIEN"),
        M::valor<&B::custo, &B::setCusto>("VR_CUSTO"),
        M::valor<&B::resultado1, &B::setResultado1>("VR_RESULTADO1"),
        M::valor<&B::ganhoCapital, &B::setGanhoCapital>("VR_GANHODECAPITAL"),
        M::valor<&B::impostoDevido, &B::setImpostoDevido>("VR_IMPOSTODEVIDO"),
        M::valor<&B::impostoPago, &B::setImpostoPago>("VR_IMPOSTOPAGO"),
        M::valor<&B::isento, &B::setIsento>("VR_ISENTO"),
        M::valor<&B::exclusivo, &B::setExclusivo>("VR_EXCLUSIVO"),
        M::valor<&B::totalRecebidoPrazo, &B::setTotalRecebidoPrazo>("VR_TOTRECPRAZO"),
        M::flag<&B::indFichaIdentif, &B::setIndFichaIdentif>("IN_FICHAIDENT"),
        M::flag<&B::indFichaCalculo, &B::setIndFichaCalculo>("IN_FICHACALCULO"),
        M::flag<&B::indFichaPrazo, &B::setIndFichaPrazo>("IN_FICHAPRAZO"),
        M::flag<&B::indFichaApuracao, &B::setIndFichaApuracao>("IN_FICHAAPURACAO"),
        M::flag<&B::indConjuntoBensBaixoVlr, &B::setIndConjuntoBensBaixoVlr>("IN_CONJBENSBAIXOVALOR"),
        M::flag<&B::indBemIsentoPeqValor, &B::setIndBemIsentoPeqValor>("IN_BEMISENTOPEQVLR"),
    };
    return mapa;
}

// What a property and a movable asset share ("60", "61").
template <class T>
const MapaRegistro<T>& mapaBemComum() {
    using M = MapaRegistro<T>;
    using B = BemComumImovelMovelGanhoCapital;
    // There is one map per instantiation of T, and M::template is required because M depends on T.
    // The item number and description are reached through BemGanhoCapital and the dates through
    // BemComumImovelMovelGanhoCapital, so both sets of member pointers must apply to T. This map
    // writes the only NR_ITEM a "60" record gets, which chave and doItem rely on.
    static const M mapa = {
        M::template inteiro<&BemGanhoCapital::numeroItem, &BemGanhoCapital::setNumeroItem>("NR_ITEM"),
        M::template texto<&BemGanhoCapital::descricaoBem, &BemGanhoCapital::setDescricaoBem>("TX_BEM"),
        M::template data<&B::dataAquisicao, &B::setDataAquisicao>("DT_AQUIS"),
        M::template texto<&B::descricaoOperacao, &B::setDescricaoOperacao>("TX_OPER"),
    };
    return mapa;
}

const MapaRegistro<BemImovelGanhoCapital>& mapaImovel() {
    using M = MapaRegistro<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    // Holds only the property-specific fields: escrever and ler apply it to the same "60" record
    // after mapaBemComum, so it has no NR_ITEM of its own.
    static const M mapa = {
        M::texto<&B::enderecoLogradouro, &B::setEnderecoLogradouro>("NM_LOGRA"),
        M::texto<&B::enderecoNumero, &B::setEnderecoNumero>("NR_NUMERO"),
        M::texto<&B::enderecoComplemento, &B::setEnderecoComplemento>("NM_COMPLEM"),
        M::texto<&B::enderecoBairro, &B::setEnderecoBairro>("NM_BAIRRO"),
        M::texto<&B::enderecoCEP, &B::setEnderecoCEP>("NR_CEP"),
        M::texto<&B::enderecoMunicipio, &B::setEnderecoMunicipio>("NM_MUNICIP"),
        M::texto<&B::enderecoUF, &B::setEnderecoUF>("SG_UF"),
        M::valor<&B::custoPermuta, &B::setCustoPermuta>("VR_CUSTPERMUTA"),
        M::valor<&B::resultado2, &B::setResultado2>("VR_RESULTADO2"),
        M::valor<&B::resultado3, &B::setResultado3>("VR_RESULTADO3"),
        M::valor<&B::totalReducaoDiferida, &B::setTotalReducaoDiferida>("TOTAL_REDUCAO"),
        M::flag<&B::indReducaoUnica, &B::setIndReducaoUnica>("IN_PERCENTUNICO"),
        M::flag<&B::indRedAmpliacaoReforma, &B::setIndRedAmpliacaoReforma>("IN_AMPLREFORMA"),
        M::flag<&B::indRedAquisParcelada, &B::setIndRedAquisParcelada>("IN_AQUISPARC"),
        M::flag<&B::indPropriedadeOutroImov, &B::setIndPropriedadeOutroImov>("IN_PROPOUTROIMOV"),
        M::flag<&B::indOutraAlienacao, &B::setIndOutraAlienacao>("IN_OUTRAALIEN"),
        M::flag<&B::indUnicoImovel, &B::setIndUnicoImovel>("IN_UNICO"),
        M::flag<&B::indFichaReducao, &B::setIndFichaReducao>("IN_FICHAREDUCAO"),
    };
    return mapa;
}

const MapaRegistro<BemParticipacaoSocietariaGanhoCapital>& mapaParticipacao() {
    using M = MapaRegistro<BemParticipacaoSocietariaGanhoCapital>;
    using B = BemParticipacaoSocietariaGanhoCapital;
    // Unlike the other item maps, this one includes NR_ITEM. EscritorItem::registro sets NR_ITEM
    // first and this map then writes the same number again. On reading, the item number taken here
    // is what doItem later matches against.
    static const M mapa = {
        M::inteiro<&BemGanhoCapital::numeroItem, &BemGanhoCapital::setNumeroItem>("NR_ITEM"),
        M::texto<&B::nomeSociedade, &B::setNomeSociedade>("NM_SOC"),
        M::texto<&B::cnpjSociedade, &B::setCnpjSociedade>("NR_SOC"),
        M::texto<&B::cidadeSociedade, &B::setCidadeSociedade>("NM_CIDADE"),
        M::texto<&B::siglaUF, &B::setSiglaUF>("SG_UF"),
        M::flag<&B::indFichaCusto, &B::setIndFichaCusto>("IN_CUSTO"),
    };
    return mapa;
}

const MapaRegistro<ReducaoImovelGanhoCapital>& mapaReducao() {
    using M = MapaRegistro<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    // A "64" line for one year, with NR_ANO kept as text. The record gets no CD_NATUR, so ler
    // matches reductions by item number alone.
    static const M mapa = {
        M::valor<&R::percentualReducao, &R::setPercentualReducao>("PC_REDUCAO"),
        M::valor<&R::reducao, &R::setReducao>("VR_REDUCAO"),
        M::texto<&R::ano, &R::setAno>("NR_ANO"),
        M::valor<&R::parcela, &R::setParcela>("VR_PARCELA"),
        M::valor<&R::coeficienteCusto, &R::setCoeficienteCusto>("PC_COEF"),
        M::valor<&R::passivelReducao, &R::setPassivelReducao>("VR_PASRED"),
    };
    return mapa;
}

const MapaRegistro<CustoAquisicaoParticipacaoSocietaria>& mapaEspecie() {
    using M = MapaRegistro<CustoAquisicaoParticipacaoSocietaria>;
    using C = CustoAquisicaoParticipacaoSocietaria;
    // A "65" line for one kind of share; like "64" it has no nature, only the item number set by
    // EscritorItem.
    static const M mapa = {
        M::inteiro<&C::codigoEspecie, &C::setCodigoEspecie>("CD_ESPECIE"),
        M::texto<&C::descricaoEspecie, &C::setDescricaoEspecie>("TX_ESPECIE"),
        M::inteiro<&C::quantidadeAlienada, &C::setQuantidadeAlienada>("QT_ALIEN"),
        M::valor<&C::valorPonderado, &C::setValorPonderado>("VR_PONDER"),
        M::valor<&C::valorCusto, &C::setValorCusto>("VR_CUSTO"),
    };
    return mapa;
}

const MapaRegistro<CalculoPrazoGanhoCapital>& mapaMes() {
    using M = MapaRegistro<CalculoPrazoGanhoCapital>;
    using C = CalculoPrazoGanhoCapital;
    // NR_MES also serves as the last part of the sort key of a "66".
    static const M mapa = {
        M::inteiro<&C::mesRecebimento, &C::setMesRecebimento>("NR_MES"),
        M::valor<&C::recebido, &C::setRecebido>("VR_RECEB"),
        M::valor<&C::percentDiferimento, &C::setPercentDiferimento>("PC_DIFER"),
        M::valor<&C::ganhoCapital, &C::setGanhoCapital>("VR_GANHO"),
        M::valor<&C::impostoDevido, &C::setImpostoDevido>("VR_IMPDEV"),
        M::valor<&C::impostoPago, &C::setImpostoPago>("VR_IMPPAGO"),
    };
    return mapa;
}

const MapaRegistro<TransportesGanhoCapital>& mapaTotais() {
    using M = MapaRegistro<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    // The single "67" record names no item, so chave gives it (67, 0, 0, 0).
    static const M mapa = {
        M::valor<&T::totalExclusivo, &T::setTotalExclusivo>("VR_EXCLUSIVO"),
        M::valor<&T::totalPequenoValor, &T::setTotalPequenoValor>("VR_PEQUENO"),
        M::valor<&T::totalUnicoImovel, &T::setTotalUnicoImovel>("VR_UNICOIMOVEL"),
        M::valor<&T::totalReducao, &T::setTotalReducao>("VR_REDUCAO"),
        M::valor<&T::totalImpostoPago, &T::setTotalImpostoPago>("VR_IMPOSTOPAGO"),
    };
    return mapa;
}

// A month counts as filled when any of its five values is non-zero, and escrever drops the others.
// A schedule with receipts only in months 3 and 4 yields two "66" records, and ler gives back a
// list of just those two months.
bool mesComValores(const CalculoPrazoGanhoCapital& m) {
    return m.recebido() != 0.0 || m.percentDiferimento() != 0.0 || m.ganhoCapital() != 0.0 ||
           m.impostoDevido() != 0.0 || m.impostoPago() != 0.0;
}

// chave checks that the field exists before calling this; doItem calls it directly for NR_ITEM
// and, only when a nature is given, for CD_NATUR.
int numero(const TRegistroTXT& registro, std::string_view campo) {
    return static_cast<int>(registro.Campo(campo).GetInteiro());
}

// Builds the records of one item: a record of the item's own type and the
// records of its nature, each carrying the item number.
class EscritorItem {
public:
    // Bound to one item. It keeps references to the context and to the output list, so it must not
    // outlive either, and each record it builds goes straight into that list.
    EscritorItem(const ContextoRegistrosTXT& ctx, Lista& saida, int natureza, int item)
        : ctx_(ctx), saida_(saida), natureza_(natureza), item_(item) {}

    template <class T>
    void registro(std::string_view tipo, const MapaRegistro<T>& mapa, const T& origem, bool comNatureza = false) {
        // Fields are set in this order: CD_NATUR only when requested, then NR_ITEM, then the map.
        // A map that also writes NR_ITEM overwrites the first value.
        auto r = ctx_.novo(tipo);
        if (comNatureza) r->Campo("CD_NATUR").SetInteiro(natureza_);
        r->Campo("NR_ITEM").SetInteiro(item_);
        mapa.escrever(origem, *r);
        saida_.push_back(std::move(r));
    }
    // The disposal and the filled months are the only records here that take CD_NATUR. ler passes
    // the nature back to doItem to keep the "63" and "66" of a property, a movable asset and a
    // shareholding with the same item number apart.
    void alienacaoEMeses(const BemGanhoCapital& bem) {
        registro("63", mapaAlienacao(), bem, true);
        for (const CalculoPrazoGanhoCapital& mes : bem.calculosPrazo())
            if (mesComValores(mes)) registro("66", mapaMes(), mes, true);
    }

private:
    const ContextoRegistrosTXT& ctx_;
    Lista& saida_;
    int natureza_;
    int item_;
};

// Sort key: the type code as a number, then nature, item and month where the type has them.
std::tuple<int, int, int, int> chave(const TRegistroTXT& r) {
    // Gives 0 for a field the record lacks, so a record without CD_NATUR or NR_ITEM still gets a
    // key instead of a failed read.
    const auto campoOuZero = [&](std::string_view campo) {
        const auto& campos = r.campos();
        const bool existe = std::any_of(campos.begin(), campos.end(), [&](const TCampoReg& c) { return c.campo().nome() == campo; });
        return existe ? numero(r, campo) : 0;
    };
    // Every code built in escrever is two digits ("60" to "67"), so the numeric order matches the
    // text order.
    const int tipo = std::stoi(r.Tipo());
    // A "63" of nature 1 and item 4 gives (63, 1, 4, 0), and a "66" of that item for month 7 gives
    // (66, 1, 4, 7). So within a type, every property comes before any movable asset.
    if (r.Tipo() == "63") return {tipo, campoOuZero("CD_NATUR"), campoOuZero("NR_ITEM"), 0};
    if (r.Tipo() == "66") return {tipo, campoOuZero("CD_NATUR"), campoOuZero("NR_ITEM"), campoOuZero("NR_MES")};
    // Other types key on the item only: a "60" with item 2 gives (60, 0, 2, 0), and every "64" of
    // that item shares one key.
    return {tipo, 0, campoOuZero("NR_ITEM"), 0};
}

// The records of one nature and item number.
std::vector<const TRegistroTXT*> doItem(const RegistrosPorTipo& registros, std::string_view tipo, int item,
                                        int natureza = 0) {
    // Scans every record of the type. Passing natureza 0 skips the CD_NATUR test, which is how
    // "64" and "65" records, carrying no nature, are matched.
    std::vector<const TRegistroTXT*> resultado;
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, tipo))
        if (numero(*r, "NR_ITEM") == item && (natureza == 0 || numero(*r, "CD_NATUR") == natureza))
            resultado.push_back(r.get());
    return resultado;
}

// The disposal and the months of instalments of an item.
void lerAlienacaoEMeses(const RegistrosPorTipo& registros, BemGanhoCapital& bem, int natureza) {
    // Only the first matching "63" is read; when none matches, the item keeps the disposal values
    // it was built with.
    const auto alienacoes = doItem(registros, "63", bem.numeroItem(), natureza);
    if (!alienacoes.empty()) mapaAlienacao().ler(*alienacoes.front(), bem);
    std::vector<CalculoPrazoGanhoCapital> meses;
    for (const TRegistroTXT* r : doItem(registros, "66", bem.numeroItem(), natureza)) {
        CalculoPrazoGanhoCapital mes;
        mapaMes().ler(*r, mes);
        meses.push_back(mes);
    }
    // The months replace the item's list as a whole, so an item with no "66" ends with an empty
    // schedule.
    bem.setCalculosPrazo(meses);
}

}  // namespace

DocumentoTXT::ListaRegistros RegistrosGanhosCapitalTXT::escrever(const ContextoRegistrosTXT& ctx) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    Lista saida;
    // An unfilled demonstrative writes nothing, not even the "67" totals.
    if (!f.ganhosCapital().ganhosCapitalPreenchido(id)) return saida;
    {
        // The totals go in first, but the final sort moves them after every item record because 67
        // is the highest code.
        auto totais = ctx.novo("67");
        mapaTotais().escrever(f.ganhosCapital().transportesGanhoCapital(id), *totais);
        saida.push_back(std::move(totais));
    }
    const auto imoveis = f.ganhosCapital().bensImoveisGanhoCapital(id);
    for (const BemImovelGanhoCapital* bem : *imoveis) {
        EscritorItem escritor(ctx, saida, kImovel, bem->numeroItem());
        // Built here instead of through EscritorItem::registro because two maps fill one record.
        // It gets NR_ITEM from mapaBemComum and no CD_NATUR.
        auto registro = ctx.novo("60");
        mapaBemComum<BemImovelGanhoCapital>().escrever(*bem, *registro);
        mapaImovel().escrever(*bem, *registro);
        saida.push_back(std::move(registro));
        for (const ReducaoImovelGanhoCapital* reducao : bem->reducoes()) escritor.registro("64", mapaReducao(), *reducao);
        escritor.alienacaoEMeses(*bem);
    }
    const auto moveis = f.ganhosCapital().bensMoveisGanhoCapital(id);
    for (const BemMovelGanhoCapital* bem : *moveis) {
        EscritorItem escritor(ctx, saida, kMovel, bem->numeroItem());
        escritor.registro("61", mapaBemComum<BemMovelGanhoCapital>(), *bem);
        escritor.alienacaoEMeses(*bem);
    }
    const auto participacoes = f.ganhosCapital().participacoesGanhoCapital(id);
    for (const BemParticipacaoSocietariaGanhoCapital* bem : *participacoes) {
        EscritorItem escritor(ctx, saida, kParticipacao, bem->numeroItem());
        escritor.registro("62", mapaParticipacao(), *bem);
        for (const CustoAquisicaoParticipacaoSocietaria* custo : bem->custosAquisicao())
            escritor.registro("65", mapaEspecie(), *custo);
        escritor.alienacaoEMeses(*bem);
    }
    // stable_sort keeps insertion order among equal keys. This preserves the order of several "64"
    // or "65" records of one item, and of items that share a number.
    std::stable_sort(saida.begin(), saida.end(), [](const auto& a, const auto& b) { return chave(*a) < chave(*b); });
    return saida;
}

void RegistrosGanhosCapitalTXT::ler(const ContextoRegistrosTXT& ctx, const RegistrosPorTipo& registros) {
    // A file without the demonstrative leaves it alone (and reads into a program without its store).
    bool temRegistros = false;
    // Any one of the eight types is enough; once one is found, || skips the remaining doTipo
    // calls.
    for (const char* tipo : {"60", "61", "62", "63", "64", "65", "66", "67"})
        temRegistros = temRegistros || !ContextoRegistrosTXT::doTipo(registros, tipo).empty();
    if (!temRegistros) return;
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    // From here the store is cleared, so whatever the records leave out is lost.
    f.ganhosCapital().reiniciarGanhosCapital(id);
    // Items come only from their own "60", "61" and "62" records, so a dependant whose item number
    // and nature match none of them is never read. Two items of one kind sharing a number would
    // each receive all the dependants of that number.
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "60")) {
        auto bem = std::make_unique<BemImovelGanhoCapital>();
        mapaBemComum<BemImovelGanhoCapital>().ler(*r, *bem);
        mapaImovel().ler(*r, *bem);
        // Looked up by item number alone, since "64" carries no nature.
        for (const TRegistroTXT* rr : doItem(registros, "64", bem->numeroItem())) {
            ReducaoImovelGanhoCapital reducao;
            mapaReducao().ler(*rr, reducao);
            bem->incluirReducao(std::move(reducao));
        }
        lerAlienacaoEMeses(registros, *bem, kImovel);
        // The facade takes ownership through the move, so bem is not used after this call.
        f.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
    }
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "61")) {
        auto bem = std::make_unique<BemMovelGanhoCapital>();
        mapaBemComum<BemMovelGanhoCapital>().ler(*r, *bem);
        lerAlienacaoEMeses(registros, *bem, kMovel);
        f.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
    }
    for (const auto& r : ContextoRegistrosTXT::doTipo(registros, "62")) {
        auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        mapaParticipacao().ler(*r, *bem);
        for (const TRegistroTXT* rr : doItem(registros, "65", bem->numeroItem())) {
            CustoAquisicaoParticipacaoSocietaria custo;
            mapaEspecie().ler(*rr, custo);
            bem->incluirCustoAquisicao(std::move(custo));
        }
        lerAlienacaoEMeses(registros, *bem, kParticipacao);
        f.ganhosCapital().incluirGanhoCapital(id, std::move(bem));
    }
    f.ganhosCapital().salvarGanhosCapital(id);
    // The totals come from the first "67", or stay at their default values when the file has none.
    TransportesGanhoCapital totais;
    if (const auto& linhas = ContextoRegistrosTXT::doTipo(registros, "67"); !linhas.empty())
        mapaTotais().ler(*linhas.front(), totais);
    f.ganhosCapital().gravarTransportesGanhoCapital(id, totais);
}

}  // namespace orva
