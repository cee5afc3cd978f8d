/*
 * preencherDeclaracao calls each filler in turn through the IFachadaORVA facade. It loads all
 * fichas, then fills identification, assets and debts, dependents and payments, income, variable
 * income, rural activity, capital gains and exchange variation, asks for the maximum quotas, and
 * saves the return. Each ficha filled through a facade is saved by the matching facade call right
 * after it is filled; fields of the return itself are kept until the final salvarDeclaracao.
 * OpcoesDeclaracao chooses the model, the number of assets and the Texto applied to free text.
 * Coded fields take their descriptions from the facade's tables through descricao.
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
#include <vector>

#include "core/Data.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/ColecaoRendaVariavel.hpp"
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
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "tables/ColecaoElementosTabela.hpp"

namespace orva::teste {

using Texto = std::function<std::string(const std::string&)>;

// The default Texto, which returns the text unchanged.
inline std::string comoDigitado(const std::string& texto) { return texto; }

struct OpcoesDeclaracao {
    bool completa = true;
    int bens = 3;
    Texto texto = comoDigitado;
};

// The description the table gives a code (occupations are found under their groups).
inline std::string descricao(ColecaoElementosTabela tabela, const std::string& codigo) {
    // Walks the collection from its current cursor and resets each child collection's cursor to 0
    // before searching it recursively. The first match found depth-first wins; when no element has
    // the code, the result is an empty string.
    while (ElementoTabela* e = tabela.proximo()) {
        if (e->codigo() == codigo) return e->descricao();
        if (ColecaoElementosTabela* filhos = e->filhos()) {
            filhos->setPosicaoCursor(0);
            if (std::string d = descricao(*filhos, codigo); !d.empty()) return d;
        }
    }
    return {};
}

// A new return kept in the store, original, with its name.
inline std::unique_ptr<IdDeclaracao> novaDeclaracao(IFachadaORVA& f, const std::string& cpf, const std::string& nome,
                                                    bool completa) {
    // Creation takes two steps, start and then confirm with CPF, name and model. The identity is
    // marked as not rectifying and saved before it is returned, so the caller gets a return
    // already in the store.
    auto id = f.declaracoes().iniciarNovaDeclaracao(cpf);
    f.declaracoes().confirmarNovaDeclaracao(*id, cpf, nome, completa);
    id->setRetificadora(kNao);
    f.declaracoes().salvarDeclaracao(*id);
    return id;
}

// Birth date, voter title, nature and occupation; the address in Brazil, to be filled.
inline Endereco& preencherDadosPessoais(IFachadaORVA& f, Contribuinte& c) {
    c.setDataNascimento(Data(15, 4, 1962));
    c.setTituloEleitoral("0012345678912");
    // Both descriptions are read from the facade's tables, so they match whatever the tables hold
    // for "11" and "103".
    c.setNaturezaOcupacao({"11", descricao(f.tabelas().naturezasOcupacao(), "11")});
    c.setOcupacaoPrincipal({"103", descricao(f.tabelas().ocupacoesPrincipais(), "103")});
    Endereco& e = c.endereco();
    // Only the address kind is set here; the caller fills the rest of the address and saves the
    // contributor.
    e.setTipoEndereco(Endereco::kBrasil);
    return e;
}

inline void preencherBanco(InformacoesBancarias& banco) {
    banco.setCodigoBanco("001");
    banco.setCodigoAgencia("1234");
    banco.setDvAgencia("5");
    banco.setContaCorrente("0012345");
    banco.setDvContaCorrente("9");
}

// The spouse's result: 21,000.10 - (300.30 + 1,200.20) + 400.40 + 500.50 = 20,400.50.
inline void preencherConjuge(IFachadaORVA& f, const IdDeclaracao& id) {
    Conjuge& conjuge = f.identificacao().conjuge(id);
    conjuge.setCpf("11144477735");
    conjuge.setBaseCalculo(21000.10);
    conjuge.setImpostoRetidoFonte(1200.20);
    conjuge.setCarneLeao(300.30);
    conjuge.setRendIsentos(400.40);
    conjuge.setRendTribExclusiva(500.50);
    conjuge.setBensComunsInformados(kSim);
    conjuge.setEhSimplificada(kNao);
    // Saved right after filling, through the identification facade.
    f.identificacao().salvarConjuge(id);
}

// The simplified model's income with tax paid, of the holder and of the dependents.
inline void preencherRendImpostoPago(IFachadaORVA& f, const IdDeclaracao& id) {
    RendImpostoPago& demais = f.rendimentos().rendImpostoPago(id);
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
    // Saved as one record through the income facade.
    f.rendimentos().salvarRendImpostoPago(id);
}

inline void preencherIdentificacao(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kNao);
    d.setMudancaEndereco(kSim);
    d.setNumeroQuotas(0);  // a refund: no quotas
    // Bank details go on the return itself and are saved by the final salvarDeclaracao, not here.
    preencherBanco(d.informacoesBancarias());

    Contribuinte& c = f.identificacao().contribuinte(id);
    Endereco& e = preencherDadosPessoais(f, c);
    // Only free text passes through t; CEP, numbers, phones and UF code are given as they are.
    e.setLogradouro(t("Rua das Acácias"));
    e.setNumero("123");
    e.setComplemento(t("Apto 4 - Bloco Ó"));
    e.setBairro(t("Jardim São José"));
    e.setCep("01234567");
    e.setCidade(t("São Paulo"));
    e.setUf({"SP", descricao(f.tabelas().ufs(), "SP")});
    e.setDddFone("11");
    e.setNumeroFone("32165498");
    e.setDddFax("11");
    e.setNumeroFax("32165499");
    e.setEmail(t("joão.ávila@exemplo.com.br"));
    e.setContactarViaEmail(true);
    // The contributor is saved before the spouse and the executor are filled.
    f.identificacao().salvarContribuinte(id);

    preencherConjuge(f, id);

    Inventariante& inventariante = f.identificacao().inventariante(id);
    inventariante.setCpf("52998224725");
    inventariante.setNome(t("Maria Inês Inventariante"));
    inventariante.setEndereco(t("Av. Paulista, 1000 - São Paulo"));
    f.identificacao().salvarInventariante(id);
}

inline void preencherBensEDividas(IFachadaORVA& f, const IdDeclaracao& id, const OpcoesDeclaracao& o) {
    // The code alternates between "11" for even i and "14" for odd i. Every third item (i % 3 ==
    // 2) is abroad with country 249, and the others are in Brazil with country 0, so with the
    // default three assets only i = 2 is abroad. Amounts rise by one per item.
    for (int i = 0; i < o.bens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 == 0 ? "11" : "14");
        bem->setLocalizacao(i % 3 == 2 ? Bem::kNoExterior : Bem::kNoBrasil);
        bem->setCodigoPais(i % 3 == 2 ? 249 : 0);
        bem->setDiscriminacao(o.texto("Imóvel nº " + std::to_string(i + 1) + ", matrícula 4321, adquirido em 1998"));
        bem->setValorAnoAnterior(100000.00 + i);
        bem->setValorAnoAtual(110000.55 + i);
        f.bens().incluirBem(id, std::move(bem));
    }
    // The asset list is saved once, after all items.
    f.bens().salvarBens(id);
    // Two debts, codes "11" and "15": 5000.00 to 2500.25, then 10000.00 to 5000.50.
    for (int i = 0; i < 2; ++i) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(i == 0 ? "11" : "15");
        divida->setDiscriminacao(o.texto("Empréstimo do Banco Ômega, contrato " + std::to_string(77 + i)));
        divida->setValorAnoAnterior(5000.00 * (i + 1));
        divida->setValorAnoAtual(2500.25 * (i + 1));
        f.bens().incluirDivida(id, std::move(divida));
    }
    f.bens().salvarDividas(id);
}

// One payment as a test gives it: code, key of the person it names, the
// beneficiary's CNPJ or CPF and name, paid and reimbursed.
struct PagamentoDado {
    const char* codigo;
    int chave;
    const char* ni;
    const char* nome;
    double pago;
    double reembolsado;
};

// The payments join the return's list, which is saved; names pass through `t`.
inline void incluirPagamentos(IFachadaORVA& f, const IdDeclaracao& id, const std::vector<PagamentoDado>& pagamentos,
                              const Texto& t = comoDigitado) {
    // Each payment comes from the facade's novoPagamento and only its name passes through t. The
    // list is saved once after the loop, even when the vector is empty.
    for (const PagamentoDado& p : pagamentos) {
        auto pagamento = f.deducoes().novoPagamento(id);
        pagamento->setCodigo(p.codigo);
        pagamento->setChaveDependente(p.chave);
        pagamento->setNiBeneficiario(p.ni);
        pagamento->setNome(t(p.nome));
        pagamento->setValorPago(p.pago);
        pagamento->setValorReembolsado(p.reembolsado);
        f.deducoes().incluirPagamento(id, std::move(pagamento));
    }
    f.deducoes().salvarPagamentos(id);
}

// The holder's one income from a company; children of kind "21" born that
// day; an alimony recipient when one is named. Each list is saved.
inline void incluirRendaEFamilia(IFachadaORVA& f, const IdDeclaracao& id, const char* fonte, double rendimento,
                                 double retido, const std::vector<const char*>& filhos, const Data& nascimento,
                                 const char* alimentando) {
    // A single holder's income with a fixed CNPJ; the holder's list is saved right after.
    auto rend = std::make_unique<RendPJ>();
    rend->setCgcCpf("11222333000181");
    rend->setNomeFontePagadora(fonte);
    rend->setRendimento(rendimento);
    rend->setImpostoRetidoFonte(retido);
    f.rendimentos().incluirRendPJ(id, std::move(rend), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    // Every child gets kind "21" and the same birth date. The dependents list is saved even when
    // filhos is empty.
    for (const char* nome : filhos) {
        auto d = f.deducoes().novoDependente(id);
        d->setCodigo("21");
        d->setNome(nome);
        d->setDataNascimento(nascimento);
        f.deducoes().incluirDependente(id, std::move(d));
    }
    f.deducoes().salvarDependentes(id);
    // A null alimentando returns here, so no alimony list is touched.
    if (!alimentando) return;
    auto a = f.deducoes().novoAlimentando(id);
    a->setNome(alimentando);
    f.deducoes().incluirAlimentando(id, std::move(a));
    f.deducoes().salvarAlimentandos(id);
}

inline void preencherDependentesEPagamentos(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t, bool completa) {
    // Two dependents: kind "11" born in 1965 with a CPF, and kind "21" born in 1995 with an empty
    // CPF.
    for (int i = 0; i < 2; ++i) {
        auto dependente = f.deducoes().novoDependente(id);
        dependente->setCodigo(i == 0 ? "11" : "21");
        dependente->setNome(t(i == 0 ? "Ana Lúcia Ávila" : "Pedro Ávila"));
        dependente->setDataNascimento(i == 0 ? Data(3, 2, 1965) : Data(20, 8, 1995));
        dependente->setCpf(i == 0 ? "39053344705" : "");
        f.deducoes().incluirDependente(id, std::move(dependente));
    }
    f.deducoes().salvarDependentes(id);
    // The simplified model stops after the dependents, with no alimony recipient and no payments.
    if (!completa) return;

    auto alimentando = f.deducoes().novoAlimentando(id);
    alimentando->setNome(t("Júlia Alimentanda"));
    f.deducoes().incluirAlimentando(id, std::move(alimentando));
    f.deducoes().salvarAlimentandos(id);

    // Three payments with keys 0, 1 and 0; names pass through t, while CNPJs and CPFs are used as
    // given.
    incluirPagamentos(f, id,
                      {
                          {"01", 0, "11222333000181", "Colégio Ação", 3500.00, 0.00},
                          {"02", 1, "45997418000153", "Escola Única", 1200.50, 100.00},
                          {"04", 0, "98765432100", "Dr. Estêvão Médico", 800.00, 250.25},
                      },
                      t);
}

inline void preencherRendimentos(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t, bool completa) {
    // Two holder sources and one dependents' source, each with its own amounts.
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
        // The dependents' item is flagged and given the CPF of the kind-"11" dependent filled
        // above.
        if (fonte.quem == Beneficiario::Dependentes) {
            item->setEhDependente(true);
            item->setCpfBeneficiario("39053344705");
        }
        f.rendimentos().incluirRendPJ(id, std::move(item), fonte.quem);
    }
    // Both beneficiaries' lists are saved, whichever of them got items.
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Dependentes);

    // The simplified model gets the income-with-tax-paid record instead of the monthly, exempt and
    // exclusive fichas.
    if (!completa) {
        preencherRendImpostoPago(f, id);
        return;
    }

    auto titular = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular);
    // Only months 1 to 3 are filled for the holder. rendPF is 2001, 2002 and 2003; income abroad
    // appears only in month 2 and alimony only in month 3; carnê-leão is 100.10, 200.20 and
    // 300.30.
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
    f.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
    // The dependents get only month 5, and the kind-"11" dependent's CPF is added to their list.
    auto dependentes = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Dependentes);
    dependentes->mes(5)->setRendPF(1500.00);
    dependentes->mes(5)->setCarneLeao(20.00);
    dependentes->cpfs().push_back("39053344705");
    f.rendimentos().salvarRendimentosPF(id, Beneficiario::Dependentes);

    RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(id);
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
    f.rendimentos().salvarRendIsentos(id);

    RendTribExclusiva& exclusivos = f.rendimentos().rendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(2001.00);
    exclusivos.setOutros(2002.00);
    exclusivos.setDescricaoOutros(t("Prêmios de loteria"));
    exclusivos.setRendDependentes(2003.00);
    f.rendimentos().salvarRendTribExclusiva(id);

    // These are fields of the return itself and reach the store through the final
    // salvarDeclaracao.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(f.declaracoes().recuperarDeclaracao(id));
    d.setImpostoPagoExterior(88.88);
    d.setImpostoComplementar(12.34);
}

// Every market of every month, normal operations and day trade, each amount of its own.
inline void preencherRendaVariavel(IFachadaORVA& f, const IdDeclaracao& id) {
    // Each month and market gets 1000 * m + 10 * market + 0.25, negative in months 3, 6, 9 and 12.
    // Day trade gets 100 * m + market + 0.75, positive only in months 4, 8 and 12. Month 3, market
    // 2: common -3020.25, day trade -302.75.
    for (int m = 1; m <= 12; ++m) {
        RendaVariavel* mes = f.rendaVariavel().mesRendaVariavel(id, m);
        for (const MercadoRV mercado : GanhosLiquidosPerdas::kOrdem) {
            const double i = static_cast<double>(mercado);
            mes->comuns().setValor(mercado, (m % 3 == 0 ? -1 : 1) * (1000.00 * m + 10 * i + 0.25));
            mes->dayTrade().setValor(mercado, (m % 4 == 0 ? 1 : -1) * (100.00 * m + i + 0.75));
        }
        mes->setIrFonteDayTradeMes(7.00 + m);
        mes->setImpostoPago(150.00 + m);
    }
    // The carry-overs from earlier years are set on January only, after the loop has filled every
    // month.
    RendaVariavel* janeiro = f.rendaVariavel().mesRendaVariavel(id, 1);
    janeiro->setIrFonteDayTradeMesesAnteriores(3.33);
    janeiro->setResultadoNegativoAnteriorComum(400.44);
    janeiro->setResultadoNegativoAnteriorDayTrade(100.11);
    f.rendaVariavel().salvarRendaVariavel(id);
}

// Every kind of herd of one place, each count of its own.
inline void preencherRebanhoAR(IFachadaORVA& f, const IdDeclaracao& id, LocalAtividadeRural local) {
    // k is 1 in Brazil and 2 abroad, so the two places differ. Species 3, field 4 in Brazil: 1000
    // + 300 + 40 + 5 = 1345.
    const int k = local == LocalAtividadeRural::Exterior ? 2 : 1;
    for (int especie = 1; especie <= RebanhoAR::kEspecies; ++especie) {
        RebanhoAR* rebanho = f.atividadeRural().especieRebanhoAR(id, local, especie);
        for (int c = 0; c < 5; ++c)
            rebanho->setValor(static_cast<CampoRebanho>(c), 1000.0 * k + 100 * especie + 10 * c + 5);
    }
    f.atividadeRural().salvarRebanhoAR(id, local);
}

// The rural activity of one place: two properties, the result, every kind of
// herd, an asset and a debt; in Brazil every month, abroad two countries.
inline void preencherAtividadeRuralNoLugar(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t,
                                           LocalAtividadeRural local) {
    const bool exterior = local == LocalAtividadeRural::Exterior;
    const int k = exterior ? 2 : 1;
    for (int n = 1; n <= 2; ++n) {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setLugar(local);
        // The codes are "11" and "12" in Brazil and "12" and "13" abroad, and the condition runs
        // from k + 1. The NRX number is given only in Brazil.
        imovel->setCodigo(std::to_string(9 + k + n));
        imovel->setNomeImovel(t((exterior ? "Estância Río Negro " : "Fazenda Boa Esperança ") + std::to_string(n)));
        imovel->setLocalizacaoImovel(t(exterior ? "Salto, Uruguai" : "Ribeirão Preto - SP"));
        imovel->setArea(1250.5 * k + n);
        imovel->setParticipacao(40.25 * k + n);
        imovel->setCondicaoExploracao(std::to_string(k + n));
        imovel->setNumeroNRX(exterior ? "" : "1234567" + std::to_string(n));
        f.atividadeRural().incluirIdentificacaoAR(id, local, std::move(imovel));
    }
    f.atividadeRural().salvarIdentificacaoAR(id, local);

    ResultadoAR& resultado = f.atividadeRural().resultadoAR(id, local);
    resultado.setPrejuizoExercicioAnterior(1500.15 * k);
    resultado.setReceitaVendaEntregaFutura(2500.25 * k);
    resultado.setValorAdiantamento(700.70 * k);
    // The arbitration amount is given only abroad.
    resultado.setOpcaoArbitramento(exterior ? 10.01 : 0.0);
    f.atividadeRural().salvarResultadoAR(id, local);

    preencherRebanhoAR(f, id, local);

    auto bem = std::make_unique<BemAR>();
    bem->setLugar(local);
    bem->setCodigo(exterior ? "14" : "11");
    bem->setPaisBem(exterior ? 845 : 0);
    bem->setDiscriminacao(t(exterior ? "Trator Massey Ferguson" : "Galpão de máquinas"));
    bem->setValor(exterior ? 45000.45 : 80000.08);
    f.atividadeRural().incluirBemAR(id, local, std::move(bem));
    f.atividadeRural().salvarBensAR(id, local);

    auto divida = std::make_unique<DividaAR>();
    divida->setLugar(local);
    divida->setDiscriminacao(t(exterior ? "Crédito rural no exterior" : "Custeio agrícola - Banco do Brasil"));
    divida->setContraidaAnoAnterior(exterior ? 1000.10 : 30000.30);
    divida->setContraidaAnoAtual(exterior ? 500.50 : 15000.15);
    divida->setPagaAnoAtual(exterior ? 200.20 : 12000.12);
    f.atividadeRural().incluirDividaAR(id, local, std::move(divida));
    f.atividadeRural().salvarDividasAR(id, local);

    // Brazil gets twelve monthly revenue and expense records and returns here; abroad gets two
    // countries instead, each list saved on its own.
    if (!exterior) {
        for (int m = 1; m <= 12; ++m) {
            ReceitasDespesasAR* mes = f.atividadeRural().mesReceitasDespesasAR(id, m);
            mes->setReceitaBrutaMensal(10000.00 * m + 0.25);
            mes->setDespesasCusteioInvestimento(4000.00 * m + 0.5);
        }
        f.atividadeRural().salvarReceitasDespesasAR(id);
        return;
    }
    for (const int codigo : {845, 105}) {
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->setPais(codigo);
        // Amounts are scaled by the country code; for 845 the gross revenue is 845 * 10.25 =
        // 8661.25.
        pais->setReceitaBrutaAnual(codigo * 10.25);
        pais->setDespesasCusteioInvestimento(codigo * 4.5);
        pais->setResultadoDolar(codigo * 2.75);
        f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
    }
    f.atividadeRural().salvarReceitasDespesasExteriorAR(id);
}

inline void preencherAtividadeRural(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Brasil, LocalAtividadeRural::Exterior})
        preencherAtividadeRuralNoLugar(f, id, t, local);
}

// The disposal of one item: its amounts differ with the item and with its kind
// (nature 1 real estate, 2 movable, 3 shareholding), whose item numbers repeat.
template <class Bem>
void preencherAlienacao(Bem& bem, int natureza, int item, const Texto& t) {
    // base keeps every nature and item pair apart: nature 1, item 2 gives 1020, so the disposal
    // value is 151020.00.
    const double base = 1000.00 * natureza + 10.00 * item;
    bem.setNumeroItem(item);
    bem.setNomeAdquirente(t("Adquirente Número " + std::to_string(natureza) + std::to_string(item)));
    bem.setCgcCpfAdquirente(natureza == 3 ? "11222333000181" : "98765432100");
    // The day is 10 + item and the month is 3 + nature, so a shareholding (nature 3) is disposed
    // of in June.
    bem.setDataAlienacao(Data(10 + item, 3 + natureza, 2003));
    bem.setAlienacao(150000.00 + base);
    bem.setCusto(90000.00 + base);
    bem.setResultado1(60000.00 + base);
    bem.setGanhoCapital(50000.00 + base);
    bem.setImpostoDevido(7500.00 + base);
    bem.setImpostoPago(7000.00 + base);
    bem.setIsento(1000.00 + base);
    bem.setExclusivo(49000.00 + base);
    bem.setTotalRecebidoPrazo(30000.00 + base);
    bem.setIndFichaIdentif(true);
    // The indicators vary with item parity and nature, so both true and false values appear across
    // the four items.
    bem.setIndFichaApuracao(item % 2 == 1);
    bem.setIndFichaCalculo(natureza != 2);
    bem.setIndFichaPrazo(item % 2 == 0);
    bem.setIndConjuntoBensBaixoVlr(natureza == 2);
    bem.setIndAlienacaoPrazo(true);
    bem.setIndBemIsentoPeqValor(item == 2);
    std::vector<CalculoPrazoGanhoCapital> meses;
    // Two deferred months, 7 and 8; the amount received is 10000 + base and 20000 + base.
    for (const int mes : {7, 8}) {
        CalculoPrazoGanhoCapital calculo(mes);
        calculo.setRecebido(10000.00 * (mes - 6) + base);
        calculo.setPercentDiferimento(33.33 + mes);
        calculo.setGanhoCapital(3333.00 + base + mes);
        calculo.setImpostoDevido(499.95 + base + mes);
        calculo.setImpostoPago(399.95 + base + mes);
        meses.push_back(calculo);
    }
    bem.setCalculosPrazo(meses);
}

// Two real-estate items, with their reductions by year, a movable item and a
// shareholding with two kinds of share; the item numbers repeat across the kinds.
inline void preencherGanhosCapital(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    // The demonstrative is restarted before the four items are added.
    f.ganhosCapital().reiniciarGanhosCapital(id);
    for (int item = 1; item <= 2; ++item) {
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        preencherAlienacao(*imovel, 1, item, t);
        imovel->setDescricaoBem(t("Apartamento na Rua Ipê, unidade " + std::to_string(item)));
        imovel->setDataAquisicao(Data(1, 3, 1984 + item));
        imovel->setDescricaoOperacao(t(item == 1 ? "Venda à vista" : "Permuta com torna"));
        imovel->setEnderecoLogradouro(t("Rua Ipê Amarelo"));
        imovel->setEnderecoNumero(std::to_string(44 + item));
        imovel->setEnderecoComplemento(t("Cobertura " + std::to_string(item)));
        imovel->setEnderecoBairro(t("Jardim Botânico"));
        imovel->setEnderecoCEP("2246003" + std::to_string(item));
        imovel->setEnderecoMunicipio(t("Rio de Janeiro"));
        imovel->setEnderecoUF(item == 1 ? "RJ" : "DF");
        imovel->setCustoPermuta(1234.56 + item);
        imovel->setResultado2(55000.00 + item);
        imovel->setResultado3(52000.00 + item);
        imovel->setTotalReducaoDiferida(3000.00 + item);
        imovel->setIndRedAmpliacaoReforma(item == 1);
        imovel->setIndRedAquisParcelada(item == 2);
        imovel->setIndPropriedadeOutroImov(item == 1);
        imovel->setIndOutraAlienacao(item == 2);
        imovel->setIndUnicoImovel(item == 1);
        imovel->setIndFichaReducao(true);
        imovel->setIndReducaoUnica(item == 2);
        // Two reductions per real-estate item. Years are 1980 + 4 * year + item: item 1 gets 1981
        // and 1985, item 2 gets 1982 and 1986.
        for (int ano = 0; ano < 2; ++ano) {
            ReducaoImovelGanhoCapital reducao;
            reducao.setAno(std::to_string(1980 + 4 * ano + item));
            reducao.setParcela(45000.00 + 100 * item + ano);
            reducao.setCoeficienteCusto(50.25 + item);
            reducao.setPassivelReducao(25000.00 + 100 * item + ano);
            reducao.setPercentualReducao(65.00 - ano * 5 - item);
            reducao.setReducao(1500.00 + 100 * item + ano);
            imovel->incluirReducao(reducao);
        }
        f.ganhosCapital().incluirGanhoCapital(id, std::move(imovel));
    }

    auto movel = std::make_unique<BemMovelGanhoCapital>();
    preencherAlienacao(*movel, 2, 1, t);
    movel->setDescricaoBem(t("Automóvel importado"));
    movel->setDataAquisicao(Data(5, 5, 2000));
    movel->setDescricaoOperacao(t("Venda a prazo"));
    f.ganhosCapital().incluirGanhoCapital(id, std::move(movel));

    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    preencherAlienacao(*participacao, 3, 1, t);
    participacao->setCnpjSociedade("11222333000181");
    participacao->setNomeSociedade(t("Comércio São Jorge Ltda"));
    participacao->setCidadeSociedade(t("Niterói"));
    participacao->setSiglaUF("RJ");
    participacao->setIndFichaCusto(true);
    // Share kinds 2 and 3. The description comes from descricaoDaEspecie and then passes through
    // t.
    for (int especie = 1; especie <= 2; ++especie) {
        CustoAquisicaoParticipacaoSocietaria custo;
        custo.setCodigoEspecie(especie + 1);
        custo.setDescricaoEspecie(t(std::string(CustoAquisicaoParticipacaoSocietaria::descricaoDaEspecie(especie + 1))));
        custo.setQuantidadeAlienada(1500 * especie);
        custo.setValorPonderado(12.3456 * especie);
        custo.setValorCusto(18518.40 * especie);
        participacao->incluirCustoAquisicao(custo);
    }
    f.ganhosCapital().incluirGanhoCapital(id, std::move(participacao));
    // All four items are saved together; the totals below are written separately and are not
    // derived from the items.
    f.ganhosCapital().salvarGanhosCapital(id);

    TransportesGanhoCapital totais;
    totais.setTotalExclusivo(147000.01);
    totais.setTotalPequenoValor(1000.02);
    totais.setTotalUnicoImovel(2000.03);
    totais.setTotalReducao(3000.04);
    totais.setTotalImpostoPago(21000.05);
    f.ganhosCapital().gravarTransportesGanhoCapital(id, totais);
}

inline void preencherIdentificacaoVC(IdentificacaoVC& i, int item, const Texto& t) {
    i.setNomeAdquirente(t("Acquirer Número " + std::to_string(item)));
    // Item 2 gets the eleven-digit number, the others the fourteen-digit one.
    i.setNumeroAdquirente(item == 2 ? "98765432100" : "11222333000181");
    i.setDescricaoBem(t("Ações da empresa estrangeira " + std::to_string(item)));
    i.setEnderecoBem(t("Wall Street, " + std::to_string(10 + item) + " - Nova Iorque"));
    i.setDescricaoOperacao(t("Alienação em bolsa"));
    i.setDataAquisicao(Data(2, item, 1999));
    i.setDataAlienacao(Data(3, 8 + item, 2003));
    i.setIndicadorPrestacao(item != 2);
}

// Amounts derived from a whole base by whole-number arithmetic, so that every one
// of them is a whole number of cents, as the file holds it.
inline void preencherApuracaoReais(ApuracaoVCReal& a, int base) {
    // Each multiplication runs before its division, and with bases 1000 and 500 every division is
    // exact. Base 500: 750 received, 375 cost, 30 tax due, 25 paid. A base that does not divide
    // evenly would be truncated by integer division.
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
    for (int ordem = 1; ordem <= 2; ++ordem) {
        PrazoVC prazo;
        prazo.setDataRecebimentoParcela(Data(15, 9 + ordem, 2003));
        prazo.setNumeroOrdem(ordem);
        prazo.setRecebidoParcela(base / 2 + ordem);
        prazo.setCustoParcela(base / 4 + ordem);
        prazo.setGanhoCapital1Parcela(base / 4 + 2 * ordem);
        prazo.setReducaoParcela(5.00 + ordem);
        prazo.setGanhoCapital2Parcela(base / 5 + ordem);
        prazo.setImpostoDevidoParcela(base / 50 + ordem);
        prazo.setImpostoPagoParcela(base / 50 + 2 * ordem);
        a.incluirPrazo(prazo);
    }
}

// The same scheme for the foreign-currency part, with bases 3000 and 700. Gain in reais for 700:
// 700 * 578 / 100 = 4046; installment gain: 700 * 147 / 100 + order = 1030 for order 1.
inline void preencherApuracaoEstrangeira(ApuracaoVCEstrangeira& a, int base) {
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
    for (int ordem = 1; ordem <= 2; ++ordem) {
        PrazoVCEstrangeira prazo;
        prazo.setDataRecebimentoParcela(Data(ordem, 11, 2003));
        prazo.setNumeroOrdem(ordem);
        prazo.setRecebidoParcela(base + ordem);
        prazo.setCustoParcela(base / 5 + ordem);
        prazo.setGanhoCapital1Parcela(base / 2 + ordem);
        prazo.setCotacaoDolar(2.95 + ordem);
        prazo.setGanhoCapital1Real(base * 147 / 100 + ordem);
        prazo.setReducaoParcela(1.00 + ordem);
        prazo.setGanhoCapital2Parcela(base / 10 + ordem);
        prazo.setImpostoDevidoParcela(base / 20 + ordem);
        prazo.setImpostoPagoParcela(base / 25 + ordem);
        a.incluirPrazo(prazo);
    }
}

inline void preencherVariacaoCambial(IFachadaORVA& f, const IdDeclaracao& id, const Texto& t) {
    f.variacaoCambial().reiniciarVariacaoCambial(id);
    auto reais = std::make_unique<VariacaoCambialReais>();
    // Item numbers repeat across kinds: reais 1, foreign currency 1, mixed 2, cash 1.
    reais->setNumeroItem(1);
    preencherIdentificacaoVC(reais->identificacao(), 1, t);
    preencherApuracaoReais(*reais, 1000);
    f.variacaoCambial().incluirVariacaoCambial(id, std::move(reais));

    auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
    estrangeira->setNumeroItem(1);
    preencherIdentificacaoVC(estrangeira->identificacao(), 2, t);
    preencherApuracaoEstrangeira(*estrangeira, 3000);
    f.variacaoCambial().incluirVariacaoCambial(id, std::move(estrangeira));

    auto mista = std::make_unique<VariacaoCambialMista>();
    mista->setNumeroItem(2);
    preencherIdentificacaoVC(mista->identificacao(), 3, t);
    // The mixed item gets both parts, with bases 500 and 700. It also gets two consolidated-tax
    // rows whose consolidated amount is the sum of the other two: 75 + 105 = 180 for k = 1.
    preencherApuracaoReais(mista->parteReais(), 500);
    preencherApuracaoEstrangeira(mista->parteEstrangeira(), 700);
    for (int k = 1; k <= 2; ++k) {
        ImpostoConsolidadoMistoVC consolidado;
        consolidado.setData(Data(28 + k, 9 + k, 2003));
        consolidado.setImposto1(75.00 * k);
        consolidado.setImposto2(105.00 * k);
        consolidado.setImpostoConsolidado(180.00 * k);
        mista->incluirImpostoConsolidado(consolidado);
    }
    f.variacaoCambial().incluirVariacaoCambial(id, std::move(mista));

    // Foreign cash with two sales, each sale's amounts scaled by k.
    auto especie = std::make_unique<Especie>();
    especie->setNumeroItem(1);
    especie->setNomePais(t("Estados"));
    especie->setNomeMoeda(t("Dólar"));
    especie->setGanhoCapital(450.00);
    especie->setImposto(67.50);
    for (int k = 1; k <= 2; ++k) {
        CustoAlienacaoEspecie venda;
        venda.setNumeroItem(k);
        venda.setNomeAdquirente(t("Casa de Câmbio Ômega " + std::to_string(k)));
        venda.setAdquirente(k == 1 ? "11222333000181" : "98765432100");
        venda.setDataAlienacao(Data(10 + k, 12, 2003));
        venda.setAlienacao(2950.00 * k);
        venda.setQuantidadeAlienada(1000.00 * k);
        venda.setCusto(2.50 + k);
        venda.setCustoTotal(2500.00 * k);
        venda.setGanhoCapital(450.00 * k);
        especie->incluirAlienacao(venda);
    }
    f.variacaoCambial().incluirVariacaoCambial(id, std::move(especie));
    // All items are saved at once, and the totals are then written on their own.
    f.variacaoCambial().salvarVariacaoCambial(id);

    TransportesVariacaoCambial totais;
    totais.setIsentoBens(100.00);
    totais.setExclusivoBens(200.00);
    totais.setExclusivoEspecie(450.00);
    totais.setImpostoBens(30.00);
    totais.setImpostoEspecie(67.50);
    f.variacaoCambial().gravarTransportesVariacaoCambial(id, totais);
}

// Every ficha of the return, saved, the four demonstratives included.
inline void preencherDeclaracao(IFachadaORVA& f, const IdDeclaracao& id, const OpcoesDeclaracao& o = {}) {
    // Every ficha of the return is loaded before any filler runs.
    f.declaracoes().recuperarDeclaracao(id).carregarTudo();
    preencherIdentificacao(f, id, o.texto);
    preencherBensEDividas(f, id, o);
    preencherDependentesEPagamentos(f, id, o.texto, o.completa);
    preencherRendimentos(f, id, o.texto, o.completa);
    preencherRendaVariavel(f, id);
    preencherAtividadeRural(f, id, o.texto);
    preencherGanhosCapital(f, id, o.texto);
    preencherVariacaoCambial(f, id, o.texto);
    // The number of quotas within what the balance allows, as the writing asks it.
    f.declaracoes().recuperarDeclaracao(id).maximoQuotas();
    // Saves the return's own fields, set across the fillers, last of all.
    f.declaracoes().salvarDeclaracao(id);
}

}  // namespace orva::teste
