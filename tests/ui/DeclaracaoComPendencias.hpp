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
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "model/RendimentoPFExterior.hpp"

namespace orva::teste_ui {

enum class Quebra { Vazia, NoBrasil, NoExterior };

inline constexpr double kNegativo = -1.0;
inline constexpr const char* kCpfInvalido = "11111111112";

inline void quebrarIdentificacao(IFachadaORVA& f, const IdDeclaracao& id, bool exterior) {
    Contribuinte& c = f.contribuinte(id);
    c.setTituloEleitoral("123");
    // The estate: the administrator's ficha is checked too.
    c.setNaturezaOcupacao({"81", ""});
    c.setOcupacaoPrincipal({"999", ""});
    c.conjuge().setCpf(kCpfInvalido);
    Endereco& e = c.endereco();
    e.setTipoEndereco(exterior ? 1 : 0);
    e.setCodigoPais(exterior ? "999" : "");
    e.setCodigoExterior(exterior ? "999" : "");
    e.setUf({"XX", ""});
    e.setCep("123");
    f.salvarContribuinte(id);

    Inventariante& inventariante = f.inventariante(id);
    // Abroad the administrator is the taxpayer: the estate's own issue.
    inventariante.setCpf(exterior ? id.cpf() : kCpfInvalido);
    inventariante.setNome("A1");
    f.salvarInventariante(id);

    Declaracao& d = f.recuperarDeclaracao(id);
    d.setMudancaEndereco(kNao);
    d.setDeclaracaoConjunta(kNao);
    d.id().setRetificadora(exterior ? kSim : kNaoRespondido);
    d.setNumeroReciboDeclaracaoAnterior(exterior ? "123" : "");
    f.salvarDeclaracao(d.id());
}

inline void quebrarBensEDividas(IFachadaORVA& f, const IdDeclaracao& id) {
    auto bem = std::make_unique<Bem>();
    bem->setCodigo("99");
    bem->setLocalizacao(Bem::kNoBrasil + 1);
    bem->setValorAnoAnterior(kNegativo);
    bem->setValorAnoAtual(kNegativo);
    f.incluirBem(id, std::move(bem));
    auto semValor = std::make_unique<Bem>();
    semValor->setCodigo("62");
    semValor->setLocalizacao(Bem::kNoBrasil);
    semValor->setDiscriminacao("TERRENO");
    f.incluirBem(id, std::move(semValor));
    auto noExterior = std::make_unique<Bem>();
    noExterior->setCodigo("11");
    noExterior->setLocalizacao(Bem::kNoBrasil + 1);
    noExterior->setCodigoPais(999);
    noExterior->setDiscriminacao("APARTAMENTO");
    noExterior->setValorAnoAtual(10.0);
    f.incluirBem(id, std::move(noExterior));
    f.salvarBens(id);

    auto divida = std::make_unique<Divida>();
    divida->setCodigo("99");
    divida->setValorAnoAnterior(kNegativo);
    divida->setValorAnoAtual(kNegativo);
    f.incluirDivida(id, std::move(divida));
    f.salvarDividas(id);
}

inline void quebrarPessoas(IFachadaORVA& f, const IdDeclaracao& id) {
    auto dependente = f.novoDependente(id);
    dependente->setCodigo("99");
    dependente->setCpf(kCpfInvalido);
    f.incluirDependente(id, std::move(dependente));
    auto nascido = f.novoDependente(id);
    nascido->setCodigo("21");
    nascido->setNome("B2");
    nascido->setDataNascimento(*Data::ler("01/01/2010"));
    f.incluirDependente(id, std::move(nascido));
    f.salvarDependentes(id);

    for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        auto fonte = std::make_unique<RendPJ>();
        fonte->setCgcCpf("11222333000180");
        fonte->setCpfBeneficiario(kCpfInvalido);
        fonte->setRendimento(kNegativo);
        fonte->setImpostoRetidoFonte(kNegativo);
        fonte->setDecimoTerceiro(kNegativo);
        fonte->setPrevidenciaOficial(kNegativo);
        f.incluirRendPJ(id, std::move(fonte), b);
        auto semNome = std::make_unique<RendPJ>();
        semNome->setCgcCpf("11222333000181");
        f.incluirRendPJ(id, std::move(semNome), b);
        auto semCnpj = std::make_unique<RendPJ>();
        semCnpj->setNomeFontePagadora("EMPRESA");
        f.incluirRendPJ(id, std::move(semCnpj), b);
        f.salvarRendPJ(id, b);
    }
}

inline void quebrarCompleta(IFachadaORVA& f, const IdDeclaracao& id) {
    for (const Beneficiario b : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto meses = f.mesesRendimentosPF(id, b);
        RendimentoPFExterior* janeiro = meses->primeiro();
        for (const ColunaPF coluna : RendimentoPFExterior::kColunas) janeiro->setValor(coluna, kNegativo);
        janeiro->setDeducaoDependentes(99999.0);
        RendimentoPFExterior* fevereiro = meses->proximo(janeiro);
        fevereiro->setLivroCaixa(1000.0);
        f.salvarRendimentosPF(id, b);
    }
    RendIsentosNaoTributaveis& isentos = f.rendIsentos(id);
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
    f.salvarRendIsentos(id);
    RendTribExclusiva& exclusivos = f.rendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(kNegativo);
    exclusivos.setOutros(kNegativo);
    exclusivos.setRendDependentes(kNegativo);
    f.salvarRendTribExclusiva(id);
    auto& completa = dynamic_cast<DeclaracaoCompleta&>(f.recuperarDeclaracao(id));
    completa.setImpostoComplementar(kNegativo);
    completa.setImpostoPagoExterior(kNegativo);
    f.salvarDeclaracao(completa.id());

    auto pagamento = f.novoPagamento(id);
    pagamento->setCodigo("99");
    pagamento->setNiBeneficiario(kCpfInvalido);
    pagamento->setValorReembolsado(kNegativo);
    f.incluirPagamento(id, std::move(pagamento));
    auto semNome = f.novoPagamento(id);
    semNome->setCodigo("10");
    semNome->setNiBeneficiario("11222333000181");
    semNome->setValorPago(kNegativo);
    f.incluirPagamento(id, std::move(semNome));
    auto semBeneficiario = f.novoPagamento(id);
    semBeneficiario->setCodigo("01");
    semBeneficiario->setNome("ESCOLA");
    f.incluirPagamento(id, std::move(semBeneficiario));
    f.salvarPagamentos(id);
}

inline void quebrarSimplificada(IFachadaORVA& f, const IdDeclaracao& id) {
    // One record for the holder and the dependents.
    RendImpostoPago& r = f.rendImpostoPago(id);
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
    f.salvarRendImpostoPago(id);
}

inline void quebrarRendaVariavel(IFachadaORVA& f, const IdDeclaracao& id) {
    RendaVariavel* mes = f.mesRendaVariavel(id, 3);
    mes->setIrFonteDayTradeMes(kNegativo);
    mes->setImpostoPago(kNegativo);
    mes->setResultadoNegativoAnteriorComum(kNegativo);
    mes->setResultadoNegativoAnteriorDayTrade(kNegativo);
    f.salvarRendaVariavel(id);
}

// In Brazil receipts and herd without any property (the first issue of the
// run); abroad a property of unknown codes.
inline void quebrarAtividadeRural(IFachadaORVA& f, const IdDeclaracao& id) {
    ReceitasDespesasAR* mes = f.mesReceitasDespesasAR(id, 2);
    mes->setReceitaBrutaMensal(kNegativo);
    mes->setDespesasCusteioInvestimento(kNegativo);
    f.salvarReceitasDespesasAR(id);

    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->setLugar(LocalAtividadeRural::Exterior);
    imovel->setCodigo("99");
    imovel->setCondicaoExploracao("9");
    imovel->setArea(kNegativo);
    imovel->setParticipacao(kNegativo);
    f.incluirIdentificacaoAR(id, LocalAtividadeRural::Exterior, std::move(imovel));
    f.salvarIdentificacaoAR(id, LocalAtividadeRural::Exterior);

    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setPais(999);
    pais->setReceitaBrutaAnual(kNegativo);
    pais->setDespesasCusteioInvestimento(kNegativo);
    f.incluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.salvarReceitasDespesasExteriorAR(id);

    for (const LocalAtividadeRural local : {LocalAtividadeRural::Brasil, LocalAtividadeRural::Exterior}) {
        ResultadoAR& resultado = f.resultadoAR(id, local);
        resultado.setPrejuizoExercicioAnterior(kNegativo);
        resultado.setReceitaVendaEntregaFutura(kNegativo);
        resultado.setValorAdiantamento(kNegativo);
        f.salvarResultadoAR(id, local);

        RebanhoAR* rebanho = f.especieRebanhoAR(id, local, 1);
        rebanho->setValor(CampoRebanho::EstoqueInicial, 1);
        rebanho->setValor(CampoRebanho::Vendas, 5);
        f.salvarRebanhoAR(id, local);

        auto bem = std::make_unique<BemAR>();
        bem->setLugar(local);
        bem->setCodigo("99");
        bem->setPaisBem(999);
        bem->setValor(kNegativo);
        f.incluirBemAR(id, local, std::move(bem));
        f.salvarBensAR(id, local);

        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(local);
        divida->setContraidaAnoAnterior(kNegativo);
        divida->setContraidaAnoAtual(kNegativo);
        divida->setPagaAnoAtual(kNegativo);
        f.incluirDividaAR(id, local, std::move(divida));
        f.salvarDividasAR(id, local);
    }
}

inline void quebrarDeclaracao(IFachadaORVA& f, const IdDeclaracao& id, Quebra quebra) {
    if (quebra == Quebra::Vazia) return;
    f.recuperarDeclaracao(id).carregarTudo();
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
