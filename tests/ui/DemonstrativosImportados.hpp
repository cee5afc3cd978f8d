/*
 * Builds the two companion files as vectors of text lines and imports them into a return, with the
 * return's cpf stamped into the header and into every record. Each record comes from the
 * teste_imports line builders as a record type plus a set of named fields. The amounts are chosen
 * so that the totals on one record agree with the details on the records sharing its NR_ITEM.
 * importarLinhas writes a vector to a file in a temporary folder and passes the path to an
 * importer class. importarDemonstrativos runs the capital-gains import first and the
 * foreign-currency import second, each on its own file.
 */
#pragma once
// The companion programs' files the demonstrative fichas are shown with, made
// from the layouts the imports read them with: a capital-gains file (three
// properties, a movable asset, a shareholding) and a foreign-currency file
// (three operations in reais, two in dollars, a mixed one, two currencies in
// cash), both imported into a return as the user's import does.
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "ArquivosTeste.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva::teste_ui {

using teste_imports::Campos;
using S = std::string;

// Takes the cpf first and the record type second, the reverse of teste_imports::linhaGanhoCapital,
// so the lambdas below can bind the cpf once. The fields are taken by value and passed on
// unchanged.
inline std::string linhaGC(const std::string& cpf, const std::string& tipo, Campos campos) {
    return teste_imports::linhaGanhoCapital(tipo, cpf, campos);
}
// Same argument swap as linhaGC, for the foreign-currency layout.
inline std::string linhaVC(const std::string& cpf, const std::string& tipo, Campos campos) {
    return teste_imports::linhaVariacaoCambial(tipo, cpf, campos);
}

// Header first, then each asset's records grouped by NR_ITEM: items 7 and 12, item 3 with
// reductions by year, item 2 and item 1. Detail records repeat the NR_ITEM, and the CD_NATUR where
// the layout has one, of the record they belong to. In item 3 the coefficients 40 and 60 split the
// 8000 result into 3200 and 4800. Reductions of 25 and 8.33 percent of those give 800 and 400, so
// 8000 − 1200 = 6800 reduced.
inline std::vector<std::string> arquivoGanhosCapital(const std::string& cpf) {
    // Binds the cpf so each record below names only its type and fields. It is captured by
    // reference and used only while this function runs.
    const auto g = [&cpf](const char* tipo, Campos campos) { return linhaGC(cpf, tipo, campos); };
    // Item 7: 10000 at sight less the 35 percent reduction of 3500 gives 6500, taxed 975. Its two
    // instalment records split that as 2166.45 + 4333.55 = 6500 and 324.97 + 650.03 = 975, and
    // their receipts of 20000 + 40000 equal the 60000 sale value. Item 12: 24000 sold less 20000
    // cost gives 4000 and 600 tax. Item 1: 1000 shares at 1.2345 give the 1234.50 cost, and 9000 −
    // 1234.50 = 7765.50.
    return {
        teste_imports::headerGanhoCapital(cpf),
        g("16", {{"VR_EXCLUSIVO", 16250.00},
                 {"VR_PEQUENO", 0.00},
                 {"VR_UNICOIMOVEL", 0.00},
                 {"VR_REDUCAO", 3500.00},
                 {"VR_IMPOSTOPAGO", 2437.50}}),
        // A property exchanged with a cash part, one reduction percentage, paid in instalments.
        g("60", {{"NR_ITEM", 7LL},
                 {"NR_ADQUIR", S("11222333000181")},
                 {"NM_ADQUIR", S("CONSTRUTORA ALVORADA LTDA")},
                 {"TX_BEM", S("APARTAMENTO 302 EDIFICIO SOLAR")},
                 {"TX_OPER", S("permuta com torna")},
                 {"NM_LOGRA", S("RUA DAS ACACIAS")},
                 {"NR_NUMERO", S("145")},
                 {"NM_COMPLEM", S("APTO 302")},
                 {"NM_BAIRRO", S("ASA SUL")},
                 {"NR_CEP", S("70345020")},
                 {"NM_MUNICIP", S("BRASILIA")},
                 {"SG_UF", S("DF")},
                 {"VR_CUSTO", 50000.00},
                 {"VR_RESULTVISTA", 10000.00},
                 {"IN_PERCENTUNICO", S("S")},
                 {"VR_REDUNICO", 35.00},
                 {"VR_REDUCAO", 3500.00},
                 {"VR_RESULTREDUZIDO", 6500.00},
                 {"VR_RESULTPRAZO", 6500.00},
                 {"IN_PRAZO", S("S")},
                 {"VR_GANHODECAPITAL", 6500.00},
                 {"VR_IMPOSTODEVIDO", 975.00},
                 {"VR_IMPOSTOPAGO", 975.00},
                 {"VR_EXCLUSIVO", 6500.00},
                 {"IN_FICHAIDENT", S("S")},
                 {"IN_FICHAAPURACAO", S("S")},
                 {"IN_FICHAREDUCAO", S("S")},
                 {"IN_FICHAPRAZO", S("S")}}),
        g("63", {{"CD_NATUR", 1LL},
                 {"NR_ITEM", 7LL},
                 {"DT_AQUIS", S("15031985")},
                 {"DT_ALIEN", S("20052003")},
                 {"VR_ALIEN", 60000.00},
                 {"VR_CUSTPERMUTA", 1234.00}}),
        g("64", {{"CD_NATUR", 1LL},
                 {"NR_ITEM", 7LL},
                 {"NR_MES", 3LL},
                 {"VR_RECEB", 20000.00},
                 {"PC_DIFER", 66.67},
                 {"VR_GANHO", 2166.45},
                 {"VR_IMPDEV", 324.97},
                 {"VR_IMPPAGO", 324.97}}),
        g("64", {{"CD_NATUR", 1LL},
                 {"NR_ITEM", 7LL},
                 {"NR_MES", 5LL},
                 {"VR_RECEB", 40000.00},
                 {"PC_DIFER", 0.00},
                 {"VR_GANHO", 4333.55},
                 {"VR_IMPDEV", 650.03},
                 {"VR_IMPPAGO", 650.03}}),
        // A plain sale paid at once, without the reduction page.
        g("60", {{"NR_ITEM", 12LL},
                 {"NR_ADQUIR", S("52998224725")},
                 {"NM_ADQUIR", S("JOAO PEREIRA")},
                 {"TX_BEM", S("TERRENO LOTE 5 QUADRA 8")},
                 {"TX_OPER", S("VENDA")},
                 {"NM_MUNICIP", S("GOIANIA")},
                 {"SG_UF", S("GO")},
                 {"VR_CUSTO", 20000.00},
                 {"VR_RESULTVISTA", 4000.00},
                 {"IN_PRAZO", S("N")},
                 {"VR_RESULTREDUZIDO", 4000.00},
                 {"VR_GANHODECAPITAL", 4000.00},
                 {"VR_IMPOSTODEVIDO", 600.00},
                 {"VR_IMPOSTOPAGO", 600.00},
                 {"VR_EXCLUSIVO", 4000.00},
                 {"IN_FICHAIDENT", S("S")},
                 {"IN_FICHAAPURACAO", S("S")},
                 {"IN_FICHAREDUCAO", S("N")},
                 {"IN_FICHACALCULO", S("S")}}),
        g("63", {{"CD_NATUR", 1LL},
                 {"NR_ITEM", 12LL},
                 {"DT_AQUIS", S("10101998")},
                 {"DT_ALIEN", S("15012004")},
                 {"VR_ALIEN", 24000.00}}),
        // Reductions by year of acquisition.
        g("60", {{"NR_ITEM", 3LL},
                 {"TX_BEM", S("CASA RUA B 10")},
                 {"TX_OPER", S("VENDA")},
                 {"VR_RESULTVISTA", 8000.00},
                 {"IN_PERCENTUNICO", S("N")},
                 {"VR_REDUCAO", 1200.00},
                 {"VR_RESULTREDUZIDO", 6800.00},
                 {"IN_FICHAIDENT", S("S")},
                 {"IN_FICHAREDUCAO", S("S")}}),
        g("66", {{"NR_ITEM", 3LL},
                 {"NR_ANO", 1980LL},
                 {"PC_COEF", 40.00},
                 {"VR_PASRED", 3200.00},
                 {"PC_REDUC", 25.00},
                 {"VR_REDUC", 800.00}}),
        g("66", {{"NR_ITEM", 3LL},
                 {"NR_ANO", 1985LL},
                 {"PC_COEF", 60.00},
                 {"VR_PASRED", 4800.00},
                 {"PC_REDUC", 8.33},
                 {"VR_REDUC", 400.00}}),
        g("61", {{"NR_ITEM", 2LL},
                 {"NR_ADQUIR", S("33444555000172")},
                 {"NM_ADQUIR", S("LOCADORA RAPIDA LTDA")},
                 {"TX_BEM", S("AUTOMOVEL GM VECTRA 2001")},
                 {"TX_OPER", S("VENDA")},
                 {"VR_CUSTO", 30000.00},
                 {"VR_RESULTVISTA", 5000.00},
                 {"IN_PRAZO", S("N")},
                 {"VR_GANHODECAPITAL", 5000.00},
                 {"VR_IMPOSTODEVIDO", 750.00},
                 {"VR_IMPOSTOPAGO", 750.00},
                 {"VR_EXCLUSIVO", 5000.00},
                 {"IN_FICHAIDENT", S("S")},
                 {"IN_FICHAAPURACAO", S("S")},
                 {"IN_FICHACALCULO", S("S")}}),
        g("63", {{"CD_NATUR", 2LL},
                 {"NR_ITEM", 2LL},
                 {"DT_AQUIS", S("05012001")},
                 {"DT_ALIEN", S("12082003")},
                 {"VR_ALIEN", 35000.00}}),
        g("62", {{"NR_ITEM", 1LL},
                 {"NR_ADQUIR", S("52998224725")},
                 {"NM_ADQUIR", S("JOAO PEREIRA")},
                 {"NR_SOC", 11222333000181LL},
                 {"NM_SOC", S("INDUSTRIA PAULISTA SA")},
                 {"NM_CIDADE", S("SAO PAULO")},
                 {"SG_UF", S("SP")},
                 {"DT_ALIEN", S("01022003")},
                 {"VR_ALIEN", 9000.00},
                 {"VR_CUSTO", 1234.50},
                 {"VR_RESULTVISTA", 7765.50},
                 {"IN_PRAZO", S("S")},
                 {"VR_GANHODECAPITAL", 7765.50},
                 {"VR_IMPOSTODEVIDO", 1164.83},
                 {"VR_IMPOSTOPAGO", 862.50},
                 {"VR_EXCLUSIVO", 7765.50},
                 {"IN_FICHAIDENT", S("S")},
                 {"IN_FICHACUSTO", S("S")},
                 {"IN_FICHAAPURACAO", S("S")},
                 {"IN_FICHAPRAZO", S("S")}}),
        g("65", {{"NR_ITEM", 1LL},
                 {"CD_ESPECIE", 2LL},
                 {"QT_ALIEN", 1000LL},
                 {"VR_PONDER", 1.2345},
                 {"VR_CUSTO", 1234.50}}),
        // Only March of the year.
        g("64", {{"CD_NATUR", 3LL},
                 {"NR_ITEM", 1LL},
                 {"NR_MES", 3LL},
                 {"VR_RECEB", 9000.00},
                 {"VR_GANHO", 5750.00},
                 {"VR_IMPDEV", 862.50},
                 {"VR_IMPPAGO", 862.50}}),
    };
}

// Header, then one record 70 per operation, followed by its reais record or its dollar records,
// then the consolidation, currency and summary records. The instalment and cash-sale lines are
// appended after that list.
inline std::vector<std::string> arquivoVariacaoCambial(const std::string& cpf) {
    // Same cpf binding as g in arquivoGanhosCapital.
    const auto v = [&cpf](const char* tipo, Campos campos) { return linhaVC(cpf, tipo, campos); };
    // Three instalments in reais of the operation `item` of that origin.
    const auto parcelas = [&v](long long origem, long long item) {
        // Each call makes three instalment lines numbered 1 to 3 on the dates in datas, all with
        // the same amounts. Each one is 10000 received less 6000 cost, giving 4000 gain and 600
        // tax. Three of them sum to the 30000, 18000, 12000 and 1800 that reais writes as totals.
        std::vector<std::string> linhas;
        const char* datas[] = {"15032003", "15062003", "15092003"};
        // i is a long long so that i + 1 fills NR_ORDEM with the same integer type the other
        // integer fields are given as.
        for (long long i = 0; i < 3; ++i) {
            linhas.push_back(v("72", {{"CD_ORIGEM", origem},
                                      {"NR_ITEM", item},
                                      {"DT_RECPARC", S(datas[i])},
                                      {"NR_ORDEM", i + 1},
                                      {"VR_RECPARC_BR", 10000.00},
                                      {"VR_CUSTPARC_BR", 6000.00},
                                      {"VR_GC1PARC_BR", 4000.00},
                                      {"VR_REDPARC_BR", 0.00},
                                      {"VR_GC2PARC_BR", 4000.00},
                                      {"VR_IMPDEVPARC_BR", 600.00},
                                      {"VR_IMPPAGPARC_BR", 600.00}}));
        }
        return linhas;
    };
    // Every operation shares the buyer, address, description of the deal and dates; only origin,
    // item, asset description and the instalment flag vary. The flag is "S" exactly for the
    // operations that get parcelas lines below: origin 1 items 1 and 3, and origin 3 item 1.
    const auto operacao = [&v](long long origem, long long item, const char* bem, const char* prestacao) {
        return v("70", {{"CD_ORIGEM", origem},
                        {"NR_ITEM", item},
                        {"NM_ADQUIR", S("BANCO CENTRAL DE INVESTIMENTOS")},
                        {"NR_ADQUIR", S("00360305000104")},
                        {"NM_DESCRICAO", S(bem)},
                        {"NM_ENDERECO", S("1200 BRICKELL AVE, MIAMI")},
                        {"TX_OPER", S("VENDA")},
                        {"DT_AQUIS", S("10011999")},
                        {"DT_ALIEN", S("15032003")},
                        {"IN_PRESTACAO", S(prestacao)}});
    };
    // Fixed amounts for every operation in reais; only the adjustment and instalment flags vary.
    // In the adjusted block the 12000 gain is lowered by 150 to 11850, and 1777.50 is 15 percent
    // of 11850.
    const auto reais = [&v](long long origem, long long item, const char* ajuste, const char* parcela) {
        return v("71", {{"CD_ORIGEM", origem},
                        {"NR_ITEM", item},
                        {"IN_PARCELA", S(parcela)},
                        {"VR_AQUIS_BR", 18000.00},
                        {"VR_ALIEN_BR", 30000.00},
                        {"VR_RECTOTPARCEL_BR", 30000.00},
                        {"VR_CUSTOTPARCEL_BR", 18000.00},
                        {"VR_GANHO1_BR", 12000.00},
                        {"VR_TOTREDUCAO_BR", 0.00},
                        {"VR_GANHO2_BR", 12000.00},
                        {"VR_TOTIMPDEV_BR", 1800.00},
                        {"VR_TOTIMPPAGO_BR", 1800.00},
                        {"VR_GANHO3AJ_BR", 12000.00},
                        {"VR_REDUCAOAJ_BR", 150.00},
                        {"VR_GANHO4AJ_BR", 11850.00},
                        {"VR_IMPTOTALAJ_BR", 1777.50},
                        {"VR_SALDOIMPAJ_BR", 577.50},
                        {"VR_TOTIMPPGAJ_BR", 577.50},
                        {"IN_AJUSTEHABILITADA", S(ajuste)}});
    };
    // Origin 2 in dollars: 15000 − 10000 = 5000, times 2.89, gives 14450 and 2167.50 tax. Origin 3
    // has one dollar instalment: 13000 − 10000 = 3000 at 2.96 gives 8880 and 1332 tax. Record 75
    // adds 600 + 1332 = 1932. The euro line's 310 gain and 46.50 tax reappear in record 78's
    // especie fields.
    std::vector<std::string> linhas = {
        teste_imports::headerVariacaoCambial(cpf),
        operacao(1, 1, "ACOES DA XYZ INC", "S"),
        reais(1, 1, "S", "S"),
        operacao(1, 2, "APARTAMENTO EM MIAMI", "N"),
        reais(1, 2, "N", "N"),
        operacao(1, 3, "COTAS DE FUNDO NO EXTERIOR", "S"),
        reais(1, 3, "N", "N"),
        operacao(2, 1, "TITULOS DO TESOURO AMERICANO", "N"),
        v("73", {{"CD_ORIGEM", 2LL},
                 {"NR_ITEM", 1LL},
                 {"VR_AQUIS_US", 10000.00},
                 {"VR_ALIEN_US", 15000.00},
                 {"VR_GANHO1_US", 5000.00},
                 {"VR_COTACAOVISTA_US", 2.89},
                 {"VR_GANHO1REAL_US", 14450.00},
                 {"VR_TOTREDUCAO_US", 0.00},
                 {"VR_GANHO2_US", 14450.00},
                 {"VR_TOTIMPDEV_US", 2167.50},
                 {"VR_TOTIMPPAGO_US", 2167.50}}),
        operacao(3, 1, "CASA EM ORLANDO", "S"),
        reais(3, 1, "N", "N"),
        v("73", {{"CD_ORIGEM", 3LL},
                 {"NR_ITEM", 1LL},
                 {"VR_AQUIS_US", 20000.00},
                 {"VR_ALIEN_US", 26000.00},
                 {"VR_RECTOTPARCEL_US", 26000.00},
                 {"VR_CUSTOTPARCEL_US", 20000.00},
                 {"VR_GANHO1_US", 6000.00},
                 {"VR_GANHO1REAL_US", 17760.00},
                 {"VR_GANHO2_US", 17760.00},
                 {"VR_TOTIMPDEV_US", 2664.00},
                 {"VR_TOTIMPPAGO_US", 2664.00}}),
        v("74", {{"CD_ORIGEM", 3LL},
                 {"NR_ITEM", 1LL},
                 {"DT_RECPARC", S("10042003")},
                 {"NR_ORDEM", 1LL},
                 {"VR_RECPARC_US", 13000.00},
                 {"VR_CUSTPARC_US", 10000.00},
                 {"VR_GC1USPARC_US", 3000.00},
                 {"VR_COTACAO_US", 2.96},
                 {"VR_GC1BRPARC_US", 8880.00},
                 {"VR_GC2PARC_US", 8880.00},
                 {"VR_IMPDEVPARC_US", 1332.00},
                 {"VR_IMPPAGPARC_US", 1332.00}}),
        v("75", {{"NR_ITEM", 1LL},
                 {"DT_DATA", S("10042003")},
                 {"VR_IMP_DEVIDO_1", 600.00},
                 {"VR_IMP_DEVIDO_2", 1332.00},
                 {"VR_IMP_CONSOLID", 1932.00}}),
        v("77",
          {{"NR_ITEM", 1LL}, {"NM_MOEDA", S("EURO")}, {"VR_GANHOCAPITAL", 310.00}, {"VR_IMPOSTO", 46.50}}),
        v("77", {{"NR_ITEM", 2LL}, {"NM_MOEDA", S("LIBRA ESTERLINA")}, {"VR_GANHOCAPITAL", 0.00}}),
        v("78", {{"VR_BENSISENTO", 0.00},
                 {"VR_BENSIMPOSTO", 8431.50},
                 {"VR_BENSEXCLUSIVO", 56210.00},
                 {"VR_ESPECIEIMPOSTO", 46.50},
                 {"VR_ESPECIEEXCLUSIVO", 310.00}}),
    };
    // Instalments for origin 1 items 1 and 3; the next line adds origin 3 item 1. Being appended,
    // they follow the summary record in the file rather than their operation's lines. std::move
    // takes each line out of the temporary vector that parcelas returns.
    for (long long item : {1LL, 3LL}) {
        for (std::string& l : parcelas(1, item)) linhas.push_back(std::move(l));
    }
    for (std::string& l : parcelas(3, 1)) linhas.push_back(std::move(l));
    // One buyer name per cash sale; all three share the same NR_ADQUIR.
    const char* adquirentes[] = {"CASA DE CAMBIO SOL", "AGENCIA TURISMO LUA", "MARIA SOUZA"};
    // For i = 0, 1 and 2 the date becomes "02052003", "03052003" and "04052003". The concatenation
    // only gives eight characters while i + 2 is one digit. The sales are 3500, 3600 and 3700 and
    // the gains 100, 200 and 300, each against the same 3400 cost.
    for (long long i = 0; i < 3; ++i) {
        linhas.push_back(v("76", {{"PAIS", S("ALEMANH")},
                                  {"NM_MOEDA", S("EURO")},
                                  {"NR_ITEM", i + 1},
                                  {"NM_ADQUIR", S(adquirentes[i])},
                                  {"NR_ADQUIR", S("52998224725")},
                                  {"DTA_ALIEN", S("0" + std::to_string(i + 2) + "052003")},
                                  {"VR_ALIEN", 3500.00 + 100.0 * static_cast<double>(i)},
                                  {"NR_QUANTIDADE", 1000.00},
                                  {"VR_CUSTO", 3.40},
                                  {"VR_CUSTOTOTAQUIS", 3400.00},
                                  {"VR_GANHOCAPITAL", 100.0 + 100.0 * static_cast<double>(i)}}));
    }
    return linhas;
}

// Imports the file's lines into the return, as "&Importar" does.
template <class Importador>
void importarLinhas(IFachadaORVA& fachada, const IdDeclaracao& id, const std::vector<std::string>& linhas,
                    const char* nome) {
    // The folder and the file in it are removed when pasta goes out of scope after importar
    // returns, so the file exists only for the import.
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath(QString::fromLatin1(nome)).toStdString();
    // The unnamed stream is flushed and closed at the end of this statement, before importar opens
    // the path. Binary mode writes the text from arquivoDeLinhas byte for byte.
    std::ofstream(caminho, std::ios::binary) << teste_imports::arquivoDeLinhas(linhas);
    // importar is called as a static member of the template argument, so any class given here must
    // offer importar(fachada, id, path).
    Importador::importar(fachada, id, caminho);
}

// Both files take the cpf from id, so their headers and records match the return they go into. The
// capital-gains file is imported before the foreign-currency one.
inline void importarDemonstrativos(IFachadaORVA& fachada, const IdDeclaracao& id) {
    importarLinhas<ImportadorGanhoCapital>(fachada, id, arquivoGanhosCapital(id.cpf()), "demonstrativo.ge3");
    importarLinhas<ImportadorVariacaoCambial>(fachada, id, arquivoVariacaoCambial(id.cpf()),
                                              "demonstrativo.me3");
}

}  // namespace orva::teste_ui
