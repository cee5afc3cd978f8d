/*
 * preencherDeclaracao fetches a complete return from run.store, loads all its fichas, and sets the
 * return's own fields as well as every registry in run.cadastros. It then saves the return's
 * fichas, the other-income record through its registry, and finally the return in the store, in
 * that order. Quantidades sets how many assets, payments and company-income rounds are created,
 * and valor gives each item index a distinct amount. A simplified return makes the dynamic_cast
 * throw std::bad_cast.
 */
#pragma once
// A complete return with every ficha filled, every field of every item given a
// value of its own (no field left at its default), through the registries as
// the program fills it. The number of assets, payments and income items can be
// raised for the benchmarks.
#include <memory>
#include <string>

#include "AmbienteStore.hpp"
#include "model/DeclaracaoCompleta.hpp"

namespace orva::teste {

struct Quantidades {
    int bens = 3;
    int pagamentos = 2;
    int rendimentosPJ = 2;
};

// Shifts base by one cent per index, so the items of one list differ: valor(2, 1500.0) is 1500.02.
inline double valor(int i, double base) {
    return base + i * 0.01;
}

inline void preencherDeclaracao(Execucao& run, const IdDeclaracao& id, Quantidades q = {}) {
    Cadastros& c = *run.cadastros;
    // The reference dynamic_cast throws std::bad_cast when the stored return is not complete.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(run.store->recuperarDeclaracao(id));
    d.carregarTudo();
    d.setDeclaracaoConjunta(kNao);
    d.setMudancaEndereco(kSim);
    d.setNumeroQuotas(3);
    d.setNumeroReciboDeclaracaoAnterior("9876543210");
    InformacoesBancarias& banco = d.informacoesBancarias();
    banco.setCodigoBanco("237");
    banco.setCodigoAgencia("1234");
    banco.setDvAgencia("5");
    banco.setContaCorrente("0012345");
    banco.setDvContaCorrente("X");
    d.setImpostoPagoExterior(88.88);
    d.setImpostoComplementar(12.34);

    Contribuinte& contribuinte = c.contribuintes.recuperar(id);
    contribuinte.setDataNascimento(Data(15, 4, 1962));
    contribuinte.setTituloEleitoral("123456789012");
    contribuinte.setNaturezaOcupacao({"11", "Empregado de empresa do setor privado"});
    contribuinte.setOcupacaoPrincipal({"212", "Engenheiro"});
    Endereco& e = contribuinte.endereco();
    e.setTipoEndereco(Endereco::kExterior);
    e.setLogradouro("Rua das Flores & Jardins <Norte>");
    e.setNumero("123");
    e.setComplemento("Apto \"4\"");
    e.setBairro("Centro");
    e.setCep("123456789");  // nine characters: an address abroad
    e.setCidade("Lisboa");
    e.setUf({"EX", "Exterior"});
    e.setDddFone("351");
    e.setNumeroFone("21345678");
    e.setDddFax("352");
    e.setNumeroFax("21345679");
    e.setEmail("fulano@exemplo.pt");
    e.setContactarViaEmail(true);
    e.setCodigoExterior("PT1");
    e.setCodigoPais("607");
    Conjuge& conjuge = contribuinte.conjuge();
    conjuge.setCpf("11144477735");
    conjuge.setBaseCalculo(25000.5);
    conjuge.setImpostoRetidoFonte(1200.1);
    conjuge.setCarneLeao(33.3);
    conjuge.setRendIsentos(44.44);
    conjuge.setRendTribExclusiva(55.5);
    conjuge.setBensComunsInformados(kSim);
    conjuge.setEhSimplificada(kNao);

    Inventariante& inventariante = c.inventariantes.recuperar(id);
    inventariante.setCpf("529.982.247-25");
    inventariante.setNome("ADMINISTRADOR DO ESPOLIO");
    inventariante.setEndereco("Rua do Inventario, 10");

    // Each round adds one item for the holder and one for the dependents, so the default
    // q.rendimentosPJ = 2 gives four items. Only the dependents' items get a beneficiary CPF.
    for (int i = 0; i < q.rendimentosPJ; ++i) {
        for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes}) {
            auto r = std::make_unique<RendPJ>();
            r->setCgcCpf("11.222.333/0001-81");
            r->setNomeFontePagadora("FONTE " + std::to_string(i));
            r->setRendimento(valor(i, 50000.0));
            r->setImpostoRetidoFonte(valor(i, 4000.0));
            r->setDecimoTerceiro(valor(i, 3000.0));
            r->setPrevidenciaOficial(valor(i, 2000.0));
            r->setCpfBeneficiario(quem == Beneficiario::Dependentes ? "11144477735" : "");
            c.rendPJ.incluir(id, quem, std::move(r));
        }
    }

    // Every column of every month gets the month times 100 plus the column's position counted from
    // 1. Month 3, second column: 3 * 100 + 2 = 302.
    for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto meses = c.rendimentosPF.meses(id, quem);
        for (RendimentoPFExterior* m : *meses) {
            int k = 0;
            for (const ColunaPF coluna : RendimentoPFExterior::kColunas)
                m->setValor(coluna, m->mes() * 100.0 + ++k);
        }
        // The dependents' month list also gets two CPFs, after its values are set.
        if (quem == Beneficiario::Dependentes) meses->cpfs() = {"11144477735", "52998224725"};
    }

    RendIsentosNaoTributaveis& isentos = c.isentos.recuperar(id);
    isentos.setIsentoDescricao("Outros isentos");
    isentos.setIsentoLucros(1.01);
    isentos.setIsentoIndenizacao(2.02);
    isentos.setIsentoPeculio(3.03);
    isentos.setIsentoAposentadoria(4.04);
    isentos.setIsentoPoupanca(5.05);
    isentos.setIsentoPensao(6.06);
    isentos.setIsentoPatrimonio(7.07);
    isentos.setIsentoOutros(8.08);
    isentos.setAvisoUnico(9.09);
    isentos.setAvisoMoeda(10.1);
    isentos.setAvisoPequeno(11.11);
    isentos.setAvisoOutros(12.12);
    isentos.setRendDependentes(13.13);

    RendTribExclusiva& exclusivos = c.exclusivos.recuperar(id);
    exclusivos.setRendAplicacoesFinanceiras(700.7);
    exclusivos.setOutros(800.8);
    exclusivos.setDescricaoOutros("Premios");
    exclusivos.setRendDependentes(900.9);

    // Three dependents: one fully typed, one with only code and name, and one left blank.
    auto filho = c.dependentes.novoDependente(id);
    filho->setCodigo("21");
    filho->setCpf("11144477735");
    filho->setNome("FILHO");
    filho->setDataNascimento(Data(1, 2, 1995));
    c.dependentes.incluir(id, std::move(filho));
    auto mae = c.dependentes.novoDependente(id);
    mae->setCodigo("31");
    mae->setNome("MAE");  // no birth date: the attribute is left out
    c.dependentes.incluir(id, std::move(mae));
    c.dependentes.incluir(id, c.dependentes.novoDependente(id));  // nothing typed: not written

    for (const char* nome : {"ALIMENTANDO UM", "ALIMENTANDO DOIS"}) {
        auto a = c.alimentandos.novoAlimentando(id);
        a->setNome(nome);
        c.alimentandos.incluir(id, std::move(a));
    }

    // The key cycles 0, 1, 2, and the code alternates between "04" for even i and "10" for odd i.
    for (int i = 0; i < q.pagamentos; ++i) {
        auto p = c.pagamentos.novoPagamento(id);
        p->setNome("BENEFICIARIO " + std::to_string(i));
        p->setChaveDependente(i % 3);
        p->setCodigo(i % 2 ? "10" : "04");
        p->setNiBeneficiario("11.222.333/0001-81");
        p->setValorPago(valor(i, 1500.0));
        p->setValorReembolsado(valor(i, 100.0));
        c.pagamentos.incluir(id, std::move(p));
    }

    // The code runs from 11 upward and wraps after 60 items through i % 60. Even items get
    // location 0 and country 105; odd items get location 1 and country 607.
    for (int i = 0; i < q.bens; ++i) {
        auto b = std::make_unique<Bem>();
        b->setDiscriminacao("Apartamento numero " + std::to_string(i) + " na Rua Tal, adquirido em 1999");
        b->setCodigo(std::to_string(11 + i % 60));
        b->setLocalizacao(i % 2);
        b->setCodigoPais(i % 2 ? 607 : 105);
        b->setValorAnoAnterior(valor(i, 100000.0));
        b->setValorAnoAtual(valor(i, 110000.5));
        c.bens.incluir(id, std::move(b));
    }

    // Always exactly two debts, whatever the quantities say.
    for (int i = 0; i < 2; ++i) {
        auto dv = std::make_unique<Divida>();
        dv->setDiscriminacao("Financiamento " + std::to_string(i));
        dv->setCodigo(std::to_string(11 + i));
        dv->setValorAnoAnterior(valor(i, 5000.0));
        dv->setValorAnoAtual(valor(i, 4000.0));
        c.dividas.incluir(id, std::move(dv));
    }

    RendImpostoPago& demais = c.rendImpostoPago.recuperar(id);
    demais.setRendTribPF(1.5);
    demais.setImpComplementar(2.5);
    demais.setRendIsentosNaoTributaveis(3.5);
    demais.setRendTribExclusiva(4.5);
    demais.setDecimoTerceiroTitular(5.5);
    demais.setRendTribPFDependentes(6.5);
    demais.setImpComplementarDependentes(7.5);
    demais.setDecimoTerceiroDependentes(8.5);
    demais.setRendTribExclusivaDependentes(9.5);
    demais.setRendIsentosNaoTributaveisDependentes(10.5);

    // The return's fichas are saved first, then the other-income record through its own registry,
    // then the return itself in the store.
    d.salvarTudo();
    c.rendImpostoPago.salvar(id);
    run.store->salvarDeclaracao(id);
}

}  // namespace orva::teste
