/*
 * Builds the printed return as a DocumentoRelatorio, which holds a page header and an ordered list
 * of sections, each assembled from the facade's readings of one return. Montador holds the facade,
 * the identifier and the loaded return, and has one method per section. The tables kCompleta and
 * kSimplificada list, in print order, which of those methods each model uses and the SrVisible
 * flag that selects each one. preparar loads the whole return first, runs the entries of the
 * chosen table whose flag is visible, and adds the calculation record last when it is asked for.
 * imprimir and gravarPdf only hand the prepared document to DestinoImpressao, for the printer or
 * for a PDF file.
 */
#include "print/TfrImpressaoDeclaracao.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "calc/CalculosTransporte.hpp"
#include "calc/DescricaoExplicacao.hpp"
#include "core/Formatador.hpp"
#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/Conjuge.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaResumos.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/FachadaExplicacoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/LayoutRelatorio.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "tables/ElementoTabela.hpp"

namespace orva {

namespace {

using F = FormatosImpressao;
using L = LayoutRelatorio;
using Coluna = LayoutRelatorio::Coluna;
// The page's usable width from LayoutRelatorio. Every column table below whose last column is
// "kLargura - x" wide stretches that column to the right margin, so a change to the layout width
// moves those columns with it.
constexpr double kLargura = L::kLargura;
constexpr double kLarguraLegenda = L::kLarguraLegenda;
constexpr double kColunaValor = L::kColunaValor;
constexpr double kLarguraValor = L::kLarguraValor;

// The summary's two columns, side by side.
constexpr double kMeia = kLargura / 2;

// Month number to its three-letter abbreviation, so 1 gives "JAN" and 12 gives "DEZ". Zero, 13 or
// any other value outside 1 to 12 gives an empty cell instead of reading outside the array.
std::string textoMes(int mes) {
    static constexpr std::string_view kMeses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                  "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    return (mes >= 1 && mes <= 12) ? std::string(kMeses[mes - 1]) : std::string();
}

// "agency-digit", or nothing when both are empty.
std::string comDigito(const std::string& numero, const std::string& digito) {
    // The field is blank only when both parts are empty. A number with no digit still prints with
    // a trailing dash, so "1234" and "" give "1234-", and a digit alone gives "-5".
    if (numero.empty() && digito.empty()) return {};
    return numero + "-" + digito;
}

// A value of the sections whose reading may fail: a failure leaves that value
// unfilled and the print goes on.
std::string valorTolerante(const std::function<double()>& ler) {
    // The reader runs inside the try, so an exception derived from std::exception, thrown while
    // reading or formatting, is caught and blanks only this one value. A thrown object of any
    // other type still leaves the call and stops the whole print.
    try {
        return F::valor(ler());
    } catch (const std::exception&) {  // the value stays blank, as the printout allows
        return {};
    }
}

// Each column is {x, width, heading, flag}, and the flag is true on the amount columns. The
// complete model has six columns, four of them amounts. Each column starts one unit after the
// previous one ends (0 + 52 ends at 52, the next starts at 53). Rows built against this table must
// carry six texts, and its total row must carry four totals.
constexpr Coluna kColunasPJCompleta[] = {
    {0, 52, "NOME DA FONTE PAGADORA", false},         {53, 32, "CNPJ/CPF", false},
    {86, 27, "REND. RECEBIDOS\nDE PES. JURÍDICA", true}, {114, 27, "CONTR. PREVID.\nOFICIAL", true},
    {142, 27, "IMPOSTO NA FONTE", true},               {170, kLargura - 170, "13º SALÁRIO", true},
};
// The simplified model has four columns, two of them amounts. That is why rendPJ leaves out the
// official-pension and 13th-salary texts and totals when the return is not complete.
constexpr Coluna kColunasPJSimplificada[] = {
    {0, 88, "NOME DA FONTE PAGADORA", false}, {90, 40, "CNPJ/CPF", false},
    {131, 32, "RENDIMENTOS", true},           {164, kLargura - 164, "IMPOSTO NA FONTE", true},
};
// Width of the month column that opens each row of the individuals and abroad table.
constexpr double kLarguraMesPF = 10.0;
// The rest of the width is split evenly among the seven amount columns. If kLargura were 192, each
// column would be (192 - 10) / 7 = 26 wide, and the columns would start at 10, 36, 62 and so on.
constexpr double kLarguraColunaPF = (kLargura - kLarguraMesPF) / 7;
// The month column followed by seven amount columns. rendPF fills them in this heading order, both
// in each month's row and in the totals.
constexpr Coluna kColunasPF[] = {
    {0, kLarguraMesPF, "", false},
    {kLarguraMesPF + 0 * kLarguraColunaPF, kLarguraColunaPF, "PESSOA FÍSICA", true},
    {kLarguraMesPF + 1 * kLarguraColunaPF, kLarguraColunaPF, "EXTERIOR", true},
    {kLarguraMesPF + 2 * kLarguraColunaPF, kLarguraColunaPF, "PREVIDÊNCIA\nOFICIAL", true},
    {kLarguraMesPF + 3 * kLarguraColunaPF, kLarguraColunaPF, "DEPENDENTES", true},
    {kLarguraMesPF + 4 * kLarguraColunaPF, kLarguraColunaPF, "PENSÃO\nALIMENTÍCIA", true},
    {kLarguraMesPF + 5 * kLarguraColunaPF, kLarguraColunaPF, "LIVRO CAIXA", true},
    {kLarguraMesPF + 6 * kLarguraColunaPF, kLarguraColunaPF, "CARNÊ-LEÃO\nDarf pago\ncód. 0190", true},
};
// Dependents table with four text columns and no amount flag. The CPF column runs to the right
// margin.
constexpr Coluna kColunasDependentes[] = {
    {0, 18, "CÓDIGO", false}, {20, 110, "NOME", false}, {132, 30, "DATA DE NASCIMENTO", false},
    {164, kLargura - 164, "CPF", false}};
// Payments table. Its two amount columns receive valorPago and valorReembolsado, in that order.
constexpr Coluna kColunasPagamentos[] = {
    {0, 14, "CÓDIGO", false},    {15, 76, "NOME DO BENEFICIÁRIO", false}, {92, 36, "CPF/CNPJ", false},
    {129, 32, "VALOR PAGO", true}, {162, kLargura - 162, "PARC. NÃO DEDUTíVEL", true}};
// Shared by the assets and debts sections. The two amount columns carry valorAnoAnterior and
// valorAnoAtual. cabecasBensDividas centres "SITUAÇÃO EM" over them, starting at the x of element
// 2.
constexpr Coluna kColunasBens[] = {
    {0, 14, "CÓDIGO", false}, {15, 110, "DISCRIMINAÇÃO", false}, {127, 34, "31/12/2002", true},
    {163, kLargura - 163, "31/12/2003", true}};

// Builds the sections of one return.
class Montador {
  public:
    // Reads the return from the facade once and keeps references to it, to the facade and to the
    // identifier. All three must outlive the Montador, because every section method reads through
    // them. preparar calls carregarTudo on this same return before it builds a Montador.
    Montador(IFachadaORVA& fachada, const IdDeclaracao& id)
        : fachada_(fachada), id_(id), declaracao_(fachada.declaracoes().recuperarDeclaracao(id)) {}

    // The model comes from the identifier. It picks titles, column sets and which values rows
    // carry in several sections.
    bool completa() const { return id_.completa(); }

    // The page header repeats the return's title, which depends on the model, along with the
    // taxpayer's name and formatted CPF.
    std::vector<Faixa> cabecalhoPagina() const {
        return L::cabecalhoPagina(
            completa() ? "DECLARAÇÃO DE AJUSTE ANUAL" : "DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA", id_.nome(),
            id_.cpfFormatado());
    }

    // Seven fixed lines about the taxpayer. When the address is abroad, the postcode and telephone
    // labels change to ZIP and DDI, and the UF field gives way to the country code and the foreign
    // code.
    SecaoRelatorio identificacao() const {
        const Contribuinte& c = fachada_.identificacao().contribuinte(id_);
        const Endereco& e = c.endereco();
        const bool exterior = e.noExterior();
        SecaoRelatorio s("IDENTIFICAÇÃO DO CONTRIBUINTE", false, true);
        s.linhas.push_back(Faixa{}
                               .com(Faixa::campo(0, 60, "CPF: ", id_.cpfFormatado()))
                               .com(Faixa::campo(60, kLargura - 60, "Nome: ", id_.nome())));
        s.linhas.push_back(Faixa{}
                               .com(Faixa::campo(0, 60, "Data de nascimento: ", F::data(c.dataNascimento())))
                               .com(Faixa::campo(60, 70, "Título Eleitoral: ", c.tituloEleitoral()))
                               .com(Faixa::campo(130, kLargura - 130, "CPF do cônjuge: ",
                                                 F::cpfCnpj(c.conjuge().cpf()))));
        s.linhas.push_back(Faixa{}
                               .com(Faixa::campo(0, 118, "Endereço: ", e.logradouro()))
                               .com(Faixa::campo(118, 32, "Número: ", e.numero()))
                               .com(Faixa::campo(150, kLargura - 150, "Complemento: ", e.complemento())));
        Faixa l4;
        l4.com(Faixa::campo(0, 62, "Bairro/Distrito: ", e.bairro()));
        l4.com(Faixa::campo(62, 88, "Município: ", e.cidade()));
        // Abroad, the country field fills 150 to 167 and the foreign code runs from 167 to the
        // margin. In Brazil only UF is placed at 167, so 150 to 167 stays empty. In both cases the
        // municipality field ends at 150.
        if (exterior) {
            l4.com(Faixa::campo(150, 17, "País:", e.codigoPais()));
            l4.com(Faixa::campo(167, kLargura - 167, "Cód. Ext.: ", e.codigoExterior()));
        } else {
            l4.com(Faixa::campo(167, kLargura - 167, "UF: ", e.uf().codigo));
        }
        s.linhas.push_back(std::move(l4));
        // Only the labels depend on the address being abroad. The postcode is still formatted by
        // F::cep, and the telephone and fax are joined with their area codes by juntar.
        s.linhas.push_back(
            Faixa{}
                .com(Faixa::campo(0, 62, exterior ? "ZIP:" : "CEP: ", F::cep(e.cep())))
                .com(Faixa::campo(62, 68, exterior ? "DDI/Telefone: " : "DDD/Telefone: ",
                                  juntar(e.dddFone(), e.numeroFone())))
                .com(Faixa::campo(130, kLargura - 130, exterior ? "DDI/Fax: " : "DDD/Fax: ",
                                  juntar(e.dddFax(), e.numeroFax()))));
        s.linhas.push_back(Faixa{}.com(Faixa::campo(0, kLargura, "Correio eletrônico(e-mail): ", e.email())));
        // The nature of occupation and the main occupation print their code followed by a
        // description. When the return stores no description, one is looked up in the table that
        // the flag picks (false for natures, true for occupations).
        s.linhas.push_back(codigoDescrito("Natureza da ocupação: ", c.naturezaOcupacao(), false));
        s.linhas.push_back(codigoDescrito("Ocupação principal: ", c.ocupacaoPrincipal(), true));
        return s;
    }

    // Three yes/no answers on one line, each formatted by F::tresValores.
    SecaoRelatorio outrasInformacoes() const {
        SecaoRelatorio s("OUTRAS INFORMAÇÕES OBRIGATÓRIAS", false, true);
        s.linhas.push_back(
            Faixa{}
                .com(Faixa::campo(0, 60, "Retificadora? ", F::tresValores(declaracao_.id().retificadora())))
                .com(Faixa::campo(60, 60, "Em conjunto? ", F::tresValores(declaracao_.declaracaoConjunta())))
                .com(Faixa::campo(120, kLargura - 120, "Mudança de endereço? ",
                                  F::tresValores(declaracao_.mudancaEndereco()))));
        // The previous receipt number line appears only when the amending flag equals kSim. Any
        // other answer, including an unanswered one, leaves it out.
        if (declaracao_.id().retificadora() == kSim) {
            s.linhas.push_back(Faixa{}.com(Faixa::campo(0, kLargura, "Número do recibo da declaração anterior: ",
                                                        declaracao_.numeroReciboDeclaracaoAnterior())));
        }
        return s;
    }

    // Income from companies, for the holder or for the dependents. The table and the footer totals
    // are built from the same completa() tests, so that texts and totals match the chosen column
    // set.
    SecaoRelatorio rendPJ(Beneficiario quem) const {
        const bool dependentes = quem == Beneficiario::Dependentes;
        const std::string titulo = dependentes
                                       ? "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"
                                       : "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR";
        const auto lista = fachada_.rendimentos().listarRendPJ(id_, quem);
        // An empty list replaces the whole table with a no-information section. The dependents
        // version uses its own message.
        if (lista->vazia()) {
            return L::semInformacoes(titulo, dependentes ? TfrImpressaoDeclaracao::kSemInformacoesDependentes
                                                      : TfrImpressaoDeclaracao::kSemInformacoes);
        }
        // The complete model gets six texts and four totals per row below, and the simplified
        // model gets four and two. These counts match the columns and the columns flagged as
        // amounts in the chosen table.
        const std::span<const Coluna> colunas =
            completa() ? std::span<const Coluna>(kColunasPJCompleta) : std::span<const Coluna>(kColunasPJSimplificada);
        SecaoRelatorio s(titulo, true, false);
        // The main paying source goes in the section's heading lines, above the column headings,
        // and is read from the facade rather than taken from the listed rows.
        s.cabecalho.push_back(
            Faixa{}.com(Faixa::campo(0, kLargura, "CNPJ/CPF da principal fonte pagadora: ",
                                     F::cpfCnpj(fachada_.rendimentos().fontePagadoraPrincipal(id_, quem)))));
        s.cabecalho.push_back(L::cabecas(colunas));
        // One row per paying source, in list order. Amounts use the smaller value face.
        for (const RendPJ* r : *lista) {
            std::vector<std::string> textos = {r->nomeFontePagadora(), F::cpfCnpj(r->cgcCpf()),
                                               F::valor(r->rendimento())};
            if (completa()) textos.push_back(F::valor(r->previdenciaOficial()));
            textos.push_back(F::valor(r->impostoRetidoFonte()));
            if (completa()) textos.push_back(F::valor(r->decimoTerceiro()));
            s.linhas.push_back(L::linhaTabela(colunas, textos, Face::ValorPequeno));
            // For dependents, each source row is followed by the CPF of the dependent who received
            // it, indented 4.
            if (dependentes) {
                s.linhas.push_back(Faixa{}.com(
                    Faixa::campo(4, kLargura - 4, "CPF do dependente: ", F::cpfCnpj(r->cpfBeneficiario()))));
            }
        }
        // The totals come from the facade's own sums for this beneficiary, not from adding the
        // printed rows, so a row and the total can only agree as far as the facade's figures
        // agree.
        std::vector<double> totais = {fachada_.rendimentos().rendimentosRendPJ(id_, quem)};
        if (completa()) totais.push_back(fachada_.rendimentos().previdenciaOficialRendPJ(id_, quem));
        totais.push_back(fachada_.rendimentos().impostoRetidoRendPJ(id_, quem));
        if (completa()) totais.push_back(fachada_.rendimentos().decimoTerceiroRendPJ(id_, quem));
        Faixa total = L::linhaTotalTabela(colunas, totais, Face::ValorPequeno);
        s.rodape.push_back(std::move(total));
        return s;
    }

    // Monthly income from individuals and from abroad. This section has no empty check, so the
    // headings and the total row print even when no month was filled in.
    SecaoRelatorio rendPF(Beneficiario quem) const {
        const bool dependentes = quem == Beneficiario::Dependentes;
        SecaoRelatorio s(dependentes
                             ? "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS DEPENDENTES"
                             : "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR",
                         true, true);
        s.cabecalho.push_back(L::cabecas(kColunasPF));
        const auto meses = fachada_.rendimentos().mesesRendimentosPF(id_, quem);
        // One row per month that the facade returns, labelled by textoMes. A month number outside
        // 1 to 12 leaves the label blank.
        for (const RendimentoPFExterior* m : *meses) {
            std::vector<std::string> textos = {textoMes(m->mes())};
            // After the month come one text per entry of RendimentoPFExterior::kColunas, in its
            // order. That list has to line up with the seven amount columns of kColunasPF.
            for (const ColunaPF coluna : RendimentoPFExterior::kColunas) textos.push_back(F::valor(m->valor(coluna)));
            s.linhas.push_back(L::linhaTabela(kColunasPF, textos, Face::ValorPequeno));
        }
        // Seven totals, in the same order as the amount headings: individuals, abroad, official
        // pension, dependents, alimony, cash book and carnê-leão.
        s.rodape.push_back(L::linhaTotalTabela(kColunasPF,
                                               {fachada_.rendimentos().totalRendPF(id_, quem),
                                                fachada_.rendimentos().totalRendExterior(id_, quem),
                                                fachada_.rendimentos().totalPrevidenciaOficialPF(id_, quem),
                                                fachada_.rendimentos().totalDeducaoDependentesPF(id_, quem),
                                                fachada_.rendimentos().totalPensaoAlimenticiaPF(id_, quem),
                                                fachada_.rendimentos().totalLivroCaixa(id_, quem),
                                                fachada_.rendimentos().totalCarneLeao(id_, quem)},
                                               Face::ValorPequeno));
        // For dependents, the footer adds a bold heading and then one indented line per CPF that
        // the month list reports.
        if (dependentes) {
            s.rodape.push_back(Faixa{}.com(Faixa::negrito(0, kLargura, "CPF dos dependentes")));
            for (const std::string& cpf : meses->cpfs()) {
                s.rodape.push_back(Faixa{}.com(Faixa::valor(4, 60, F::cpfCnpj(cpf), Face::Valor, Alinhamento::Esquerda)));
            }
        }
        return s;
    }

    SecaoRelatorio isentos() const {
        const RendIsentosNaoTributaveis& r = fachada_.rendimentos().rendIsentos(id_);
        // Each value is a reader called later inside valorTolerante, so a reading that throws
        // blanks only its own line. The captions are made right away, including the "Outros"
        // caption, which uses the return's own description when there is one.
        const std::pair<std::string, std::function<double()>> linhas[] = {
            {"Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV, e por acidente de "
             "trabalho e FGTS",
             [&] { return r.isentoIndenizacao(); }},
            {"Lucro na alienação de bens e/ou direitos de pequeno valor ou do único imóvel e redução do ganho de "
             "capital",
             [&] { return r.totalTransportado(); }},
            {"Lucros e dividendos recebidos", [&] { return r.isentoLucros(); }},
            {"Parcela isenta correspondente à atividade rural", [&] { return r.parcelaIsentaAtividadeRural(); }},
            {"Parcela isenta de proventos de aposentadoria, reserva remunerada, reforma e pensão de declarantes "
             "com 65 anos ou mais",
             [&] { return r.isentoAposentadoria(); }},
            {"Pecúlio recebido de entidades de previdência privada em decorrência de morte ou invalidez permanente",
             [&] { return r.isentoPeculio(); }},
            {"Pensão, proventos de aposentadoria ou reforma por moléstia grave ou aposentadoria ou reforma por "
             "acidente em serviço",
             [&] { return r.isentoPensao(); }},
            {"Rendimentos de cadernetas de poupança e letras hipotecárias", [&] { return r.isentoPoupanca(); }},
            {"Transferências patrimoniais - doações, heranças, meações e dissolução da sociedade conjugal ou "
             "unidade familiar",
             [&] { return r.isentoPatrimonio(); }},
            {r.isentoDescricao().empty() ? std::string("Outros") : r.isentoDescricao(),
             [&] { return r.isentoOutros(); }},
            {"Rendimentos isentos e não-tributáveis dos dependentes", [&] { return r.rendDependentes(); }},
        };
        // Eleven caption/value lines, in the array's order, followed by the total.
        SecaoRelatorio s("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", true, true);
        for (const auto& [legenda, ler] : linhas) s.linhas.push_back(L::linhaValor(legenda, valorTolerante(ler)));
        // The total is also read tolerantly. If its reading fails it prints blank, even when every
        // line above printed.
        s.rodape.push_back(L::linhaTotal("TOTAL", valorTolerante([&] { return r.totalIsentos(); })));
        return s;
    }

    SecaoRelatorio exclusivos() const {
        const RendTribExclusiva& r = fachada_.rendimentos().rendTribExclusiva(id_);
        // Here the values are read while the array is built and no reading is tolerant, so an
        // exception from any of them leaves exclusivos and preparar. The "Outros" caption falls
        // back to "Outros" when no description was given.
        const std::pair<std::string, double> linhas[] = {
            {"Décimo terceiro salário", r.decimoTerceiroTitular()},
            {"Ganhos de capital na alienação de bens e/ou direitos", r.totalExclusivo()},
            {"Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
             "estrangeira",
             r.exclusivoBens()},
            {"Ganhos de capital na alienação de moeda estrangeira em espécie", r.exclusivoEspecie()},
            {"Ganhos líquidos em renda variável (bolsas de valores, de mercadorias, de futuros e assemelhadas)",
             r.totalExclusivoRendaVariavel()},
            {"Rendimentos de aplicações financeiras", r.rendAplicacoesFinanceiras()},
            {r.descricaoOutros().empty() ? std::string("Outros") : r.descricaoOutros(), r.outros()},
            {"13º salário recebido pelos dependentes (rendimento sujeito à tributação exclusiva/definitiva)",
             r.decimoTerceiroDependentes()},
            {"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes, exceto 13º salário",
             r.rendDependentes()},
        };
        SecaoRelatorio s("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA", true, true);
        for (const auto& [legenda, valor] : linhas) s.linhas.push_back(L::linhaValor(legenda, F::valor(valor)));
        // The total comes from the return's own figure, not from adding the nine lines.
        s.rodape.push_back(L::linhaTotal("TOTAL", F::valor(r.totalTributacaoExclusiva())));
        return s;
    }

    SecaoRelatorio impostoPago() const {
        // This local name hides the member function completa() in this method. When the return is
        // not a DeclaracaoCompleta, both lines print 0.0 formatted instead of reading a field.
        const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&declaracao_);
        SecaoRelatorio s("IMPOSTO PAGO", true, true);
        s.linhas.push_back(L::linhaValor("Imposto Complementar: ", valorTolerante([&] {
                                          return completa ? completa->impostoComplementar() : 0.0;
                                      })));
        s.linhas.push_back(L::linhaValor("Imposto Pago no Exterior: ", valorTolerante([&] {
                                          return completa ? completa->impostoPagoExteriorInformado() : 0.0;
                                      })));
        return s;
    }

    SecaoRelatorio dependentes() const {
        const auto lista = fachada_.deducoes().listarDependentes(id_);
        // With no dependent listed, the section becomes the no-information text. The table heading
        // and the total are then not shown.
        if (lista->vazia()) return L::semInformacoes("DEPENDENTES", TfrImpressaoDeclaracao::kSemInformacoes);
        // The second constructor argument follows the model. The simplified model passes false
        // here, where the other sections pass fixed values.
        SecaoRelatorio s("DEPENDENTES", completa(), false);
        s.cabecalho.push_back(L::cabecas(kColunasDependentes));
        // One row per dependent. An empty CPF stays blank instead of going through F::cpfCnpj.
        for (const Dependente* d : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasDependentes,
                                           {d->codigo(), d->nome(), F::data(d->dataNascimento()),
                                            d->cpf().empty() ? std::string() : F::cpfCnpj(d->cpf())},
                                           Face::Valor));
        }
        // Only the complete model shows the total deduction for dependents.
        if (completa()) {
            s.rodape.push_back(L::linhaTotal("TOTAL DE DEDUÇÃO COM DEPENDENTES",
                                             F::valor(fachada_.deducoes().deducaoDependentes(id_))));
        }
        return s;
    }

    SecaoRelatorio pagamentos() const {
        const auto lista = fachada_.deducoes().listarPagamentos(id_);
        if (lista->vazia()) {
            return L::semInformacoes("PAGAMENTOS E DOAÇÕES EFETUADOS", TfrImpressaoDeclaracao::kSemInformacoes);
        }
        SecaoRelatorio s("PAGAMENTOS E DOAÇÕES EFETUADOS", true, false);
        s.cabecalho.push_back(L::cabecas(kColunasPagamentos));
        // One row per payment. The beneficiary's CPF or CNPJ goes through F::cpfCnpj even when it
        // is empty.
        for (const Pagamento* p : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasPagamentos,
                                           {p->codigo(), p->nome(), F::cpfCnpj(p->niBeneficiario()),
                                            F::valor(p->valorPago()), F::valor(p->valorReembolsado())},
                                           Face::Valor));
            // A second line names the dependent or alimony recipient tied to the payment. It
            // appears only when nomeDoBeneficiario finds one.
            const std::string nome = nomeDoBeneficiario(*p);
            if (!nome.empty()) {
                s.linhas.push_back(
                    Faixa{}.com(Faixa::campo(15, kLargura - 15, "Nome do dependente/alimentando: ", nome)));
            }
        }
        return s;
    }

    SecaoRelatorio bens() const {
        const auto lista = fachada_.bens().listarBens(id_);
        if (lista->vazia()) return L::semInformacoes("DECLARAÇÃO DE BENS E DIREITOS", TfrImpressaoDeclaracao::kSemInformacoes);
        SecaoRelatorio s("DECLARAÇÃO DE BENS E DIREITOS", true, false);
        // Assets and debts share the two heading lines, so both tables keep the same columns.
        cabecasBensDividas(s);
        for (const Bem* b : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasBens,
                                           {b->codigo(), b->discriminacao(), F::valor(b->valorAnoAnterior()),
                                            F::valor(b->valorAnoAtual())},
                                           Face::Valor));
            // A second line per asset is placed under the description column, which starts at 15.
            // Abroad it shows the country code and the name from L::nomePais. Otherwise the code
            // is left blank and the name reads "BRASIL". The name ends at 125, before the first
            // amount column at 127.
            const bool exterior = b->noExterior();
            s.linhas.push_back(
                Faixa{}
                    .com(Faixa::valor(15, 12, exterior ? std::to_string(b->codigoPais()) : std::string(),
                                      Face::Valor, Alinhamento::Esquerda))
                    .com(Faixa::legenda(28, 97, exterior ? L::nomePais(fachada_, b->codigoPais()) : std::string("BRASIL"))));
        }
        // Totals for the prior and current year come from the facade.
        s.rodape.push_back(L::linhaTotalTabela(
            kColunasBens, {fachada_.bens().totalBensAnoAnterior(id_), fachada_.bens().totalBensAnoAtual(id_)},
            Face::Valor));
        return s;
    }

    SecaoRelatorio dividas() const {
        const auto lista = fachada_.bens().listarDividas(id_);
        if (lista->vazia()) return L::semInformacoes("DÍVIDAS E ÔNUS REAIS", TfrImpressaoDeclaracao::kSemInformacoes);
        SecaoRelatorio s("DÍVIDAS E ÔNUS REAIS", true, false);
        // Same headings as assets. Debts have no country line.
        cabecasBensDividas(s);
        for (const Divida* d : *lista) {
            s.linhas.push_back(L::linhaTabela(kColunasBens,
                                           {d->codigo(), d->discriminacao(), F::valor(d->valorAnoAnterior()),
                                            F::valor(d->valorAnoAtual())},
                                           Face::Valor));
        }
        s.rodape.push_back(L::linhaTotalTabela(
            kColunasBens,
            {fachada_.bens().totalDividasAnoAnterior(id_), fachada_.bens().totalDividasAnoAtual(id_)},
            Face::Valor));
        return s;
    }

    // The spouse's figures are shown only when bensComunsInformados equals kSim. Any other value
    // gives the no-information section.
    SecaoRelatorio conjuge() const {
        const Conjuge& c = fachada_.identificacao().conjuge(id_);
        if (c.bensComunsInformados() != kSim) {
            return L::semInformacoes("INFORMAÇÕES DO CÔNJUGE", TfrImpressaoDeclaracao::kSemInformacoes);
        }
        // The spouse's own model changes the captions. Only the simplified model adds the
        // carnê-leão line, so a simplified spouse prints five lines and a complete one prints
        // four.
        const bool simplificada = c.ehSimplificada() == kSim;
        SecaoRelatorio s("INFORMAÇÕES DO CÔNJUGE", true, true);
        s.linhas.push_back(L::linhaValor(simplificada ? "Base de cálculo do imposto devido" : "Base de cálculo",
                                      F::valor(c.baseCalculo())));
        s.linhas.push_back(L::linhaValor(simplificada ? "Imposto retido na fonte" : "Total do imposto pago",
                                      F::valor(c.impostoRetidoFonte())));
        if (simplificada) s.linhas.push_back(L::linhaValor("Carnê-leão e imposto complementar", F::valor(c.carneLeao())));
        s.linhas.push_back(L::linhaValor("Rendimentos isentos e não-tributáveis", F::valor(c.rendIsentos())));
        s.linhas.push_back(L::linhaValor(simplificada ? "Rendimentos sujeitos à tributação exclusiva(inclusive 13º salário)"
                                                   : "Rendimentos sujeitos à tributação exclusiva",
                                      F::valor(c.rendTribExclusiva())));
        // The result is computed by the facade from the spouse's data, not from the lines printed
        // above.
        s.rodape.push_back(
            L::linhaTotal("RESULTADO", F::valor(fachada_.identificacao().resultadoConjuge(id_))));
        return s;
    }

    // The estate section has no empty check. When its flag is selected it prints its three fields
    // even when they are blank, and an empty inventory CPF stays blank.
    SecaoRelatorio espolio() const {
        const Inventariante& i = fachada_.identificacao().inventariante(id_);
        SecaoRelatorio s("ESPÓLIO", false, true);
        s.linhas.push_back(Faixa{}.com(Faixa::campo(0, kLargura, "CPF do inventariante: ",
                                                    i.cpf().empty() ? std::string() : F::cpfCnpj(i.cpf()))));
        s.linhas.push_back(Faixa{}.com(Faixa::campo(0, kLargura, "Nome do inventariante: ", i.nome())));
        s.linhas.push_back(Faixa{}.com(Faixa::campo(0, kLargura, "Endereço do inventariante: ", i.endereco())));
        return s;
    }

    SecaoRelatorio resumoCompleta() const {
        // The calculation object starts from the identifier and is filled by the facade before any
        // of its fields is read.
        CalculosResumoCompleta r(id_);
        fachada_.resumos().preencherResumoCompleta(id_, r);
        SecaoRelatorio s("RESUMO", true, true);
        // Only this summary sets fechamento on its section.
        s.fechamento = 35.56;
        auto& l = s.linhas;
        l.push_back(L::grupo("RENDIMENTOS TRIBUTÁVEIS"));
        l.push_back(L::linhaValor("Recebidos de pessoas jurídicas pelo titular", F::valor(r.rendimentosPJTitular), 4));
        l.push_back(L::linhaValor("Recebidos de pessoas jurídicas pelos dependentes", F::valor(r.rendimentosPJDependentes), 4));
        l.push_back(L::linhaValor("Recebidos de pessoas físicas pelo titular", F::valor(r.rendimentosPFTitular), 4));
        l.push_back(L::linhaValor("Recebidos de pessoas físicas pelos dependentes", F::valor(r.rendimentosPFDependentes), 4));
        // The abroad line adds the holder's and the dependents' foreign income into one figure.
        l.push_back(L::linhaValor("Recebidos do exterior",
                               F::valor(r.rendimentosExteriorTitular + r.rendimentosExteriorDependentes), 4));
        l.push_back(L::linhaValor("Resultado tributável da Atividade Rural", F::valor(r.resultadoTributavelAtividadeRural), 4));
        l.push_back(L::linhaTotal("TOTAL", F::valor(r.totalRendimentosTributaveis)));
        l.push_back(L::grupo("DEDUÇÕES"));
        l.push_back(L::linhaValor("Contribuição à previdência oficial", F::valor(r.previdenciaOficial), 4));
        l.push_back(L::linhaValor("Contribuição à previdência privada e FAPI", F::valor(r.previdenciaPrivadaFAPI), 4));
        l.push_back(L::linhaValor("Dependentes", F::valor(r.dependentes), 4));
        l.push_back(L::linhaValor("Despesas com instrução", F::valor(r.instrucao), 4));
        l.push_back(L::linhaValor("Despesas médicas", F::valor(r.despesasMedicas), 4));
        l.push_back(L::linhaValor("Pensão alimentícia judicial", F::valor(r.pensaoAlimenticia), 4));
        l.push_back(L::linhaValor("Livro caixa", F::valor(r.livroCaixa), 4));
        l.push_back(L::linhaTotal("TOTAL", F::valor(r.totalDeducoes)));

        using Par = std::pair<std::string, std::string>;  // caption, value; a group head has no value
        // The left half of the two-column block has twelve entries. An empty value marks a group
        // head, which meiaLinha prints bold with no amount.
        const std::vector<Par> esquerda = {
            {"IMPOSTO DEVIDO", ""},
            {"Base de cálculo", F::valor(r.baseCalculo)},
            {"Imposto ", F::valor(r.imposto)},
            {"Dedução de incentivo", F::valor(r.deducaoIncentivo)},
            {"Imposto devido", F::valor(r.impostoDevido)},
            {"IMPOSTO PAGO", ""},
            {"Imposto retido na fonte do titular", F::valor(r.impostoRetidoFonteTitular)},
            {"Imp. retido na fonte dos dependentes", F::valor(r.impostoRetidoFonteDependentes)},
            {"Carnê-Leão", F::valor(r.carneLeao)},
            {"Imposto complementar", F::valor(r.impostoComplementar)},
            {"Imposto pago no exterior", F::valor(r.impostoPagoExterior)},
            {"TOTAL", F::valor(r.totalImpostoPago)},
        };
        // The right half has eleven entries: the refund, the eight bank and quota pairs from
        // bancoEQuotas, the tax-payable head and the capital-gain line.
        std::vector<Par> direita = {{"IMPOSTO A RESTITUIR", F::valor(r.impostoRestituir)}};
        for (Par& p : bancoEQuotas(r.saldoImpostoPagar, "SALDO DE IMPOSTO A PAGAR", "Valor da quota", "Número de Quotas"))
            direita.push_back(std::move(p));
        direita.push_back({"IMPOSTO A PAGAR", ""});
        direita.push_back({"Ganho de Capital-Moeda em Espécie", F::valor(r.impostoGanhoCapitalMoedaEspecie)});
        // Rows run to the longer half: max(12, 11) gives twelve rows, and the twelfth row, the
        // left TOTAL, has nothing on its right. The right half starts at kMeia + 2, leaving a
        // 2-unit gutter.
        for (std::size_t i = 0; i < std::max(esquerda.size(), direita.size()); ++i) {
            Faixa f;
            if (i < esquerda.size()) meiaLinha(f, 0, esquerda[i]);
            if (i < direita.size()) meiaLinha(f, kMeia + 2, direita[i]);
            l.push_back(std::move(f));
        }

        l.push_back(L::grupo("EVOLUÇÃO PATRIMONIAL"));
        l.push_back(L::linhaValor("Bens e direitos em 31/12/2002", F::valor(r.bensAnoAnterior), 4));
        l.push_back(L::linhaValor("Bens e direitos em 31/12/2003", F::valor(r.bensAnoAtual), 4));
        l.push_back(L::linhaValor("Dívidas e ônus reais em 31/12/2002", F::valor(r.dividasAnoAnterior), 4));
        l.push_back(L::linhaValor("Dívidas e ônus reais em 31/12/2003", F::valor(r.dividasAnoAtual), 4));
        l.push_back(L::linhaValor("Informações do cônjuge", F::valor(r.informacoesConjuge), 4));
        l.push_back(L::grupo("OUTRAS INFORMAÇÕES"));
        l.push_back(L::linhaValor("Rendimentos isentos e não-tributáveis", F::valor(r.rendimentosIsentos), 4));
        l.push_back(L::linhaValor("Rendimentos sujeitos à tributação exclusiva/definitiva", F::valor(r.tributacaoExclusiva), 4));
        l.push_back(L::linhaValor("Imposto pago sobre Ganhos de Capital", F::valor(r.impostoPagoGanhosCapital), 4));
        l.push_back(L::linhaValor("Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras",
                               F::valor(r.impostoPagoMoedaEstrangeiraBens), 4));
        l.push_back(L::linhaValor("Imposto pago sobre Renda Variável", F::valor(r.impostoPagoRendaVariavel), 4));
        return s;
    }

    SecaoRelatorio demais(Beneficiario quem) const {
        const RendImpostoPago& r = fachada_.rendimentos().rendImpostoPago(id_);
        // Any beneficiary other than Titular gives the dependents' title and values.
        const bool titular = quem == Beneficiario::Titular;
        SecaoRelatorio s(titular ? "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR"
                                 : "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES",
                         true, true);
        // Each reader picks the holder's or the dependents' figure when it is called, and
        // valorTolerante blanks the line if that reading throws.
        const std::pair<const char*, std::function<double()>> linhas[] = {
            {"Total dos rendimentos tributáveis recebidos de pessoa física/exterior",
             [&] { return titular ? r.rendTribPF() : r.rendTribPFDependentes(); }},
            {"Carnê-leão e imposto complementar (mensalão)",
             [&] { return titular ? r.impComplementar() : r.impComplementarDependentes(); }},
            {"Rendimentos isentos e não-tributáveis",
             [&] { return titular ? r.rendIsentosNaoTributaveis() : r.rendIsentosNaoTributaveisDependentes(); }},
            {"13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)",
             [&] { return titular ? r.decimoTerceiroTitular() : r.decimoTerceiroDependentes(); }},
            {"Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário",
             [&] { return titular ? r.rendTribExclusiva() : r.rendTribExclusivaDependentes(); }},
        };
        for (const auto& [legenda, ler] : linhas) s.linhas.push_back(L::linhaValor(legenda, valorTolerante(ler)));
        return s;
    }

    SecaoRelatorio transportes() const {
        // Filled by the facade before use, in the same way as the summaries.
        CalculosTransporte t(id_);
        fachada_.resumos().preencherTransporte(id_, t);
        SecaoRelatorio s("TRANSPORTES", true, true);
        auto& l = s.linhas;
        l.push_back(L::grupo("RENDIMENTO TRIBUTÁVEL"));
        l.push_back(L::linhaValor("Resultado tributável da atividade rural", F::valor(t.resultadoTributavelAtividadeRural), 4));
        l.push_back(L::grupo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"));
        l.push_back(L::linhaValor("Parcela isenta correspondente à atividade rural", F::valor(t.parcelaIsentaAtividadeRural), 4));
        l.push_back(L::linhaValor("Parcela isenta proveniente de ganhos de capital", F::valor(t.parcelaIsentaGanhosCapital), 4));
        l.push_back(L::linhaValor("Parcela isenta proveniente de ganhos de capital moeda estrangeira",
                               F::valor(t.parcelaIsentaMoedaEstrangeira), 4));
        // The subtotals come from the calculation object, not from adding the lines printed above.
        l.push_back(L::linhaTotal("Subtotal", F::valor(t.subtotalIsentos)));
        l.push_back(L::grupo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"));
        l.push_back(L::linhaValor("Ganhos de capital na alienação de bens e/ou direitos ", F::valor(t.ganhosCapital), 4));
        l.push_back(L::linhaValor("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos "
                               "em moeda estrangeira",
                               F::valor(t.ganhosMoedaEstrangeiraBens), 4));
        l.push_back(L::linhaValor("Ganhos de capital na alienação de moeda estrangeira em espécie",
                               F::valor(t.ganhosMoedaEstrangeiraEspecie), 4));
        l.push_back(L::linhaValor("Ganhos líquidos em renda variável", F::valor(t.ganhosLiquidosRendaVariavel), 4));
        l.push_back(L::linhaTotal("Subtotal", F::valor(t.subtotalExclusivos)));
        return s;
    }

    SecaoRelatorio resumoSimplificada() const {
        // The calculation object is filled by the facade before its fields are read.
        CalculosResumoSimples r(id_);
        fachada_.resumos().preencherResumoSimples(id_, r);
        SecaoRelatorio s("RESUMO", true, true);
        auto& l = s.linhas;
        l.push_back(L::linhaValor("Rendimentos tributáveis recebidos de pessoa jurídica pelo titular", F::valor(r.rendimentosPJTitular)));
        l.push_back(L::linhaValor("Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes",
                               F::valor(r.rendimentosPJDependentes)));
        l.push_back(L::linhaValor("Rendimentos tributáveis recebidos de pessoa física/exterior ", F::valor(r.rendimentosPFExterior)));
        l.push_back(L::linhaValor("Resultado tributável da Atividade Rural", F::valor(r.resultadoTributavelAtividadeRural)));
        l.push_back(L::linhaTotal("TOTAL DE RENDIMENTOS TRIBUTÁVEIS", F::valor(r.totalRendimentosTributaveis)));
        l.push_back(L::linhaValor("Desconto simplificado", F::valor(r.descontoSimplificado)));
        l.push_back(L::linhaValor("Base de cálculo do imposto", F::valor(r.baseCalculo)));
        l.push_back(L::linhaTotal("IMPOSTO DEVIDO", F::valor(r.impostoDevido)));
        l.push_back(L::linhaValor("Imposto retido na fonte do titular", F::valor(r.impostoRetidoFonteTitular)));
        l.push_back(L::linhaValor("Imposto retido na fonte dos dependentes", F::valor(r.impostoRetidoFonteDependentes)));
        l.push_back(L::linhaValor("Carnê-leão e imposto complementar(mensalão)", F::valor(r.carneLeaoEComplementar)));
        l.push_back(L::linhaTotal("IMPOSTO A RESTITUIR", F::valor(r.impostoRestituir)));
        // The simplified model puts the number of quotas before their value. An all-capitals
        // caption such as "INFORMAÇÕES BANCÁRIAS", "SALDO DO IMPOSTO A PAGAR" or "PARCELAMENTO"
        // becomes a total line, the heads with an empty value. The other captions are indented 4.
        for (const auto& [legenda, valor] :
             bancoEQuotas(r.saldoImpostoPagar, "SALDO DO IMPOSTO A PAGAR", "Número de quotas", "Valor da quota")) {
            l.push_back(legendaEhGrupo(legenda) ? L::linhaTotal(legenda, valor) : L::linhaValor(legenda, valor, 4));
        }
        l.push_back(L::linhaValor("Imposto a pagar - Ganho de Capital moeda em espécie",
                               F::valor(r.impostoPagarGanhoCapitalMoedaEspecie)));
        l.push_back(L::grupo("OUTRAS INFORMAÇÕES"));
        l.push_back(L::linhaValor("Rendimentos isentos e não-tributáveis", F::valor(r.rendimentosIsentos), 4));
        l.push_back(L::linhaValor("Rendimentos sujeitos à tributação exclusiva/definitiva", F::valor(r.tributacaoExclusiva), 4));
        // Here the balances of assets and debts are read straight from the facade rather than from
        // the calculation object.
        l.push_back(L::linhaValor("Bens e direitos em 31/12/2002",
                                  F::valor(fachada_.bens().totalBensAnoAnterior(id_)), 4));
        l.push_back(L::linhaValor("Bens e direitos em 31/12/2003",
                                  F::valor(fachada_.bens().totalBensAnoAtual(id_)), 4));
        l.push_back(L::linhaValor("Dívidas e ônus reais em 31/12/2002",
                                  F::valor(fachada_.bens().totalDividasAnoAnterior(id_)), 4));
        l.push_back(L::linhaValor("Dívidas e ônus reais em 31/12/2003",
                                  F::valor(fachada_.bens().totalDividasAnoAtual(id_)), 4));
        return s;
    }

  private:
    // Area code and number joined by one space. Without an area code the number prints alone, and
    // with both empty the field is blank.
    static std::string juntar(const std::string& ddd, const std::string& numero) {
        if (ddd.empty()) return numero;
        return ddd + " " + numero;
    }

    // A caption counts as a group head when it has no lowercase byte. The cast to unsigned char
    // keeps std::islower defined for UTF-8 bytes, which in the C locale are not lowercase, so
    // "INFORMAÇÕES BANCÁRIAS" counts as a head and "Banco" does not. An empty caption also counts
    // as a head.
    static bool legendaEhGrupo(const std::string& legenda) {
        return std::none_of(legenda.begin(), legenda.end(), [](unsigned char c) { return std::islower(c); });
    }

    // A group head in bold, or a caption and its amount, in half the page's width.
    static void meiaLinha(Faixa& f, double x, const std::pair<std::string, std::string>& par) {
        // A bold head starts at x and is kMeia - 38 wide. A caption is indented 4 and made 4
        // narrower, so both end at x + kMeia - 38. The 34-wide amount starts there and ends 4
        // before the half's end. An empty value adds nothing.
        const auto& [legenda, valor] = par;
        if (legendaEhGrupo(legenda)) {
            f.com(Faixa::negrito(x, kMeia - 38, legenda));
        } else {
            f.com(Faixa::legenda(x + 4, kMeia - 42, legenda, true));
        }
        if (!valor.empty()) f.com(Faixa::valor(x + kMeia - 38, 34, valor));
    }

    // The bank data and the quotas, as both summaries show them: the number of
    // quotas printed is the smaller of the number chosen and the most the tax allows.
    std::vector<std::pair<std::string, std::string>> bancoEQuotas(double saldo, const char* tituloSaldo,
                                                                  const char* primeira, const char* segunda) const {
        // Bank code, agency and account come from the return. comDigito blanks a field only when
        // both the number and its digit are empty.
        const InformacoesBancarias& b = declaracao_.informacoesBancarias();
        const Declaracao::Quotas quotas = declaracao_.quotas();
        const std::string valorQuota = F::valor(quotas.valor);
        // The quota count prints as a plain integer, while the quota value goes through F::valor.
        const std::string numero = std::to_string(quotas.numero);
        // The order of the two quota lines depends on the exact text of the first caption. "Valor
        // da quota" puts the value first, as the complete summary passes it, and any other text,
        // such as the simplified summary's "Número de quotas", puts the number first.
        const bool valorPrimeiro = std::string_view(primeira) == "Valor da quota";
        return {
            {"INFORMAÇÕES BANCÁRIAS", ""},
            {"Banco", b.codigoBanco()},
            {"Agência", comDigito(b.codigoAgencia(), b.dvAgencia())},
            {"Conta para crédito", comDigito(b.contaCorrente(), b.dvContaCorrente())},
            {tituloSaldo, F::valor(saldo)},
            {"PARCELAMENTO", ""},
            {primeira, valorPrimeiro ? valorQuota : numero},
            {segunda, valorPrimeiro ? numero : valorQuota},
        };
    }

    // A centred "SITUAÇÃO EM" spans from the first amount column to the margin, above the column
    // headings.
    static void cabecasBensDividas(SecaoRelatorio& s) {
        s.cabecalho.push_back(Faixa{}.com(Faixa::negrito(kColunasBens[2].x, kLargura - kColunasBens[2].x,
                                                         "SITUAÇÃO EM", Alinhamento::Centro)));
        s.cabecalho.push_back(L::cabecas(kColunasBens));
    }

    Faixa codigoDescrito(const char* legenda, const CodigoTabela& codigo, bool ocupacao) const {
        std::string descricao = codigo.descricao;
        // The table is searched only when no description is stored and the code is not empty, so
        // an empty code prints an empty description.
        if (descricao.empty() && !codigo.codigo.empty()) descricao = descricaoNaTabela(codigo.codigo, ocupacao);
        return Faixa{}
            .com(Faixa::campo(0, 50, legenda, codigo.codigo))
            .com(Faixa::legenda(50, kLargura - 50, descricao, true));
    }

    std::string descricaoNaTabela(const std::string& codigo, bool ocupacao) const {
        // The flag chooses between the main-occupation table and the nature-of-occupation table.
        ColecaoElementosTabela linhas =
            ocupacao ? fachada_.tabelas().ocupacoesPrincipais() : fachada_.tabelas().naturezasOcupacao();
        // The search looks at each top entry, then at that entry's direct children, and stops at
        // the first code that matches. Deeper levels are not searched, and a code found nowhere
        // gives an empty description.
        while (ElementoTabela* e = linhas.proximo()) {
            if (e->codigo() == codigo) return e->descricao();
            if (ColecaoElementosTabela* filhos = e->filhos()) {
                // Each child list is rewound before it is scanned, so an earlier walk of it cannot
                // make the search skip entries.
                filhos->setPosicaoCursor(0);
                while (ElementoTabela* f = filhos->proximo()) {
                    if (f->codigo() == codigo) return f->descricao();
                }
            }
        }
        return {};
    }

    std::string nomeDoBeneficiario(const Pagamento& p) const {
        // Code "02" looks up a dependent and code "03" an alimony recipient, both by the payment's
        // chaveDependente. Any other code, or a key that finds nobody, gives an empty name, and no
        // extra line is printed.
        if (p.codigo() == "02") {
            if (const Dependente* d = fachada_.deducoes().dependentePorChave(id_, p.chaveDependente()))
                return d->nome();
        } else if (p.codigo() == "03") {
            if (const Alimentando* a = fachada_.deducoes().alimentandoPorChave(id_, p.chaveDependente()))
                return a->nome();
        }
        return {};
    }

    // References only. Montador owns none of these, and the return is reachable as non-const even
    // though every section method is const.
    IFachadaORVA& fachada_;
    const IdDeclaracao& id_;
    Declaracao& declaracao_;
};

// The sections of each model in print order, with the flag that selects each.
struct Definicao {
    // The SrVisible value that the selection tests before this section is built.
    int flag;
    // A plain function pointer, which lets the tables be constexpr. The captureless lambdas in the
    // tables convert to it.
    SecaoRelatorio (*montar)(const Montador&);
};

using S = SrVisible;
// The complete model's sixteen sections, in the order they print.
constexpr Definicao kCompleta[] = {
    {S::Identificacao, [](const Montador& m) { return m.identificacao(); }},
    {S::OutrasInformacoes, [](const Montador& m) { return m.outrasInformacoes(); }},
    {S::PJTitular, [](const Montador& m) { return m.rendPJ(Beneficiario::Titular); }},
    {S::PJDependentes, [](const Montador& m) { return m.rendPJ(Beneficiario::Dependentes); }},
    {S::PFTitular, [](const Montador& m) { return m.rendPF(Beneficiario::Titular); }},
    {S::PFDependentes, [](const Montador& m) { return m.rendPF(Beneficiario::Dependentes); }},
    {S::Isentos, [](const Montador& m) { return m.isentos(); }},
    {S::Exclusivos, [](const Montador& m) { return m.exclusivos(); }},
    {S::ImpostoPago, [](const Montador& m) { return m.impostoPago(); }},
    {S::Dependentes, [](const Montador& m) { return m.dependentes(); }},
    {S::Pagamentos, [](const Montador& m) { return m.pagamentos(); }},
    {S::Bens, [](const Montador& m) { return m.bens(); }},
    {S::Dividas, [](const Montador& m) { return m.dividas(); }},
    {S::Conjuge, [](const Montador& m) { return m.conjuge(); }},
    {S::Espolio, [](const Montador& m) { return m.espolio(); }},
    {S::ResumoCompleta, [](const Montador& m) { return m.resumoCompleta(); }},
};
// The simplified model's thirteen sections. It has no tables of income from individuals, exempt
// income, exclusive taxation, tax paid or payments, and has the holder's and dependents' other
// income and the transfers instead.
constexpr Definicao kSimplificada[] = {
    {S::Identificacao, [](const Montador& m) { return m.identificacao(); }},
    {S::OutrasInformacoes, [](const Montador& m) { return m.outrasInformacoes(); }},
    {S::PJTitularSimplificada, [](const Montador& m) { return m.rendPJ(Beneficiario::Titular); }},
    {S::PJDependentesSimplificada, [](const Montador& m) { return m.rendPJ(Beneficiario::Dependentes); }},
    {S::DemaisTitular, [](const Montador& m) { return m.demais(Beneficiario::Titular); }},
    {S::DemaisDependentes, [](const Montador& m) { return m.demais(Beneficiario::Dependentes); }},
    {S::Transportes, [](const Montador& m) { return m.transportes(); }},
    {S::Dependentes, [](const Montador& m) { return m.dependentes(); }},
    {S::Bens, [](const Montador& m) { return m.bens(); }},
    {S::Dividas, [](const Montador& m) { return m.dividas(); }},
    {S::Conjuge, [](const Montador& m) { return m.conjuge(); }},
    {S::Espolio, [](const Montador& m) { return m.espolio(); }},
    {S::ResumoSimplificada, [](const Montador& m) { return m.resumoSimplificada(); }},
};

// "Memória de cálculo": how each figure of the summaries was made, as the
// explanation panel shows it (its rule, its operation and its operands).
SecaoRelatorio memoriaCalculo(IFachadaORVA& fachada, const IdDeclaracao& id) {
    // The calculation record always opens on a new page.
    SecaoRelatorio secao("MEMÓRIA DE CÁLCULO", true, false);
    secao.novaPagina = true;
    const MemoriaCalculo memoria = fachada.explicacoes().explicarCalculo(id);
    // Every explanation, in the order memoria.todas() returns them, is printed as the lines that
    // DescricaoExplicacao produces for its figure.
    for (const Explicacao* e : memoria.todas()) {
        const std::vector<std::string> linhas = DescricaoExplicacao::linhas(memoria, e->figura, false);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const std::string& linha = linhas[i];
            // Leading spaces become a horizontal offset of 2 per space, so "    Base" prints
            // "Base" at x = 8. An empty or all-space line finds no other character and is printed
            // unchanged at x = 0.
            const std::size_t recuo = linha.find_first_not_of(' ');
            const double x = recuo == std::string::npos ? 0.0 : static_cast<double>(recuo) * 2.0;
            const std::string texto = recuo == std::string::npos ? linha : linha.substr(recuo);
            Faixa faixa;
            // The first line of each explanation is bold, and the lines after it are captions that
            // may wrap, as far as the width left after the offset allows.
            faixa.com(i == 0 ? Faixa::negrito(x, kLargura - x, texto)
                             : Faixa::legenda(x, kLargura - x, texto, true));
            // The last line of each explanation gets spacing 1.5, which sets one explanation apart
            // from the next. A one-line explanation is both bold and spaced.
            if (i + 1 == linhas.size()) faixa.espaco = 1.5;
            secao.linhas.push_back(std::move(faixa));
        }
    }
    return secao;
}

}  // namespace

// The same "<formatted CPF>-Declaração-ORVA 2004" pattern for every return, whatever its model.
std::string TfrImpressaoDeclaracao::nomeTrabalho(const IdDeclaracao& id) {
    return id.cpfFormatado() + "-" + "Declaração" + "-" + "ORVA" + " " + "2004";
}

DocumentoRelatorio TfrImpressaoDeclaracao::preparar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                   const SrVisible* selecao) {
    // Everything in the return is loaded before any section is built, because the section methods
    // only read what the facade already holds.
    fachada.declaracoes().recuperarDeclaracao(id).carregarTudo();
    const Montador montador(fachada, id);
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho(id);
    documento.cabecalhoPagina = montador.cabecalhoPagina();
    // The model decides which of the two section tables runs.
    const std::span<const Definicao> secoes =
        id.completa() ? std::span<const Definicao>(kCompleta) : std::span<const Definicao>(kSimplificada);
    for (const Definicao& d : secoes) {
        // A null selection prints every section of the chosen table. The calculation record below
        // needs a selection that names it, so with null it is left out.
        if (selecao != nullptr && !selecao->visivel(d.flag)) continue;
        documento.secoes.push_back(d.montar(montador));
    }
    // The optional section only when chosen.
    if (selecao != nullptr && selecao->visivel(SrVisible::MemoriaCalculo))
        documento.secoes.push_back(memoriaCalculo(fachada, id));
    return documento;
}

int TfrImpressaoDeclaracao::imprimir(IFachadaORVA& fachada, const IdDeclaracao& id, const SrVisible* selecao) {
    // Returns whatever the printer destination returns for the prepared document.
    return DestinoImpressao::imprimirNaImpressora(preparar(fachada, id, selecao));
}

int TfrImpressaoDeclaracao::gravarPdf(IFachadaORVA& fachada, const IdDeclaracao& id, const SrVisible* selecao,
                                     const std::string& caminho) {
    // Same document as imprimir, written to the given path. The result is whatever
    // DestinoImpressao::gravarPdf returns.
    return DestinoImpressao::gravarPdf(preparar(fachada, id, selecao), caminho);
}

}  // namespace orva
