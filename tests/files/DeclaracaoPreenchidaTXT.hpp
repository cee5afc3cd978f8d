/*
 * Builds one filled return through the IFachadaORVA facade for the file tests: novaDeclaracao
 * creates and saves an empty original, and preencherDeclaracao then fills it section by section.
 * preencherDeclaracao loads the whole return first, fills identification, assets and debts,
 * dependants and payments, and income, and then fills each demonstrative only when probing it with
 * demonstrativoDisponivel throws no EErroOrva. Each filler follows the facade's order: get or
 * create an item, set it, include it, then call the matching salvar, with reiniciar first for the
 * capital gain and exchange variation lists. OpcoesDeclaracao picks the complete or simplified
 * path, the number of assets and the text transform passed down to every filler.
 */
#pragma once
// A return with every ficha filled through the facade, the rural activity, the
// variable income and both imported demonstratives included: every value that
// the declaration file carries is given, each of its own. Texts pass through a
// function, so that a test of the delivery file (whose lines are normalised)
// can give them in normal form already. The number of assets can be raised
// for the benchmark.
#include <functional>
#include <memory>
#include <string>

#include "core/Data.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/Especie.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "demonstratives/VariacaoCambialMEstrangeira.hpp"
#include "demonstratives/VariacaoCambialMista.hpp"
#include "demonstratives/VariacaoCambialReais.hpp"
#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/ColecaoRendimentosPF.hpp"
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
#include "demonstratives/ColecaoRendaVariavel.hpp"
#include "tables/ColecaoElementosTabela.hpp"

namespace orva::teste {

using Texto = std::function<std::string(const std::string&)>;

// The default Texto: hands each text back unchanged, as typed.
inline std::string comoDigitado(const std::string& texto) { return texto; }

// Read by preencherDeclaracao: completa chooses between the complete and simplified paths, bens
// sets how many assets preencherBensEDividas adds, and texto is applied to each free text before
// it is set.
struct OpcoesDeclaracao {
    bool completa = true;
    int bens = 3;
    Texto texto = comoDigitado;
};

// The description the table gives a code (occupations are found under their groups).
inline std::string descricao(ColecaoElementosTabela tabela, const std::string& codigo) {
    // Searches depth first: each element's code is compared before its children are searched, and
    // an empty result from a child table lets the walk go on to the next element; proximo
    // returning null ends it.
    while (ElementoTabela* e = tabela.proximo()) {
        if (e->codigo() == codigo) return e->descricao();
        if (ColecaoElementosTabela* filhos = e->filhos()) {
            // Children are rewound to position 0 before the recursive search walks them.
            filhos->setPosicaoCursor(0);
            if (std::string d = descricao(*filhos, codigo); !d.empty()) return d;
        }
    }
    // An empty string means not found; callers set it as the description as it is.
    return {};
}

// A new return kept in the store, original, with its name.
inline std::unique_ptr<IdDeclaracao> novaDeclaracao(IFachadaORVA& f, const std::string& cpf, const std::string& nome,
                                                    bool completa) {
    // iniciar must come before confirmar, both with the same CPF; the id is marked not
    // retificadora before the first save, so the stored return is an original. The caller owns the
    // returned id.
    auto id = f.iniciarNovaDeclaracao(cpf);
    f.confirmarNovaDeclaracao(*id, cpf, nome, completa);
    id->setRetificadora(kNao);
    f.salvarDeclaracao(*id);
    return id;
}

inline void preencherIdentificacao(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    // These fields of the return get no salvar of their own here; the final salvarDeclaracao in
    // preencherDeclaracao comes after them.
    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kNao);
    d.setMudancaEndereco(kSim);
    d.setNumeroQuotas(0);  // a refund: no quotas
    InformacoesBancarias& banco = d.informacoesBancarias();
    banco.setCodigoBanco("001");
    banco.setCodigoAgencia("1234");
    banco.setDvAgencia("5");
    banco.setContaCorrente("0012345");
    banco.setDvContaCorrente("9");

    Contribuinte& c = f.contribuinte(id);
    c.setDataNascimento(Data(15, 4, 1962));
    c.setTituloEleitoral("0012345678912");
    // Coded fields take the code together with the description found for it in the facade's table,
    // so an unknown code would carry an empty description.
    c.setNaturezaOcupacao({"11", descricao(f.naturezasOcupacao(), "11")});
    c.setOcupacaoPrincipal({"103", descricao(f.ocupacoesPrincipais(), "103")});
    Endereco& e = c.endereco();
    e.setTipoEndereco(Endereco::kBrasil);
    // Only free texts pass through t; codes, numbers, CEP and phones are set as they are, so a
    // transform such as normalisation never alters them.
    e.setLogradouro(t("Rua das Acácias"));
    e.setNumero("123");
    e.setComplemento(t("Apto 4 - Bloco Ó"));
    e.setBairro(t("Jardim São José"));
    e.setCep("01234567");
    e.setCidade(t("São Paulo"));
    e.setUf({"SP", descricao(f.ufs(), "SP")});
    e.setDddFone("11");
    e.setNumeroFone("32165498");
    e.setDddFax("11");
    e.setNumeroFax("32165499");
    e.setEmail(t("joão.ávila@exemplo.com.br"));
    e.setContactarViaEmail(true);
    f.salvarContribuinte(id);

    Conjuge& conjuge = f.conjuge(id);
    // The spouse's amounts end in different cents (.10, .20, .30 and on), so each field can be
    // told apart.
    conjuge.setCpf("11144477735");
    conjuge.setBaseCalculo(21000.10);
    conjuge.setImpostoRetidoFonte(1200.20);
    conjuge.setCarneLeao(300.30);
    conjuge.setRendIsentos(400.40);
    conjuge.setRendTribExclusiva(500.50);
    conjuge.setBensComunsInformados(kSim);
    conjuge.setEhSimplificada(kNao);
    f.salvarConjuge(id);

    Inventariante& inventariante = f.inventariante(id);
    inventariante.setCpf("52998224725");
    inventariante.setNome(t("Maria Inês Inventariante"));
    inventariante.setEndereco(t("Av. Paulista, 1000 - São Paulo"));
    f.salvarInventariante(id);
}

inline void preencherBensEDividas(IFachadaORVA& f, const IdDeclaracao& id, const OpcoesDeclaracao& o) {
    // Codes alternate with i (even 11, odd 14), and every third asset is abroad with country 249,
    // the rest in Brazil with country 0. With the default 3: asset 1 is 11 in Brazil, asset 2 is
    // 14 in Brazil, asset 3 is 11 abroad. Values add i, so each differs: 100000.00, 100001.00,
    // 100002.00.
    for (int i = 0; i < o.bens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 == 0 ? "11" : "14");
        bem->setLocalizacao(i % 3 == 2 ? Bem::kNoExterior : Bem::kNoBrasil);
        bem->setCodigoPais(i % 3 == 2 ? 249 : 0);
        bem->setDiscriminacao(o.texto("Imóvel nº " + std::to_string(i + 1) + ", matrícula 4321, adquirido em 1998"));
        bem->setValorAnoAnterior(100000.00 + i);
        bem->setValorAnoAtual(110000.55 + i);
        f.incluirBem(id, std::move(bem));
    }
    // One salvarBens after all inclusions; it runs even when bens is 0.
    f.salvarBens(id);
    // Two debts, codes 11 and 15, scaled by i + 1: 5000.00 then 10000.00 for last year, 2500.25
    // then 5000.50 for this year.
    for (int i = 0; i < 2; ++i) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(i == 0 ? "11" : "15");
        divida->setDiscriminacao(o.texto("Empréstimo do Banco Ômega, contrato " + std::to_string(77 + i)));
        divida->setValorAnoAnterior(5000.00 * (i + 1));
        divida->setValorAnoAtual(2500.25 * (i + 1));
        f.incluirDivida(id, std::move(divida));
    }
    f.salvarDividas(id);
}

inline void preencherDependentesEPagamentos(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t, bool completa) {
    // The first dependant has a CPF and the second an empty one; that CPF is reused below as the
    // beneficiary of the dependants' income.
    for (int i = 0; i < 2; ++i) {
        auto dependente = f.novoDependente(id);
        dependente->setCodigo(i == 0 ? "11" : "21");
        dependente->setNome(t(i == 0 ? "Ana Lúcia Ávila" : "Pedro Ávila"));
        dependente->setDataNascimento(i == 0 ? Data(3, 2, 1965) : Data(20, 8, 1995));
        dependente->setCpf(i == 0 ? "39053344705" : "");
        f.incluirDependente(id, std::move(dependente));
    }
    f.salvarDependentes(id);
    // The simplified model stops here: alimentandos and payments are filled only for the complete
    // one.
    if (!completa) return;

    auto alimentando = f.novoAlimentando(id);
    alimentando->setNome(t("Júlia Alimentanda"));
    f.incluirAlimentando(id, std::move(alimentando));
    f.salvarAlimentandos(id);

    struct {
        const char* codigo;
        int chave;
        const char* ni;
        const char* nome;
        double pago;
        double reembolsado;
    } const pagamentos[] = {
        {"01", 0, "11222333000181", "Colégio Ação", 3500.00, 0.00},
        {"02", 1, "45997418000153", "Escola Única", 1200.50, 100.00},
        {"04", 0, "98765432100", "Dr. Estêvão Médico", 800.00, 250.25},
    };
    // Each payment is created through the facade, set from its row and included; one
    // salvarPagamentos then saves all three.
    for (const auto& p : pagamentos) {
        auto pagamento = f.novoPagamento(id);
        pagamento->setCodigo(p.codigo);
        pagamento->setChaveDependente(p.chave);
        pagamento->setNiBeneficiario(p.ni);
        pagamento->setNome(t(p.nome));
        pagamento->setValorPago(p.pago);
        pagamento->setValorReembolsado(p.reembolsado);
        f.incluirPagamento(id, std::move(pagamento));
    }
    f.salvarPagamentos(id);
}

inline void preencherRendimentos(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t, bool completa) {
    // Two sources for the holder and one for the dependants; each is included under its own
    // Beneficiario, and both lists are saved after the loop.
    struct {
        Beneficiario quem;
        const char* cnpj;
        const char* nome;
        double rendimento, imposto, decimoTerceiro, previdencia;
    } const fontes[] = {
        {Beneficiario::Titular, "33000167000101", "Petróleo Brasileiro S.A.", 60000.00, 9000.00, 5000.00, 6600.00},
        {Beneficiario::Titular, "60701190000104", "Banco Itaú S.A.", 12000.34, 1800.05, 1000.03, 1320.04},
        {Beneficiario::Dependentes, "11222333000181", "Empresa Júnior Ltda", 8000.00, 1200.00, 666.67, 880.00},
    };
    for (const auto& fonte : fontes) {
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf(fonte.cnpj);
        item->setNomeFontePagadora(t(fonte.nome));
        item->setRendimento(fonte.rendimento);
        item->setImpostoRetidoFonte(fonte.imposto);
        // The simplified model's own record of this income carries no 13th salary nor contribution.
        if (completa || fonte.quem == Beneficiario::Dependentes) {
            item->setDecimoTerceiro(fonte.decimoTerceiro);
            item->setPrevidenciaOficial(fonte.previdencia);
        }
        if (fonte.quem == Beneficiario::Dependentes) {
            item->setEhDependente(true);
            item->setCpfBeneficiario("39053344705");
        }
        f.incluirRendPJ(id, std::move(item), fonte.quem);
    }
    f.salvarRendPJ(id, Beneficiario::Titular);
    f.salvarRendPJ(id, Beneficiario::Dependentes);

    // Simplified model: the income totals go into RendImpostoPago in place of the monthly and
    // other complete-model fichas, and the function ends there.
    if (!completa) {
        RendImpostoPago& demais = f.rendImpostoPago(id);
        demais.setRendTribPF(1000.01);
        demais.setImpComplementar(102.02);
        demais.setRendIsentosNaoTributaveis(2003.03);
        demais.setRendTribExclusiva(3004.04);
        demais.setDecimoTerceiroTitular(5005.05);
        demais.setRendTribPFDependentes(606.06);
        demais.setImpComplementarDependentes(70.07);
        demais.setDecimoTerceiroDependentes(808.08);
        demais.setRendTribExclusivaDependentes(909.09);
        demais.setRendIsentosNaoTributaveisDependentes(110.10);
        f.salvarRendImpostoPago(id);
        return;
    }

    auto titular = f.mesesRendimentosPF(id, Beneficiario::Titular);
    // Months 1 to 3 of the holder's income from individuals; carnê-leão grows with m (100.10,
    // 200.20, 300.30), and income abroad and alimony each appear in one month only.
    for (int m = 1; m <= 3; ++m) {
        RendimentoPFExterior* mes = titular->mes(m);
        mes->setRendPF(2000.00 + m);
        mes->setRendExterior(m == 2 ? 500.00 : 0.0);
        mes->setPrevidenciaOficial(220.00);
        mes->setDeducaoDependentes(106.00);
        mes->setPensaoAlimenticia(m == 3 ? 300.00 : 0.0);
        mes->setLivroCaixa(50.00);
        mes->setCarneLeao(100.10 * m);
    }
    f.salvarRendimentosPF(id, Beneficiario::Titular);
    auto dependentes = f.mesesRendimentosPF(id, Beneficiario::Dependentes);
    // Dependants have income in month 5 only, tied to the first dependant's CPF through cpfs.
    dependentes->mes(5)->setRendPF(1500.00);
    dependentes->mes(5)->setCarneLeao(20.00);
    dependentes->cpfs().push_back("39053344705");
    f.salvarRendimentosPF(id, Beneficiario::Dependentes);

    RendIsentosNaoTributaveis& isentos = f.rendIsentos(id);
    // Exempt amounts run from 1001.00 to 1013.00 in order, one per field.
    isentos.setIsentoLucros(1001.00);
    isentos.setIsentoIndenizacao(1002.00);
    isentos.setIsentoPeculio(1003.00);
    isentos.setIsentoAposentadoria(1004.00);
    isentos.setIsentoPoupanca(1005.00);
    isentos.setIsentoPensao(1006.00);
    isentos.setIsentoPatrimonio(1007.00);
    isentos.setIsentoOutros(1008.00);
    isentos.setIsentoDescricao(t("Bolsa de estudos sem contraprestação"));
    isentos.setAvisoUnico(1009.00);
    isentos.setAvisoMoeda(1010.00);
    isentos.setAvisoPequeno(1011.00);
    isentos.setAvisoOutros(1012.00);
    isentos.setRendDependentes(1013.00);
    f.salvarRendIsentos(id);

    RendTribExclusiva& exclusivos = f.rendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(2001.00);
    exclusivos.setOutros(2002.00);
    exclusivos.setDescricaoOutros(t("Prêmios de loteria"));
    exclusivos.setRendDependentes(2003.00);
    f.salvarRendTribExclusiva(id);

    // Reached only on the complete path; a reference dynamic_cast throws std::bad_cast if the
    // return is of another type. No salvar follows here; the final save of the return comes after.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(f.recuperarDeclaracao(id));
    d.setImpostoPagoExterior(88.88);
    d.setImpostoComplementar(12.34);
}

inline void preencherRendaVariavel(IFachadaORVA& f, const IdDeclaracao& id) {
    // Months 1 and 3 only, with negative results in some markets; one salvarRendaVariavel saves
    // both months.
    RendaVariavel* janeiro = f.mesRendaVariavel(id, 1);
    janeiro->comuns().setValor(MercadoRV::VistaAcoes, 1500.00);
    janeiro->comuns().setValor(MercadoRV::TermoOutros, -200.00);
    janeiro->dayTrade().setValor(MercadoRV::FuturoIndices, 700.00);
    janeiro->setIrFonteDayTradeMes(7.00);
    janeiro->setIrFonteDayTradeMesesAnteriores(3.00);
    janeiro->setImpostoPago(150.00);
    janeiro->setResultadoNegativoAnteriorComum(400.00);
    janeiro->setResultadoNegativoAnteriorDayTrade(100.00);
    RendaVariavel* marco = f.mesRendaVariavel(id, 3);
    marco->comuns().setValor(MercadoRV::OpcoesOuro, -900.00);
    marco->dayTrade().setValor(MercadoRV::VistaOuro, 50.00);
    f.salvarRendaVariavel(id);
}

inline void preencherAtividadeRural(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    // Brazil and abroad get the same sequence: identification, result, herd of species 1, one
    // asset and one debt, each saved right after it is included. Abroad differs in its codes and
    // amounts and has no NRX number.
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Brasil, LocalAtividadeRural::Exterior}) {
        const bool exterior = local == LocalAtividadeRural::Exterior;
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setLugar(local);
        imovel->setCodigo(exterior ? "11" : "10");
        imovel->setNomeImovel(t(exterior ? "Estância Río Negro" : "Fazenda Boa Esperança"));
        imovel->setLocalizacaoImovel(t(exterior ? "Salto, Uruguai" : "Ribeirão Preto - SP"));
        imovel->setArea(exterior ? 80.5 : 1250.5);
        imovel->setParticipacao(exterior ? 50.0 : 100.0);
        imovel->setCondicaoExploracao(exterior ? "2" : "1");
        imovel->setNumeroNRX(exterior ? "" : "12345679");
        f.incluirIdentificacaoAR(id, local, std::move(imovel));
        f.salvarIdentificacaoAR(id, local);

        ResultadoAR& resultado = f.resultadoAR(id, local);
        resultado.setPrejuizoExercicioAnterior(exterior ? 0.0 : 1500.00);
        resultado.setReceitaVendaEntregaFutura(exterior ? 120.00 : 2500.00);
        resultado.setValorAdiantamento(exterior ? 30.00 : 700.00);
        resultado.setOpcaoArbitramento(exterior ? 10.00 : 0.0);
        f.salvarResultadoAR(id, local);

        RebanhoAR* bovinos = f.especieRebanhoAR(id, local, 1);
        bovinos->setValor(CampoRebanho::EstoqueInicial, exterior ? 10 : 100);
        bovinos->setValor(CampoRebanho::Aquisicoes, 20);
        bovinos->setValor(CampoRebanho::Nascidos, 30);
        bovinos->setValor(CampoRebanho::ConsumoPerdas, 5);
        bovinos->setValor(CampoRebanho::Vendas, 40);
        f.salvarRebanhoAR(id, local);

        auto bem = std::make_unique<BemAR>();
        bem->setLugar(local);
        bem->setCodigo(exterior ? "14" : "11");
        bem->setPaisBem(exterior ? 845 : 0);
        bem->setDiscriminacao(t(exterior ? "Trator Massey Ferguson" : "Galpão de máquinas"));
        bem->setValor(exterior ? 45000.00 : 80000.00);
        f.incluirBemAR(id, local, std::move(bem));
        f.salvarBensAR(id, local);

        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(local);
        divida->setDiscriminacao(t(exterior ? "Crédito rural no exterior" : "Custeio agrícola - Banco do Brasil"));
        divida->setContraidaAnoAnterior(exterior ? 1000.00 : 30000.00);
        divida->setContraidaAnoAtual(exterior ? 500.00 : 15000.00);
        divida->setPagaAnoAtual(exterior ? 200.00 : 12000.00);
        f.incluirDividaAR(id, local, std::move(divida));
        f.salvarDividasAR(id, local);
    }
    // Receipts and expenses for months 1 and 2, 10000.00 and 4000.00 times m, then one country
    // abroad (845); each of these is saved once, outside the per-location loop.
    for (int m = 1; m <= 2; ++m) {
        ReceitasDespesasAR* mes = f.mesReceitasDespesasAR(id, m);
        mes->setReceitaBrutaMensal(10000.00 * m);
        mes->setDespesasCusteioInvestimento(4000.00 * m);
    }
    f.salvarReceitasDespesasAR(id);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setPais(845);
    pais->setReceitaBrutaAnual(9000.00);
    pais->setDespesasCusteioInvestimento(3000.00);
    pais->setResultadoDolar(2000.00);
    f.incluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.salvarReceitasDespesasExteriorAR(id);
}

// Fields common to the three kinds of asset sold. The item number makes alienation and first
// result unique (item 2 gives 150002.00 and 60002.00) and marks only item 2 as of small value. Two
// instalments follow: July fully filled, August with only the amount received.
template <class Bem>
void preencherAlienacao(Bem& bem, int item, const Texto& t) {
    bem.setNumeroItem(item);
    bem.setNomeAdquirente(t("Adquirente Número " + std::to_string(item)));
    bem.setCgcCpfAdquirente("98765432100");
    bem.setDataAlienacao(Data(10, 6, 2003));
    bem.setAlienacao(150000.00 + item);
    bem.setCusto(90000.00);
    bem.setResultado1(60000.00 + item);
    bem.setGanhoCapital(50000.00);
    bem.setImpostoDevido(7500.00);
    bem.setImpostoPago(7000.00);
    bem.setIsento(1000.00);
    bem.setExclusivo(49000.00);
    bem.setTotalRecebidoPrazo(30000.00);
    bem.setIndFichaIdentif(true);
    bem.setIndFichaApuracao(true);
    bem.setIndFichaPrazo(true);
    bem.setIndAlienacaoPrazo(true);
    bem.setIndBemIsentoPeqValor(item == 2);
    CalculoPrazoGanhoCapital julho(7);
    julho.setRecebido(10000.00);
    julho.setPercentDiferimento(33.33);
    julho.setGanhoCapital(3333.00);
    julho.setImpostoDevido(499.95);
    julho.setImpostoPago(499.95);
    CalculoPrazoGanhoCapital agosto(8);
    agosto.setRecebido(20000.00);
    bem.setCalculosPrazo({julho, agosto});
}

inline void preencherGanhosCapital(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    // The list is restarted before adding; the three assets take items 1, 2 and 3, and one
    // salvarGanhosCapital saves them all.
    f.reiniciarGanhosCapital(id);
    auto imovel = std::make_unique<BemImovelGanhoCapital>();
    preencherAlienacao(*imovel, 1, t);
    imovel->setDescricaoBem(t("Apartamento na Rua Ipê"));
    imovel->setDataAquisicao(Data(1, 3, 1985));
    imovel->setDescricaoOperacao(t("Venda à vista"));
    imovel->setEnderecoLogradouro(t("Rua Ipê Amarelo"));
    imovel->setEnderecoNumero("45");
    imovel->setEnderecoComplemento(t("Cobertura"));
    imovel->setEnderecoBairro(t("Jardim Botânico"));
    imovel->setEnderecoCEP("22460030");
    imovel->setEnderecoMunicipio(t("Rio de Janeiro"));
    imovel->setEnderecoUF("RJ");
    imovel->setCustoPermuta(1234.56);
    imovel->setResultado2(55000.00);
    imovel->setResultado3(52000.00);
    imovel->setTotalReducaoDiferida(3000.00);
    imovel->setIndRedAmpliacaoReforma(true);
    imovel->setIndUnicoImovel(true);
    imovel->setIndFichaReducao(true);
    // Reductions for 1985 and 1986, with percentages 65 and 60.
    for (int ano = 0; ano < 2; ++ano) {
        ReducaoImovelGanhoCapital reducao;
        reducao.setAno(std::to_string(1985 + ano));
        reducao.setParcela(45000.00);
        reducao.setCoeficienteCusto(50.00);
        reducao.setPassivelReducao(25000.00);
        reducao.setPercentualReducao(65.00 - ano * 5);
        reducao.setReducao(1500.00);
        imovel->incluirReducao(reducao);
    }
    f.incluirGanhoCapital(id, std::move(imovel));

    auto movel = std::make_unique<BemMovelGanhoCapital>();
    preencherAlienacao(*movel, 2, t);
    movel->setDescricaoBem(t("Automóvel importado"));
    movel->setDataAquisicao(Data(5, 5, 2000));
    movel->setDescricaoOperacao(t("Venda a prazo"));
    f.incluirGanhoCapital(id, std::move(movel));

    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    preencherAlienacao(*participacao, 3, t);
    participacao->setCnpjSociedade("11222333000181");
    participacao->setNomeSociedade(t("Comércio São Jorge Ltda"));
    participacao->setCidadeSociedade(t("Niterói"));
    participacao->setSiglaUF("RJ");
    participacao->setIndFichaCusto(true);
    CustoAquisicaoParticipacaoSocietaria quota;
    quota.setCodigoEspecie(3);
    quota.setDescricaoEspecie(t("Quota"));
    quota.setQuantidadeAlienada(1500);
    quota.setValorPonderado(12.3456);
    quota.setValorCusto(18518.40);
    participacao->incluirCustoAquisicao(quota);
    f.incluirGanhoCapital(id, std::move(participacao));
    f.salvarGanhosCapital(id);

    // The totals carried to other fichas are written separately, after the list is saved.
    TransportesGanhoCapital totais;
    totais.setTotalExclusivo(147000.00);
    totais.setTotalPequenoValor(1000.00);
    totais.setTotalUnicoImovel(2000.00);
    totais.setTotalReducao(3000.00);
    totais.setTotalImpostoPago(21000.00);
    f.gravarTransportesGanhoCapital(id, totais);
}

// Identification shared by every exchange item; only the acquirer's name changes with item.
inline void preencherIdentificacaoVC(IdentificacaoVC& i, int item, const Texto& t) {
    i.setNomeAdquirente(t("Acquirer Número " + std::to_string(item)));
    i.setNumeroAdquirente("11222333000181");
    i.setDescricaoBem(t("Ações da empresa estrangeira"));
    i.setEnderecoBem(t("Wall Street, 11 - Nova Iorque"));
    i.setDescricaoOperacao(t("Alienação em bolsa"));
    i.setDataAquisicao(Data(2, 1, 1999));
    i.setDataAlienacao(Data(3, 9, 2003));
    i.setIndicadorPrestacao(true);
}

// Amounts derived from a whole base by whole-number arithmetic, so that every one
// of them is a whole number of cents, as the file holds it.
inline void preencherApuracaoReais(ApuracaoVCReal& a, int base) {
    // Multiplying before dividing keeps the results exact for the bases used: with 1000, 3/2 gives
    // 1500 and 3/4 gives 750; with 500, 3/4 gives 375 and 6/100 gives 30. Integer division would
    // truncate a base that does not divide evenly.
    a.setAquisicao(base);
    a.setAlienacao(base * 2);
    a.setTotalRecebidoParcelas(base * 3 / 2);
    a.setTotalCustoParcelas(base * 3 / 4);
    a.setGanhoCapital1(base / 2);
    a.setTotalReducao(10.00);
    a.setGanhoCapital2(base * 2 / 5);
    a.setTotalImpostoDevido(base * 6 / 100);
    a.setTotalImpostoPago(base / 20);
    a.setGanhoCapital3(base * 3 / 10);
    a.setIndUltimaParcela(true);
    a.setDataUltimaParcela(Data(30, 11, 2003));
    a.setReducaoAjuste(11.00);
    a.setGanhoCapital4(base / 5);
    a.setImpostoAjuste(base * 3 / 100);
    a.setSaldoImpostoAjuste(base / 100);
    a.setImpostoPagoAjuste(base / 50);
    a.setIndFichaAjuste(true);
    // One instalment, numbered 1, its amounts also taken from base.
    PrazoVC prazo;
    prazo.setDataRecebimentoParcela(Data(15, 10, 2003));
    prazo.setNumeroOrdem(1);
    prazo.setRecebidoParcela(base / 2);
    prazo.setCustoParcela(base / 4);
    prazo.setGanhoCapital1Parcela(base / 4);
    prazo.setReducaoParcela(5.00);
    prazo.setGanhoCapital2Parcela(base / 5);
    prazo.setImpostoDevidoParcela(base / 50);
    prazo.setImpostoPagoParcela(base / 50);
    a.incluirPrazo(prazo);
}

inline void preencherApuracaoEstrangeira(ApuracaoVCEstrangeira& a, int base) {
    // The same whole-number rule: for 3000, times 578/100 gives 17340 and times 147/100 gives
    // 4410; for 700 they give 4046 and 1029. Only the exchange rates 2.89 and 2.95 are fractions.
    a.setAquisicao(base);
    a.setAlienacao(base * 3);
    a.setTotalRecebidoParcelas(base);
    a.setTotalCustoParcelas(base / 2);
    a.setGanhoCapital1(base * 2);
    a.setCotacaoVista(2.89);
    a.setGanhoCapital1Reais(base * 578 / 100);
    a.setGanhoCapital2(base);
    a.setTotalReducao(20.00);
    a.setTotalImpostoDevido(base * 15 / 100);
    a.setTotalImpostoPago(base / 10);
    PrazoVCEstrangeira prazo;
    prazo.setDataRecebimentoParcela(Data(1, 12, 2003));
    prazo.setNumeroOrdem(2);
    prazo.setRecebidoParcela(base);
    prazo.setCustoParcela(base / 5);
    prazo.setGanhoCapital1Parcela(base / 2);
    prazo.setCotacaoDolar(2.95);
    prazo.setGanhoCapital1Real(base * 147 / 100);
    prazo.setReducaoParcela(1.00);
    prazo.setGanhoCapital2Parcela(base / 10);
    prazo.setImpostoDevidoParcela(base / 20);
    prazo.setImpostoPagoParcela(base / 25);
    a.incluirPrazo(prazo);
}

inline void preencherVariacaoCambial(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    // Restarted first, then four items of four kinds; the mixed one joins a reais part with base
    // 500 and a foreign part with base 700, and its consolidated tax of 180.00 is 75.00 plus
    // 105.00.
    f.reiniciarVariacaoCambial(id);
    auto reais = std::make_unique<VariacaoCambialReais>();
    reais->setNumeroItem(1);
    preencherIdentificacaoVC(reais->identificacao(), 1, t);
    preencherApuracaoReais(*reais, 1000);
    f.incluirVariacaoCambial(id, std::move(reais));

    auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
    estrangeira->setNumeroItem(1);
    preencherIdentificacaoVC(estrangeira->identificacao(), 2, t);
    preencherApuracaoEstrangeira(*estrangeira, 3000);
    f.incluirVariacaoCambial(id, std::move(estrangeira));

    auto mista = std::make_unique<VariacaoCambialMista>();
    mista->setNumeroItem(2);
    preencherIdentificacaoVC(mista->identificacao(), 3, t);
    preencherApuracaoReais(mista->parteReais(), 500);
    preencherApuracaoEstrangeira(mista->parteEstrangeira(), 700);
    ImpostoConsolidadoMistoVC consolidado;
    consolidado.setData(Data(31, 10, 2003));
    consolidado.setImposto1(75.00);
    consolidado.setImposto2(105.00);
    consolidado.setImpostoConsolidado(180.00);
    mista->incluirImpostoConsolidado(consolidado);
    f.incluirVariacaoCambial(id, std::move(mista));

    // Currency in kind: 1000 units at a cost of 2.50 make the 2500.00 total, sold for 2950.00, a
    // gain of 450.00; the tax of 67.50 is 15% of that gain.
    auto especie = std::make_unique<Especie>();
    especie->setNumeroItem(1);
    especie->setNomePais(t("Estados"));
    especie->setNomeMoeda(t("Dólar"));
    especie->setGanhoCapital(450.00);
    especie->setImposto(67.50);
    CustoAlienacaoEspecie venda;
    venda.setNumeroItem(1);
    venda.setNomeAdquirente(t("Casa de Câmbio Ômega"));
    venda.setAdquirente("11222333000181");
    venda.setDataAlienacao(Data(12, 12, 2003));
    venda.setAlienacao(2950.00);
    venda.setQuantidadeAlienada(1000.00);
    venda.setCusto(2.50);
    venda.setCustoTotal(2500.00);
    venda.setGanhoCapital(450.00);
    especie->incluirAlienacao(venda);
    f.incluirVariacaoCambial(id, std::move(especie));
    f.salvarVariacaoCambial(id);

    // Totals for other fichas: the kind totals repeat the currency item's gain of 450.00 and tax
    // of 67.50.
    TransportesVariacaoCambial totais;
    totais.setIsentoBens(100.00);
    totais.setExclusivoBens(200.00);
    totais.setExclusivoEspecie(450.00);
    totais.setImpostoBens(30.00);
    totais.setImpostoEspecie(67.50);
    f.gravarTransportesVariacaoCambial(id, totais);
}

// Whether the program has the store of a demonstrative: the facade refuses the
// fichas of one it does not have yet ("ainda não pode ser preenchido").
template <class Acao>
bool demonstrativoDisponivel(Acao pedir) {
    // Runs the probe and reports false only for EErroOrva; any other exception goes on to the
    // caller.
    try {
        pedir();
        return true;
    } catch (const EErroOrva&) {
        return false;
    }
}

// Every ficha of the return, saved; the demonstratives the program has.
inline void preencherDeclaracao(IFachadaORVA& f, const IdDeclaracao& id, const OpcoesDeclaracao& o = {}) {
    // Loads every part of the return before the fillers read or change it.
    f.recuperarDeclaracao(id).carregarTudo();
    preencherIdentificacao(f, id, o.texto);
    preencherBensEDividas(f, id, o);
    preencherDependentesEPagamentos(f, id, o.texto, o.completa);
    preencherRendimentos(f, id, o.texto, o.completa);
    // Each probe asks for the demonstrative's list or first ficha, and the demonstrative is filled
    // only when that does not throw, so a program without it still gets every other section.
    if (demonstrativoDisponivel([&] { f.mesesRendaVariavel(id); })) preencherRendaVariavel(f, id);
    if (demonstrativoDisponivel([&] { f.listarIdentificacaoAR(id, LocalAtividadeRural::Brasil); }))
        preencherAtividadeRural(f, id, o.texto);
    if (demonstrativoDisponivel([&] { f.bensImoveisGanhoCapital(id); })) preencherGanhosCapital(f, id, o.texto);
    if (demonstrativoDisponivel([&] { f.variacaoCambialReais(id); })) preencherVariacaoCambial(f, id, o.texto);
    // The number of quotas within what the balance allows, as the writing asks it.
    f.recuperarDeclaracao(id).maximoQuotas();
    // One last save of the return, after each ficha's own salvar.
    f.salvarDeclaracao(id);
}

}  // namespace orva::teste
