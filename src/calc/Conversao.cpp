/*
 * Switches a return between the complete and simplified models and works out whether the
 * simplified model would leave the taxpayer better off. Every operation goes through
 * IFachadaConversao. Conversion carries the holder's and dependents' amounts across fichas, then
 * resets the facade and reloads the return under the converted identity. The comparison simulates
 * the simplified base from the complete summary's taxable income and applies the return's own tax
 * table. It then compares the resulting balance with the current one. The offer is built once as a
 * table and flattened into dialog text.
 */
#include "calc/Conversao.hpp"

#include "calc/CalculosResumoCompleta.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva {

namespace {

using beneficiario::kDependentes;
using beneficiario::kTitular;

// The standard discount of the simplified model.
constexpr double kDescontoSimplificado = 0.20;
// Cap on the 20% discount. It binds once income passes 47,000, where 20% reaches 9,400.
constexpr double kDescontoMaximo = 9400.00;
constexpr double kBaseSemDescontoMaximo = 0.80;  // what the 20% discount leaves

// Line breaks of the dialogs' texts.
constexpr const char* kQuebra = "\r";

// A null identity throws EErroOrva with kParametroInvalido before anything is read.
template <class Id>
Id& exigirId(Id* id) {
    if (!id) throw EErroOrva(Conversao::kParametroInvalido);
    return *id;
}

// Checks only the identity's flag; declaracaoCompleta below checks the stored return itself.
const IdDeclaracao& exigirCompleta(const IdDeclaracao* id) {
    const IdDeclaracao& i = exigirId(id);
    if (!i.completa()) throw ENaoCompletaOrva(Conversao::kNaoCompleta + Formatador::formatarCpf(i.cpf()));
    return i;
}

DeclaracaoCompleta& declaracaoCompleta(IFachadaConversao& fachada, const IdDeclaracao& id) {
    auto* d = dynamic_cast<DeclaracaoCompleta*>(&fachada.recuperarDeclaracao(id));
    if (!d) throw ENaoCompletaOrva(Conversao::kNaoCompleta + Formatador::formatarCpf(id.cpf()));
    return *d;
}

CalculosResumoCompleta resumoCompleta(IFachadaConversao& fachada, const IdDeclaracao& id) {
    CalculosResumoCompleta resumo(id);
    fachada.preencherResumoCompleta(id, resumo);
    return resumo;
}

// The exempt income the holder typed: the eight amounts and the notified
// assets. The amounts the demonstratives carry are left out: the simplified
// model adds them on its own, through its transports.
double isentosDigitadosTitular(const RendIsentosNaoTributaveis& r) {
    return arredondar(r.isentoLucros() + r.isentoIndenizacao() + r.isentoPeculio() + r.isentoAposentadoria() +
                      r.isentoPoupanca() + r.isentoPensao() + r.isentoPatrimonio() + r.isentoOutros() +
                      r.totalAvisos());
}

void completaParaSimplificada(IFachadaConversao& fachada, const IdDeclaracao& id) {
    const DeclaracaoCompleta& completa = declaracaoCompleta(fachada, id);
    RendImpostoPago& demais = fachada.rendImpostoPago(id);
    // Income from individuals and income from abroad merge into one simplified field, for the
    // holder and for dependents alike.
    demais.setRendTribPF(completa.rendimentosPF(kTitular) + completa.rendimentosExterior(kTitular));
    demais.setRendTribPFDependentes(completa.rendimentosPF(kDependentes) +
                                    completa.rendimentosExterior(kDependentes));
    // The holder's carnê-leão joins the complementary tax, while the dependents' carnê-leão alone
    // fills their complementary field.
    demais.setImpComplementar(completa.impostoComplementar() + completa.carneLeao(kTitular));
    demais.setImpComplementarDependentes(completa.carneLeao(kDependentes));
    // A save follows each group, and all three groups write into the same RendImpostoPago
    // reference fetched at the start.
    fachada.salvarRendImpostoPago(id);

    // The simplified model compensates no loss of previous years.
    fachada.zerarPrejuizoExercicioAnteriorAR(id);

    const RendIsentosNaoTributaveis& isentos = fachada.rendIsentos(id);
    demais.setRendIsentosNaoTributaveis(isentosDigitadosTitular(isentos));
    demais.setRendIsentosNaoTributaveisDependentes(isentos.rendDependentes());
    fachada.salvarRendImpostoPago(id);

    const RendTribExclusiva& exclusivos = fachada.rendTribExclusiva(id);
    demais.setRendTribExclusiva(exclusivos.rendAplicacoesFinanceiras() + exclusivos.outros());
    demais.setDecimoTerceiroTitular(fachada.decimoTerceiroRendPJ(id, kTitular));
    demais.setDecimoTerceiroDependentes(fachada.decimoTerceiroRendPJ(id, kDependentes));
    demais.setRendTribExclusivaDependentes(exclusivos.rendDependentes());
    fachada.salvarRendImpostoPago(id);
}

void simplificadaParaCompleta(IFachadaConversao& fachada, const IdDeclaracao& id) {
    // A return converted before it ever had the ficha carries nothing from it.
    const RendImpostoPago demais =
        fachada.existeRendImpostoPago(id) ? fachada.rendImpostoPago(id) : RendImpostoPago();
    // Only the dependents' exclusive and exempt amounts are carried back. The holder's figures
    // stay as the complete fichas hold them.
    fachada.rendTribExclusiva(id).setRendDependentes(demais.rendTribExclusivaDependentes());
    fachada.salvarRendTribExclusiva(id);
    fachada.rendIsentos(id).setRendDependentes(demais.rendIsentosNaoTributaveisDependentes());
    fachada.salvarRendIsentos(id);
}

}  // namespace

bool Conversao::retificadora(IFachadaConversao& fachada, const IdDeclaracao& id) {
    return id.retificadora() == kSim || fachada.recuperarDeclaracao(id).id().retificadora() == kSim;
}

// The two directions order the steps differently. Complete to simplified saves the converted
// identity before the reset; simplified to complete reloads first and saves afterwards.
void Conversao::trocarModelo(IFachadaConversao& fachada, IdDeclaracao& original) {
    // The facade works on a copy: the caller's identity may be the store's own,
    // which the store replaces when it reads the return again.
    IdDeclaracao convertida = original;
    convertida.setCompleta(!original.completa());
    convertida.setGerada(false);
    if (original.completa()) {
        completaParaSimplificada(fachada, original);
        fachada.salvarDeclaracao(convertida);
        // From here on, the caller's identity names the converted model.
        original = convertida;
        fachada.reiniciar();
        fachada.recuperarDeclaracao(convertida);
    } else {
        simplificadaParaCompleta(fachada, original);
        original = convertida;
        fachada.reiniciar();
        fachada.recuperarDeclaracao(convertida);
        fachada.salvarDeclaracao(convertida);
    }
}

// A positive result is a refund and a negative one is tax to pay. Example: taxable 60,000 gives a
// 12,000 discount, above the cap, so the base is 50,600; taxable 40,000 gives 8,000, so the base
// is 32,000.
double Conversao::saldoSimulado(IFachadaConversao& fachada, const IdDeclaracao* id) {
    const IdDeclaracao& i = exigirCompleta(id);
    const CalculosResumoCompleta resumo = resumoCompleta(fachada, i);
    // The facade's ajusteSimulacaoSimplificadaAR is added to taxable income before the discount is
    // worked out.
    const double rendimentos = resumo.totalRendimentosTributaveis + fachada.ajusteSimulacaoSimplificadaAR(i);
    const double base = arredondar(rendimentos * kDescontoSimplificado > kDescontoMaximo
                                       ? rendimentos - kDescontoMaximo
                                       : rendimentos * kBaseSemDescontoMaximo);
    const double imposto = fachada.recuperarDeclaracao(i).impostoPelaTabela(base);
    return arredondar(resumo.totalImpostoPago - imposto);
}

double Conversao::saldoAtual(IFachadaConversao& fachada, const IdDeclaracao* id) {
    const IdDeclaracao& i = exigirCompleta(id);
    const CalculosResumoCompleta resumo = resumoCompleta(fachada, i);
    // Uses the same sign convention as the simulated balance, taken straight from the complete
    // summary.
    return arredondar(resumo.totalImpostoPago - resumo.impostoDevido);
}

// The header row comes first, then the refund row and the tax-to-pay row, each value formatted by
// Formatador.
TabelaDialogo Conversao::tabelaOferta(const ResultadoModelos& r) {
    const auto linha = [](const char* rotulo, double completa, double simplificada) {
        return std::vector<std::string>{rotulo, Formatador::formatarValor(completa),
                                        Formatador::formatarValor(simplificada)};
    };
    return {"De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.",
            "Resultado da Declaração",
            {{"", "Completa", "Simplificada"},
             linha("Imposto a restituir ", r.restituirCompleta, r.restituirSimplificada),
             linha("Imposto a pagar", r.pagarCompleta, r.pagarSimplificada)},
            "Deseja que o programa transfira os dados da declaração completa para a declaração simplificada?"};
}

std::string Conversao::textoOferta(const ResultadoModelos& resultado) {
    const TabelaDialogo tabela = tabelaOferta(resultado);
    std::string texto = tabela.antes + kQuebra + kQuebra + tabela.titulo;
    for (const auto& linha : tabela.linhas) {
        texto += kQuebra;
        // Columns are separated by tabs, with none before the first, so the header row becomes a
        // tab, Completa, a tab, Simplificada.
        for (std::size_t coluna = 0; coluna < linha.size(); ++coluna) texto += (coluna ? "\t" : "") + linha[coluna];
    }
    return texto + kQuebra + kQuebra + tabela.depois;
}

std::optional<Conversao::ResultadoModelos> Conversao::simplificadaMaisFavoravel(IFachadaConversao& fachada,
                                                                               const IdDeclaracao& id) {
    // A tax paid abroad has no credit in the simplified model.
    if (!id.completa() || declaracaoCompleta(fachada, id).impostoPagoExteriorInformado() > 0.0) return std::nullopt;

    ResultadoModelos r;
    const double simulado = saldoSimulado(fachada, &id);
    // Splits the simulated balance: 800 gives restituir 800 and pagar 0; -300 gives restituir 0
    // and pagar 300.
    r.restituirSimplificada = simulado < 0.0 ? 0.0 : simulado;
    r.pagarSimplificada = simulado < 0.0 ? -simulado : 0.0;
    const CalculosResumoCompleta resumo = resumoCompleta(fachada, id);
    r.restituirCompleta = resumo.impostoRestituir;
    r.pagarCompleta = resumo.saldoImpostoPagar;

    // Net simplified result, refund minus tax to pay, with the same sign as saldoSimulado.
    const double simplificada = r.restituirSimplificada - r.pagarSimplificada;
    // The simplified net must strictly beat both the current balance and the complete summary's
    // net, so a tie gives nullopt. Example: with both complete measures at 500 and a simulated
    // 800, the offer is made.
    if (!(saldoAtual(fachada, &id) < simplificada && r.restituirCompleta - r.pagarCompleta < simplificada))
        return std::nullopt;
    return r;
}

}  // namespace orva
