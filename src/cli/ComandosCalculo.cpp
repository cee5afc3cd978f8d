// orvacli calcular, quotas, restituicao and converter: the year's tax of a
// return as its summary pages show it (or as JSON keyed by the delivery file's
// field names), the number of quotas, the refund's bank account, and the
// conversion between the models.
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ComandoCli.hpp"
#include "DeclaracaoCli.hpp"
#include "LoteDeclaracoes.hpp"
#include "PerguntasAcertoComando.hpp"
#include "PerguntasConversaoComando.hpp"
#include "RespostasComando.hpp"
#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "calc/CalculosTransporte.hpp"
#include "calc/LinhasResumo.hpp"
#include "calc/RegrasQuotas.hpp"
#include "core/Formatador.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaResumos.hpp"
#include "usecases/AcertoImposto.hpp"
#include "usecases/ConversaoModelo.hpp"

namespace orva::cli {

namespace {

constexpr auto kTitular = Beneficiario::Titular;
constexpr auto kDependentes = Beneficiario::Dependentes;

void escreverLinha(const std::string& texto, double valor) {
    std::cout << texto << ": " << Formatador::formatarValor(valor) << '\n';
}

// The lines of the summary pages, each group's heading before its first line.
template <class Resumo>
void escreverLinhas(std::span<const LinhasResumo::Linha<Resumo>> linhas, const Resumo& resumo) {
    std::string grupo;
    for (const auto& linha : linhas) {
        if (grupo != linha.grupo) {
            grupo = linha.grupo;
            if (!grupo.empty()) std::cout << grupo << '\n';
        }
        escreverLinha(linha.texto, linha.valor(resumo));
    }
}

// The quotas as the quotas panel shows them: the stored choice within the
// maximum and the value of one of that many (nothing is saved here).
void escreverQuotas(Declaracao& declaracao) {
    const Declaracao::Quotas quotas = declaracao.quotas();
    std::cout << "Número de Quotas (até 6): " << quotas.numero << '\n';
    escreverLinha("Valor da Quota", quotas.valor);
}

void escreverTexto(IFachadaORVA& fachada, const IdDeclaracao& id, Declaracao& declaracao) {
    if (id.completa()) {
        CalculosResumoCompleta resumo(id);
        fachada.resumos().preencherResumoCompleta(id, resumo);
        escreverLinhas(LinhasResumo::completa(), resumo);
        escreverQuotas(declaracao);
        return;
    }
    CalculosResumoSimples resumo(id);
    fachada.resumos().preencherResumoSimples(id, resumo);
    escreverLinhas(LinhasResumo::simplificada(), resumo);
    escreverLinha("Bens e Direitos em 31/12/2002", fachada.bens().totalBensAnoAnterior(id));
    escreverLinha("Bens e Direitos em 31/12/2003", fachada.bens().totalBensAnoAtual(id));
    escreverLinha("Dívidas e Ônus Reais em 31/12/2002", fachada.bens().totalDividasAnoAnterior(id));
    escreverLinha("Dívidas e Ônus Reais em 31/12/2003", fachada.bens().totalDividasAnoAtual(id));
    escreverQuotas(declaracao);
    CalculosTransporte transporte(id);
    fachada.resumos().preencherTransporte(id, transporte);
    std::string grupo;
    std::cout << "TRANSPORTES\n";
    for (const auto& linha : CalculosTransporte::linhas()) {
        if (grupo != linha.grupo) std::cout << (grupo = linha.grupo) << '\n';
        escreverLinha(linha.descricao, transporte.*linha.valor);
    }
}

// --- The same figures as JSON, keyed by the delivery file's field names ---------

using Json = nlohmann::ordered_json;

// The fields of the complete model, each from its computing operation.
const std::vector<std::pair<const char*, std::function<double(const DeclaracaoCompleta&)>>>& camposCompleta() {
    using D = DeclaracaoCompleta;
    static const std::vector<std::pair<const char*, std::function<double(const D&)>>> campos = {
        {"VR_RENDFISIC", [](const D& d) { return d.rendimentosPF(kTitular); }},
        {"VR_RECEX", [](const D& d) { return d.rendimentosExterior(kTitular); }},
        {"VR_PREVOF", &D::deducaoPrevidenciaOficial},
        {"VR_DEPEN", &D::deducaoDependentes},
        {"VR_DESPINST", &D::deducaoInstrucao},
        {"VR_DESPMEDIC", &D::deducaoDespesasMedicas},
        {"VR_PENSAO", &D::deducaoPensaoAlimenticia},
        {"VR_LIVCAIX", [](const D& d) { return d.deducaoLivroCaixa(kTitular); }},
        {"VR_FAPI", &D::totalFAPI},
        {"VR_PREVPRIV", &D::totalPrevidenciaPrivada},
        {"VR_TOTPRIVADA", &D::deducaoPrevidenciaPrivada},
        {"VR_DEDIMPOSTO", &D::deducaoIncentivo},
        {"VR_CARNELEAO", [](const D& d) { return d.carneLeao(kTitular); }},
        {"VR_IMPCOMPL", &D::impostoComplementar},
        {"VR_IMPEXT", &D::impostoPagoExterior},
    };
    return campos;
}

Json calculoJson(IFachadaORVA& fachada, const IdDeclaracao& id, Declaracao& d) {
    Json json;
    json["VR_TOTTRIB"] = d.totalRendimentosTributaveis();
    json["VR_DEDUC"] = d.totalDeducoes();
    json["VR_BASECALC"] = d.baseCalculo();
    json["VR_IMPDEV"] = d.impostoDevido();
    json["VR_TOTIMPPAGO"] = d.totalImpostoPago();
    json["VR_TOTISENTOS"] = d.totalIsentos();
    json["VR_TOTEXCLUS"] = d.totalTributacaoExclusiva();
    json["VR_RESAR"] = d.resultadoTributavelAtividadeRural();
    json["VR_RENDJUR"] = d.rendimentosPJ(kTitular);
    json["VR_RENDJURDEPENDENTE"] = d.rendimentosPJ(kDependentes);
    json["VR_IMPFONTE"] = d.impostoRetidoPJ(kTitular);
    json["VR_IMPFONTEDEPENDENTE"] = d.impostoRetidoPJ(kDependentes);
    if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&d)) {
        for (const auto& [nome, valor] : camposCompleta()) json[nome] = valor(*completa);
    }
    const double saldo = d.saldoImposto();
    json["VR_IMPREST"] = saldo < 0.0 ? -saldo : 0.0;
    json["VR_IMPPAGAR"] = saldo > 0.0 ? saldo : 0.0;
    const Declaracao::Quotas quotas = d.quotas();
    json["NR_QUOTAS"] = quotas.numero;
    json["VR_QUOTA"] = quotas.valor;
    json["impostoTabela"] = d.impostoPelaTabela(d.baseCalculo());
    json["modelo"] = id.completa() ? "completa" : "simplificada";
    json["VR_IMPRV"] = d.impostoPagoRendaVariavel();
    json["VR_IMPGC"] = d.impostoPagoGanhosCapital();
    json["VR_IMPPAGOVCBENS"] = d.impostoPagoMoedaEstrangeiraBens();
    json["VR_IMPPAGOVCESPECIE"] = d.impostoPagoMoedaEstrangeiraEspecie();
    if (!id.completa()) {
        CalculosTransporte transporte(id);
        fachada.resumos().preencherTransporte(id, transporte);
        for (const auto& linha : CalculosTransporte::linhas()) {
            // The numbered lines ("01. ..." to "08. ..."); the subtotals have no number.
            const std::string descricao = linha.descricao;
            if (descricao.size() > 2 && descricao[2] == '.') json["transporte" + descricao.substr(0, 2)] = transporte.*linha.valor;
        }
    }
    return json;
}

int calcular(IFachadaORVA& fachada, const std::string& cpf, bool emJson) {
    const auto id = identidadePorCpf(fachada, cpf);
    Declaracao& declaracao = fachada.declaracoes().recuperarDeclaracao(*id);
    if (emJson)
        std::cout << jsonComDuasCasas(calculoJson(fachada, *id, declaracao)) << '\n';
    else
        escreverTexto(fachada, *id, declaracao);
    return 0;
}

// --- Quotas and conversion -----------------------------------------------------

// The number typed as on the summary page: above the maximum it becomes the
// maximum (with the message of the limit), 0 or less becomes 1; with nothing
// to pay nothing is stored. The return is saved.
int quotas(IFachadaORVA& fachada, const std::string& cpf, int digitado) {
    const auto id = identidadeParaAlterar(fachada, cpf);
    RespostasComando respostas(false);
    PerguntasAcertoComando perguntas(respostas, std::nullopt, digitado);
    const RegrasQuotas::Resultado resultado = AcertoImposto(fachada, perguntas).acertarQuotas(*id);
    respostas.escrever(std::cout);
    std::cout << "Número de Quotas (até 6): " << resultado.numeroQuotas << '\n';
    escreverLinha("Valor da Quota", resultado.valorQuota);
    return 0;
}

// The refund's account, as the refund dialog takes it; the return is saved.
int restituicao(IFachadaORVA& fachada, const std::string& cpf, const InformacoesBancarias& conta) {
    const auto id = identidadeParaAlterar(fachada, cpf);
    RespostasComando respostas(false);
    PerguntasAcertoComando perguntas(respostas, conta, std::nullopt);
    AcertoImposto(fachada, perguntas).informarConta(*id);
    respostas.escrever(std::cout);
    const InformacoesBancarias& guardada =
        fachada.declaracoes().recuperarDeclaracao(*id).informacoesBancarias();
    const auto comDigito = [](const std::string& numero, const std::string& dv) {
        return dv.empty() ? numero : numero + "-" + dv;
    };
    std::cout << "Banco: " << guardada.codigoBanco() << '\n'
              << "Agência: " << comDigito(guardada.codigoAgencia(), guardada.dvAgencia()) << '\n'
              << "Conta para crédito: " << comDigito(guardada.contaCorrente(), guardada.dvContaCorrente()) << '\n';
    return 0;
}

// The conversion as the menu starts it: its questions first, then the
// confirmation and the carrying over. Questions are answered "no" unless --sim.
int converter(IFachadaORVA& fachada, const std::string& cpf, bool sim) {
    auto id = identidadeParaAlterar(fachada, cpf);
    RespostasComando respostas(sim);
    PerguntasConversaoComando perguntas(respostas);
    fachada.declaracoes().reiniciar();  // the return is closed before it changes model
    ConversaoModelo conversao(fachada, perguntas);
    if (conversao.podeConverter(*id)) conversao.converter(*id);
    respostas.escrever(std::cout);
    return 0;
}

struct ArgumentosCalculo {
    std::string cpf;
    LoteDeclaracoes::Alvo alvo;
    bool json = false;
    bool sim = false;
    int quotas = 1;
    std::string banco, agencia, dvAgencia, conta, dvConta;
};

const RegistroComandos::Adicionar registroCalculo{[](CLI::App& app, ContextoCli& ctx) {
    auto args = std::make_shared<ArgumentosCalculo>();

    auto* cmdCalcular = app.add_subcommand("calcular", "Mostra o resumo do cálculo do imposto da declaração");
    LoteDeclaracoes::adicionarAlvo(*cmdCalcular, args->alvo);
    cmdCalcular->add_flag("--json", args->json, "Um objeto JSON com os campos da declaração de entrega");
    cmdCalcular->callback([&ctx, args] {
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, args->json, [args](IFachadaORVA& f, const std::string& cpf) {
            return calcular(f, cpf, args->json);
        });
    });

    auto* cmdQuotas = app.add_subcommand("quotas", "Informa o número de quotas do imposto a pagar");
    cmdQuotas->add_option("CPF", args->cpf, "CPF da declaração")->required();
    cmdQuotas->add_option("N", args->quotas, "Número de quotas (até 6)")->required();
    cmdQuotas->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return quotas(f, args->cpf, args->quotas); });
    });

    auto* cmdRestituicao = app.add_subcommand(
        "restituicao", "Informa a conta bancária para o crédito da restituição (como o diálogo Dados da Restituição)");
    cmdRestituicao->add_option("CPF", args->cpf, "CPF da declaração")->required();
    cmdRestituicao->add_option("--banco", args->banco, "Código do banco (3 algarismos, da tabela de bancos)")
        ->required();
    cmdRestituicao->add_option("--agencia", args->agencia, "Código da agência")->required();
    cmdRestituicao->add_option("--dv-agencia", args->dvAgencia, "Dígito verificador da agência, se houver");
    cmdRestituicao->add_option("--conta", args->conta, "Número da conta para crédito")->required();
    cmdRestituicao->add_option("--dv-conta", args->dvConta, "Dígito verificador da conta, se houver");
    cmdRestituicao->callback([&ctx, args] {
        InformacoesBancarias conta;
        conta.setCodigoBanco(args->banco);
        conta.setCodigoAgencia(args->agencia);
        conta.setDvAgencia(args->dvAgencia);
        conta.setContaCorrente(args->conta);
        conta.setDvContaCorrente(args->dvConta);
        executarDeclaracao(ctx, [args, conta](IFachadaORVA& f) { return restituicao(f, args->cpf, conta); });
    });

    auto* cmdConverter =
        app.add_subcommand("converter", "Converte a declaração para o outro modelo (completo ou simplificado)");
    cmdConverter->add_option("CPF", args->cpf, "CPF da declaração")->required();
    cmdConverter->add_flag("--sim", args->sim, "Responde \"sim\" a todas as perguntas");
    cmdConverter->callback([&ctx, args] {
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return converter(f, args->cpf, args->sim); });
    });
}};

}  // namespace

}  // namespace orva::cli
