// The lines of a small return's backup copy against lines made by hand from the
// record layouts of the declaration file, field by field: a field that the
// writer and the reader both put in the wrong place reads back unnoticed, but
// shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AmbienteArquivos.hpp"
#include "DeclaracaoPreenchidaTXT.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/GeradorTXT.hpp"

namespace orva::teste {
namespace {

constexpr char kCpf[] = "12345678909";
constexpr auto kBrasil = LocalAtividadeRural::Brasil;
constexpr auto kExterior = LocalAtividadeRural::Exterior;

// One field as the layout gives it: text left-aligned and padded with blanks,
// numbers right-aligned and padded with zeros (amounts in cents).
struct Campo {
    std::string conteudo;
};
Campo C(std::size_t largura, const std::string& texto) { return {texto + std::string(largura - texto.size(), ' ')}; }
Campo N(std::size_t largura, long long numero) {
    const std::string digitos = std::to_string(numero);
    return {std::string(largura - digitos.size(), '0') + digitos};
}

// The record type, the CPF, the fields, then the control number of the line.
std::string linha(const std::string& tipo, std::initializer_list<Campo> campos) {
    std::string texto = tipo + kCpf;
    for (const Campo& c : campos) texto += c.conteudo;
    texto += std::string(DocumentoAjusteTXT::kTamanhoControle, '0');
    return texto.substr(0, texto.size() - DocumentoAjusteTXT::kTamanhoControle) +
           DocumentoAjusteTXT::controleRegistro(texto);
}

// A line expected in the file: the cases name it, and the first characters of
// the key (type, CPF, and the place, nature, origin or item where the file holds
// several lines of a type) find it.
struct Caso {
    const char* caso;
    std::size_t chave;
    std::string esperada;
};

// The lines of a file as it is on disk (code page 1252, CRLF).
std::vector<std::string> linhasDoArquivo(const std::string& bytes) {
    std::vector<std::string> linhas;
    for (std::size_t inicio = 0, fim; inicio < bytes.size(); inicio = fim + 2) {
        fim = bytes.find("\r\n", inicio);
        linhas.push_back(bytes.substr(inicio, fim - inicio));
    }
    return linhas;
}

void conferirLinhas(const std::vector<std::string>& linhas, const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto achada = std::find_if(linhas.begin(), linhas.end(), [&](const std::string& l) {
            return l.compare(0, c.chave, c.esperada, 0, c.chave) == 0;
        });
        ASSERT_NE(achada, linhas.end());
        EXPECT_EQ(*achada, c.esperada);
    }
}

class LinhasDosRegistrosTest : public AmbienteArquivos {
protected:
    // A complete return with one item of each list, every text in normal form.
    std::unique_ptr<IdDeclaracao> declaracaoPequena() {
        IFachadaORVA& f = fachada();
        auto id = novaDeclaracao(f, kCpf, "MARIA TESTE", true);
        f.recuperarDeclaracao(*id).carregarTudo();
        Declaracao& d = f.recuperarDeclaracao(*id);
        d.setDeclaracaoConjunta(kNao);
        d.setMudancaEndereco(kSim);
        InformacoesBancarias& banco = d.informacoesBancarias();
        banco.setCodigoBanco("001");
        banco.setCodigoAgencia("1234");
        banco.setDvAgencia("5");
        banco.setContaCorrente("0012345");
        banco.setDvContaCorrente("9");
        auto& completa = dynamic_cast<DeclaracaoCompleta&>(d);
        completa.setImpostoPagoExterior(10.00);
        completa.setImpostoComplementar(20.00);

        Contribuinte& c = f.contribuinte(*id);
        c.setDataNascimento(Data(15, 4, 1962));
        c.setTituloEleitoral("0012345678912");
        c.setNaturezaOcupacao({"11", descricao(f.naturezasOcupacao(), "11")});
        c.setOcupacaoPrincipal({"103", descricao(f.ocupacoesPrincipais(), "103")});
        Endereco& e = c.endereco();
        e.setTipoEndereco(Endereco::kBrasil);
        e.setLogradouro("RUA A");
        e.setNumero("10");
        e.setComplemento("APTO 1");
        e.setBairro("CENTRO");
        e.setCep("01234567");
        e.setCidade("SAO PAULO");
        e.setUf({"SP", descricao(f.ufs(), "SP")});
        e.setDddFone("11");
        e.setNumeroFone("32165498");
        e.setDddFax("12");
        e.setNumeroFax("32165499");
        e.setEmail("MARIA@EXEMPLO.COM.BR");
        e.setContactarViaEmail(true);
        f.salvarContribuinte(*id);

        Conjuge& conjuge = f.conjuge(*id);
        conjuge.setCpf("11144477735");
        conjuge.setBaseCalculo(21000.10);
        conjuge.setImpostoRetidoFonte(1200.20);
        conjuge.setCarneLeao(300.30);
        conjuge.setRendIsentos(400.40);
        conjuge.setRendTribExclusiva(500.50);
        conjuge.setBensComunsInformados(kSim);
        conjuge.setEhSimplificada(kNao);
        f.salvarConjuge(*id);

        Inventariante& inventariante = f.inventariante(*id);
        inventariante.setCpf("52998224725");
        inventariante.setNome("PEDRO INVENTARIANTE");
        inventariante.setEndereco("AV PAULISTA 1000");
        f.salvarInventariante(*id);

        auto pj = std::make_unique<RendPJ>();
        pj->setCgcCpf("33000167000101");
        pj->setNomeFontePagadora("EMPRESA A");
        pj->setRendimento(1000.00);
        pj->setPrevidenciaOficial(100.00);
        pj->setDecimoTerceiro(50.00);
        pj->setImpostoRetidoFonte(10.00);
        f.incluirRendPJ(*id, std::move(pj), Beneficiario::Titular);
        f.salvarRendPJ(*id, Beneficiario::Titular);
        auto pjDependente = std::make_unique<RendPJ>();
        pjDependente->setEhDependente(true);
        pjDependente->setCpfBeneficiario("39053344705");
        pjDependente->setCgcCpf("11222333000181");
        pjDependente->setNomeFontePagadora("EMPRESA B");
        pjDependente->setRendimento(800.00);
        pjDependente->setPrevidenciaOficial(80.00);
        pjDependente->setDecimoTerceiro(66.67);
        pjDependente->setImpostoRetidoFonte(8.00);
        f.incluirRendPJ(*id, std::move(pjDependente), Beneficiario::Dependentes);
        f.salvarRendPJ(*id, Beneficiario::Dependentes);

        RendimentoPFExterior* janeiro = f.mesesRendimentosPF(*id, Beneficiario::Titular)->mes(1);
        janeiro->setRendPF(2000.00);
        janeiro->setRendExterior(500.00);
        janeiro->setLivroCaixa(50.00);
        janeiro->setPensaoAlimenticia(300.00);
        janeiro->setDeducaoDependentes(106.00);
        janeiro->setPrevidenciaOficial(220.00);
        janeiro->setCarneLeao(100.10);
        f.salvarRendimentosPF(*id, Beneficiario::Titular);
        f.mesesRendimentosPF(*id, Beneficiario::Dependentes)->cpfs().push_back("39053344705");
        f.salvarRendimentosPF(*id, Beneficiario::Dependentes);

        auto dependente = f.novoDependente(*id);
        dependente->setChave(3);
        dependente->setCodigo("11");
        dependente->setNome("ANA TESTE");
        dependente->setDataNascimento(Data(3, 2, 1965));
        dependente->setCpf("39053344705");
        f.incluirDependente(*id, std::move(dependente));
        f.salvarDependentes(*id);
        auto alimentando = f.novoAlimentando(*id);
        alimentando->setChave(4);
        alimentando->setNome("JULIA ALIMENTANDA");
        f.incluirAlimentando(*id, std::move(alimentando));
        f.salvarAlimentandos(*id);
        auto pagamento = f.novoPagamento(*id);
        pagamento->setCodigo("01");
        pagamento->setChaveDependente(3);
        pagamento->setNiBeneficiario("11222333000181");
        pagamento->setNome("COLEGIO A");
        pagamento->setValorPago(3500.00);
        pagamento->setValorReembolsado(100.00);
        f.incluirPagamento(*id, std::move(pagamento));
        f.salvarPagamentos(*id);

        auto bem = std::make_unique<Bem>();
        bem->setCodigo("11");
        bem->setLocalizacao(Bem::kNoBrasil);
        bem->setDiscriminacao("CASA NA RUA A");
        bem->setValorAnoAnterior(100000.00);
        bem->setValorAnoAtual(110000.55);
        f.incluirBem(*id, std::move(bem));
        f.salvarBens(*id);
        auto divida = std::make_unique<Divida>();
        divida->setCodigo("11");
        divida->setDiscriminacao("EMPRESTIMO BANCO");
        divida->setValorAnoAnterior(5000.00);
        divida->setValorAnoAtual(2500.25);
        f.incluirDivida(*id, std::move(divida));
        f.salvarDividas(*id);

        preencherAtividadeRuralPequena(*id);
        f.salvarDeclaracao(*id);
        return id;
    }

    // Brazil: receipts 100,000.00 and expenses 60,000.00 in January, so the
    // arbitration (20% of the receipts) is below the result and is taxed.
    // Abroad: one country and the option for an arbitration.
    void preencherAtividadeRuralPequena(const IdDeclaracao& id) {
        IFachadaORVA& f = fachada();
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setLugar(kBrasil);
        imovel->setCodigo("10");
        imovel->setNomeImovel("FAZENDA A");
        imovel->setLocalizacaoImovel("CIDADE - SP");
        imovel->setArea(100.5);
        imovel->setParticipacao(100.00);
        imovel->setCondicaoExploracao("1");
        imovel->setNumeroNRX("12345679");
        f.incluirIdentificacaoAR(id, kBrasil, std::move(imovel));
        f.salvarIdentificacaoAR(id, kBrasil);
        ReceitasDespesasAR* janeiro = f.mesReceitasDespesasAR(id, 1);
        janeiro->setReceitaBrutaMensal(100000.00);
        janeiro->setDespesasCusteioInvestimento(60000.00);
        f.salvarReceitasDespesasAR(id);
        RebanhoAR* bovinos = f.especieRebanhoAR(id, kBrasil, 1);
        bovinos->setValor(CampoRebanho::EstoqueInicial, 10);
        bovinos->setValor(CampoRebanho::Aquisicoes, 2);
        bovinos->setValor(CampoRebanho::Nascidos, 3);
        bovinos->setValor(CampoRebanho::ConsumoPerdas, 1);
        bovinos->setValor(CampoRebanho::Vendas, 4);
        f.salvarRebanhoAR(id, kBrasil);
        auto bem = std::make_unique<BemAR>();
        bem->setLugar(kBrasil);
        bem->setCodigo("11");
        bem->setDiscriminacao("TRATOR");
        bem->setValor(80000.08);
        f.incluirBemAR(id, kBrasil, std::move(bem));
        f.salvarBensAR(id, kBrasil);
        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(kBrasil);
        divida->setDiscriminacao("CUSTEIO");
        divida->setContraidaAnoAnterior(30000.30);
        divida->setContraidaAnoAtual(15000.15);
        divida->setPagaAnoAtual(12000.12);
        f.incluirDividaAR(id, kBrasil, std::move(divida));
        f.salvarDividasAR(id, kBrasil);

        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->setPais(845);
        pais->setReceitaBrutaAnual(1000.00);
        pais->setDespesasCusteioInvestimento(400.00);
        pais->setResultadoDolar(500.00);
        f.incluirReceitaDespesaExteriorAR(id, std::move(pais));
        f.salvarReceitasDespesasExteriorAR(id);
        f.resultadoAR(id, kExterior).setOpcaoArbitramento(100.00);
        f.salvarResultadoAR(id, kExterior);
    }
};

TEST_F(LinhasDosRegistrosTest, CadaRegistroGravadoTemOsCamposNasColunasDoLeiaute) {
    auto id = declaracaoPequena();
    ASSERT_FALSE(GeradorTXT(fachada()).gravarCopia(*id, pasta()));
    const std::vector<std::string> linhas = linhasDoArquivo(ler(GeradorTXT::nomeArquivo(*id, pasta(), GeradorTXT::kCopia)));

    const std::string branco;
    const std::vector<Caso> casos = {
        // No number of quotas was chosen: the file carries one quota, the least there is.
        {"16 identificação", 13,
         linha("16", {C(60, "MARIA TESTE"), C(40, "RUA A"), C(6, "10"), C(21, "APTO 1"), C(19, "CENTRO"),
                      C(9, "01234567"), C(40, "SAO PAULO"), C(2, "SP"), C(3, branco), C(3, branco),
                      C(100, "MARIA@EXEMPLO.COM.BR"), C(4, "12"), C(8, "32165499"), C(4, "11"), C(8, "32165498"),
                      C(8, "15041962"), C(13, "0012345678912"), C(3, "103"), C(2, "11"), N(1, 1), C(1, "S"),
                      C(1, "N"), C(1, "N"), C(1, "N"), C(1, "S"), C(12, branco), C(3, "001"), C(5, "1234"),
                      C(1, "5"), C(13, "0012345"), C(2, "9"), C(1, "S")})},
        {"19 imposto pago", 13, linha("19", {C(14, branco), N(13, 1000), N(13, 2000)})},
        {"21 rendimento de pessoa jurídica", 13,
         linha("21", {C(14, "33000167000101"), C(60, "EMPRESA A"), N(13, 100000), N(13, 10000), N(13, 5000),
                      N(13, 1000)})},
        {"22 rendimento de pessoa física, janeiro", 13,
         linha("22", {C(1, "N"), N(2, 1), N(13, 200000), N(13, 50000), N(13, 5000), N(13, 30000), N(13, 10600),
                      N(13, 22000), N(13, 182400), N(13, 10010)})},
        // Exempt: the part of the rural results that is not taxed, 20,000.00 in Brazil and
        // 1,344.20 abroad.
        {"23 isentos", 13,
         linha("23", {N(13, 0), N(13, 0), N(13, 0), N(13, 2134420), N(13, 0), N(13, 0), N(13, 0), N(13, 0),
                      N(13, 0), N(13, 0), C(60, branco), N(13, 0), N(13, 0), N(13, 0), N(13, 0), N(13, 0),
                      N(13, 0), N(13, 0), N(13, 0), N(13, 0), N(13, 0), N(13, 0)})},
        // Exclusively taxed: the thirteenth salaries of the holder and of the dependents.
        {"24 tributação exclusiva", 13,
         linha("24", {N(13, 5000), N(13, 0), N(13, 0), N(13, 0), N(13, 0), C(60, branco), N(13, 0), N(13, 0),
                      N(13, 6667), N(13, 0)})},
        {"25 dependente", 13,
         linha("25", {N(5, 3), C(2, "11"), C(60, "ANA TESTE"), N(8, 3021965), C(11, "39053344705")})},
        {"26 pagamento", 13,
         linha("26", {N(2, 1), N(5, 3), C(14, "11222333000181"), C(60, "COLEGIO A"), N(13, 350000),
                      N(13, 10000)})},
        {"27 bem", 13, linha("27", {N(2, 11), N(1, 0), N(3, 0), C(512, "CASA NA RUA A"), N(13, 10000000),
                                N(13, 11000055)})},
        {"28 dívida", 13, linha("28", {N(2, 11), C(250, "EMPRESTIMO BANCO"), N(13, 500000), N(13, 250025)})},
        // The spouse's result: base - (monthly tax + tax withheld) + exempt + exclusive.
        {"29 cônjuge", 13,
         linha("29", {C(11, "11144477735"), N(13, 2100010), N(13, 120020), N(13, 30030), N(13, 0), N(13, 40040),
                      N(13, 50050), N(13, 2040050), C(1, "S"), C(1, "N")})},
        {"30 inventariante", 13,
         linha("30", {N(11, 52998224725), C(60, "PEDRO INVENTARIANTE"), C(70, "AV PAULISTA 1000")})},
        {"32 rendimento de pessoa jurídica de dependente", 13,
         linha("32", {C(11, "39053344705"), C(14, "11222333000181"), C(60, "EMPRESA B"), N(13, 80000),
                      N(13, 8000), N(13, 6667), N(13, 800)})},
        {"35 alimentando", 13, linha("35", {N(5, 4), C(60, "JULIA ALIMENTANDA")})},
        {"36 CPF de dependente", 13, linha("36", {N(11, 39053344705)})},
        {"50 imóvel rural", 13,
         linha("50", {N(1, 0), C(8, "12345679"), C(60, "FAZENDA A"), C(55, "CIDADE - SP"), N(10, 1005),
                      N(5, 10000), C(1, "1"), C(2, "10")})},
        {"51 receitas e despesas, janeiro", 13, linha("51", {N(1, 0), N(2, 1), N(13, 6000000), N(13, 10000000)})},
        // Brazil: result I 40,000.00, arbitration 20,000.00 (line 06), taxed 20,000.00,
        // not taxed 40,000.00 - 20,000.00.
        {"52 resultado no Brasil", 14,
         linha("52", {N(1, 0), N(13, 10000000), N(13, 6000000), N(13, 4000000), N(13, 0), N(13, 4000000),
                      N(13, 2000000), N(13, 2000000), N(13, 0), N(13, 0), N(13, 0), N(13, 2000000), N(13, 0)})},
        // Abroad: result I US$ 500.00 x 2,8884 = R$ 1.444,20; the option typed, 100.00, is taxed.
        {"52 resultado no exterior", 14,
         linha("52", {N(1, 1), N(13, 100000), N(13, 40000), N(13, 144420), N(13, 0), N(13, 144420), N(13, 10000),
                      N(13, 10000), N(13, 0), N(13, 0), N(13, 0), N(13, 134420), N(13, 50000)})},
        {"53 rebanho", 13,
         linha("53", {N(1, 0), N(1, 1), N(10, 1000), N(10, 200), N(10, 300), N(10, 100), N(10, 400),
                      N(10, 1000)})},
        {"54 bem da atividade rural", 13, linha("54", {N(1, 0), N(3, 0), N(2, 11), C(512, "TRATOR"), N(13, 8000008)})},
        {"55 dívida da atividade rural", 13,
         linha("55", {N(1, 0), C(250, "CUSTEIO"), N(13, 3000030), N(13, 1500015), N(13, 1200012)})},
        {"56 resultado no exterior por país", 13,
         linha("56", {N(3, 845), N(13, 100000), N(13, 40000), N(13, 60000), N(13, 50000)})},
    };
    conferirLinhas(linhas, casos);

    // The header: the system's constants, the return's name, state, birth date and
    // model, in normal form; a backup copy is sealed with a zero hash.
    std::string header;
    for (const Campo& c : {C(8, "ORVA"), N(4, 2004), N(4, 2003), N(4, 1300), C(1, "0"), C(11, kCpf), C(3, branco),
                           N(1, 1), N(3, 120), C(60, "MARIA TESTE"), C(2, "SP"), N(10, 0), N(8, 15041962), C(1, "S"),
                           C(1, "0"), C(1, "N"), C(10, branco), C(1, "1"), C(20, "SO NAO IDENTIFICADO"),
                           C(10, branco), C(10, branco), C(62, branco), C(3, branco), N(10, 0)})
        header += c.conteudo;
    EXPECT_EQ(linhas.front(), header.substr(0, header.size() - DocumentoAjusteTXT::kTamanhoControle) +
                                  DocumentoAjusteTXT::controleHeader("12345678.DBK", header));

    // The trailer: the lines before it, then the count of each type in the layout's
    // order, "16" to "32", "35", "36", "40", "41", "50" to "56", "60" to "67", "70" to "78".
    const std::string trailer =
        linha("T9", {N(6, 26), N(5, 1), N(5, 0), N(5, 0), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1),
                     N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 0), N(5, 1), N(5, 1), N(5, 1),
                     N(5, 0), N(5, 1), N(5, 1), N(5, 1), N(5, 2), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(40, 0),
                     N(45, 0)});
    EXPECT_EQ(linhas.back(), trailer);
}

}  // namespace
}  // namespace orva::teste
