// The pending-issue jump, as one table: for every field a check of the return
// can name, in every ficha that shows it and in each model that has the
// ficha, the issue shows that ficha (by identity, under its title) and puts
// the focus on that field's control: on the item of a list ficha (beyond the
// first), on the cell of a grid, in the dialog of the notified capital gains.
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <optional>
#include <set>

#include "DeclaracaoPreenchidaTXT.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/principal/ArvoreFichas.hpp"

using namespace orva;
using teste_ui::fachada;
using teste_ui::JanelaFichas;

namespace {

using F = IdFicha;
using C = IdCampo;

// A CPF other than the holder's, given to the dependents' sources and to the spouse.
const char* const kOutroCpf = "52998224725";  // valid, not the holder's

// The return each row needs: lists of two items or more in every list ficha
// (address in Brazil), the address abroad with a rectifying return, a refund
// due (the account's fields open) or tax to pay (the quotas open).
enum class Preparo { Listas, Exterior, Restituir, Pagar };
// The model a row applies to. Rows marked Ambos run in both, and the others are skipped in the
// other model.
enum class Modelo { Ambos, Completa, Simplificada };

struct Salto {
    // ficha and campo are what the issue names, and the pair is unique in the table. item is the
    // list item counted from 1, the month on monthly fichas, or 0 on fichas without items.
    IdFicha ficha;
    IdCampo campo;
    int item;
    // The object name of the control that must hold the focus after the jump, or, in the dialog,
    // the control noted by VigiaDialogo.
    const char* controle;  // the name of the control that takes the focus
    Preparo preparo = Preparo::Listas;
    Modelo modelo = Modelo::Ambos;
    // -1 when the control is not a grid. Otherwise it is the expected current cell. For example,
    // ReceitasDespesasARMes item 3 expects row 2, column 0.
    int linha = -1;  // the grid's current cell, when the control is a grid
    int coluna = -1;
    // Set for the fields of the notified capital gains' dialog, whose focus is read by
    // VigiaDialogo rather than from the ficha.
    bool dialogo = false;  // the control is in the dialog the ficha opens
    // The field whose label the control is described by, when the issue's is
    // another one the control also shows.
    std::optional<IdCampo> descritoPor = std::nullopt;
};

// The table is built in four parts: fixed rows, the rural fichas in both places, one monthly
// income row per column, and the variable income month. The rows are positional aggregates, so the
// trailing fields go in order: preparo, modelo, linha, coluna, dialogo, descritoPor.
std::vector<Salto> tabela() {
    // Short aliases keep the aggregate rows on one line each.
    const Preparo L = Preparo::Listas;
    const Modelo A = Modelo::Ambos;
    const Modelo Co = Modelo::Completa;
    const Modelo S = Modelo::Simplificada;
    std::vector<Salto> t = {
        {F::Identificacao, C::ContribuinteNome, 0, "edNome"},
        {F::Identificacao, C::ContribuinteNascimento, 0, "edDataNascimento"},
        {F::Identificacao, C::ContribuinteNatureza, 0, "cbNaturezaOcupacao"},
        {F::Identificacao, C::ContribuinteOcupacao, 0, "edOcupacaoPrincipal"},
        {F::Identificacao, C::ContribuinteTitulo, 0, "edTituloEleitoral"},
        {F::Identificacao, C::ContribuinteCpfConjuge, 0, "edCpfConjuge"},
        {F::Identificacao, C::ContribuinteLogradouro, 0, "edLogradouro"},
        {F::Identificacao, C::ContribuinteMunicipio, 0, "edCidade"},
        {F::Identificacao, C::ContribuinteUF, 0, "cbUf"},
        {F::Identificacao, C::ContribuinteCep, 0, "edCep"},
        {F::Identificacao, C::ContribuintePais, 0, "cbPais", Preparo::Exterior},
        {F::Identificacao, C::ContribuinteCodigoExterior, 0, "edCodigoExterior", Preparo::Exterior},
        {F::OutrasInformacoes, C::PerguntaMudancaEndereco, 0, "rbSimEndereco"},
        {F::OutrasInformacoes, C::PerguntaConjunta, 0, "rbSimConjunta"},
        {F::OutrasInformacoes, C::PerguntaRetificadora, 0, "rbSimRetificadora"},
        {F::OutrasInformacoes, C::ReciboAnterior, 0, "edReciboAnterior", Preparo::Exterior},
        {F::Espolio, C::InventarianteCpf, 0, "edCpfInventariante"},
        {F::Espolio, C::InventarianteNome, 0, "edNomeInventariante"},
        {F::Espolio, C::InventarianteCpfDoContribuinte, 0, "edCpfInventariante", L, A, -1, -1, false,
         C::InventarianteCpf},
        {F::Bens, C::BemCodigo, 2, "cbCodigoBem"},
        {F::Bens, C::BemPais, 2, "cbPaisBem"},
        {F::Bens, C::BemDescricao, 2, "edDiscriminacao"},
        {F::Bens, C::BemAnoAnterior, 2, "edValorAnoAnterior"},
        {F::Bens, C::BemAnoAtual, 2, "edValorAnoAtual"},
        {F::Dividas, C::DividaCodigo, 2, "cbCodigoDivida"},
        {F::Dividas, C::DividaDescricao, 2, "edDiscriminacaoDivida"},
        {F::Dividas, C::DividaAnoAnterior, 2, "edDividaAnoAnterior"},
        {F::Dividas, C::DividaAnoAtual, 2, "edDividaAnoAtual"},
        {F::Dependentes, C::DependenteCodigo, 2, "cbCodigoDependente"},
        {F::Dependentes, C::DependenteNome, 2, "edNomeDependente"},
        {F::Dependentes, C::DependenteNascimento, 2, "edNascimentoDependente"},
        {F::Dependentes, C::DependenteCpf, 2, "edCpfDependente"},
        {F::Pagamentos, C::PagamentoCodigo, 2, "cbCodigoPagamento", L, Co},
        {F::Pagamentos, C::PagamentoNomeBeneficiario, 3, "edNomeBeneficiario", L, Co},
        {F::Pagamentos, C::PagamentoNiBeneficiario, 4, "edNiBeneficiario", L, Co},
        {F::Pagamentos, C::PagamentoDependente, 2, "edBeneficiarioPagamento", L, Co},
        {F::Pagamentos, C::PagamentoValorPago, 5, "edValorPago", L, Co},
        {F::Pagamentos, C::PagamentoReembolso, 2, "edValorReembolsado", L, Co},
        {F::RendPJTitular, C::RendPJNomeFonte, 2, "edNomeFonte"},
        {F::RendPJTitular, C::RendPJFonte, 2, "edCnpjCpfFonte"},
        {F::RendPJTitular, C::RendPJRendimento, 2, "edRendimento"},
        {F::RendPJTitular, C::RendPJImpostoRetido, 2, "edImpostoRetido"},
        {F::RendPJTitular, C::RendPJDecimoTerceiro, 2, "edDecimoTerceiro", L, Co},
        {F::RendPJTitular, C::RendPJPrevidencia, 2, "edPrevidencia", L, Co},
        {F::RendPJDependentes, C::RendPJCpfDependente, 2, "edCpfDependente"},
        {F::RendPJDependentes, C::RendPJRendimento, 2, "edRendimento"},
        {F::Isentos, C::IsentoIndenizacao, 0, "edIndenizacao", L, Co},
        {F::Isentos, C::IsentoLucros, 0, "edLucros", L, Co},
        {F::Isentos, C::IsentoAposentadoria, 0, "edAposentadoria", L, Co},
        {F::Isentos, C::IsentoPeculio, 0, "edPeculio", L, Co},
        {F::Isentos, C::IsentoPoupanca, 0, "edPoupanca", L, Co},
        {F::Isentos, C::IsentoPensao, 0, "edPensao", L, Co},
        {F::Isentos, C::IsentoOutros, 0, "edOutros", L, Co},
        {F::Isentos, C::IsentoPatrimonio, 0, "edPatrimonio", L, Co},
        {F::Isentos, C::IsentoDependentes, 0, "edDependentes", L, Co},
        {F::Isentos, C::IsentoUnicoImovel, 0, "edAvisoUnico", L, Co, -1, -1, true},
        {F::Isentos, C::IsentoMoedaEspecie, 0, "edAvisoMoeda", L, Co, -1, -1, true},
        {F::Isentos, C::IsentoPequenoValor, 0, "edAvisoPequeno", L, Co, -1, -1, true},
        {F::Isentos, C::IsentoOutrosImoveis, 0, "edAvisoOutros", L, Co, -1, -1, true},
        {F::Exclusivos, C::ExclusivoAplicacoes, 0, "edAplicacoes", L, Co},
        {F::Exclusivos, C::ExclusivoOutros, 0, "edOutros", L, Co},
        {F::Exclusivos, C::ExclusivoDependentes, 0, "edDependentes", L, Co},
        {F::ImpostoPago, C::ImpostoComplementar, 0, "edImpostoComplementar", L, Co},
        {F::ImpostoPago, C::ImpostoPagoExterior, 0, "edImpostoExterior", L, Co},
        {F::RendImpPagoTitular, C::RendImpPagoTotalPF, 0, "edRendTribPF", L, S},
        {F::RendImpPagoTitular, C::RendImpPagoExclusiva, 0, "edRendTribExclusiva", L, S},
        {F::RendImpPagoTitular, C::RendImpPagoDecimoTerceiroTitular, 0, "edDecimoTerceiro", L, S},
        {F::RendImpPagoDependentes, C::RendImpPagoDecimoTerceiroDependentes, 0, "edDecimoTerceiro", L, S},
        {F::Conjuge, C::ConjugeBaseCalculo, 0, "edBaseCalculoConjuge"},
        {F::Conjuge, C::ConjugeImposto, 0, "edImpostoConjuge"},
        {F::Conjuge, C::ConjugeCarneLeao, 0, "edCarneLeaoConjuge"},
        {F::Conjuge, C::ConjugeIsentos, 0, "edIsentosConjuge"},
        {F::Conjuge, C::ConjugeExclusivos, 0, "edExclusivosConjuge"},
        {F::ResumoCalculo, C::ResumoBanco, 0, "cbBanco", Preparo::Restituir, Co},
        {F::ResumoCalculo, C::ResumoAgencia, 0, "edAgencia", Preparo::Restituir, Co},
        {F::ResumoCalculo, C::ResumoDvAgencia, 0, "edDvAgencia", Preparo::Restituir, Co},
        {F::ResumoCalculo, C::ResumoConta, 0, "edConta", Preparo::Restituir, Co},
        {F::ResumoCalculo, C::ResumoDvConta, 0, "edDvConta", Preparo::Restituir, Co},
        {F::ResumoCalculo, C::ResumoQuotas, 0, "edNumeroQuotas", Preparo::Pagar, Co},
        {F::ResumoSimplificada, C::ResumoBanco, 0, "cbBanco", Preparo::Restituir, S},
        {F::ResumoSimplificada, C::ResumoAgencia, 0, "edAgencia", Preparo::Restituir, S},
        {F::ResumoSimplificada, C::ResumoDvAgencia, 0, "edDvAgencia", Preparo::Restituir, S},
        {F::ResumoSimplificada, C::ResumoConta, 0, "edConta", Preparo::Restituir, S},
        {F::ResumoSimplificada, C::ResumoDvConta, 0, "edDvConta", Preparo::Restituir, S},
        {F::ResumoSimplificada, C::ResumoQuotas, 0, "edNumeroQuotas", Preparo::Pagar, S},
        {F::ReceitasDespesasARBrasil, C::ReceitasDespesasARMes, 3, "grReceitasDespesasAR", L, A, 2, 0},
        {F::ReceitasDespesasARBrasil, C::ReceitasDespesasARReceitas, 12, "grReceitasDespesasAR", L, A, 11, 0},
        {F::ReceitasDespesasARBrasil, C::ReceitasDespesasARDespesas, 7, "grReceitasDespesasAR", L, A, 6, 1},
        {F::ReceitasDespesasARExterior, C::ReceitasDespesasExteriorARPais, 2, "cbPaisAR"},
        {F::ReceitasDespesasARExterior, C::ReceitasDespesasExteriorARReceita, 2, "edReceitaExterior"},
        {F::ReceitasDespesasARExterior, C::ReceitasDespesasExteriorARDespesas, 2, "edDespesasExterior"},
        {F::ReceitasDespesasARExterior, C::ReceitasDespesasExteriorARResultado, 2, "edResultadoDolar"},
        {F::IdentificacaoARBrasil, C::ImovelARNRX, 2, "edNumeroNRX"},
        {F::BensARExterior, C::BemARPais, 2, "cbPaisBemAR"},
    };
    // The rural forms of Brazil and abroad, the same fields in both places.
    for (const bool exterior : {false, true}) {
        // Maps a Brazil ficha to its abroad twin when exterior is set, through
        // CatalogoFichas::rural.
        const auto ficha = [exterior](IdFicha noBrasil) { return CatalogoFichas::rural(noBrasil, exterior); };
        const std::vector<Salto> rurais = {
            {ficha(F::IdentificacaoARBrasil), C::ImovelARCodigo, 2, "cbCodigoAtividade"},
            {ficha(F::IdentificacaoARBrasil), C::ImovelARNome, 2, "edNomeImovel"},
            {ficha(F::IdentificacaoARBrasil), C::ImovelARLocalizacao, 2, "edLocalizacaoImovel"},
            {ficha(F::IdentificacaoARBrasil), C::ImovelARArea, 2, "edAreaImovel"},
            {ficha(F::IdentificacaoARBrasil), C::ImovelARParticipacao, 2, "edParticipacao"},
            {ficha(F::IdentificacaoARBrasil), C::ImovelARCondicao, 2, "cbCondicaoExploracao"},
            // The simplified model compensates no loss: the line is closed there.
            {ficha(F::ResultadoARBrasil), C::ResultadoARPrejuizo, 0, "edLinha4", L, Co},
            {ficha(F::ResultadoARBrasil), C::ResultadoARVendaFutura, 0, "edLinha9"},
            {ficha(F::ResultadoARBrasil), C::ResultadoARAdiantamento, 0, "edLinha10"},
            {ficha(F::RebanhoARBrasil), C::RebanhoAREstoqueInicial, 3, "grRebanhoAR", L, A, 2, 0},
            {ficha(F::BensARBrasil), C::BemARCodigo, 2, "cbCodigoBemAR"},
            {ficha(F::BensARBrasil), C::BemARDescricao, 2, "edDiscriminacaoBemAR"},
            {ficha(F::BensARBrasil), C::BemARValor, 2, "edValorBemAR"},
            {ficha(F::DividasARBrasil), C::DividaARDescricao, 2, "edDiscriminacaoDividaAR"},
            {ficha(F::DividasARBrasil), C::DividaARAnoAnterior, 2, "edContraidaAnterior"},
            {ficha(F::DividasARBrasil), C::DividaARAnoAtual, 2, "edContraidaAtual"},
            {ficha(F::DividasARBrasil), C::DividaARPaga, 2, "edPagaAtual"},
        };
        // Each rural field enters twice, once per ficha, so the (ficha, campo) pairs stay unique.
        t.insert(t.end(), rurais.begin(), rurais.end());
    }
    // The monthly income from individuals: the issue's item is the month, the column the field's.
    for (std::size_t c = 0; c < RendimentoPFExterior::kColunas.size(); ++c) {
        // Spreads the columns over the months: c = 0 gives month 1, c = 1 gives 6, c = 2 gives 11,
        // and c = 3 gives 1 + 15 % 12 = 4. The grid row is the month minus 1, and the column is c.
        const int mes = 1 + static_cast<int>(c * 5) % 12;
        t.push_back({F::RendPFTitular, RendimentoPFExterior::campo(RendimentoPFExterior::kColunas[c]), mes,
                     "grRendPF", L, Co, mes - 1, static_cast<int>(c)});
    }
    // The month of variable income: its own fields, and each market's cell.
    t.push_back({F::RendaVariavel, C::RendaVariavelIrFonteDayTrade, 3, "edIRFonteMes"});
    // All variable income rows use month 3, which saltar checks through TfmRendaVariavel::mes.
    t.push_back({F::RendaVariavel, C::RendaVariavelImpostoPago, 3, "edImpostoPago"});
    t.push_back({F::RendaVariavel, C::RendaVariavelNegativoComum, 3, "edNegativoComum"});
    t.push_back({F::RendaVariavel, C::RendaVariavelNegativoDayTrade, 3, "edNegativoDayTrade"});
    // Each market gives two cells on its grid row m: column 0 for common trades and column 1 for
    // day trade.
    for (std::size_t m = 0; m < GanhosLiquidosPerdas::kMercados; ++m) {
        for (const bool dayTrade : {false, true}) {
            t.push_back({F::RendaVariavel,
                         GanhosLiquidosPerdas::campo(dayTrade, GanhosLiquidosPerdas::kOrdem[m]), 3,
                         "grRendaVariavel", L, A, static_cast<int>(m), dayTrade ? 1 : 0});
        }
    }
    return t;
}

// The row's name in failure messages: the ficha's title, the field's label and the item, such as
// "title / label #2".
QString nomeDoSalto(const Salto& s) {
    return QString::fromStdString(CatalogoFichas::titulo(s.ficha) + " / " + CatalogoCampos::rotulo(s.campo) +
                                  " #" + std::to_string(s.item));
}

// A ficha outside the model's tree cannot be opened there, so its rows are skipped for that model.
bool naArvore(IdFicha ficha, bool completa) {
    for (const NoArvore& no : ArvoreFichas::nos(completa))
        if (no.ficha == ficha) return true;
    return false;
}

// Two items or more in each list: assets (the second abroad), debts, two
// children and an alimony recipient, five payments (the first two for their
// education), two sources for the holder and two for the dependents, two
// properties, assets and debts in each rural place and two countries abroad;
// a spouse's return answered; a rectifying return.
void listas(IFachadaORVA& f, const IdDeclaracao& id) {
    // The first source and the family come from a shared helper. The code below adds the second
    // item of each list, so the rows can jump to item 2 and beyond.
    teste::incluirRendaEFamilia(f, id, "EMPRESA ALFA LTDA", 50000.0, 6000.0,
                                {"ANA MARIA SOUZA", "PEDRO SOUZA"}, Data(10, 5, 1995), "JULIA ALVES");
    auto segunda = std::make_unique<RendPJ>();
    segunda->setCgcCpf("45997418000153");
    segunda->setNomeFontePagadora("EMPRESA BETA LTDA");
    segunda->setRendimento(1000.0);
    f.rendimentos().incluirRendPJ(id, std::move(segunda), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    // Two sources for the dependents, both paid to kOutroCpf. They are saved once, after both are
    // included.
    for (const char* nome : {"GAMA SA", "DELTA SA"}) {
        auto fonte = std::make_unique<RendPJ>();
        fonte->setCgcCpf("11222333000181");
        fonte->setCpfBeneficiario(kOutroCpf);
        fonte->setNomeFontePagadora(nome);
        fonte->setRendimento(500.0);
        f.rendimentos().incluirRendPJ(id, std::move(fonte), Beneficiario::Dependentes);
    }
    f.rendimentos().salvarRendPJ(id, Beneficiario::Dependentes);
    // Payments only in the complete model, matching the Pagamentos rows marked Co.
    if (id.completa()) {
        teste::incluirPagamentos(f, id,
                                 {
                                     {"02", 1, "11222333000181", "ESCOLA ALFA LTDA", 1998.0, 0.0},
                                     {"03", 1, "45997418000153", "COLEGIO BETA LTDA", 1500.0, 0.0},
                                     {"07", 0, "", "PREVIDENCIA GAMA SA", 5000.0, 0.0},
                                     {"10", 0, "", "FUNDACAO CULTURAL", 100.0, 0.0},
                                     {"04", 0, "98765432100", "CLINICA DELTA LTDA", 800.0, 0.0},
                                 });
    }
    // One asset in Brazil and one abroad (country 249), with a debt on each pass: two assets and
    // two debts.
    for (const bool exterior : {false, true}) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo("11");
        bem->setLocalizacao(exterior ? Bem::kNoBrasil + 1 : Bem::kNoBrasil);
        if (exterior) bem->setCodigoPais(249);
        bem->setDiscriminacao(exterior ? "APARTAMENTO EM LISBOA" : "CASA EM BRASILIA");
        bem->setValorAnoAtual(1000.0);
        f.bens().incluirBem(id, std::move(bem));
        auto divida = std::make_unique<Divida>();
        divida->setCodigo("11");
        divida->setDiscriminacao("FINANCIAMENTO BANCO ALFA");
        divida->setValorAnoAtual(500.0);
        f.bens().incluirDivida(id, std::move(divida));
    }
    f.bens().salvarBens(id);
    f.bens().salvarDividas(id);
    // Two properties, two assets and two debts in each place, saved per place after both names are
    // included.
    for (const LocalAtividadeRural local : {LocalAtividadeRural::Brasil, LocalAtividadeRural::Exterior}) {
        for (const char* nome : {"FAZENDA UM", "FAZENDA DOIS"}) {
            auto imovel = std::make_unique<IdentificacaoAR>();
            imovel->setLugar(local);
            imovel->setCodigo("1");
            imovel->setNomeImovel(nome);
            f.atividadeRural().incluirIdentificacaoAR(id, local, std::move(imovel));
            auto bem = std::make_unique<BemAR>();
            bem->setLugar(local);
            bem->setCodigo("11");
            bem->setDiscriminacao(nome);
            f.atividadeRural().incluirBemAR(id, local, std::move(bem));
            auto divida = std::make_unique<DividaAR>();
            divida->setLugar(local);
            divida->setDiscriminacao(nome);
            f.atividadeRural().incluirDividaAR(id, local, std::move(divida));
        }
        f.atividadeRural().salvarIdentificacaoAR(id, local);
        f.atividadeRural().salvarBensAR(id, local);
        f.atividadeRural().salvarDividasAR(id, local);
    }
    // Two countries with rural income abroad, so the ReceitasDespesasARExterior rows can reach
    // item 2.
    for (const int pais : {249, 105}) {
        auto exterior = std::make_unique<ReceitaDespesaExteriorAR>();
        exterior->setPais(pais);
        exterior->setReceitaBrutaAnual(100.0);
        f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(exterior));
    }
    f.atividadeRural().salvarReceitasDespesasExteriorAR(id);
    // The spouse's return is answered with kOutroCpf, for the Conjuge rows.
    Conjuge& c = f.identificacao().conjuge(id);
    c.setCpf(kOutroCpf);
    c.setBensComunsInformados(kSim);
    c.setEhSimplificada(kSim);
    c.setBaseCalculo(30000.0);
    f.identificacao().salvarConjuge(id);
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kNao);
    f.declaracoes().salvarDeclaracao(id);
}

void exterior(IFachadaORVA& f, const IdDeclaracao& id) {
    // Address abroad, which enables the country and foreign-code rows.
    f.identificacao().contribuinte(id).endereco().setTipoEndereco(Endereco::kExterior);
    f.identificacao().salvarContribuinte(id);
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    // The rectifying flag changes the return's identity, so it is saved under d.id(), and the test
    // later looks the identity up again.
    d.id().setRetificadora(kSim);
    f.declaracoes().salvarDeclaracao(d.id());
}

// One income of 40,000.00 with that tax withheld: 9,000.00 refunds, none leaves tax to pay.
JanelaFichas::Preparo comRetido(double retido) {
    return [retido](IFachadaORVA& f, const IdDeclaracao& id) {
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf("11222333000181");
        item->setNomeFontePagadora("EMPRESA EXEMPLO LTDA");
        item->setRendimento(40000.0);
        item->setImpostoRetidoFonte(retido);
        f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
        f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    };
}

// Turns a row's Preparo into the function that prepares the return. A value outside the enum gives
// an empty Preparo.
JanelaFichas::Preparo preparo(Preparo p) {
    switch (p) {
        case Preparo::Listas: return listas;
        case Preparo::Exterior: return exterior;
        case Preparo::Restituir: return comRetido(9000.0);
        case Preparo::Pagar: return comRetido(0.0);
    }
    return {};
}

// The notified capital gains' dialog, however it opens (the issue opens it on
// its field; Tab into its line on the ficha opens it too): the control with the
// focus and its description are noted, and the dialog is closed with OK.
class VigiaDialogo {
public:
    // Polls every 10 ms. Timers also fire inside the nested event loop of a modal dialog, so the
    // dialog is seen while it is open. Only a visible frIsentosGanhosCapital is handled: its focus
    // is noted as "name|description" and it is closed with btOK.
    VigiaDialogo() {
        relogio_.setInterval(10);
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() ||
                modal->objectName() != QLatin1String("frIsentosGanhosCapital"))
                return;
            QWidget* foco = modal->focusWidget();
            // An empty entry records a dialog that had no focus widget.
            vistos.append(foco ? foco->objectName() + QLatin1Char('|') + foco->accessibleDescription()
                               : QString());
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btOK"))) ok->click();
        });
        relogio_.start();
    }
    QStringList vistos;

private:
    QTimer relogio_;
};

// What went wrong with the row, or nothing.
QString saltar(const JanelaFichas& j, const Salto& s, VigiaDialogo& dialogo) {
    // Only this row's sightings of the dialog count.
    dialogo.vistos.clear();
    // The jump first moves the focus on, as Tab does, so that the field being
    // edited stores its value; from the tree, so that no field the previous row
    // left focused opens what Tab into its neighbour opens (the capital gains' dialog).
    j.janela->arvore()->setFocus(Qt::OtherFocusReason);
    // Returns the widget that holds the focus after the jump.
    QWidget* foco = j.abrirPendencia(s.ficha, s.campo, s.item);
    const QString rotulo = QString::fromStdString(CatalogoCampos::rotulo(s.descritoPor.value_or(s.campo)));
    // The ficha's identity is checked first, then its title, so two fichas that share a title are
    // told apart.
    if (j.janela->fichaAtual() != s.ficha)
        return QStringLiteral("abriu outra ficha: ") + j.janela->tituloFicha();
    if (j.janela->tituloFicha() != QString::fromStdString(CatalogoFichas::titulo(s.ficha)))
        return QStringLiteral("título ") + j.janela->tituloFicha();
    if (s.dialogo) {
        const QString esperado = QLatin1String(s.controle) + QLatin1Char('|') + rotulo;
        // Waits up to 3 s while processing events, so the watcher's timer can run and record
        // "controle|label".
        if (!QTest::qWaitFor([&] { return dialogo.vistos.contains(esperado); }, 3000))
            return QStringLiteral("no diálogo: ") + dialogo.vistos.join(QStringLiteral(", "));
        return {};
    }
    if (!foco) return QStringLiteral("nenhum controle com o foco");
    if (foco->objectName() != QLatin1String(s.controle)) {
        const QWidget* esperado = j.janela->frameAtual()->findChild<QWidget*>(QLatin1String(s.controle));
        // Says whether the expected control exists on the ficha and, if so, whether it is visible
        // and enabled.
        return QStringLiteral("foco em ") + foco->objectName() +
               (esperado ? QStringLiteral(" (o controle %1visível, %2habilitado)")
                               .arg(esperado->isVisible() ? "" : "in", esperado->isEnabled() ? "" : "des")
                         : QStringLiteral(" (sem o controle)"));
    }
    TFrameGenerico* frame = j.janela->frameAtual();
    // The item is compared only for rows beyond item 0 and when the frame reports an item other
    // than 0.
    if (s.item > 0 && frame->itemMostrado() != 0 && frame->itemMostrado() != s.item)
        return QStringLiteral("item %1").arg(frame->itemMostrado());
    // The variable income ficha shows one month, which must be the row's item.
    if (auto* rv = dynamic_cast<TfmRendaVariavel*>(frame); rv && rv->mes() != s.item)
        return QStringLiteral("mês %1").arg(rv->mes());
    if (s.linha >= 0) {
        // Grid rows expect the focus on the grid itself, with the current index on the row's cell.
        auto* grade = qobject_cast<QAbstractItemView*>(foco);
        if (!grade) return QStringLiteral("não é uma grade");
        const QModelIndex celula = grade->currentIndex();
        if (celula.row() != s.linha || celula.column() != s.coluna)
            return QStringLiteral("célula %1,%2").arg(celula.row()).arg(celula.column());
        // The monthly grid describes each cell by its column's field.
        if (s.ficha == F::RendPFTitular && celula.data(Qt::AccessibleDescriptionRole).toString() != rotulo)
            return QStringLiteral("descrição da célula ") +
                   celula.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    // The field's label is its control's accessible description; its name is its caption.
    if (foco->accessibleDescription() != rotulo)
        return QStringLiteral("descrição ") + foco->accessibleDescription();
    if (foco->accessibleName().isEmpty()) return QStringLiteral("sem nome acessível");
    return {};
}

}  // namespace

class TesteSaltoPendencias : public QObject {
    Q_OBJECT
private slots:
    void tabelaCobreCadaCampo();
    void cadaPendenciaAbreSuaFichaESeuCampo_data();
    void cadaPendenciaAbreSuaFichaESeuCampo();
};

// Every field a check can name has its row on its own ficha, each row's field
// is one its ficha shows, and each list ficha is tried beyond its first item.
void TesteSaltoPendencias::tabelaCobreCadaCampo() {
    // Each row's field must belong to its ficha according to CatalogoCampos::daFicha. A failed
    // insert means a repeated (ficha, campo) pair.
    const auto t = tabela();
    std::set<std::pair<IdFicha, IdCampo>> linhas;
    for (const Salto& s : t) {
        QVERIFY2(CatalogoCampos::daFicha(s.campo, s.ficha), qPrintable(nomeDoSalto(s)));
        QVERIFY2(linhas.insert({s.ficha, s.campo}).second,
                 qPrintable(QStringLiteral("repetida: ") + nomeDoSalto(s)));
    }
    // Every field in the catalogue must have a row.
    for (const CatalogoCampos::Campo& c : CatalogoCampos::todos())
        QVERIFY2(linhas.contains({c.ficha, c.campo}), c.rotulo.c_str());
    for (const IdFicha ficha : {F::Bens, F::Dividas, F::Dependentes, F::Pagamentos, F::RendPJTitular,
                                F::RendPJDependentes, F::IdentificacaoARBrasil, F::IdentificacaoARExterior,
                                F::ReceitasDespesasARExterior, F::BensARBrasil, F::BensARExterior,
                                F::DividasARBrasil, F::DividasARExterior}) {
        // Each listed ficha's rows must all have item above 1, so no list is tried only on its
        // first item.
        QVERIFY(std::ranges::all_of(t, [ficha](const Salto& s) { return s.ficha != ficha || s.item > 1; }));
    }
}

// Eight runs: each model crossed with each of the four preparations.
void TesteSaltoPendencias::cadaPendenciaAbreSuaFichaESeuCampo_data() {
    QTest::addColumn<bool>("completa");
    QTest::addColumn<int>("preparo");
    for (const bool completa : {true, false}) {
        const char* modelo = completa ? "completa" : "simplificada";
        QTest::addRow("%s, listas", modelo) << completa << int(Preparo::Listas);
        QTest::addRow("%s, no exterior", modelo) << completa << int(Preparo::Exterior);
        QTest::addRow("%s, a restituir", modelo) << completa << int(Preparo::Restituir);
        QTest::addRow("%s, a pagar", modelo) << completa << int(Preparo::Pagar);
    }
}

void TesteSaltoPendencias::cadaPendenciaAbreSuaFichaESeuCampo() {
    QFETCH(bool, completa);
    QFETCH(int, preparo);
    // ::preparo names the function, because the local variable fetched from the row has the same
    // name.
    JanelaFichas j(::preparo(static_cast<Preparo>(preparo)), completa);
    // Opened again as the program opens a return, with its identity as the store
    // keeps it (rectifying or not).
    j.id = *fachada().declaracoes().localizarIdDeclaracao(j.id.identificador());
    j.janela->abrirDeclaracao(j.id);
    // The notices some fichas show as they open.
    const teste_ui::RespostasModais avisos(
        {{QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}},
         {QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira"), {QStringLiteral("&OK")}},
         {QStringLiteral("ORVA 2004"), {QStringLiteral("&OK")}}});
    VigiaDialogo dialogo;
    QStringList falhas;
    int saltos = 0;
    for (const Salto& s : tabela()) {
        // Only rows for this run's preparation, on fichas in this model's tree, and not limited to
        // the other model.
        if (s.preparo != static_cast<Preparo>(preparo) || !naArvore(s.ficha, completa)) continue;
        if (s.modelo == (completa ? Modelo::Simplificada : Modelo::Completa)) continue;
        ++saltos;
        QString falha;
        // A throw becomes that row's failure, so the remaining rows still run and all failures are
        // reported together.
        try {
            falha = saltar(j, s, dialogo);
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        if (!falha.isEmpty()) falhas << nomeDoSalto(s) + QStringLiteral(": ") + falha;
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // Fails a run whose filters let no row through.
    QVERIFY(saltos > 0);
}

int main(int argc, char** argv) {
    // The program's own application object is constructed, and qExec runs the slots under it.
    AplicacaoORVA aplicacao(argc, argv);
    TesteSaltoPendencias teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteSaltoPendencias.moc"
