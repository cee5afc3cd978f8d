// The printed return read back from its PDF: every section in its order, the
// amounts in the printed formats, the header on every page and the page count
// at the foot of the last, "Sem informações" in the place of empty lists, and
// the selection of sections honoured, by the report and by orvacli.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "LeituraPdf.hpp"
#include "TextoPdf.hpp"
#include "core/Data.hpp"
#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/Conjuge.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/Endereco.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "print/AmbienteImpressao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/SrVisible.hpp"
#include "print/TfrImpressaoDeclaracao.hpp"

namespace orva::teste_print {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteFachada;

// Fixture for the printed return: each test builds its own returns through the facade, prints them
// to a PDF under the environment's root and checks the text read back from that file.
class ImpressaoDeclaracao : public ::testing::Test {
  protected:
    // One application for the suite: drawing text needs one.
    static void SetUpTestSuite() { impressao_ = std::make_unique<AmbienteImpressao>(); }
    static void TearDownTestSuite() { impressao_.reset(); }

    // Each test reaches the model only through this facade, which its own environment owns.
    IFachadaORVA& f() { return ambiente.fachada(); }

    // Every ficha of the return filled with at least one item.
    void preencherTudo(const IdDeclaracao& id, int itensDeBens = 3) {
        // Starts from a return without errors; everything below is added on top of it, and each
        // ficha is saved right after it is changed.
        ambiente.preencherSemErros(id);
        Contribuinte& c = f().identificacao().contribuinte(id);
        c.endereco().setCep("01001000");
        // The spouse is given common assets and a tax base, because the spouse's base is not
        // printed when no common assets are declared.
        c.conjuge().setCpf("11144477735");
        c.conjuge().setBensComunsInformados(kSim);
        c.conjuge().setEhSimplificada(kNao);
        c.conjuge().setBaseCalculo(20000.0);
        c.conjuge().setImpostoRetidoFonte(1500.0);
        f().identificacao().salvarContribuinte(id);
        // The return's model decides what is filled: the thirteenth salary, payments, monthly
        // income from individuals, exempt and exclusive income and the supplementary tax only for
        // the complete model, the other-income ficha only for the simplified one.
        const bool completa = id.completa();

        // One income from a company for the holder and one for the dependents, so that both lists
        // have a row and a total.
        for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes}) {
            auto r = std::make_unique<RendPJ>();
            r->setCgcCpf("11222333000181");
            r->setNomeFontePagadora(quem == Beneficiario::Titular ? "EMPRESA DO TITULAR LTDA" : "EMPRESA DO DEPENDENTE SA");
            r->setRendimento(quem == Beneficiario::Titular ? 54321.09 : 7000.0);
            r->setImpostoRetidoFonte(quem == Beneficiario::Titular ? 4321.55 : 100.0);
            if (completa) r->setDecimoTerceiro(quem == Beneficiario::Titular ? 3210.0 : 0.0);
            if (quem == Beneficiario::Dependentes) {
                r->setEhDependente(true);
                // The beneficiary's CPF is the same as the one of the dependent added below, so
                // the dependents' list names a known person.
                r->setCpfBeneficiario("39053344705");
            }
            f().rendimentos().incluirRendPJ(id, std::move(r), quem);
            f().rendimentos().salvarRendPJ(id, quem);
        }
        auto dependente = f().deducoes().novoDependente(id);
        dependente->setCodigo("21");
        dependente->setNome("MARIA DE TAL");
        dependente->setCpf("39053344705");
        dependente->setDataNascimento(*Data::ler("01/02/1995"));
        // The key is read before the dependent is moved into the facade; the payment below uses it
        // to name this dependent.
        const int chave = dependente->chave();
        f().deducoes().incluirDependente(id, std::move(dependente));
        f().deducoes().salvarDependentes(id);

        // Every asset has the same values, so the totals grow by the count: 60 assets give 60 x
        // 150.000,00 = 9.000.000,00 and 60 x 1.234.567,89 = 74.074.073,40.
        for (int i = 1; i <= itensDeBens; ++i) {
            auto bem = std::make_unique<Bem>();
            bem->setCodigo("11");
            bem->setDiscriminacao("APARTAMENTO NUMERO " + std::to_string(i) + " NA RUA DAS FLORES, COM VAGA DE GARAGEM");
            bem->setValorAnoAnterior(150000.0);
            bem->setValorAnoAtual(1234567.89);
            // Only the first asset is abroad with a country code; the others stay in Brazil, so
            // both kinds of location are printed.
            if (i == 1) {
                bem->setLocalizacao(Bem::kNoExterior);
                bem->setCodigoPais(23);
            }
            f().bens().incluirBem(id, std::move(bem));
        }
        f().bens().salvarBens(id);
        auto divida = std::make_unique<Divida>();
        divida->setCodigo("11");
        divida->setDiscriminacao("FINANCIAMENTO IMOBILIARIO");
        divida->setValorAnoAnterior(5000.0);
        divida->setValorAnoAtual(2500.5);
        f().bens().incluirDivida(id, std::move(divida));
        f().bens().salvarDividas(id);

        Inventariante& inventariante = f().identificacao().inventariante(id);
        inventariante.setNome("JOSE INVENTARIANTE");
        inventariante.setCpf("11144477735");
        f().identificacao().salvarInventariante(id);

        Declaracao& d = f().declaracoes().recuperarDeclaracao(id);
        d.informacoesBancarias().setCodigoBanco("001");
        d.informacoesBancarias().setCodigoAgencia("1234");
        d.informacoesBancarias().setDvAgencia("5");
        f().declaracoes().salvarDeclaracao(d.id());

        if (completa) {
            auto pagamento = f().deducoes().novoPagamento(id);
            pagamento->setCodigo("02");
            pagamento->setNome("ESCOLA ABC");
            pagamento->setNiBeneficiario("11222333000181");
            pagamento->setChaveDependente(chave);
            pagamento->setValorPago(1998.0);
            f().deducoes().incluirPagamento(id, std::move(pagamento));
            f().deducoes().salvarPagamentos(id);
            // Month 0 is January and month 11 December: January gets income from individuals and
            // December a carnê-leão payment.
            auto meses = f().rendimentos().mesesRendimentosPF(id, Beneficiario::Titular);
            meses->item(0)->setRendPF(1111.11);
            meses->item(11)->setCarneLeao(22.22);
            f().rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
            RendIsentosNaoTributaveis& isentos = f().rendimentos().rendIsentos(id);
            isentos.setIsentoPoupanca(876.54);
            f().rendimentos().salvarRendIsentos(id);
            RendTribExclusiva& exclusivos = f().rendimentos().rendTribExclusiva(id);
            exclusivos.setRendAplicacoesFinanceiras(345.67);
            f().rendimentos().salvarRendTribExclusiva(id);
            // The supplementary tax exists only on the complete return, hence the cast inside this
            // branch.
            dynamic_cast<DeclaracaoCompleta&>(d).setImpostoComplementar(12.34);
            f().declaracoes().salvarDeclaracao(d.id());
        } else {
            RendImpostoPago& demais = f().rendimentos().rendImpostoPago(id);
            demais.setRendTribPF(2222.22);
            demais.setDecimoTerceiroDependentes(333.33);
            f().rendimentos().salvarRendImpostoPago(id);
        }
    }

    std::vector<std::string> imprimir(const IdDeclaracao& id, const SrVisible* selecao = nullptr) {
        // Every call writes the same file name, so a second print in one test replaces the first.
        const fs::path pdf = fs::path(ambiente.raiz()) / "declaracao.pdf";
        const int paginas = TfrImpressaoDeclaracao::gravarPdf(f(), id, selecao, pdf.string());
        std::vector<std::string> lidas = paginasDoPdf(pdf);
        guardarParaVer(pdf);
        // The page count that the report returns has to match the pages actually read back from
        // the PDF.
        EXPECT_EQ(static_cast<int>(lidas.size()), paginas);
        return lidas;
    }

    // Each page carries the header; the last one says how many there are.
    static void esperarCabecalhoERodape(const std::vector<std::string>& paginas, const std::string& modelo) {
        // ASSERT inside this helper ends only the helper, not the calling test.
        ASSERT_FALSE(paginas.empty());
        const int n = static_cast<int>(paginas.size());
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE("página " + std::to_string(i + 1));
            // On page i the header comes first and the footer "Página i de n" last, n being the
            // number of pages read, so the last page also states the total.
            esperarEmOrdem(paginas[static_cast<std::size_t>(i)],
                           {"IMPOSTO DE RENDA - PESSOA FÍSICA", modelo, "EXERCÍCIO 2004", "Ano-Calendário 2003",
                            std::string("NOME: ") + teste::kNome, std::string("CPF: ") + teste::kCpfFormatado,
                            "Página " + std::to_string(i + 1) + " de " + std::to_string(n)});
        }
    }

    // gtest makes a new fixture for each test, so every test starts from an empty environment.
    AmbienteFachada ambiente;

  private:
    // Shared by all tests of the suite; it exists only between SetUpTestSuite and
    // TearDownTestSuite.
    static std::unique_ptr<AmbienteImpressao> impressao_;
};

std::unique_ptr<AmbienteImpressao> ImpressaoDeclaracao::impressao_;

TEST_F(ImpressaoDeclaracao, CompletaTodasAsSecoesEmOrdem) {
    const auto id = ambiente.novaDeclaracao();
    // Sixty assets are enough to push the return onto at least three pages, which the next
    // assertion requires.
    preencherTudo(*id, 60);  // assets enough to run over pages
    const std::vector<std::string> paginas = imprimir(*id);
    ASSERT_GE(paginas.size(), 3U);
    esperarCabecalhoERodape(paginas, "DECLARAÇÃO DE AJUSTE ANUAL");
    // The pages are joined so the order of the sections can be checked across page breaks.
    const std::string texto = juntas(paginas);
    esperarEmOrdem(texto, {
        "IDENTIFICAÇÃO DO CONTRIBUINTE", "CPF: 529.982.247-25", "Data de nascimento: 10/05/1960",
        "CPF do cônjuge: 111.444.777-35", "Endereço: RUA DAS FLORES", "UF: SP", "CEP: 01.001-000",
        "Natureza da ocupação: 11",
        "OUTRAS INFORMAÇÕES OBRIGATÓRIAS", "Retificadora? NÃO", "Em conjunto? NÃO", "Mudança de endereço? NÃO",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR", "(Valores em Reais)",
        "CNPJ/CPF da principal fonte pagadora: 11.222.333/0001-81", "NOME DA FONTE PAGADORA",
        "EMPRESA DO TITULAR LTDA", "11.222.333/0001-81", "54.321,09", "0,00", "4.321,55", "3.210,00", "TOTAL",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES", "EMPRESA DO DEPENDENTE SA",
        "CPF do dependente: 390.533.447-05",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR", "JAN 1.111,11",
        "DEZ 0,00 0,00 0,00 0,00 0,00 0,00 22,22",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS DEPENDENTES",
        "CPF dos dependentes",
        "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", "Rendimentos de cadernetas de poupança e letras hipotecárias 876,54",
        "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA", "Décimo terceiro salário 3.210,00",
        "Rendimentos de aplicações financeiras 345,67",
        "IMPOSTO PAGO", "Imposto Complementar: 12,34",
        "DEPENDENTES", "CÓDIGO", "NOME", "DATA DE NASCIMENTO", "21", "MARIA DE TAL", "01/02/1995",
        "390.533.447-05", "TOTAL DE DEDUÇÃO COM DEPENDENTES 1.272,00",
        "PAGAMENTOS E DOAÇÕES EFETUADOS", "PARC. NÃO DEDUTíVEL", "ESCOLA ABC", "1.998,00",
        "Nome do dependente/alimentando: MARIA DE TAL",
        "DECLARAÇÃO DE BENS E DIREITOS", "SITUAÇÃO EM", "31/12/2002", "31/12/2003", "APARTAMENTO NUMERO 1",
        "150.000,00", "1.234.567,89", "23 ALEMANHA", "APARTAMENTO NUMERO 2", "BRASIL", "APARTAMENTO NUMERO 60",
        "TOTAL 9.000.000,00 74.074.073,40",
        "DÍVIDAS E ÔNUS REAIS", "FINANCIAMENTO IMOBILIARIO", "5.000,00", "2.500,50",
        "INFORMAÇÕES DO CÔNJUGE", "Base de cálculo 20.000,00", "Total do imposto pago 1.500,00", "RESULTADO",
        "ESPÓLIO", "CPF do inventariante: 111.444.777-35", "Nome do inventariante: JOSE INVENTARIANTE",
        "RESUMO", "RENDIMENTOS TRIBUTÁVEIS", "Recebidos de pessoas jurídicas pelo titular 54.321,09",
        // From here two columns stand side by side, read row by row.
        "DEDUÇÕES", "IMPOSTO DEVIDO", "IMPOSTO A RESTITUIR", "INFORMAÇÕES BANCÁRIAS", "Banco 001",
        "Agência 1234-5", "IMPOSTO PAGO", "SALDO DE IMPOSTO A PAGAR", "PARCELAMENTO", "Número de Quotas 1",
        "IMPOSTO A PAGAR",
        "EVOLUÇÃO PATRIMONIAL", "Bens e direitos em 31/12/2003 74.074.073,40", "OUTRAS INFORMAÇÕES",
        "Imposto pago sobre Renda Variável",
    });
    // Every list is filled, so no section may fall back to "Sem informações".
    EXPECT_EQ(ocorrencias(texto, "Sem informações"), 0);
    // The summary, kept together with its closing band, starts a page of its own.
    EXPECT_EQ(paginas.back().find("IDENTIFICAÇÃO"), std::string::npos);
    EXPECT_NE(paginas.back().find("RESUMO"), std::string::npos);
}

TEST_F(ImpressaoDeclaracao, SimplificadaTodasAsSecoesEmOrdem) {
    // false asks for the simplified model, so the same filling takes its other branch.
    const auto id = ambiente.novaDeclaracao(teste::kCpf, false);
    preencherTudo(*id);
    const std::vector<std::string> paginas = imprimir(*id);
    esperarCabecalhoERodape(paginas, "DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA");
    const std::string texto = juntas(paginas);
    esperarEmOrdem(texto, {
        "IDENTIFICAÇÃO DO CONTRIBUINTE", "OUTRAS INFORMAÇÕES OBRIGATÓRIAS",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR", "RENDIMENTOS", "IMPOSTO NA FONTE",
        "EMPRESA DO TITULAR LTDA", "54.321,09", "4.321,55",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES",
        "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
        "Total dos rendimentos tributáveis recebidos de pessoa física/exterior 2.222,22",
        "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES",
        "13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva) 333,33",
        "TRANSPORTES", "RENDIMENTO TRIBUTÁVEL", "Subtotal",
        "DEPENDENTES", "MARIA DE TAL", "DECLARAÇÃO DE BENS E DIREITOS", "DÍVIDAS E ÔNUS REAIS",
        "INFORMAÇÕES DO CÔNJUGE", "ESPÓLIO",
        "RESUMO", "Desconto simplificado", "Base de cálculo do imposto", "IMPOSTO DEVIDO", "PARCELAMENTO",
        "Número de quotas", "Valor da quota", "Imposto a pagar - Ganho de Capital moeda em espécie",
        "OUTRAS INFORMAÇÕES", "Dívidas e ônus reais em 31/12/2003 2.500,50",
    });
    // These three headings belong only to the complete model and must not appear on the simplified
    // return.
    EXPECT_EQ(texto.find("PAGAMENTOS E DOAÇÕES"), std::string::npos);
    EXPECT_EQ(texto.find("TOTAL DE DEDUÇÃO COM DEPENDENTES"), std::string::npos);
    EXPECT_EQ(texto.find("13º SALÁRIO"), std::string::npos);
}

TEST_F(ImpressaoDeclaracao, ListasVaziasEConjugeSemBensComunsImprimemSemInformacoes) {
    const auto id = ambiente.novaDeclaracao();
    ambiente.preencherSemErros(*id);
    Conjuge& conjuge = f().identificacao().contribuinte(*id).conjuge();
    conjuge.setBensComunsInformados(kNao);
    // This spouse's base of calculation must stay out of the print, because no common assets are
    // declared.
    conjuge.setBaseCalculo(99999.0);  // not printed without common assets
    f().identificacao().salvarContribuinte(*id);
    const std::string texto = juntas(imprimir(*id));
    esperarEmOrdem(texto, {
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR", "Sem informações",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES", "Sem Informações",
        "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR", "JAN",
        "DEPENDENTES", "Sem informações", "PAGAMENTOS E DOAÇÕES EFETUADOS", "Sem informações",
        "DECLARAÇÃO DE BENS E DIREITOS", "Sem informações", "DÍVIDAS E ÔNUS REAIS", "Sem informações",
        "INFORMAÇÕES DO CÔNJUGE", "Sem informações", "ESPÓLIO", "RESUMO",
    });
    const std::size_t secao = texto.find("INFORMAÇÕES DO CÔNJUGE");
    // The search covers only the spouse's section, from its heading up to "ESPÓLIO", so an equal
    // amount printed elsewhere would not count.
    EXPECT_EQ(texto.substr(secao, texto.find("ESPÓLIO") - secao).find("99.999,00"), std::string::npos);
    // With no income rows the column heading of the income list is left out as well.
    EXPECT_EQ(texto.find("NOME DA FONTE PAGADORA"), std::string::npos);
}

TEST_F(ImpressaoDeclaracao, SelecaoDeSecoes) {
    const auto id = ambiente.novaDeclaracao();
    preencherTudo(*id);
    // Only assets and summary are picked; the first argument is the model, and with true the
    // complete model's names are accepted.
    const SrVisible selecao = SrVisible::dasCaixas(true, {"bens", "resumo"});
    const std::vector<std::string> paginas = imprimir(*id, &selecao);
    esperarCabecalhoERodape(paginas, "DECLARAÇÃO DE AJUSTE ANUAL");
    const std::string texto = juntas(paginas);
    esperarEmOrdem(texto, {"DECLARAÇÃO DE BENS E DIREITOS", "RESUMO"});
    // Sections outside the choice must not appear anywhere; "PELO TITULAR" covers both income
    // headings of the holder.
    for (const char* fora : {"IDENTIFICAÇÃO DO CONTRIBUINTE", "DÍVIDAS E ÔNUS REAIS", "DEPENDENTES", "ESPÓLIO",
                             "INFORMAÇÕES DO CÔNJUGE", "PELO TITULAR"}) {
        EXPECT_EQ(texto.find(fora), std::string::npos) << fora;
    }
    // The spouse's box clears both of its flags; names of the other model are refused.
    const SrVisible semConjuge = SrVisible::dasCaixas(false, {"identificacao"});
    EXPECT_FALSE(semConjuge.visivel(SrVisible::Conjuge));
    EXPECT_FALSE(semConjuge.visivel(SrVisible::ConjugeSimplificada));
    EXPECT_TRUE(semConjuge.visivel(SrVisible::Identificacao));
    // "pagamentos" exists only in the complete model, so asking for it with false throws
    // EErroOrva.
    EXPECT_THROW(SrVisible::dasCaixas(false, {"pagamentos"}), EErroOrva);
    // A default selection leaves the simplified spouse's section off.
    EXPECT_FALSE(SrVisible().visivel(SrVisible::ConjugeSimplificada));
}

TEST_F(ImpressaoDeclaracao, OrvacliImprimeDeclaracaoEPendenciasEmPdf) {
    const auto id = ambiente.novaDeclaracao();
    preencherTudo(*id);
    // An invalid CPF of a dependent: one error of its ficha.
    auto dependente = f().deducoes().novoDependente(*id);
    dependente->setNome("SEM CPF VALIDO");
    dependente->setCpf("11111111111");
    f().deducoes().incluirDependente(*id, std::move(dependente));
    f().deducoes().salvarDependentes(*id);
    const fs::path raiz(ambiente.raiz());

    // The sections are named out of the report's order, but the print follows the report,
    // identification first.
    Saida s = orvacli(ambiente, {"imprimir", "declaracao", teste::kCpf, "--pdf", "secoes.pdf", "--secoes",
                                 "dividas,identificacao"});
    ASSERT_EQ(s.codigo, 0) << s.erro;
    EXPECT_EQ(s.padrao, "Fim da impressão.\n");
    const std::string secoes = juntas(paginasDoPdf(raiz / "secoes.pdf"));
    // Two short sections fit on one page, so the footer reads "Página 1 de 1".
    esperarEmOrdem(secoes, {"IDENTIFICAÇÃO DO CONTRIBUINTE", "DÍVIDAS E ÔNUS REAIS", "Página 1 de 1"});
    EXPECT_EQ(secoes.find("DECLARAÇÃO DE BENS E DIREITOS"), std::string::npos);

    s = orvacli(ambiente, {"imprimir", "pendencias", teste::kCpf, "--pdf", "pendencias.pdf"});
    ASSERT_EQ(s.codigo, 0) << s.erro;
    const std::string pendencias = juntas(paginasDoPdf(raiz / "pendencias.pdf"));
    esperarEmOrdem(pendencias, {"RELAÇÃO DAS PENDÊNCIAS DO ORVA 2004", "CPF : 529.982.247-25", "Dependentes",
                                "ERRO - ", "Total de Erros: ", "Total de Avisos: "});

    // A section unknown to the model: the message, exit 3, and no file.
    s = orvacli(ambiente, {"imprimir", "declaracao", teste::kCpf, "--pdf", "nada.pdf", "--secoes", "transportes"});
    // An unknown section ends with exit code 3 and the message on the error stream, and no PDF
    // file is created.
    EXPECT_EQ(s.codigo, 3);
    EXPECT_EQ(s.erro, "Seção desconhecida para este modelo de declaração: transportes\n");
    EXPECT_FALSE(fs::exists(raiz / "nada.pdf"));
}

TEST_F(ImpressaoDeclaracao, OrvacliImprimeDarfSemCodigoDeBarrasDuasViasPorQuota) {
    const auto id = ambiente.novaDeclaracao();
    // An income of 40.000,00 with nothing withheld gives a balance to pay, so there is a slip to
    // print.
    ambiente.incluirRendPJ(*id, 40000.0, 0.0);
    Endereco& endereco = f().identificacao().contribuinte(*id).endereco();
    endereco.setDddFone("61");
    endereco.setNumeroFone("33334444");
    f().identificacao().salvarContribuinte(*id);
    Declaracao& d = f().declaracoes().recuperarDeclaracao(*id);
    // Three quotas give three pages, one per quota, each of 1.974,36.
    d.setNumeroQuotas(3);
    f().declaracoes().salvarDeclaracao(d.id());
    const fs::path raiz(ambiente.raiz());

    Saida s = orvacli(ambiente, {"imprimir", "darf", teste::kCpf, "--pdf", "darf.pdf"});
    ASSERT_EQ(s.codigo, 0) << s.erro << s.padrao;
    const std::vector<std::string> todas = paginasDoPdf(raiz / "darf.pdf");
    ASSERT_EQ(todas.size(), 3U);
    const char* vencimentos[] = {"30/04/2004", "31/05/2004", "30/06/2004"};
    for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE("quota " + std::to_string(q));
        const std::string& pagina = todas[static_cast<std::size_t>(q - 1)];
        const std::string copia[] = {"MINISTÉRIO DA VALDIVO", "02 PERÍODO DE APURAÇÃO", "31/12/2003", "DARF",
                                     "03 NÚMERO DO CPF OU CNPJ", "529.982.247-25", "01 NOME/TELEFONE",
                                     "04 CÓDIGO DA RECEITA", "0211", teste::kNome, vencimentos[q - 1], "61 33334444",
                                     "07 VALOR DO PRINCIPAL", "1.974,36",
                                     std::to_string(q) + "ª quota do ORVA 2004", "ATENÇÃO",
                                     "11 AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"};
        std::vector<std::string> duasVias(std::begin(copia), std::end(copia));
        // Each page holds two copies of the slip, so the list of expected texts is repeated once.
        duasVias.insert(duasVias.end(), std::begin(copia), std::end(copia));
        esperarEmOrdem(pagina, duasVias);
        // "NOME/TELEFONE" counted exactly twice proves that there are exactly two copies per page
        // and no third.
        EXPECT_EQ(ocorrencias(pagina, "NOME/TELEFONE"), 2);
        // The slips carry no page footer.
        EXPECT_EQ(pagina.find("Página"), std::string::npos);
    }

    // --quotas picks one quota, so only its page is written.
    s = orvacli(ambiente, {"imprimir", "darf", teste::kCpf, "--pdf", "segunda.pdf", "--quotas", "2"});
    ASSERT_EQ(s.codigo, 0) << s.erro;
    const std::vector<std::string> segunda = paginasDoPdf(raiz / "segunda.pdf");
    ASSERT_EQ(segunda.size(), 1U);
    EXPECT_NE(segunda.front().find("2ª quota do ORVA 2004"), std::string::npos);

    // A quota beyond those chosen.
    s = orvacli(ambiente, {"imprimir", "darf", teste::kCpf, "--pdf", "nada.pdf", "--quotas", "4"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.padrao, "Selecione o que deseja imprimir\n");
    EXPECT_FALSE(fs::exists(raiz / "nada.pdf"));

    // One quota: the slip says so.
    FabricaORVA::fachada();
    Declaracao& unica =
        f().declaracoes().recuperarDeclaracao(*f().declaracoes().localizarIdDeclaracao(teste::kCpf));
    // With a single quota the slip reads "Quota única" instead of a numbered quota.
    unica.setNumeroQuotas(1);
    f().declaracoes().salvarDeclaracao(unica.id());
    s = orvacli(ambiente, {"imprimir", "darf", teste::kCpf, "--pdf", "unica.pdf"});
    ASSERT_EQ(s.codigo, 0) << s.erro;
    EXPECT_NE(juntas(paginasDoPdf(raiz / "unica.pdf")).find("Quota única do ORVA 2004"), std::string::npos);
}

TEST_F(ImpressaoDeclaracao, OrvacliSemDarfQuandoNadaAPagar) {
    const auto id = ambiente.novaDeclaracao();
    // A new return that was never filled has no tax to pay, so no slip is written and the exit
    // code is 1.
    const Saida s = orvacli(ambiente, {"imprimir", "darf", teste::kCpf, "--pdf", "darf.pdf"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.padrao, "Não existe Darf a ser impresso\n");
    EXPECT_FALSE(fs::exists(fs::path(ambiente.raiz()) / "darf.pdf"));
}

TEST(FormatosImpressao, ValoresComoImpressos) {
    struct Caso {
        std::string obtido;
        std::string esperado;
    };
    IdDeclaracao id(teste::kCpf);
    id.setCpf(teste::kCpf);
    const Caso casos[] = {
        {FormatosImpressao::valor(0.0), "0,00"},
        {FormatosImpressao::valor(1234567.891), "1.234.567,89"},
        {FormatosImpressao::data(Data::vazia()), ""},
        {FormatosImpressao::data(Data(5, 3, 2003)), "05/03/2003"},
        {FormatosImpressao::cpfCnpj("52998224725"), "529.982.247-25"},
        {FormatosImpressao::cpfCnpj("11222333000181"), "11.222.333/0001-81"},
        {FormatosImpressao::cpfCnpj("123"), "123"},
        {FormatosImpressao::tresValores(kSim), "SIM"},
        {FormatosImpressao::tresValores(kNao), "NÃO"},
        {FormatosImpressao::tresValores(kNaoRespondido), ""},
        {FormatosImpressao::cep("01001000"), "01.001-000"},
        {FormatosImpressao::cep(""), ""},
        {TfrImpressaoDeclaracao::nomeTrabalho(id), "529.982.247-25-Declaração-ORVA 2004"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

}  // namespace
}  // namespace orva::teste_print
