// orvacli calcular, quotas, restituicao and converter: the year's tax of a
// return as its summary pages show it (or as JSON keyed by the delivery file's
// field names), the number of quotas, the refund's bank account, and the
// conversion between the models.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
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
#include "calc/DescricaoExplicacao.hpp"
#include "calc/LinhasResumo.hpp"
#include "calc/RegrasQuotas.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaResumos.hpp"
#include "model/FachadaExplicacoes.hpp"
#include "model/RegrasCalculo.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "usecases/AcertoImposto.hpp"
#include "usecases/ConversaoModelo.hpp"

namespace orva::cli {

namespace {

// Shorthands for the argument that picks whose figures a per-person operation sums: the holder's
// or the dependents'.
constexpr auto kTitular = Beneficiario::Titular;
constexpr auto kDependentes = Beneficiario::Dependentes;

// Prints "texto: valor", with the value in the program's money format.
void escreverLinha(const std::string& texto, double valor) {
    std::cout << texto << ": " << Formatador::formatarValor(valor) << '\n';
}

// The lines of the summary pages, each group's heading before its first line.
template <class Resumo>
void escreverLinhas(std::span<const LinhasResumo::Linha<Resumo>> linhas, const Resumo& resumo) {
    // The group starts empty, so leading lines without a group get no heading. A heading is
    // printed only when the group changes and is non-empty. Example: groups "A", "A", "", "B"
    // print A before the first line, nothing before the third and B before the fourth.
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
    // The number and value come from the return's own computation, so a typed number above the
    // limit already shows as the maximum here.
    const Declaracao::Quotas quotas = declaracao.quotas();
    std::cout << "Número de Quotas (até 6): " << quotas.numero << '\n';
    escreverLinha("Valor da Quota", quotas.valor);
}

// The complete model shows only its summary lines and the quotas. The simplified one also shows
// the assets and debts totals of both years, then the quotas, then the transport section.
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
    // Unlike escreverLinhas, a change back to an empty group still prints its heading, here an
    // empty line, after "TRANSPORTES".
    std::string grupo;
    std::cout << "TRANSPORTES\n";
    for (const auto& linha : CalculosTransporte::linhas()) {
        if (grupo != linha.grupo) std::cout << (grupo = linha.grupo) << '\n';
        // Each transport line holds a pointer to a member of CalculosTransporte, read from the
        // filled object.
        escreverLinha(linha.descricao, transporte.*linha.valor);
    }
}

// --- The same figures as JSON, keyed by the delivery file's field names ---------

using Json = nlohmann::ordered_json;

// The fields of the complete model, each from its computing operation.
const std::vector<std::pair<const char*, std::function<double(const DeclaracaoCompleta&)>>>& camposCompleta() {
    using D = DeclaracaoCompleta;
    // Built once, on the first call, and shared by every later call. The vector's order is the
    // order of the keys in the ordered JSON. Member pointers convert to std::function directly;
    // the lambdas are needed where the operation takes a Beneficiario.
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
    // ordered_json keeps insertion order, so the keys come out in the order they are set here.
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
    // Only a complete return gets the extra fields; for a simplified one the cast yields null and
    // they are left out.
    if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&d)) {
        for (const auto& [nome, valor] : camposCompleta()) json[nome] = valor(*completa);
    }
    // A negative balance is a refund and a positive one is tax to pay. Example: -120 gives
    // VR_IMPREST 120 and VR_IMPPAGAR 0, while 0 gives both 0.
    const double saldo = d.saldoImposto();
    json["VR_IMPREST"] = saldo < 0.0 ? -saldo : 0.0;
    json["VR_IMPPAGAR"] = saldo > 0.0 ? saldo : 0.0;
    const Declaracao::Quotas quotas = d.quotas();
    json["NR_QUOTAS"] = quotas.numero;
    json["VR_QUOTA"] = quotas.valor;
    // The table tax on the base, before any deduction from tax or payment, so it can differ from
    // VR_IMPDEV.
    json["impostoTabela"] = d.impostoPelaTabela(d.baseCalculo());
    json["modelo"] = id.completa() ? "completa" : "simplificada";
    json["VR_IMPRV"] = d.impostoPagoRendaVariavel();
    json["VR_IMPGC"] = d.impostoPagoGanhosCapital();
    json["VR_IMPPAGOVCBENS"] = d.impostoPagoMoedaEstrangeiraBens();
    json["VR_IMPPAGOVCESPECIE"] = d.impostoPagoMoedaEstrangeiraEspecie();
    // Transport figures exist only for the simplified model.
    if (!id.completa()) {
        CalculosTransporte transporte(id);
        fachada.resumos().preencherTransporte(id, transporte);
        for (const auto& linha : CalculosTransporte::linhas()) {
            // The numbered lines ("01. ..." to "08. ..."); the subtotals have no number.
            const std::string descricao = linha.descricao;
            // The size check guards the index. Example: "03. ..." has '.' at index 2 and becomes
            // the key "transporte03"; a subtotal's text fails the test and is skipped.
            if (descricao.size() > 2 && descricao[2] == '.') json["transporte" + descricao.substr(0, 2)] = transporte.*linha.valor;
        }
    }
    return json;
}

// --- How the figures were made (--explicar) -------------------------------------

// The figure a key names; an unknown key is told with the keys there are.
FiguraCalculo figuraPorChave(const std::string& chave) {
    // porChave answers an empty optional for an unknown key, and only then is the list of keys
    // built.
    if (const auto figura = RegrasCalculo::porChave(chave)) return *figura;
    std::string chaves;
    // Walks every enumerator from 0 up to Fim, which must be the last one, joining their keys with
    // ", " and no separator before the first.
    for (int i = 0; i < static_cast<int>(FiguraCalculo::Fim); ++i)
        chaves += (i ? ", " : "") + std::string(RegrasCalculo::regra(static_cast<FiguraCalculo>(i)).chave);
    // The message reaches the user through executar, which prints a failure's text on standard
    // error.
    throw EErroOrva("Figura desconhecida: " + chave + ". As figuras são: " + chaves);
}

Json origemJson(const OrigemOperando& o) {
    using T = OrigemOperando::Tipo;
    Json json;
    // A field operand falls through to the sheet case, so it carries its field and also the sheet
    // it belongs to; an item is written only when above zero.
    switch (o.tipo) {
        case T::Figura:
            json["figura"] = RegrasCalculo::regra(o.figura).chave;
            break;
        case T::Campo:
            json["campo"] = CatalogoCampos::rotulo(o.campo);
            json["idCampo"] = static_cast<int>(o.campo);
            [[fallthrough]];
        case T::Ficha:
            json["ficha"] = CatalogoFichas::titulo(o.ficha);
            json["idFicha"] = static_cast<int>(o.ficha);
            if (o.item > 0) json["item"] = o.item;
            break;
        case T::Constante:
            json["constante"] = true;
            break;
    }
    // Every kind of operand also gets a readable description, constants included.
    json["descricao"] = DescricaoExplicacao::origem(o);
    return json;
}

Json explicacaoJson(const Explicacao& e) {
    const RegrasCalculo::Regra& regra = RegrasCalculo::regra(e.figura);
    Json json;
    json["figura"] = regra.chave;
    json["nome"] = regra.nome;
    json["valor"] = e.valor;
    json["regra"] = regra.regra;
    json["operacao"] = RegrasCalculo::operacao(e.operacao);
    json["calculo"] = DescricaoExplicacao::operacao(e);
    json["limiteAplicado"] = e.limiteAplicado;
    // Rates go as text ("27,5%", "2,8884"): the numbers of the output carry two decimals.
    if (e.operacao == OperacaoCalculo::TabelaProgressiva) {
        // An upper limit of zero or less is written as null, not as a number.
        json["faixa"] = {{"acimaDe", e.faixa.acimaDe},
                         {"ate", e.faixa.ate > 0.0 ? Json(e.faixa.ate) : Json(nullptr)},
                         {"aliquota", DescricaoExplicacao::taxa(e.faixa.aliquota)},
                         {"parcelaDeduzir", e.faixa.parcela}};
    }
    // The rate is written only for the operations that use one, and the limit only for the three
    // that apply one.
    if (e.operacao == OperacaoCalculo::Produto || e.operacao == OperacaoCalculo::DescontoLimitado)
        json["taxa"] = DescricaoExplicacao::taxa(e.taxa);
    if (e.operacao == OperacaoCalculo::Minimo || e.operacao == OperacaoCalculo::SomaLimitadaCada ||
        e.operacao == OperacaoCalculo::DescontoLimitado)
        json["limite"] = e.limite;
    Json operandos = Json::array();
    for (const Operando& o : e.operandos) {
        Json operando;
        operando["valor"] = o.valor;
        // The sign is written only when the text description shows one for this operand, and then
        // from subtrai alone.
        if (const std::string sinal = DescricaoExplicacao::sinal(e, o); !sinal.empty())
            operando["sinal"] = o.subtrai ? "-" : "+";
        operando["origem"] = origemJson(o.origem);
        operandos.push_back(std::move(operando));
    }
    json["operandos"] = std::move(operandos);
    return json;
}

// The figure and every figure of its tree, each once, in the order met.
void juntarArvore(const MemoriaCalculo& memoria, FiguraCalculo figura,
                  std::vector<const Explicacao*>& lista) {
    // A figure missing from the memory or already listed ends the branch; the second check also
    // stops a figure that leads back to itself. The walk is depth-first, the parent before its
    // operands.
    const Explicacao* e = memoria.explicacao(figura);
    if (!e || std::find(lista.begin(), lista.end(), e) != lista.end()) return;
    lista.push_back(e);
    for (const Operando& o : e->operandos)
        if (o.origem.tipo == OrigemOperando::Tipo::Figura) juntarArvore(memoria, o.origem.figura, lista);
}

int explicar(IFachadaORVA& fachada, const std::string& cpf, bool emJson, const std::string& chave) {
    const auto id = identidadePorCpf(fachada, cpf);
    // The key is checked before the computation runs, so an unknown key fails without computing
    // the return.
    const std::optional<FiguraCalculo> figura =
        chave.empty() ? std::nullopt : std::optional<FiguraCalculo>(figuraPorChave(chave));
    const MemoriaCalculo memoria = fachada.explicacoes().explicarCalculo(*id);
    // A known key can still be absent when this return's computation never made that figure.
    if (figura && !memoria.explicacao(*figura))
        throw EErroOrva("A figura " + chave + " não faz parte do cálculo desta declaração.");
    std::vector<const Explicacao*> lista;
    // With a figure, its tree; without one, every explanation in the memory's order.
    if (figura)
        juntarArvore(memoria, *figura, lista);
    else
        lista = memoria.todas();
    if (emJson) {
        Json json = Json::array();
        for (const Explicacao* e : lista) json.push_back(explicacaoJson(*e));
        // jsonComDuasCasas writes the numbers with two decimals, the reason rates go as text.
        std::cout << jsonComDuasCasas(json) << '\n';
        return 0;
    }
    // Text for one figure comes straight from DescricaoExplicacao::linhas with true; the collected
    // tree is used only by the JSON output.
    if (figura) {
        for (const std::string& linha : DescricaoExplicacao::linhas(memoria, *figura, true))
            std::cout << linha << '\n';
        return 0;
    }
    // Without a figure, each explanation is printed on its own, with false, and followed by a
    // blank line.
    for (const Explicacao* e : lista) {
        for (const std::string& linha : DescricaoExplicacao::linhas(memoria, e->figura, false))
            std::cout << linha << '\n';
        std::cout << '\n';
    }
    return 0;
}

int calcular(IFachadaORVA& fachada, const std::string& cpf, bool emJson) {
    // Only reads: the identity lookup is the one for looking, not the one for changing.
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
    // Every question is answered "no". Whatever the questions recorded goes to standard output
    // before the figures.
    RespostasComando respostas(false);
    // Given no account and the typed number, so the use case only settles quotas.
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
    // Given the account and no quota number, the opposite of the quotas command.
    PerguntasAcertoComando perguntas(respostas, conta, std::nullopt);
    AcertoImposto(fachada, perguntas).informarConta(*id);
    respostas.escrever(std::cout);
    // Read back from the return, so what is printed is what was stored, not what was typed.
    const InformacoesBancarias& guardada =
        fachada.declaracoes().recuperarDeclaracao(*id).informacoesBancarias();
    // Example: "1234" with "5" gives "1234-5"; with no digit, just "1234".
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
    // When podeConverter refuses, nothing is converted and the exit code is still 0; the recorded
    // answers tell the user why.
    if (conversao.podeConverter(*id)) conversao.converter(*id);
    respostas.escrever(std::cout);
    return 0;
}

// One object serves all four commands; only the options of the command given are parsed into it.
struct ArgumentosCalculo {
    std::string cpf;
    LoteDeclaracoes::Alvo alvo;
    bool json = false;
    bool sim = false;
    std::string explicar;
    // The default is never used, since N is required.
    int quotas = 1;
    std::string banco, agencia, dvAgencia, conta, dvConta;
};

const RegistroComandos::Adicionar registroCalculo{[](CLI::App& app, ContextoCli& ctx) {
    // Shared by the callbacks so the arguments outlive this registering lambda; ctx is captured by
    // reference and must outlive the run of the app.
    auto args = std::make_shared<ArgumentosCalculo>();

    auto* cmdCalcular = app.add_subcommand("calcular", "Mostra o resumo do cálculo do imposto da declaração");
    LoteDeclaracoes::adicionarAlvo(*cmdCalcular, args->alvo);
    cmdCalcular->add_flag("--json", args->json, "Um objeto JSON com os campos da declaração de entrega");
    auto* optExplicar =
        cmdCalcular
            ->add_option(
                "--explicar", args->explicar,
                "Como foi calculado: a árvore da FIGURA (ex.: impostoDevido), ou de todas sem FIGURA")
            ->expected(0, 1);
    cmdCalcular->callback([&ctx, args, optExplicar] {
        // The count tells "--explicar with no figure" apart from no --explicar at all, which an
        // empty string alone cannot.
        const bool explicando = optExplicar->count() > 0;
        LoteDeclaracoes::executarNoAlvo(ctx, args->alvo, args->json,
                                        [args, explicando](IFachadaORVA& f, const std::string& cpf) {
                                            return explicando ? explicar(f, cpf, args->json, args->explicar)
                                                              : calcular(f, cpf, args->json);
                                        });
    });

    auto* cmdQuotas = app.add_subcommand("quotas", "Informa o número de quotas do imposto a pagar");
    cmdQuotas->add_option("CPF", args->cpf, "CPF da declaração")->required();
    // CLI11 rejects anything that is not an integer; zero or a negative number passes here and is
    // brought up to 1 later.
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
        // Built after parsing, when the options hold their values; the check digits stay empty
        // when not given. It is captured by value into the work.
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
        // --sim decides every answer of the conversion's questions, its confirmation included.
        executarDeclaracao(ctx, [args](IFachadaORVA& f) { return converter(f, args->cpf, args->sim); });
    });
}};

}  // namespace

}  // namespace orva::cli
