/*
 * Fills the empty root of a new return document with its children in a fixed order: the general
 * data and identity, written by their factories, an empty taxpayer, the two RendsPJ parts, twelve
 * monthly RendimentoPFExterior rows, the empty containers, twelve zeroed RendaVariavel months and
 * the rural-activity parts of Brazil and abroad. Items with amounts are built by zerar, which
 * appends one attribute set to "0" per name in a table, and by numerar, which writes a month or
 * code. Each child is appended, so the order of the calls in escrever is the order of the
 * document.
 */
#include "store/EsqueletoDeclaracaoXML.hpp"

#include "model/Contribuinte.hpp"
#include "model/IdDeclaracao.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "store/CodecXML.hpp"
#include "store/FabricaDadosDeclaracao.hpp"
#include "store/FabricaXML.hpp"

namespace orva {

namespace {

// The children of a new return document, in order. Those written from objects
// come first and are handled apart; the rest are empty containers.
constexpr const char* kContainersVazios[] = {
    "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens", "Dividas", "Inventariante",
};

// Elements of the demonstratives whose items are kept by their own repositories:
// an empty item has its counter attribute and every amount at zero.
constexpr const char* kValoresRendaVariavel[] = {
    "IRFonteDayTradeMes",
    "IRFonteDayTradeAnteriorJaneiro",
    "ImpostoPago",
    "ResultNegAteMesAnteriorOpComuns",
    "ResultNegAteMesAnteriorOpDayTrade",
};
// Each RendaVariavel month carries these thirteen attributes twice, once under GCComuns and once
// under GCDayTrade.
constexpr const char* kValoresMercados[] = {
    "MercVistaAcoes",      "MercVistaOuro",      "MercVistaOuroFora",  "MercOpcoesAcoes",   "MercOpcoesOuro",
    "MercOpcoesForaBolsa", "MercOpcoesOutros",   "MercFuturoDolarEUA", "MercFuturoIndices", "MercFuturoJuros",
    "MercFuturoOutros",    "MercTermoAcoesOuro", "MercTermoOutros",
};
constexpr const char* kValoresRebanho[] = {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas",
                                           "Vendas"};
constexpr const char* kValoresReceitasDespesas[] = {"ReceitaBrutaMensal", "DespesaCusteioInvestimento"};
// The parts are appended in this order, and escreverAtividadeRural then finds RebanhosAR and RDsAR
// among them by name. Both names must stay in the list, or the herd and monthly rows have no
// parent to go into.
constexpr const char* kContainersRurais[] = {"IdsAR",     "RebanhosAR", "BensAR",
                                             "DividasAR", "RDsAR",      "ResultadoAR"};

constexpr int kMeses = 12;
constexpr int kRebanhos = 5;

// The attributes follow the table's order. A RebanhoAR item ends up with Pais, Codigo,
// EstoqueInicial, Aquisicoes, Nascidos, ConsumosPerdas and Vendas, the last five all at "0".
template <std::size_t N>
void zerar(pugi::xml_node elemento, const char* const (&nomes)[N]) {
    for (const char* nome : nomes) elemento.append_attribute(nome).set_value("0");
}

// set_value copies the text, so the local TextoValor buffer that CodecXML::inteiro writes into may
// go once this returns.
void numerar(pugi::xml_node elemento, const char* nome, int numero) {
    TextoValor t;
    elemento.append_attribute(nome).set_value(CodecXML::inteiro(numero, t));
}

// Months 1 to 12. Each item has Mes, the five zeroed values, then the GCComuns and GCDayTrade
// children.
void escreverRendaVariavel(pugi::xml_node container) {
    for (int mes = 1; mes <= kMeses; ++mes) {
        pugi::xml_node item = container.append_child("RendaVariavel");
        numerar(item, "Mes", mes);
        zerar(item, kValoresRendaVariavel);
        zerar(item.append_child("GCComuns"), kValoresMercados);
        zerar(item.append_child("GCDayTrade"), kValoresMercados);
    }
}

}  // namespace

void EsqueletoDeclaracaoXML::escreverAtividadeRural(pugi::xml_node parte, bool brasil) {
    for (const char* nome : kContainersRurais) parte.append_child(nome);
    pugi::xml_node rebanhos = parte.child("RebanhosAR");
    for (int codigo = 1; codigo <= kRebanhos; ++codigo) {
        pugi::xml_node item = rebanhos.append_child("RebanhoAR");
        item.append_attribute("Pais").set_value("");
        numerar(item, "Codigo", codigo);
        zerar(item, kValoresRebanho);
    }
    // The part abroad keeps RDsAR empty. Only Brazil gets the twelve months of receipts and
    // expenses.
    if (!brasil) return;
    pugi::xml_node meses = parte.child("RDsAR");
    for (int mes = 1; mes <= kMeses; ++mes) {
        pugi::xml_node item = meses.append_child("RDAR");
        numerar(item, "Mes", mes);
        zerar(item, kValoresReceitasDespesas);
    }
}

void EsqueletoDeclaracaoXML::escrever(pugi::xml_node raiz, const Declaracao& declaracao,
                                      const IdDeclaracao& id) {
    FabricaDadosDeclaracao::escrever(raiz.append_child(FabricaDadosDeclaracao::kElemento), declaracao);
    FabricaIdDeclaracao::acrescentar(raiz, kIdDeclaracao, id);
    FabricaContribuinte::acrescentar(raiz, "Contribuinte", Contribuinte());
    pugi::xml_node rendsPJ = raiz.append_child("RendsPJ");
    rendsPJ.append_child("Titular");
    rendsPJ.append_child("Dependente");
    pugi::xml_node rendsPF = raiz.append_child("RendsPF");
    // One row per month from 1 to 12, each built by RendimentoPFExterior(mes).
    for (int mes = 1; mes <= kMeses; ++mes)
        FabricaRendimentoPFExterior::acrescentar(rendsPF, "RendimentoPFExterior", RendimentoPFExterior(mes));
    for (const char* nome : kContainersVazios) raiz.append_child(nome);
    escreverRendaVariavel(raiz.append_child("RendaVariaveis"));
    raiz.append_child("Procurador");
    raiz.append_child("RendImpostoPago");
    escreverAtividadeRural(raiz.append_child("ATIVIDADERURAL_BRASIL"), true);
    escreverAtividadeRural(raiz.append_child("ATIVIDADERURAL_EXTERIOR"), false);
}

}  // namespace orva
