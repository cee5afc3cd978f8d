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
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/FachadaVariacaoCambial.hpp"

namespace orva::teste {
namespace {

// Every built line starts with the record type followed by this CPF, which is also the return's
// own, so type plus CPF fill the first 13 characters.
constexpr char kCpf[] = "12345678909";
// The place picks the line: record 52 carries 0 for Brazil and 1 abroad right after the CPF.
constexpr auto kBrasil = LocalAtividadeRural::Brasil;
constexpr auto kExterior = LocalAtividadeRural::Exterior;

// One field as the layout gives it: text left-aligned and padded with blanks,
// numbers right-aligned and padded with zeros (amounts in cents).
struct Campo {
    // The padded text of one field; linha joins these in layout order.
    std::string conteudo;
};
// Pads on the right with blanks, so C(5, "AB") gives "AB   ". The text must not be longer than the
// width, since the blank count is width minus length, and an empty text gives blanks only.
Campo C(std::size_t largura, const std::string& texto) { return {texto + std::string(largura - texto.size(), ' ')}; }
// Pads on the left with zeros, so N(5, 3) gives "00003". Amounts go in as cents, 1,000.00 as N(13,
// 100000), and dates as DDMMYYYY numbers, 3 Feb 1965 as N(8, 3021965), the leading zero coming
// from the padding.
Campo N(std::size_t largura, long long numero) {
    const std::string digitos = std::to_string(numero);
    return {std::string(largura - digitos.size(), '0') + digitos};
}

// The record type, the CPF, the fields, then the control number of the line.
std::string linha(const std::string& tipo, std::initializer_list<Campo> campos) {
    std::string texto = tipo + kCpf;
    for (const Campo& c : campos) texto += c.conteudo;
    // The control is computed over a full-length line whose control column holds zeros. So the
    // zeros go on first, are then cut off, and the computed control takes their place. Record 19
    // gives 2 + 11 + 14 + 13 + 13 = 53 characters of data plus 10 of control, its 63.
    texto += std::string(DocumentoAjusteTXT::kTamanhoControle, '0');
    return texto.substr(0, texto.size() - DocumentoAjusteTXT::kTamanhoControle) +
           DocumentoAjusteTXT::controleRegistro(texto);
}

// A line expected in the file: the cases name it, and the first characters of
// the key (type, CPF, and the place, nature, origin or item where the file holds
// several lines of a type) find it.
struct Caso {
    // Shown by SCOPED_TRACE on any failure.
    const char* caso;
    // Leading characters that pick the line: 13 is type plus CPF, enough where a type has one
    // line. 14 adds the digit after the CPF, which tells apart the two lines of 52 or the three of
    // 63 (natures 1, 2 and 3).
    std::size_t chave;
    // The whole expected line, control included.
    std::string esperada;
};

// The lines of a file as it is on disk (code page 1252, CRLF).
std::vector<std::string> linhasDoArquivo(const std::string& bytes) {
    std::vector<std::string> linhas;
    // Every line, the last included, is expected to end in CRLF, as the document writes them. The
    // bytes are kept as they are, and the expected lines here are plain ASCII.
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
            // Only the first chave characters are compared, and the first line that matches is
            // taken, so the key length must make the match unique.
            return l.compare(0, c.chave, c.esperada, 0, c.chave) == 0;
        });
        // ASSERT leaves conferirLinhas at the first line not found, so the remaining cases are not
        // checked in that run.
        ASSERT_NE(achada, linhas.end());
        EXPECT_EQ(*achada, c.esperada);
    }
}

class LinhasDosRegistrosTest : public AmbienteArquivos {
protected:
    // The lines of the return's backup copy.
    std::vector<std::string> linhasDaCopia(IdDeclaracao& id) {
        // gravarCopia writes the backup copy into the test's folder and returns the name it used,
        // which must be the one nomeArquivo gives for kCopia.
        EXPECT_EQ(GeradorTXT(fachada()).gravarCopia(id, pasta()), GeradorTXT::nomeArquivo(id, pasta(), GeradorTXT::kCopia));
        return linhasDoArquivo(ler(GeradorTXT::nomeArquivo(id, pasta(), GeradorTXT::kCopia)));
    }

    // A complete return with one item of each list, every text in normal form.
    std::unique_ptr<IdDeclaracao> declaracaoPequena() {
        IFachadaORVA& f = fachada();
        // The last argument chooses the model: the dynamic_cast below throws std::bad_cast unless
        // the return is a DeclaracaoCompleta, and the simplified test passes false.
        auto id = novaDeclaracao(f, kCpf, "MARIA TESTE", true);
        // Everything is loaded before the changes below, so the copy carries the loaded data plus
        // these edits.
        f.declaracoes().recuperarDeclaracao(*id).carregarTudo();
        Declaracao& d = f.declaracoes().recuperarDeclaracao(*id);
        d.setDeclaracaoConjunta(kNao);
        d.setMudancaEndereco(kSim);
        preencherBanco(d.informacoesBancarias());
        auto& completa = dynamic_cast<DeclaracaoCompleta&>(d);
        // Record 19 carries these two as N(13, 1000) and N(13, 2000).
        completa.setImpostoPagoExterior(10.00);
        completa.setImpostoComplementar(20.00);

        Contribuinte& c = f.identificacao().contribuinte(*id);
        // Record 16 fields not set in this block, such as the birth date, come from this helper
        // and preencherBanco above; the same birth date appears in the header.
        Endereco& e = preencherDadosPessoais(f, c);
        e.setLogradouro("RUA A");
        e.setNumero("10");
        e.setComplemento("APTO 1");
        e.setBairro("CENTRO");
        e.setCep("01234567");
        e.setCidade("SAO PAULO");
        e.setUf({"SP", descricao(f.tabelas().ufs(), "SP")});
        e.setDddFone("11");
        e.setNumeroFone("32165498");
        e.setDddFax("12");
        e.setNumeroFax("32165499");
        e.setEmail("MARIA@EXEMPLO.COM.BR");
        e.setContactarViaEmail(true);
        f.identificacao().salvarContribuinte(*id);

        // The spouse's figures come from the helper. Record 29 checks 21,000.10 - (1,200.20 +
        // 300.30) + 400.40 + 500.50 = 20,400.50.
        preencherConjuge(f, *id);

        Inventariante& inventariante = f.identificacao().inventariante(*id);
        inventariante.setCpf("52998224725");
        inventariante.setNome("PEDRO INVENTARIANTE");
        inventariante.setEndereco("AV PAULISTA 1000");
        f.identificacao().salvarInventariante(*id);

        // The holder's income goes to record 21, and the 50.00 thirteenth salary also reaches
        // record 24 as N(13, 5000).
        auto pj = std::make_unique<RendPJ>();
        pj->setCgcCpf("33000167000101");
        pj->setNomeFontePagadora("EMPRESA A");
        pj->setRendimento(1000.00);
        pj->setPrevidenciaOficial(100.00);
        pj->setDecimoTerceiro(50.00);
        pj->setImpostoRetidoFonte(10.00);
        f.rendimentos().incluirRendPJ(*id, std::move(pj), Beneficiario::Titular);
        f.rendimentos().salvarRendPJ(*id, Beneficiario::Titular);
        // The dependent's income goes to record 32, and its 66.67 thirteenth salary also reaches
        // record 24 as N(13, 6667).
        auto pjDependente = std::make_unique<RendPJ>();
        pjDependente->setEhDependente(true);
        pjDependente->setCpfBeneficiario("39053344705");
        pjDependente->setCgcCpf("11222333000181");
        pjDependente->setNomeFontePagadora("EMPRESA B");
        pjDependente->setRendimento(800.00);
        pjDependente->setPrevidenciaOficial(80.00);
        pjDependente->setDecimoTerceiro(66.67);
        pjDependente->setImpostoRetidoFonte(8.00);
        f.rendimentos().incluirRendPJ(*id, std::move(pjDependente), Beneficiario::Dependentes);
        f.rendimentos().salvarRendPJ(*id, Beneficiario::Dependentes);

        RendimentoPFExterior* janeiro =
            f.rendimentos().mesesRendimentosPF(*id, Beneficiario::Titular)->mes(1);
        janeiro->setRendPF(2000.00);
        janeiro->setRendExterior(500.00);
        janeiro->setLivroCaixa(50.00);
        janeiro->setPensaoAlimenticia(300.00);
        janeiro->setDeducaoDependentes(106.00);
        janeiro->setPrevidenciaOficial(220.00);
        janeiro->setCarneLeao(100.10);
        f.rendimentos().salvarRendimentosPF(*id, Beneficiario::Titular);
        // A CPF in the dependents' list yields record 36, with the CPF as an 11-digit number.
        f.rendimentos().mesesRendimentosPF(*id, Beneficiario::Dependentes)->cpfs().push_back("39053344705");
        f.rendimentos().salvarRendimentosPF(*id, Beneficiario::Dependentes);

        auto dependente = f.deducoes().novoDependente(*id);
        // Key 3 links the payment below, through setChaveDependente(3), to this dependent; records
        // 25 and 26 both carry it as N(5, 3).
        dependente->setChave(3);
        dependente->setCodigo("11");
        dependente->setNome("ANA TESTE");
        dependente->setDataNascimento(Data(3, 2, 1965));
        dependente->setCpf("39053344705");
        f.deducoes().incluirDependente(*id, std::move(dependente));
        f.deducoes().salvarDependentes(*id);
        auto alimentando = f.deducoes().novoAlimentando(*id);
        // Key 4 is the N(5, 4) of record 35.
        alimentando->setChave(4);
        alimentando->setNome("JULIA ALIMENTANDA");
        f.deducoes().incluirAlimentando(*id, std::move(alimentando));
        f.deducoes().salvarAlimentandos(*id);
        auto pagamento = f.deducoes().novoPagamento(*id);
        // Code "01" is written as N(2, 1) in record 26, and the amounts as 350000 and 10000 cents.
        pagamento->setCodigo("01");
        pagamento->setChaveDependente(3);
        pagamento->setNiBeneficiario("11222333000181");
        pagamento->setNome("COLEGIO A");
        pagamento->setValorPago(3500.00);
        pagamento->setValorReembolsado(100.00);
        f.deducoes().incluirPagamento(*id, std::move(pagamento));
        f.deducoes().salvarPagamentos(*id);

        auto bem = std::make_unique<Bem>();
        bem->setCodigo("11");
        bem->setLocalizacao(Bem::kNoBrasil);
        bem->setDiscriminacao("CASA NA RUA A");
        bem->setValorAnoAnterior(100000.00);
        // 110,000.55 goes out as N(13, 11000055) in record 27.
        bem->setValorAnoAtual(110000.55);
        f.bens().incluirBem(*id, std::move(bem));
        f.bens().salvarBens(*id);
        auto divida = std::make_unique<Divida>();
        divida->setCodigo("11");
        divida->setDiscriminacao("EMPRESTIMO BANCO");
        divida->setValorAnoAnterior(5000.00);
        divida->setValorAnoAtual(2500.25);
        f.bens().incluirDivida(*id, std::move(divida));
        f.bens().salvarDividas(*id);

        preencherAtividadeRuralPequena(*id);
        f.declaracoes().salvarDeclaracao(*id);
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
        // The area has one decimal, so 100.5 becomes N(10, 1005); the 100.00 share becomes N(5,
        // 10000) in record 50.
        imovel->setArea(100.5);
        imovel->setParticipacao(100.00);
        imovel->setCondicaoExploracao("1");
        imovel->setNumeroNRX("12345679");
        f.atividadeRural().incluirIdentificacaoAR(id, kBrasil, std::move(imovel));
        f.atividadeRural().salvarIdentificacaoAR(id, kBrasil);
        // Month 1 gives the second key field of record 51, N(2, 1), where expenses come before
        // receipts.
        ReceitasDespesasAR* janeiro = f.atividadeRural().mesReceitasDespesasAR(id, 1);
        janeiro->setReceitaBrutaMensal(100000.00);
        janeiro->setDespesasCusteioInvestimento(60000.00);
        f.atividadeRural().salvarReceitasDespesasAR(id);
        // Species 1 of the Brazil herd, record 53. Counts carry two decimals, so 10 is N(10,
        // 1000), and the last field is the final stock 10 + 2 + 3 - 1 - 4 = 10.
        RebanhoAR* bovinos = f.atividadeRural().especieRebanhoAR(id, kBrasil, 1);
        bovinos->setValor(CampoRebanho::EstoqueInicial, 10);
        bovinos->setValor(CampoRebanho::Aquisicoes, 2);
        bovinos->setValor(CampoRebanho::Nascidos, 3);
        bovinos->setValor(CampoRebanho::ConsumoPerdas, 1);
        bovinos->setValor(CampoRebanho::Vendas, 4);
        f.atividadeRural().salvarRebanhoAR(id, kBrasil);
        auto bem = std::make_unique<BemAR>();
        bem->setLugar(kBrasil);
        bem->setCodigo("11");
        bem->setDiscriminacao("TRATOR");
        // 80,000.08 goes out as N(13, 8000008) in record 54.
        bem->setValor(80000.08);
        f.atividadeRural().incluirBemAR(id, kBrasil, std::move(bem));
        f.atividadeRural().salvarBensAR(id, kBrasil);
        auto divida = std::make_unique<DividaAR>();
        divida->setLugar(kBrasil);
        divida->setDiscriminacao("CUSTEIO");
        divida->setContraidaAnoAnterior(30000.30);
        divida->setContraidaAnoAtual(15000.15);
        divida->setPagaAnoAtual(12000.12);
        f.atividadeRural().incluirDividaAR(id, kBrasil, std::move(divida));
        f.atividadeRural().salvarDividasAR(id, kBrasil);

        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        // Country 845 is N(3, 845) in record 56, whose result is 1,000.00 - 400.00 = 600.00.
        pais->setPais(845);
        pais->setReceitaBrutaAnual(1000.00);
        pais->setDespesasCusteioInvestimento(400.00);
        pais->setResultadoDolar(500.00);
        f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
        f.atividadeRural().salvarReceitasDespesasExteriorAR(id);
        // The 100.00 typed is the taxed part abroad in record 52. The rest of 1,444.20, that is
        // 1,344.20, is not taxed, and with Brazil's 20,000.00 it makes the 21,344.20 exempt in
        // record 23.
        f.atividadeRural().resultadoAR(id, kExterior).setOpcaoArbitramento(100.00);
        f.atividadeRural().salvarResultadoAR(id, kExterior);
    }

    // The disposal of any capital-gain item, the same for each kind.
    template <class Bem>
    static void alienacao(Bem& bem) {
        // Item 1 and every figure below are shared by the three kinds, so record 63 differs
        // between them only in the nature digit.
        bem.setNumeroItem(1);
        bem.setNomeAdquirente("COMPRADOR A");
        bem.setCgcCpfAdquirente("98765432100");
        // Data takes day, month, year, giving N(8, 11042003).
        bem.setDataAlienacao(Data(11, 4, 2003));
        bem.setIndAlienacaoPrazo(true);
        bem.setAlienacao(150000.00);
        bem.setCusto(90000.00);
        bem.setResultado1(60000.00);
        bem.setGanhoCapital(50000.00);
        bem.setImpostoDevido(7500.00);
        bem.setImpostoPago(7000.00);
        bem.setIsento(1000.00);
        bem.setExclusivo(49000.00);
        bem.setTotalRecebidoPrazo(30000.00);
        bem.setIndFichaIdentif(true);
        bem.setIndFichaCalculo(true);
        bem.setIndFichaApuracao(true);
        // Month 7 is N(2, 7) in record 66; the 40.33 percent deferral goes out as N(5, 4033).
        CalculoPrazoGanhoCapital julho(7);
        julho.setRecebido(10000.00);
        julho.setPercentDiferimento(40.33);
        julho.setGanhoCapital(3340.00);
        julho.setImpostoDevido(501.00);
        julho.setImpostoPago(401.00);
        bem.setCalculosPrazo({julho});
    }

    static void identificacaoVC(IdentificacaoVC& i, const std::string& bem) {
        i.setNomeAdquirente("ADQUIRENTE A");
        i.setNumeroAdquirente("11222333000181");
        i.setDescricaoBem(bem);
        i.setEnderecoBem("WALL STREET 11");
        i.setDescricaoOperacao("VENDA EM BOLSA");
        // 2 Jan 1999 is written as N(8, 2011999), the padding giving 02011999.
        i.setDataAquisicao(Data(2, 1, 1999));
        i.setDataAlienacao(Data(3, 9, 2003));
        i.setIndicadorPrestacao(true);
    }

    // A property, a movable asset and a shareholding, each item 1; an operation in
    // reais, one in foreign currency and a mixed one; cash in a foreign currency.
    std::unique_ptr<IdDeclaracao> declaracaoComDemonstrativos() {
        IFachadaORVA& f = fachada();
        auto id = novaDeclaracao(f, kCpf, "MARIA TESTE", true);
        // The list starts empty, so each kind has exactly the one item added here.
        f.ganhosCapital().reiniciarGanhosCapital(*id);
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        alienacao(*imovel);
        imovel->setDescricaoBem("APARTAMENTO");
        imovel->setDataAquisicao(Data(1, 3, 1985));
        imovel->setDescricaoOperacao("VENDA");
        imovel->setEnderecoLogradouro("RUA IPE");
        imovel->setEnderecoNumero("44");
        imovel->setEnderecoComplemento("AP 1");
        imovel->setEnderecoBairro("JARDIM");
        imovel->setEnderecoCEP("22460031");
        imovel->setEnderecoMunicipio("RIO DE JANEIRO");
        imovel->setEnderecoUF("RJ");
        imovel->setCustoPermuta(1234.56);
        imovel->setResultado2(55000.00);
        imovel->setResultado3(52000.00);
        imovel->setTotalReducaoDiferida(3000.00);
        imovel->setIndRedAmpliacaoReforma(true);
        imovel->setIndFichaReducao(true);
        ReducaoImovelGanhoCapital reducao;
        reducao.setAno("1984");
        reducao.setParcela(45000.00);
        // Record 64 writes the percent (65.00 as N(5, 6500)) and the reduction (1,500.00 as N(13,
        // 150000)) before the year, then the coefficient 50.25 as N(5, 5025).
        reducao.setCoeficienteCusto(50.25);
        reducao.setPassivelReducao(25000.00);
        reducao.setPercentualReducao(65.00);
        reducao.setReducao(1500.00);
        imovel->incluirReducao(reducao);
        f.ganhosCapital().incluirGanhoCapital(*id, std::move(imovel));
        auto movel = std::make_unique<BemMovelGanhoCapital>();
        alienacao(*movel);
        movel->setDescricaoBem("AUTOMOVEL");
        movel->setDataAquisicao(Data(5, 5, 2000));
        movel->setDescricaoOperacao("VENDA A PRAZO");
        f.ganhosCapital().incluirGanhoCapital(*id, std::move(movel));
        auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        alienacao(*participacao);
        participacao->setNomeSociedade("COMERCIO LTDA");
        participacao->setCnpjSociedade("11222333000181");
        participacao->setCidadeSociedade("NITEROI");
        participacao->setSiglaUF("RJ");
        participacao->setIndFichaCusto(true);
        CustoAquisicaoParticipacaoSocietaria custo;
        // Species code 2 is N(1, 2) in record 65, and the weighted value keeps four decimals, so
        // 12.3456 becomes N(13, 123456).
        custo.setCodigoEspecie(2);
        custo.setDescricaoEspecie("QUOTAS");
        custo.setQuantidadeAlienada(1500);
        custo.setValorPonderado(12.3456);
        custo.setValorCusto(18518.40);
        participacao->incluirCustoAquisicao(custo);
        f.ganhosCapital().incluirGanhoCapital(*id, std::move(participacao));
        f.ganhosCapital().salvarGanhosCapital(*id);
        TransportesGanhoCapital totaisGC;
        totaisGC.setTotalExclusivo(147000.01);
        totaisGC.setTotalPequenoValor(1000.02);
        totaisGC.setTotalUnicoImovel(2000.03);
        totaisGC.setTotalReducao(3000.04);
        totaisGC.setTotalImpostoPago(21000.05);
        // These totals are record 67, in cents, in this order.
        f.ganhosCapital().gravarTransportesGanhoCapital(*id, totaisGC);

        f.variacaoCambial().reiniciarVariacaoCambial(*id);
        auto reais = std::make_unique<VariacaoCambialReais>();
        reais->setNumeroItem(1);
        identificacaoVC(reais->identificacao(), "ACOES A");
        reais->setIndUltimaParcela(true);
        reais->setDataUltimaParcela(Data(30, 11, 2003));
        reais->setAquisicao(1000.00);
        reais->setAlienacao(2000.00);
        reais->setTotalRecebidoParcelas(1500.00);
        reais->setTotalCustoParcelas(750.00);
        reais->setGanhoCapital1(500.00);
        reais->setTotalReducao(10.00);
        reais->setGanhoCapital2(400.00);
        reais->setTotalImpostoDevido(60.00);
        reais->setTotalImpostoPago(50.00);
        reais->setGanhoCapital3(300.00);
        reais->setReducaoAjuste(11.00);
        reais->setGanhoCapital4(200.00);
        reais->setImpostoAjuste(30.00);
        reais->setSaldoImpostoAjuste(10.00);
        reais->setImpostoPagoAjuste(20.00);
        reais->setIndFichaAjuste(true);
        PrazoVC prazo;
        prazo.setDataRecebimentoParcela(Data(15, 10, 2003));
        prazo.setNumeroOrdem(1);
        prazo.setRecebidoParcela(501.00);
        prazo.setCustoParcela(251.00);
        prazo.setGanhoCapital1Parcela(252.00);
        prazo.setReducaoParcela(6.00);
        prazo.setGanhoCapital2Parcela(201.00);
        prazo.setImpostoDevidoParcela(21.00);
        prazo.setImpostoPagoParcela(22.00);
        reais->incluirPrazo(prazo);
        f.variacaoCambial().incluirVariacaoCambial(*id, std::move(reais));

        auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
        estrangeira->setNumeroItem(1);
        identificacaoVC(estrangeira->identificacao(), "ACOES B");
        estrangeira->setAquisicao(3000.00);
        estrangeira->setAlienacao(9000.00);
        estrangeira->setTotalRecebidoParcelas(3000.00);
        estrangeira->setTotalCustoParcelas(1500.00);
        estrangeira->setGanhoCapital1(6000.00);
        // A quote of 2.89 goes out as N(13, 289) in record 73.
        estrangeira->setCotacaoVista(2.89);
        estrangeira->setGanhoCapital1Reais(17340.00);
        estrangeira->setGanhoCapital2(3000.00);
        estrangeira->setTotalReducao(20.00);
        estrangeira->setTotalImpostoDevido(450.00);
        estrangeira->setTotalImpostoPago(300.00);
        PrazoVCEstrangeira prazoUS;
        prazoUS.setDataRecebimentoParcela(Data(1, 11, 2003));
        prazoUS.setNumeroOrdem(1);
        prazoUS.setRecebidoParcela(3001.00);
        prazoUS.setCustoParcela(601.00);
        prazoUS.setGanhoCapital1Parcela(1501.00);
        // 3.95 goes out as N(13, 395) in record 74.
        prazoUS.setCotacaoDolar(3.95);
        prazoUS.setGanhoCapital1Real(4411.00);
        prazoUS.setReducaoParcela(2.00);
        prazoUS.setGanhoCapital2Parcela(301.00);
        prazoUS.setImpostoDevidoParcela(151.00);
        prazoUS.setImpostoPagoParcela(121.00);
        estrangeira->incluirPrazo(prazoUS);
        f.variacaoCambial().incluirVariacaoCambial(*id, std::move(estrangeira));

        auto mista = std::make_unique<VariacaoCambialMista>();
        // Item 2 keys both record 70 of origin 3 and record 75, as N(2, 2).
        mista->setNumeroItem(2);
        identificacaoVC(mista->identificacao(), "ACOES C");
        ImpostoConsolidadoMistoVC consolidado;
        consolidado.setData(Data(29, 10, 2003));
        consolidado.setImposto1(75.00);
        consolidado.setImposto2(105.00);
        consolidado.setImpostoConsolidado(180.00);
        mista->incluirImpostoConsolidado(consolidado);
        f.variacaoCambial().incluirVariacaoCambial(*id, std::move(mista));

        auto especie = std::make_unique<Especie>();
        especie->setNumeroItem(1);
        especie->setNomePais("ESTADOS");
        especie->setNomeMoeda("DOLAR");
        especie->setGanhoCapital(450.00);
        especie->setImposto(67.50);
        CustoAlienacaoEspecie venda;
        venda.setNumeroItem(1);
        venda.setNomeAdquirente("CASA DE CAMBIO");
        venda.setAdquirente("11222333000181");
        venda.setDataAlienacao(Data(11, 12, 2003));
        venda.setAlienacao(2950.00);
        venda.setQuantidadeAlienada(1000.00);
        // A unit cost of 3.50 is N(13, 350), and the quantity 1,000.00 is N(13, 100000) in record
        // 76.
        venda.setCusto(3.50);
        venda.setCustoTotal(2500.00);
        venda.setGanhoCapital(450.00);
        especie->incluirAlienacao(venda);
        f.variacaoCambial().incluirVariacaoCambial(*id, std::move(especie));
        f.variacaoCambial().salvarVariacaoCambial(*id);
        TransportesVariacaoCambial totaisVC;
        totaisVC.setIsentoBens(100.00);
        totaisVC.setImpostoBens(30.00);
        totaisVC.setExclusivoBens(200.00);
        totaisVC.setImpostoEspecie(67.50);
        totaisVC.setExclusivoEspecie(450.00);
        // These totals are record 78; record 77 sums the currency's gain 450.00 and tax 67.50.
        f.variacaoCambial().gravarTransportesVariacaoCambial(*id, totaisVC);
        return id;
    }
};

TEST_F(LinhasDosRegistrosTest, CadaRegistroGravadoTemOsCamposNasColunasDoLeiaute) {
    // The return built here is a complete model with one item per list.
    auto id = declaracaoPequena();
    // The copy is read back as raw lines, so each comparison is on bytes as written, control
    // included.
    const std::vector<std::string> linhas = linhasDaCopia(*id);

    // An empty text, padded by C to a field of blanks.
    const std::string branco;
    // Rural figures: record 52 in Brazil has receipts 100,000.00, expenses 60,000.00, result
    // 40,000.00 and the 20% arbitration 20,000.00, which is taxed. Abroad, the result in dollars
    // converts to 1,444.20, of which the 100.00 typed is taxed. Record 50 gives the area with one
    // decimal, and record 53 the herd counts with two.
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
    // Each case finds its line by key, so the order of lines in the file is not checked here,
    // except for the header and trailer below.
    conferirLinhas(linhas, casos);

    // The header: the system's constants, the return's name, state, birth date and
    // model, in normal form; a backup copy is sealed with a zero hash.
    std::string header;
    // The header built field by field, ending with ten zeros where its control goes.
    for (const Campo& c : {C(8, "ORVA"), N(4, 2004), N(4, 2003), N(4, 1300), C(1, "0"), C(11, kCpf), C(3, branco),
                           N(1, 1), N(3, 120), C(60, "MARIA TESTE"), C(2, "SP"), N(10, 0), N(8, 15041962), C(1, "S"),
                           C(1, "0"), C(1, "N"), C(10, branco), C(1, "1"), C(20, "SO NAO IDENTIFICADO"),
                           C(10, branco), C(10, branco), C(62, branco), C(3, branco), N(10, 0)})
        header += c.conteudo;
    // The header is the first line, and its control is computed from the copy's name and the
    // header text, then put in place of the ten zeros.
    EXPECT_EQ(linhas.front(), header.substr(0, header.size() - DocumentoAjusteTXT::kTamanhoControle) +
                                  DocumentoAjusteTXT::controleHeader("12345678.DBK", header));

    // The trailer: the lines before it, then the count of each type in the layout's
    // order, "16" to "32", "35", "36", "40", "41", "50" to "56", "60" to "67", "70" to "78".
    const std::string trailer =
        linha("T9", {N(6, 26), N(5, 1), N(5, 0), N(5, 0), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1),
                     N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(5, 0), N(5, 1), N(5, 1), N(5, 1),
                     N(5, 0), N(5, 1), N(5, 1), N(5, 1), N(5, 2), N(5, 1), N(5, 1), N(5, 1), N(5, 1), N(40, 0),
                     N(45, 0)});
    // The trailer is the last line. Its first count, 26, is the header plus the 25 records counted
    // after it. The counts follow: 52 counts 2 (Brazil and abroad), 17, 18, 31 and 40 count 0, and
    // types 60 to 78 are all zero, in the N(40, 0) and N(45, 0) blocks of 8 and 9 counts.
    EXPECT_EQ(linhas.back(), trailer);
}

// The capital-gain and foreign-currency records, which come back through the
// demonstratives' own readers.
TEST_F(LinhasDosRegistrosTest, RegistrosDosDemonstrativosTemOsCamposNasColunasDoLeiaute) {
    // The return holds only the capital-gain and foreign-currency data set in
    // declaracaoComDemonstrativos.
    auto id = declaracaoComDemonstrativos();
    const std::vector<std::string> linhas = linhasDaCopia(*id);
    const std::string branco;
    // The disposal, of the same figures for the three kinds (nature 1, 2 and 3).
    const auto alienacao = [&](int natureza) {
        // 150,000.00 goes out as N(13, 15000000); the item number is N(2, 1) after the nature
        // digit.
        return linha("63", {N(1, natureza), N(2, 1), C(60, "COMPRADOR A"), C(14, "98765432100"), N(8, 11042003),
                            C(1, "S"), N(13, 15000000), N(13, 9000000), N(13, 6000000), N(13, 5000000), N(13, 750000),
                            N(13, 700000), N(13, 100000), N(13, 4900000), N(13, 3000000), C(1, "S"), C(1, "S"),
                            C(1, "N"), C(1, "S"), C(1, "N"), C(1, "N")});
    };
    const auto julho = [&](int natureza) {
        // Month 7 and the 40.33 percent deferral appear as N(2, 7) and N(5, 4033) after nature and
        // item.
        return linha("66", {N(1, natureza), N(2, 1), N(2, 7), N(13, 1000000), N(5, 4033), N(13, 334000),
                            N(13, 50100), N(13, 40100)});
    };
    const auto operacao = [&](int origem, int item, const std::string& bem) {
        return linha("70", {N(1, origem), N(2, item), C(60, "ADQUIRENTE A"), C(14, "11222333000181"), C(250, bem),
                            C(250, "WALL STREET 11"), C(43, "VENDA EM BOLSA"), N(8, 2011999), N(8, 3092003),
                            C(1, "S")});
    };
    // Records 63, 66 and 70 to 74 use key 14, the nature or origin digit after the CPF telling
    // their lines apart.
    const std::vector<Caso> casos = {
        {"60 imóvel", 13,
         linha("60", {N(2, 1), C(152, "APARTAMENTO"), N(8, 1031985), C(43, "VENDA"), C(40, "RUA IPE"), C(6, "44"),
                      C(21, "AP 1"), C(20, "JARDIM"), C(8, "22460031"), C(40, "RIO DE JANEIRO"), C(2, "RJ"),
                      N(13, 123456), N(13, 5500000), N(13, 5200000), N(13, 300000), C(1, "N"), C(1, "S"), C(1, "N"),
                      C(1, "N"), C(1, "N"), C(1, "N"), C(1, "S")})},
        {"61 bem móvel", 13,
         linha("61", {N(2, 1), C(152, "AUTOMOVEL"), N(8, 5052000), C(43, "VENDA A PRAZO")})},
        {"62 participação societária", 13,
         linha("62", {N(2, 1), C(60, "COMERCIO LTDA"), C(14, "11222333000181"), C(20, "NITEROI"), C(2, "RJ"),
                      C(1, "S")})},
        {"63 alienação do imóvel", 14, alienacao(1)},
        {"63 alienação do bem móvel", 14, alienacao(2)},
        {"63 alienação da participação", 14, alienacao(3)},
        {"64 redução", 13,
         linha("64", {N(2, 1), N(5, 6500), N(13, 150000), C(4, "1984"), N(13, 4500000), N(5, 5025),
                      N(13, 2500000)})},
        {"65 custo médio da espécie", 13,
         linha("65", {N(2, 1), N(1, 2), C(60, "QUOTAS"), N(10, 1500), N(13, 123456), N(13, 1851840)})},
        {"66 recebimento do imóvel em julho", 14, julho(1)},
        {"66 recebimento da participação em julho", 14, julho(3)},
        {"67 totais transportados", 13,
         linha("67", {N(13, 14700001), N(13, 100002), N(13, 200003), N(13, 300004), N(13, 2100005)})},
        {"70 operação em reais", 14, operacao(1, 1, "ACOES A")},
        {"70 operação mista", 14, operacao(3, 2, "ACOES C")},
        {"71 apuração em reais", 14,
         linha("71", {N(1, 1), N(2, 1), C(1, "S"), N(8, 30112003), N(13, 100000), N(13, 200000), N(13, 150000),
                      N(13, 75000), N(13, 50000), N(13, 1000), N(13, 40000), N(13, 6000), N(13, 5000), N(13, 30000),
                      N(13, 1100), N(13, 20000), N(13, 3000), N(13, 1000), N(13, 2000), C(1, "S")})},
        {"72 parcela em reais", 14,
         linha("72", {N(1, 1), N(2, 1), N(8, 15102003), N(3, 1), N(13, 50100), N(13, 25100), N(13, 25200),
                      N(13, 600), N(13, 20100), N(13, 2100), N(13, 2200)})},
        {"73 apuração em dólares", 14,
         linha("73", {N(1, 2), N(2, 1), N(13, 300000), N(13, 900000), N(13, 300000), N(13, 150000), N(13, 600000),
                      N(13, 289), N(13, 1734000), N(13, 300000), N(13, 2000), N(13, 0), N(13, 45000),
                      N(13, 30000)})},
        {"74 parcela em dólares", 14,
         linha("74", {N(1, 2), N(2, 1), N(8, 1112003), N(3, 1), N(13, 300100), N(13, 60100), N(13, 150100),
                      N(13, 395), N(13, 441100), N(13, 200), N(13, 30100), N(13, 15100), N(13, 12100)})},
        {"75 imposto consolidado", 13,
         linha("75", {N(2, 2), N(8, 29102003), N(13, 7500), N(13, 10500), N(13, 18000)})},
        {"76 alienação de moeda em espécie", 13,
         linha("76", {C(7, "ESTADOS"), C(40, "DOLAR"), N(2, 1), C(60, "CASA DE CAMBIO"), C(14, "11222333000181"),
                      N(8, 11122003), N(13, 295000), N(13, 100000), N(13, 350), N(13, 250000), N(13, 45000)})},
        {"77 resumo da moeda", 13, linha("77", {N(2, 1), C(40, "DOLAR"), N(13, 45000), N(13, 6750)})},
        {"78 totais transportados", 13,
         linha("78", {N(13, 10000), N(13, 3000), N(13, 20000), N(13, 6750), N(13, 45000)})},
    };
    // Only the listed cases are checked; lines of other types in the copy are ignored.
    conferirLinhas(linhas, casos);
}

// The simplified model's own records: the income with tax paid of the holder and
// of the dependents ("17") and the income from legal persons ("31").
TEST_F(LinhasDosRegistrosTest, RegistrosDoModeloSimplificadoTemOsCamposNasColunasDoLeiaute) {
    IFachadaORVA& f = fachada();
    // False gives the simplified model, which writes records 17 and 31.
    auto id = novaDeclaracao(f, kCpf, "MARIA TESTE", false);
    auto pj = std::make_unique<RendPJ>();
    pj->setCgcCpf("33000167000101");
    pj->setNomeFontePagadora("EMPRESA A");
    pj->setRendimento(1000.00);
    pj->setImpostoRetidoFonte(10.00);
    f.rendimentos().incluirRendPJ(*id, std::move(pj), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(*id, Beneficiario::Titular);
    // The income with tax paid comes from this shared helper; its figures are the ones expected in
    // record 17.
    preencherRendImpostoPago(f, *id);
    const std::vector<std::string> linhas = linhasDaCopia(*id);

    // Record 31 has 1,000.00 as N(13, 100000) and tax withheld of 10.00 as N(13, 1000).
    const std::vector<Caso> casos = {
        {"17 rendimentos e imposto pago", 13,
         linha("17", {N(13, 100001), N(13, 10202), N(13, 200303), N(13, 300404), N(13, 500505), N(13, 80808),
                      N(13, 11010), N(13, 90909), N(13, 60606), N(13, 7007)})},
        {"31 rendimento de pessoa jurídica", 13,
         linha("31", {C(14, "33000167000101"), C(60, "EMPRESA A"), N(13, 100000), N(13, 1000)})},
    };
    conferirLinhas(linhas, casos);
}

}  // namespace
}  // namespace orva::teste
