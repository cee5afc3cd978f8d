// The other reports read back from their PDF files: the rural-activity
// demonstrative of each place (only for a place with a property), the
// variable-income demonstrative (only when filled, two months a page), the
// list of returns, and the delivery receipt of a transmitted file with its
// stamp and number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "LeituraPdf.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "files/EntregaDeclaracao.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "print/AmbienteImpressao.hpp"
#include "print/DestinoImpressao.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/TfrImpressaoAbrir.hpp"
#include "print/TfrImpressaoAtividadeRural.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "print/TfrImpressaoRendaVariavel.hpp"

namespace orva::teste_print {
namespace {

// The receipt fixtures live beside the tests, at a path fixed at build time through ORVA_TEST_DIR.
constexpr char kRecibos[] = ORVA_TEST_DIR "/../files/recibos/";
// Name of the delivery file that the receipt tests copy into the returns folder.
constexpr char kDecRecibo[] = "12345678909-ORVA-2004-2003-ORIGI.DEC";

class ImpressaoRelatorios : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { impressao_ = std::make_unique<AmbienteImpressao>(); }
    static void TearDownTestSuite() { impressao_.reset(); }

    IFachadaORVA& f() { return ambiente.fachada(); }
    fs::path raiz() const { return ambiente.raiz(); }

    // Writes the given documents to one PDF, replaced on each call, and returns their text joined;
    // the pages are also handed back when a vector is given.
    std::string pdf(const std::vector<DocumentoRelatorio>& documentos, std::vector<std::string>* paginas = nullptr) {
        const fs::path arquivo = raiz() / "relatorio.pdf";
        DestinoImpressao::gravarPdf(documentos, arquivo.string());
        guardarParaVer(arquivo);
        std::vector<std::string> lidas = paginasDoPdf(arquivo);
        if (paginas != nullptr) *paginas = lidas;
        return juntas(lidas);
    }

    void imovel(const IdDeclaracao& id, LocalAtividadeRural local, const std::string& nome) {
        auto i = std::make_unique<IdentificacaoAR>();
        i->setLugar(local);
        i->setCodigo("1");
        i->setNomeImovel(nome);
        i->setLocalizacaoImovel("ESTRADA DO CAMPO KM 3");
        i->setArea(120.5);
        i->setParticipacao(50.0);
        i->setCondicaoExploracao("1");
        // Only a property in Brazil gets a number in the N.R.X., so the report abroad has no such
        // column.
        if (local == LocalAtividadeRural::Brasil) i->setNumeroNRX("12345679");
        f().atividadeRural().incluirIdentificacaoAR(id, local, std::move(i));
        f().atividadeRural().salvarIdentificacaoAR(id, local);
    }

    // A farm in Brazil with its year (receipts, herd, an asset, a debt) and,
    // when asked, one abroad with its country's receipts.
    void fazendas(const IdDeclaracao& id, bool exterior) {
        imovel(id, LocalAtividadeRural::Brasil, "FAZENDA BOA VISTA");
        // Month 3 is March: receipts of 15.000,00 and expenses of 4.000,25, which give Resultado I
        // = 15.000,00 - 4.000,25 = 10.999,75 in the report.
        ReceitasDespesasAR* marco = f().atividadeRural().mesReceitasDespesasAR(id, 3);
        marco->setReceitaBrutaMensal(15000.0);
        marco->setDespesasCusteioInvestimento(4000.25);
        f().atividadeRural().salvarReceitasDespesasAR(id);
        RebanhoAR* bois = f().atividadeRural().especieRebanhoAR(id, LocalAtividadeRural::Brasil, 1);
        // An initial stock of 100 with 30 sold leaves 70 at the end of the year, the last number
        // of that herd row.
        bois->setValor(CampoRebanho::EstoqueInicial, 100);
        bois->setValor(CampoRebanho::Vendas, 30);
        f().atividadeRural().salvarRebanhoAR(id, LocalAtividadeRural::Brasil);
        auto trator = std::make_unique<BemAR>();
        trator->setCodigo("11");
        trator->setDiscriminacao("TRATOR AGRICOLA");
        trator->setValor(80000.0);
        f().atividadeRural().incluirBemAR(id, LocalAtividadeRural::Brasil, std::move(trator));
        f().atividadeRural().salvarBensAR(id, LocalAtividadeRural::Brasil);
        auto divida = std::make_unique<DividaAR>();
        divida->setDiscriminacao("CUSTEIO SAFRA");
        divida->setContraidaAnoAtual(9000.0);
        f().atividadeRural().incluirDividaAR(id, LocalAtividadeRural::Brasil, std::move(divida));
        f().atividadeRural().salvarDividasAR(id, LocalAtividadeRural::Brasil);
        // Without the foreign property the report for abroad has nothing to print.
        if (!exterior) return;
        imovel(id, LocalAtividadeRural::Exterior, "ESTANCIA DEL SUR");
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->setPais(63);
        pais->setReceitaBrutaAnual(5000.0);
        pais->setDespesasCusteioInvestimento(1000.0);
        pais->setResultadoDolar(1300.0);
        f().atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
        f().atividadeRural().salvarReceitasDespesasExteriorAR(id);
    }

    AmbienteFachada ambiente;

  private:
    static std::unique_ptr<AmbienteImpressao> impressao_;
};

std::unique_ptr<AmbienteImpressao> ImpressaoRelatorios::impressao_;

TEST_F(ImpressaoRelatorios, AtividadeRuralPorLugarSoComImovel) {
    const auto id = ambiente.novaDeclaracao();
    fazendas(*id, false);
    // preparar returns an empty result for a place that has no property, so no report is made for
    // it.
    EXPECT_FALSE(TfrImpressaoAtividadeRural::preparar(f(), *id, LocalAtividadeRural::Exterior));
    const auto brasil = TfrImpressaoAtividadeRural::preparar(f(), *id, LocalAtividadeRural::Brasil);
    ASSERT_TRUE(brasil);
    EXPECT_EQ(brasil->nomeTrabalho, "529.982.247-25-Atividade Rural-ORVA2004");
    const std::string texto = pdf({*brasil});
    esperarEmOrdem(texto, {
        "IMPOSTO DE RENDA - PESSOA FÍSICA", "ATIVIDADE RURAL - BRASIL", "EXERCÍCIO 2004", "NOME: FULANO DE TAL",
        "CPF: 529.982.247-25",
        "DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", "Nº na N.R.X.", "50,00", "FAZENDA BOA VISTA", "120,50",
        "12345679",
        "RECEITAS E DESPESAS", "MÊS", "JANEIRO 0,00 0,00", "MARÇO 15.000,00 4.000,25", "DEZEMBRO",
        "TOTAL 15.000,00 4.000,25",
        "APURAÇÃO DO RESULTADO", "APURAÇÃO DO RESULTADO TRIBUTÁVEL", "Receita bruta total 15.000,00",
        "Despesas de custeio e investimento 4.000,25", "Resultado I 10.999,75", "RESULTADO TRIBUTÁVEL",
        "INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE", "APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL", "RESULTADO NÃO-TRIBUTÁVEL",
        "MOVIMENTAÇÃO DO REBANHO (quantidade de animais)", "Bovinos e bufalinos 100,00 0,00 0,00 0,00 30,00 70,00",
        "Outros",
        "BENS DA ATIVIDADE RURAL", "TRATOR AGRICOLA 80.000,00",
        "DÍVIDAS VINCULADAS À ATIVIDADE RURAL", "CUSTEIO SAFRA 0,00 9.000,00 0,00", "Página 1 de",
    });
    EXPECT_EQ(texto.find("NOME DO PAÍS"), std::string::npos);
    EXPECT_EQ(texto.find("Resultado I - US$"), std::string::npos);
}

TEST_F(ImpressaoRelatorios, AtividadeRuralNoExteriorPorPaisSemNumeroNaNRX) {
    const auto id = ambiente.novaDeclaracao();
    fazendas(*id, true);
    const auto exterior = TfrImpressaoAtividadeRural::preparar(f(), *id, LocalAtividadeRural::Exterior);
    ASSERT_TRUE(exterior);
    const std::string texto = pdf({*exterior});
    // The country's row is receipts 5.000,00, expenses 1.000,00 and their difference 4.000,00,
    // followed by the dollar result of 1.300,00 that was entered.
    esperarEmOrdem(texto, {
        "ATIVIDADE RURAL - EXTERIOR", "DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", "ESTANCIA DEL SUR",
        "RECEITAS E DESPESAS", "NOME DO PAÍS", "63 ARGENTINA", "5.000,00 1.000,00 4.000,00 1.300,00", "TOTAL 1.300,00",
        "Resultado I - US$ 1.300,00", "Resultado I - R$", "Prejuízo de exercício anterior",
        "BENS DA ATIVIDADE RURAL", "Sem informações", "DIVIDAS VINCULADAS À ATIVIDADE RURAL", "Sem informações",
    });
    // The Brazilian data (N.R.X. number, months, total receipts, the tractor) must not leak into
    // the report abroad.
    for (const char* fora : {"Nº na N.R.X.", "JANEIRO", "Receita bruta total", "TRATOR"}) {
        EXPECT_EQ(texto.find(fora), std::string::npos) << fora;
    }
}

TEST_F(ImpressaoRelatorios, RendaVariavelSoQuandoPreenchidaDoisMesesPorPagina) {
    const auto id = ambiente.novaDeclaracao();
    // With no variable income filled there is nothing to print and preparar returns an empty
    // result.
    EXPECT_FALSE(TfrImpressaoRendaVariavel::preparar(f(), *id));
    RendaVariavel* marco = f().rendaVariavel().mesRendaVariavel(*id, 3);
    ASSERT_NE(marco, nullptr);
    // In March, 10.000,00 of common operations at 20% give a tax of 2.000,00; the day-trade loss
    // of -500,00 gives a base of 0,00 and 500,00 of loss to carry forward.
    marco->comuns().setValor(MercadoRV::VistaAcoes, 10000.0);
    marco->dayTrade().setValor(MercadoRV::TermoOutros, -500.0);
    f().rendaVariavel().salvarRendaVariavel(*id);
    const auto rv = TfrImpressaoRendaVariavel::preparar(f(), *id);
    ASSERT_TRUE(rv);
    EXPECT_EQ(rv->nomeTrabalho, "529.982.247-25-Renda Variável-ORVA2004");
    std::vector<std::string> paginas;
    const std::string texto = pdf({*rv}, &paginas);
    // All twelve months are printed, even those left empty, two per page, so six pages.
    ASSERT_EQ(paginas.size(), 6U);
    const char* meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                           "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(meses[m]);
        // Month m is on page m / 2: March, m = 2, falls on page index 1, the "Página 2 de 6"
        // checked below.
        const std::string& pagina = paginas[static_cast<std::size_t>(m / 2)];
        esperarEmOrdem(pagina, {"RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL",
                                std::string("GANHOS LÍQUIDOS OU PERDAS - ") + meses[m] + "/2003"});
    }
    esperarEmOrdem(paginas[1], {
        "GANHOS LÍQUIDOS OU PERDAS - MARÇO/2003", "(Valores em Reais)", "TIPO DE MERCADO/ATIVO", "OPERAÇÕES COMUNS",
        "OPERAÇÕES DAY-TRADE", "Mercado à vista - Ações 10.000,00 0,00",
        "Mercado à vista - Ouro ativo financeiro fora de bolsa", "Mercado futuro - Dolar dos EUA",
        "Meracdo a termo - Outros 0,00 -500,00", "RESULTADO LÍQUIDO DO MÊS 10.000,00 -500,00",
        "Resultado negativo até o mês anterior", "BASE DE CÁLCULO DO IMPOSTO 10.000,00 0,00",
        "Prejuízo a compensar 0,00 500,00", "Alíquota do imposto 20% 20%", "IMPOSTO DEVIDO 2.000,00 0,00",
        "CONSOLIDAÇÃO DO MÊS", "Total do imposto devido 2.000,00", "IR fonte de day-trade do mês",
        "IR fonte de day-trade dos meses anteriores", "IR fonte de day-trade a compensar", "Imposto a pagar 2.000,00",
        "Imposto pago 0,00", "Página 2 de 6",
    });
}

TEST_F(ImpressaoRelatorios, ListaDasDeclaracoesComRecibo) {
    const auto primeira = ambiente.novaDeclaracao();
    const auto segunda = ambiente.novaDeclaracao("11144477735", false);
    segunda->setNome("BELTRANA TRANSMITIDA");
    segunda->setGerada(true);
    segunda->setRecibo("1234567890");
    // Rows are printed in the order of this vector, so the transmitted return comes first, with
    // its receipt number formatted with check digits.
    const std::vector<const IdDeclaracao*> linhas = {segunda.get(), primeira.get()};
    const DocumentoRelatorio lista = TfrImpressaoAbrir::preparar(linhas);
    EXPECT_EQ(lista.nomeTrabalho, "Lista de Declarações-ORVA 2004");
    const std::string texto = pdf({lista});
    esperarEmOrdem(texto, {
        "RELAÇÃO DAS DECLARAÇÕES DO ORVA 2004", "COMPLETA?", "GRAVADA?", "CPF", "NOME", "TRANSMITIDA?", "Nº RECIBO",
        "Não Sim 111.444.777-35 BELTRANA TRANSMITIDA Sim 12.34.56.78.90-91",
        "Sim Não 529.982.247-25 FULANO DE TAL Não", "Página 1 de 1",
    });
}

TEST_F(ImpressaoRelatorios, OrvacliListaEDemonstrativosSemNadaAImprimir) {
    ambiente.novaDeclaracao();
    ambiente.novaDeclaracao("11144477735", false);
    Saida s = orvacli(ambiente, {"imprimir", "lista", "--pdf", "lista.pdf"});
    ASSERT_EQ(s.codigo, 0) << s.erro;
    const std::string lista = juntas(paginasDoPdf(raiz() / "lista.pdf"));
    for (const char* cpf : {"111.444.777-35", "529.982.247-25"}) {
        esperarEmOrdem(lista, {"RELAÇÃO DAS DECLARAÇÕES DO ORVA 2004", cpf, "Página 1 de 1"});
    }

    // A return with no property, no variable income and nothing to pay.
    struct Caso {
        const char* comando;
        const char* mensagem;
    };
    // Each command finds nothing to print for this return: exit code 1, its message on the
    // standard stream and no file.
    const Caso casos[] = {
        {"rural", "Selecione o que deseja imprimir\n"},
        {"renda-variavel", "Selecione o que deseja imprimir\n"},
        {"darf-codigo-barras", "Não existe Darf a ser impresso\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        s = orvacli(ambiente, {"imprimir", c.comando, teste::kCpf, "--pdf", "nada.pdf"});
        EXPECT_EQ(s.codigo, 1);
        EXPECT_EQ(s.padrao, c.mensagem);
        EXPECT_FALSE(fs::exists(raiz() / "nada.pdf"));
    }
}

TEST(FormatosRecibo, NumeroComDigitosEPontos) {
    const struct {
        std::string obtido;
        std::string esperado;
    } casos[] = {
        // The check digits of the rule shared with the CPF: 9, then 1.
        {FormatosImpressao::recibo("1234567890"), "12.34.56.78.90-91"},
        {FormatosImpressao::recibo(""), ""},
        {FormatosImpressao::comPontos("1234567890"), "12.34.56.78.90"},
        {FormatosImpressao::mes(3), "MARÇO"},
        {FormatosImpressao::mes(13), ""},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

// The receipt through orvacli, from a transmitted file kept with its receipt.
class ImpressaoRecibo : public ImpressaoRelatorios {
  protected:
    // Copies the delivery file into GRAVADAS and, when a name is given, the receipt fixture under
    // that name; an empty name leaves the file without a receipt.
    fs::path copiar(const std::string& nomeRecibo) {
        const fs::path pasta = raiz() / "GRAVADAS";
        fs::create_directories(pasta);
        fs::copy_file(std::string(kRecibos) + kDecRecibo, pasta / kDecRecibo);
        if (!nomeRecibo.empty()) fs::copy_file(std::string(kRecibos) + "chave-padrao.REC", pasta / nomeRecibo);
        return pasta / kDecRecibo;
    }
};

TEST_F(ImpressaoRecibo, ReciboComCarimboENumero) {
    struct Caso {
        const char* nome;
        const char* recibo;  // the receipt file's name beside the delivery file
    };
    const Caso casos[] = {{"mesmo nome", "12345678909-ORVA-2004-2003-ORIGI.REC"}, {"nome curto", "12345678.REC"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // copy_file fails when the target already exists, so the previous round's copies are
        // removed first.
        fs::remove_all(raiz() / "GRAVADAS");
        const fs::path dec = copiar(c.recibo);
        const Saida s = orvacli(ambiente, {"imprimir", "recibo", dec.string(), "--pdf", "recibo.pdf"});
        ASSERT_EQ(s.codigo, 0) << s.erro;
        EXPECT_EQ(s.padrao, "Fim da impressão.\n");
        guardarParaVer(raiz() / "recibo.pdf");
        std::vector<std::string> paginas = paginasDoPdf(raiz() / "recibo.pdf");
        ASSERT_EQ(paginas.size(), 1U);
        esperarEmOrdem(paginas.front(), {
            "MINISTÉRIO DA VALDIVO", "SECRETARIA DA ZENTRAVIA", "IMPOSTO DE RENDA - PESSOA FÍSICA", "EXERCÍCIO 2004",
            "RECIBO DE ENTREGA DA DECLARAÇÃO DE AJUSTE ANUAL", "IDENTIFICAÇÃO DO DECLARANTE", "CPF do declarante",
            "123.456.789-09", "JOSE DA SILVA", "Declaração é retificadora?", "NÃO", "(Valores em Reais)",
            "TOTAL RENDIMENTOS TRIBUTÁVEIS", "IMPOSTO DEVIDO", "IMPOSTO A RESTITUIR", "SALDO DO IMPOSTO A PAGAR",
            "GANHO DE CAPITAL - MOEDA EM ESPÉCIE", "Declaração recebida via Internet",
            "pelo Agente Receptor ZORMAT", "em 30/04/2004 às 23:59:58", "ASSINATURA", "Número do Recibo:",
            "Esse número deve ser utilizado para retificar esta declaração",
        });
        // The number with its check digits, then the control number alone with its points.
        const std::string& pagina = paginas.front();
        const std::size_t numero = pagina.find("Número do Recibo: ") + std::string("Número do Recibo: ").size();
        // The number formatted with its check digits is 17 characters long: ten digits, four dots,
        // a hyphen and two digits.
        const std::string recibo = pagina.substr(numero, 17);
        EXPECT_TRUE(std::regex_match(recibo, std::regex(R"(\d\d\.\d\d\.\d\d\.\d\d\.\d\d-\d\d)"))) << recibo;
        // Takes the first 14 characters and erases the dots from the right, positions 11, 8, 5 and
        // 2, so the earlier positions stay valid: "12.34.56.78.90" becomes "1234567890", and
        // numeroRecibo must rebuild the whole 17-character number.
        EXPECT_EQ(EntregaDeclaracao::numeroRecibo(recibo.substr(0, 14).erase(11, 1).erase(8, 1).erase(5, 1).erase(2, 1)),
                  recibo);
        // The dotted number without its check digits is printed a second time, after the full
        // number.
        EXPECT_NE(pagina.find(recibo.substr(0, 14), numero + 17), std::string::npos);
        EXPECT_EQ(pagina.find("Página"), std::string::npos);
    }
}

TEST_F(ImpressaoRecibo, SemReciboOuReciboAdulterado) {
    const fs::path dec = copiar("");
    Saida s = orvacli(ambiente, {"imprimir", "recibo", dec.string(), "--pdf", "recibo.pdf"});
    EXPECT_EQ(s.codigo, 3);
    EXPECT_EQ(s.erro, std::string(TfrImpressaoReciboRB::kSemRecibo) + "\n");
    EXPECT_FALSE(fs::exists(raiz() / "recibo.pdf"));

    // A receipt of another reception time: its signature no longer holds.
    std::string bytes = teste_darf::lerArquivo(std::string(kRecibos) + "chave-padrao.REC");
    bytes.replace(bytes.find("30042004"), 8, "29042004");
    // replace_extension gives the receipt the same name as the delivery file, holding the changed
    // bytes.
    std::ofstream(fs::path(dec).replace_extension(".REC"), std::ios::binary) << bytes;
    s = orvacli(ambiente, {"imprimir", "recibo", dec.string(), "--pdf", "recibo.pdf"});
    EXPECT_EQ(s.codigo, 3);
    // Only the word "recibo" is required of the message, not the whole text.
    EXPECT_NE(s.erro.find("recibo"), std::string::npos) << s.erro;
    EXPECT_FALSE(fs::exists(raiz() / "recibo.pdf"));
}

}  // namespace
}  // namespace orva::teste_print
