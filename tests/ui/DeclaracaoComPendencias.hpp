/*
 * Entry is quebrarDeclaracao, which leaves a Vazia return as it is and otherwise loads the whole
 * return, then edits it one area at a time through the facade. Each quebrar function fetches a
 * record or list from the facade for the given id, sets values on it and saves it with the
 * matching salvar call before moving on. The order is identification, goods and debts, dependents
 * and company incomes, then either the complete or the simplified income records (chosen by
 * id.completa()), variable income and rural activity. The id must name a return the facade can
 * already recover, since every step starts from it.
 */
#pragma once
// Returns that the verification finds wrong in every ficha it checks, so that
// a test can take each issue it reports (its ficha, field and item) to the
// window: a new return with nothing typed, and two filled with wrong values,
// one with its address in Brazil and one abroad. Amounts are negative (every
// amount check refuses that), codes are not in their tables, identifiers fail
// their check digits, names and descriptions are blank.
#include <memory>
#include <string>

#include "core/Data.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "model/Bem.hpp"
#include "model/Conjuge.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "model/RendimentoPFExterior.hpp"

namespace orva::teste_ui {

// Vazia returns before anything is touched. NoBrasil and NoExterior differ only in the exterior
// flag passed to quebrarIdentificacao; every later step is the same for both.
enum class Quebra { Vazia, NoBrasil, NoExterior };

inline constexpr double kNegativo = -1.0;
inline constexpr const char* kCpfInvalido = "11111111112";

// Three records are changed here (contributor, administrator and the return itself), and each is
// saved right after its own edits.
inline void quebrarIdentificacao(IFachadaORVA& f, const IdDeclaracao& id, bool exterior) {
    Contribuinte& c = f.identificacao().contribuinte(id);
    c.setTituloEleitoral("123");
    // The estate: the administrator's ficha is checked too.
    c.setNaturezaOcupacao({"81", ""});
    c.setOcupacaoPrincipal({"999", ""});
    c.conjuge().setCpf(kCpfInvalido);
    Endereco& e = c.endereco();
    // Abroad the type is 1 and the country and foreign codes get "999"; in Brazil they stay blank.
    // UF "XX" and CEP "123" are set in both cases, so the address carries issues either way.
    e.setTipoEndereco(exterior ? 1 : 0);
    e.setCodigoPais(exterior ? "999" : "");
    e.setCodigoExterior(exterior ? "999" : "");
    e.setUf({"XX", ""});
    e.setCep("123");
    f.identificacao().salvarContribuinte(id);

    Inventariante& inventariante = f.identificacao().inventariante(id);
    // Abroad the administrator is the taxpayer: the estate's own issue.
    inventariante.setCpf(exterior ? id.cpf() : kCpfInvalido);
    inventariante.setNome("A1");
    f.identificacao().salvarInventariante(id);

    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    d.setMudancaEndereco(kNao);
    d.setDeclaracaoConjunta(kNao);
    // Abroad the return is marked as a rectification with receipt "123"; in Brazil the answer is
    // left unanswered and the receipt blank.
    d.id().setRetificadora(exterior ? kSim : kNaoRespondido);
    d.setNumeroReciboDeclaracaoAnterior(exterior ? "123" : "");
    f.declaracoes().salvarDeclaracao(d.id());
}

// There are three goods: an unknown code "99" placed abroad with negative values, a "62" in Brazil
// with a description but no values, and an "11" abroad with country 999 and a current value of
// 10.0. All goods are saved once after the three inclusions, and the single debt is saved
// afterwards.
inline void quebrarBensEDividas(IFachadaORVA& f, const IdDeclaracao& id) {
    auto bem = std::make_unique<Bem>();
    bem->setCodigo("99");
    // kNoBrasil + 1 is the location this file uses for a good outside Brazil, as for noExterior
    // below.
    bem->setLocalizacao(Bem::kNoBrasil + 1);
    bem->setValorAnoAnterior(kNegativo);
    bem->setValorAnoAtual(kNegativo);
    f.bens().incluirBem(id, std::move(bem));
    auto semValor = std::make_unique<Bem>();
    semValor->setCodigo("62");
    semValor->setLocalizacao(Bem::kNoBrasil);
    semValor->setDiscriminacao("TERRENO");
    f.bens().incluirBem(id, std::move(semValor));
    auto noExterior = std::make_unique<Bem>();
    noExterior->setCodigo("11");
    noExterior->setLocalizacao(Bem::kNoBrasil + 1);
    noExterior->setCodigoPais(999);
    noExterior->setDiscriminacao("APARTAMENTO");
    noExterior->setValorAnoAtual(10.0);
    f.bens().incluirBem(id, std::move(noExterior));
    f.bens().salvarBens(id);

    auto divida = std::make_unique<Divida>();
    divida->setCodigo("99");
    divida->setValorAnoAnterior(kNegativo);
    divida->setValorAnoAtual(kNegativo);
    f.bens().incluirDivida(id, std::move(divida));
    f.bens().salvarDividas(id);
}

// There are two dependents: code "99" with the invalid CPF and no name, and code "21" with a name
// and a 2010 birth date. Then each beneficiary gets three company incomes: negative amounts with
// the invalid beneficiary CPF, a CNPJ with no payer name, and a payer name with no CNPJ.
inline void quebrarPessoas(IFachadaORVA& f, const IdDeclaracao& id) {
    auto dependente = f.deducoes().novoDependente(id);
    dependente->setCodigo("99");
    dependente->setCpf(kCpfInvalido);
    f.deducoes().incluirDependente(id, std::move(dependente));
    auto nascido = f.deducoes().novoDependente(id);
    nascido->setCodigo("21");
    nascido->setNome("B2");
    // Data::ler's result is dereferenced without a check, so the literal must parse.
    nascido->setDataNascimento(*Data::ler("01/01/2010"));
    f.deducoes().incluirDependente(id, std::move(nascido));
    f.deducoes().salvarDependentes(id);

    for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        auto fonte = std::make_unique<RendPJ>();
        fonte->setCgcCpf("11222333000180");
        fonte->setCpfBeneficiario(kCpfInvalido);
        fonte->setRendimento(kNegativo);
        fonte->setImpostoRetidoFonte(kNegativo);
        fonte->setDecimoTerceiro(kNegativo);
        fonte->setPrevidenciaOficial(kNegativo);
        f.rendimentos().incluirRendPJ(id, std::move(fonte), b);
        auto semNome = std::make_unique<RendPJ>();
        semNome->setCgcCpf("11222333000181");
        f.rendimentos().incluirRendPJ(id, std::move(semNome), b);
        auto semCnpj = std::make_unique<RendPJ>();
        semCnpj->setNomeFontePagadora("EMPRESA");
        f.rendimentos().incluirRendPJ(id, std::move(semCnpj), b);
        f.rendimentos().salvarRendPJ(id, b);
    }
}

// This runs only for complete returns. January and February are dereferenced unchecked, so
// mesesRendimentosPF must yield at least two months for each beneficiary. Every January column is
// set negative, with a dependents deduction of 99999.0, and February gets a livro caixa of 1000.0.
inline void quebrarCompleta(IFachadaORVA& f, const IdDeclaracao& id) {
    for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto meses = f.rendimentos().mesesRendimentosPF(id, b);
        RendimentoPFExterior* janeiro = meses->primeiro();
        for (const ColunaPF coluna : RendimentoPFExterior::kColunas) janeiro->setValor(coluna, kNegativo);
        janeiro->setDeducaoDependentes(99999.0);
        RendimentoPFExterior* fevereiro = meses->proximo(janeiro);
        fevereiro->setLivroCaixa(1000.0);
        f.rendimentos().salvarRendimentosPF(id, b);
    }
    RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(id);
    isentos.setIsentoLucros(kNegativo);
    isentos.setIsentoIndenizacao(kNegativo);
    isentos.setIsentoPeculio(kNegativo);
    isentos.setIsentoAposentadoria(kNegativo);
    isentos.setIsentoPoupanca(kNegativo);
    isentos.setIsentoPensao(kNegativo);
    isentos.setIsentoPatrimonio(kNegativo);
    isentos.setIsentoOutros(kNegativo);
    isentos.setAvisoUnico(kNegativo);
    isentos.setAvisoMoeda(kNegativo);
    isentos.setAvisoPequeno(kNegativo);
    isentos.setAvisoOutros(kNegativo);
    isentos.setRendDependentes(kNegativo);
    f.rendimentos().salvarRendIsentos(id);
    RendTribExclusiva& exclusivos = f.rendimentos().rendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(kNegativo);
    exclusivos.setOutros(kNegativo);
    exclusivos.setRendDependentes(kNegativo);
    f.rendimentos().salvarRendTribExclusiva(id);
    // A dynamic_cast to a reference throws std::bad_cast if the return is not complete;
    // quebrarDeclaracao calls this function only when id.completa() is true.
    auto& completa = dynamic_cast<DeclaracaoCompleta&>(f.declaracoes().recuperarDeclaracao(id));
    completa.setImpostoComplementar(kNegativo);
    completa.setImpostoPagoExterior(kNegativo);
    f.declaracoes().salvarDeclaracao(completa.id());

    // There are three payments: "99" with the invalid NI and a negative reimbursement, "10" with
    // an NI but no name and a negative amount paid, and "01" with a name but no beneficiary NI.
    auto pagamento = f.deducoes().novoPagamento(id);
    pagamento->setCodigo("99");
    pagamento->setNiBeneficiario(kCpfInvalido);
    pagamento->setValorReembolsado(kNegativo);
    f.deducoes().incluirPagamento(id, std::move(pagamento));
    auto semNome = f.deducoes().novoPagamento(id);
    semNome->setCodigo("10");
    semNome->setNiBeneficiario("11222333000181");
    semNome->setValorPago(kNegativo);
    f.deducoes().incluirPagamento(id, std::move(semNome));
    auto semBeneficiario = f.deducoes().novoPagamento(id);
    semBeneficiario->setCodigo("01");
    semBeneficiario->setNome("ESCOLA");
    f.deducoes().incluirPagamento(id, std::move(semBeneficiario));
    f.deducoes().salvarPagamentos(id);
}

// This runs only for simplified returns. Every field is set negative on the one record, which is
// saved once at the end.
inline void quebrarSimplificada(IFachadaORVA& f, const IdDeclaracao& id) {
    // One record for the holder and the dependents.
    RendImpostoPago& r = f.rendimentos().rendImpostoPago(id);
    r.setRendTribPF(kNegativo);
    r.setImpComplementar(kNegativo);
    r.setRendIsentosNaoTributaveis(kNegativo);
    r.setRendTribExclusiva(kNegativo);
    r.setDecimoTerceiroTitular(kNegativo);
    r.setRendTribPFDependentes(kNegativo);
    r.setImpComplementarDependentes(kNegativo);
    r.setDecimoTerceiroDependentes(kNegativo);
    r.setRendTribExclusivaDependentes(kNegativo);
    r.setRendIsentosNaoTributaveisDependentes(kNegativo);
    f.rendimentos().salvarRendImpostoPago(id);
}

inline void quebrarRendaVariavel(IFachadaORVA& f, const IdDeclaracao& id) {
    // The month-3 pointer is used unchecked, so the facade must return a record for that month.
    // Its fields are changed in place before the save.
    RendaVariavel* mes = f.rendaVariavel().mesRendaVariavel(id, 3);
    mes->setIrFonteDayTradeMes(kNegativo);
    mes->setImpostoPago(kNegativo);
    mes->setResultadoNegativoAnteriorComum(kNegativo);
    mes->setResultadoNegativoAnteriorDayTrade(kNegativo);
    f.rendaVariavel().salvarRendaVariavel(id);
}

// In Brazil receipts and herd without any property (the first issue of the
// run); abroad a property of unknown codes.
inline void quebrarAtividadeRural(IFachadaORVA& f, const IdDeclaracao& id) {
    ReceitasDespesasAR* mes = f.atividadeRural().mesReceitasDespesasAR(id, 2);
    mes->setReceitaBrutaMensal(kNegativo);
    mes->setDespesasCusteioInvestimento(kNegativo);
    f.atividadeRural().salvarReceitasDespesasAR(id);

    auto imovel = std::make_unique<IdentificacaoAR>();
    // Both the property's place and the list it goes into are Exterior. It gets code "99",
    // condition "9", and negative area and share.
    imovel->setLugar(LocalAtividadeRural::Exterior);
    imovel->setCodigo("99");
    imovel->setCondicaoExploracao("9");
    imovel->setArea(kNegativo);
    imovel->setParticipacao(kNegativo);
    f.atividadeRural().incluirIdentificacaoAR(id, LocalAtividadeRural::Exterior, std::move(imovel));
    f.atividadeRural().salvarIdentificacaoAR(id, LocalAtividadeRural::Exterior);

    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setPais(999);
    pais->setReceitaBrutaAnual(kNegativo);
    pais->setDespesasCusteioInvestimento(kNegativo);
    f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.atividadeRural().salvarReceitasDespesasExteriorAR(id);

    // The same result, herd, rural good and debt edits are applied to Brazil and to abroad, each
    // saved under its own place.
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Brasil, LocalAtividadeRural::Exterior}) {
        ResultadoAR& resultado = f.atividadeRural().resultadoAR(id, local);
        resultado.setPrejuizoExercicioAnterior(kNegativo);
        resultado.setReceitaVendaEntregaFutura(kNegativo);
        resultado.setValorAdiantamento(kNegativo);
        f.atividadeRural().salvarResultadoAR(id, local);

        RebanhoAR* rebanho = f.atividadeRural().especieRebanhoAR(id, local, 1);
        // For species 1, sales of 5 against an initial stock of 1 leave 4 more head sold than
        // held.
        rebanho->setValor(CampoRebanho::EstoqueInicial, 1);
        rebanho->setValor(CampoRebanho::Vendas, 5);
        f.atividadeRural().salvarRebanhoAR(id, local);

        auto bem = std::make_unique<BemAR>();
        bem->setLugar(local);
        bem->setCodigo("99");
        bem->setPaisBem(999);
        bem->setValor(kNegativo);
        f.atividadeRural().incluirBemAR(id, local, std::move(bem));
        f.atividadeRural().salvarBensAR(id, local);

        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(local);
        divida->setContraidaAnoAnterior(kNegativo);
        divida->setContraidaAnoAtual(kNegativo);
        divida->setPagaAnoAtual(kNegativo);
        f.atividadeRural().incluirDividaAR(id, local, std::move(divida));
        f.atividadeRural().salvarDividasAR(id, local);
    }
}

inline void quebrarDeclaracao(IFachadaORVA& f, const IdDeclaracao& id, Quebra quebra) {
    if (quebra == Quebra::Vazia) return;
    // carregarTudo is called on the recovered return before any quebrar step edits or saves its
    // parts.
    f.declaracoes().recuperarDeclaracao(id).carregarTudo();
    quebrarIdentificacao(f, id, quebra == Quebra::NoExterior);
    quebrarBensEDividas(f, id);
    quebrarPessoas(f, id);
    if (id.completa())
        quebrarCompleta(f, id);
    else
        quebrarSimplificada(f, id);
    quebrarRendaVariavel(f, id);
    quebrarAtividadeRural(f, id);
}

}  // namespace orva::teste_ui
