#include "calc/Conversao.hpp"

#include "calc/CalculosResumoCompleta.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva {

namespace {

using beneficiario::kDependentes;
using beneficiario::kTitular;

// The calendar year whose rural loss may be compensated.
constexpr const char* kAnoCalendario = "2003";

// The standard discount of the simplified model.
constexpr double kDescontoSimplificado = 0.20;
constexpr double kDescontoMaximo = 9400.00;
constexpr double kBaseSemDescontoMaximo = 0.80;  // what the 20% discount leaves

constexpr const char* kPerguntaRetificadora =
    "Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo "
    "previsto para sua entrega. Continua a conversão?";
constexpr const char* kConversaoCancelada = "Conversão cancelada";
constexpr const char* kPerguntaPrejuizo =
    "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores ou "
    "no próprio ano-calendário de %s e deseja compensá-lo nesta declaração ou em anos posteriores.%l Deseja "
    "compensar o prejuízo?";
constexpr const char* kPrejuizoMantido =
    "Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade rural "
    "com o resultado positivo do ano-calendário de %s ou em anos posteriores.";
constexpr const char* kConfirmacaoConversao =
    "Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e "
    "Simplificado). Os demais serão desconsiderados.";
constexpr const char* kParaSimplificada =
    "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.";
constexpr const char* kParaCompleta =
    "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";

// Line breaks of the dialogs' texts.
constexpr const char* kQuebra = "\r";

template <class Id>
Id& exigirId(Id* id) {
    if (!id) throw EErroOrva(Conversao::kParametroInvalido);
    return *id;
}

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
    demais.setRendTribPF(completa.rendimentosPF(kTitular) + completa.rendimentosExterior(kTitular));
    demais.setRendTribPFDependentes(completa.rendimentosPF(kDependentes) +
                                    completa.rendimentosExterior(kDependentes));
    demais.setImpComplementar(completa.impostoComplementar() + completa.carneLeao(kTitular));
    demais.setImpComplementarDependentes(completa.carneLeao(kDependentes));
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
    fachada.rendTribExclusiva(id).setRendDependentes(demais.rendTribExclusivaDependentes());
    fachada.salvarRendTribExclusiva(id);
    fachada.rendIsentos(id).setRendDependentes(demais.rendIsentosNaoTributaveisDependentes());
    fachada.salvarRendIsentos(id);
}

}  // namespace

bool Conversao::podeConverter(IFachadaConversao& fachada, const IdDeclaracao* id) {
    const IdDeclaracao& i = exigirId(id);
    // The identification ficha keeps the rectifying answer in the return's own
    // identity; the catalogue's may still hold the answer given at creation.
    const bool retificadora = i.retificadora() == kSim || fachada.recuperarDeclaracao(i).id().retificadora() == kSim;
    if (retificadora && !TMsgErro::perguntar(kPerguntaRetificadora)) {
        TMsgErro::mostrarInformacao(kConversaoCancelada);
        return false;
    }
    if (i.completa() && fachada.temPrejuizoACompensarAR(i) &&
        TMsgErro::perguntar(kPerguntaPrejuizo, kAnoCalendario)) {
        TMsgErro::mostrarInformacao(kPrejuizoMantido, kAnoCalendario);
        return false;
    }
    return true;
}

bool Conversao::converter(IFachadaConversao& fachada, IdDeclaracao* id) {
    IdDeclaracao& original = exigirId(id);
    if (!TMsgErro::perguntarProsseguir(kConfirmacaoConversao)) return false;

    // The facade works on a copy: the caller's identity may be the store's own,
    // which the store replaces when it reads the return again.
    IdDeclaracao convertida = original;
    convertida.setCompleta(!original.completa());
    convertida.setGerada(false);
    if (original.completa()) {
        completaParaSimplificada(fachada, original);
        fachada.salvarDeclaracao(convertida);
        original = convertida;
        fachada.reiniciar();
        fachada.recuperarDeclaracao(convertida);
        TMsgErro::mostrarInformacao(kParaSimplificada);
    } else {
        simplificadaParaCompleta(fachada, original);
        original = convertida;
        fachada.reiniciar();
        fachada.recuperarDeclaracao(convertida);
        fachada.salvarDeclaracao(convertida);
        TMsgErro::mostrarInformacao(kParaCompleta);
    }
    return true;
}

double Conversao::saldoSimulado(IFachadaConversao& fachada, const IdDeclaracao* id) {
    const IdDeclaracao& i = exigirCompleta(id);
    const CalculosResumoCompleta resumo = resumoCompleta(fachada, i);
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
    return arredondar(resumo.totalImpostoPago - resumo.impostoDevido);
}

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
        for (std::size_t coluna = 0; coluna < linha.size(); ++coluna) texto += (coluna ? "\t" : "") + linha[coluna];
    }
    return texto + kQuebra + kQuebra + tabela.depois;
}

bool Conversao::oferecerSimplificada(IFachadaConversao& fachada, IdDeclaracao* id) {
    const IdDeclaracao& i = exigirId(id);
    // A tax paid abroad has no credit in the simplified model.
    if (!i.completa() || declaracaoCompleta(fachada, i).impostoPagoExteriorInformado() > 0.0) return false;

    ResultadoModelos r;
    const double simulado = saldoSimulado(fachada, id);
    r.restituirSimplificada = simulado < 0.0 ? 0.0 : simulado;
    r.pagarSimplificada = simulado < 0.0 ? -simulado : 0.0;
    const CalculosResumoCompleta resumo = resumoCompleta(fachada, i);
    r.restituirCompleta = resumo.impostoRestituir;
    r.pagarCompleta = resumo.saldoImpostoPagar;

    const double simplificada = r.restituirSimplificada - r.pagarSimplificada;
    if (!(saldoAtual(fachada, id) < simplificada && r.restituirCompleta - r.pagarCompleta < simplificada))
        return false;

    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.titulo = "Confirmação";
    pedido.texto = textoOferta(r);
    pedido.tabela = tabelaOferta(r);
    pedido.contextoAjuda = Conversao::kTopicoAjuda;
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao};
    if (TMsgErro::mostrarDialogo(pedido) != BotaoMsg::Sim) return false;
    return podeConverter(fachada, id) && converter(fachada, id);
}

Conversao::OpcaoPrejuizoRural Conversao::opcaoPrejuizoRural(IFachadaConversao& fachada, IdDeclaracao* id,
                                                            LocalAtividadeRural local) {
    exigirId(id);
    PedidoDialogo pedido;
    pedido.tipo = TipoMensagem::Confirmacao;
    pedido.titulo = "ORVA 2004";
    pedido.texto =
        std::string("                                       OPÇÃO DE DECLARAÇÃO") + kQuebra + kQuebra +
        "          Não poderá optar pela Declaração com Tributação Simplificada o contribuinte que, nesta "
        "declaração, apresentou resultado negativo na atividade rural e deseja compensá-lo com o "
        "resultado positivo dos anos posteriores." +
        kQuebra + "          Você deseja compensar o prejuízo com resultados positivos dos anos posteriores?";
    // The dialog's own captions take the places of "&Sim" and "Cancelar".
    pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Cancelar};
    pedido.textoPrimeiroBotao = "&SIM (Declaração Completa)";
    pedido.textoSegundoBotao = "&NÃO (Continuar na Simplificada)";
    if (TMsgErro::mostrarDialogo(pedido) != BotaoMsg::Sim) {
        PedidoDialogo aviso;
        aviso.tipo = TipoMensagem::Informacao;
        aviso.texto =
            std::string(kQuebra) + "O valor da linha " + (local == LocalAtividadeRural::Brasil ? "8" : "7") +
            ", \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação simplificada.";
        aviso.botoes = {BotaoMsg::Ok};
        TMsgErro::mostrarDialogo(aviso);
        return OpcaoPrejuizoRural::ContinuarSimplificada;
    }
    // The main window closes the return's frames and opens it again in its new model.
    if (!podeConverter(fachada, id) || !converter(fachada, id)) return OpcaoPrejuizoRural::Recusada;
    return OpcaoPrejuizoRural::ConvertidaCompleta;
}

}  // namespace orva
