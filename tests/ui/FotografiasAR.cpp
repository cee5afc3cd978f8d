// Photographs of the rural fichas of Brazil and of abroad, filled with a
// farm's year, inside the main window, for a person to look at: run by
// scripts/screenshots.sh on a virtual 1024x768 screen, with a store of
// returns of its own. Usage: FotografiasAR <folder>
#include <QTest>

#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/BemAR.hpp"
#include "demonstratives/DividaAR.hpp"
#include "demonstratives/IdentificacaoAR.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// Short names for the two places, passed to the calls that pick the Brazil or abroad fichas.
constexpr LocalAtividadeRural kBrasil = LocalAtividadeRural::Brasil;
constexpr LocalAtividadeRural kExterior = LocalAtividadeRural::Exterior;

// A farm in Brazil with a year of receipts and expenses, cattle, assets and a
// debt, and a smaller one in Paraguay.
void preencher(const IdDeclaracao& id) {
    // Fills the return through the application's façade, not the one handed to the window's
    // callback. Each section follows the same order: build or fetch the record, set its fields,
    // then call the matching salvar for that section and place. Records added with incluir are
    // handed over as unique_ptr.
    IFachadaORVA& f = FabricaORVA::fachada();
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->setCodigo("11");
    imovel->setNomeImovel("FAZENDA SANTA RITA");
    imovel->setLocalizacaoImovel("RODOVIA BR-153, KM 42, ZONA RURAL, MORRINHOS-GO");
    imovel->setArea(312.50);
    imovel->setParticipacao(100.0);
    imovel->setCondicaoExploracao("1");
    imovel->setNumeroNRX("12345679");
    f.atividadeRural().incluirIdentificacaoAR(id, kBrasil, std::move(imovel));
    f.atividadeRural().salvarIdentificacaoAR(id, kBrasil);
    auto fora = std::make_unique<IdentificacaoAR>();
    // The abroad property also sets its own place with setLugar, besides being included under
    // kExterior.
    fora->setLugar(kExterior);
    fora->setCodigo("10");
    fora->setNomeImovel("ESTANCIA LAS PALMAS");
    fora->setLocalizacaoImovel("CIUDAD DEL ESTE, ALTO PARANA");
    fora->setArea(85.0);
    fora->setParticipacao(50.0);
    fora->setCondicaoExploracao("2");
    f.atividadeRural().incluirIdentificacaoAR(id, kExterior, std::move(fora));
    f.atividadeRural().salvarIdentificacaoAR(id, kExterior);
    // Indexed by month minus one; a zero entry leaves that month with no receipt.
    const double receitas[12] = {0, 0, 42300.00, 51250.40, 0, 18700.00, 0, 0, 63120.75, 12000.00, 0, 27480.10};
    const double despesas[12] = {8210.33, 6120.00, 12430.15, 9800.00, 7320.50, 5120.00,
                                 4810.90, 6330.00, 15420.00, 8100.00, 6010.40, 9230.12};
    for (int m = 1; m <= 12; ++m) {
        // The month's record comes back as a pointer held by the façade and is edited in place. A
        // single salvarReceitasDespesasAR after the loop saves all twelve months.
        ReceitasDespesasAR* mes = f.atividadeRural().mesReceitasDespesasAR(id, m);
        mes->setReceitaBrutaMensal(receitas[m - 1]);
        mes->setDespesasCusteioInvestimento(despesas[m - 1]);
    }
    f.atividadeRural().salvarReceitasDespesasAR(id);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setPais(586);
    pais->setReceitaBrutaAnual(182000.00);
    pais->setDespesasCusteioInvestimento(141500.00);
    pais->setResultadoDolar(6830.00);
    f.atividadeRural().incluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.atividadeRural().salvarReceitasDespesasExteriorAR(id);
    // resultadoAR returns a reference, so the two values go straight into the stored result before
    // it is saved.
    ResultadoAR& resultado = f.atividadeRural().resultadoAR(id, kBrasil);
    resultado.setPrejuizoExercicioAnterior(12500.00);
    resultado.setReceitaVendaEntregaFutura(8000.00);
    f.atividadeRural().salvarResultadoAR(id, kBrasil);
    // Species are picked by index. Species 1 gets all five movement fields and species 4 only an
    // initial stock, and then one save covers the herd of Brazil.
    RebanhoAR* bois = f.atividadeRural().especieRebanhoAR(id, kBrasil, 1);
    bois->setValor(CampoRebanho::EstoqueInicial, 420);
    bois->setValor(CampoRebanho::Aquisicoes, 60);
    bois->setValor(CampoRebanho::Nascidos, 95);
    bois->setValor(CampoRebanho::ConsumoPerdas, 12);
    bois->setValor(CampoRebanho::Vendas, 180);
    f.atividadeRural().especieRebanhoAR(id, kBrasil, 4)->setValor(CampoRebanho::EstoqueInicial, 14);
    f.atividadeRural().salvarRebanhoAR(id, kBrasil);
    auto trator = std::make_unique<BemAR>();
    trator->setCodigo("14");
    trator->setDiscriminacao("TRATOR MARCA Y, MODELO 7630, ANO 2001, ADQUIRIDO EM 2002");
    trator->setValor(98000.00);
    f.atividadeRural().incluirBemAR(id, kBrasil, std::move(trator));
    f.atividadeRural().salvarBensAR(id, kBrasil);
    auto galpao = std::make_unique<BemAR>();
    // Like the abroad property, the shed sets its place on the object as well as being included
    // under kExterior.
    galpao->setLugar(kExterior);
    galpao->setPaisBem(586);
    galpao->setCodigo("11");
    galpao->setDiscriminacao("GALPAO DE ARMAZENAGEM, 600 M2, ESTANCIA LAS PALMAS");
    galpao->setValor(41000.00);
    f.atividadeRural().incluirBemAR(id, kExterior, std::move(galpao));
    f.atividadeRural().salvarBensAR(id, kExterior);
    auto divida = std::make_unique<DividaAR>();
    divida->setDiscriminacao("BANCO DO BRASIL S/A, CNPJ 00.000.000/0001-91, CUSTEIO AGRICOLA SAFRA 2002/2003");
    divida->setContraidaAnoAnterior(45000.00);
    divida->setContraidaAnoAtual(30000.00);
    divida->setPagaAnoAtual(52000.00);
    f.atividadeRural().incluirDividaAR(id, kBrasil, std::move(divida));
    f.atividadeRural().salvarDividasAR(id, kBrasil);
    f.declaracoes().reiniciar();
}

}  // namespace

// The session is built first, so its application exists before any window and outlives the block
// below.
int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    {
        // The callback fills the return the window opens; its façade parameter is unused.
        teste_ui::JanelaFichas j([](IFachadaORVA&, const IdDeclaracao& id) { preencher(id); });
        // Sized to fill the 1024x768 screen the run uses.
        j.janela->setGeometry(0, 0, 1024, 768);
        // Each pair is a ficha title to navigate to and a picture name. The prefixes 40 to 49 keep
        // the pictures in this order when sorted by name.
        const std::pair<const char*, const char*> fichas[] = {
            {"Dados e Identificação do Imóvel Explorado - Brasil", "40-ar-identificacao-brasil"},
            {"Receitas e Despesas - Brasil", "41-ar-receitas-despesas-brasil"},
            {"Apuração do Resultado - Brasil", "42-ar-resultado-brasil"},
            {"Movimentação do Rebanho - Brasil", "43-ar-rebanho-brasil"},
            {"Bens da Atividade Rural - Brasil", "44-ar-bens-brasil"},
            {"Dívidas Vinculadas à Atividade Rural - Brasil", "45-ar-dividas-brasil"},
            {"Dados e Identificação do Imóvel Explorado - Exterior", "46-ar-identificacao-exterior"},
            {"Receitas e Despesas - Exterior", "47-ar-receitas-despesas-exterior"},
            {"Apuração do Resultado - Exterior", "48-ar-resultado-exterior"},
            {"Bens da Atividade Rural - Exterior", "49-ar-bens-exterior"},
        };
        // fotografar waits before grabbing the screen, so each ficha is painted after navigation
        // before it is shot.
        for (const auto& [titulo, foto] : fichas) {
            j.janela->navegarPorTitulo(QString::fromUtf8(titulo));
            fotografar(QString::fromLatin1(foto));
        }
    }
    // The block has ended by now, so the window is destroyed while the application still exists.
    return 0;
}
