// Photographs of the fichas of the taxpayer's identification, of the other
// mandatory information, of the assets and of the income from legal entities
// inside the main window, and of the
// pending-issue list in its window and in the window's panel, for a person to
// look at: run by scripts/screenshots.sh on a virtual 1024x768 screen, with a
// store of returns of its own. Usage: FotografiasFichas <folder>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>

#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "core/Data.hpp"
#include "model/Bem.hpp"
#include "model/Conjuge.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/Inventariante.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::fotografar;
using teste_ui::fotografarModal;

namespace {

// A return with a taxpayer half filled in and a few assets, one of them abroad.
void preencher(const IdDeclaracao& id) {
    // Fills a return through the façade, group by group. Each group is written by its own salvar
    // call, and the façade's returns are restarted at the end.
    IFachadaORVA& fachada = FabricaORVA::fachada();
    Contribuinte& c = fachada.identificacao().contribuinte(id);
    // The read date is dereferenced, so the literal must be one that Data::ler accepts.
    c.setDataNascimento(*Data::ler("15/03/1970"));
    c.setNaturezaOcupacao({"11", "Empregado de empresa do setor privado, exceto de instituição financeira"});
    Endereco& e = c.endereco();
    e.setLogradouro("RUA DAS FLORES");
    e.setNumero("123");
    e.setComplemento("APTO 402");
    e.setBairro("BOA VIAGEM");
    e.setCidade("RECIFE");
    e.setUf({"PE", "PERNAMBUCO"});
    e.setCep("51020000");
    e.setDddFone("81");
    e.setNumeroFone("33261234");
    e.setEmail("maria@exemplo.com.br");
    // The edits made on the taxpayer's fields are written only by this call.
    fachada.identificacao().salvarContribuinte(id);
    struct {
        const char* codigo;
        const char* discriminacao;
        int pais;
        double anterior, atual;
    } const bens[] = {
        {"11", "APARTAMENTO NA RUA DAS FLORES, 123, APTO 402, RECIFE-PE, ADQUIRIDO EM 1998 DE JOSE DA SILVA", 0,
         85000.0, 85000.0},
        {"21", "AUTOMOVEL MARCA X, ANO 2001, PLACA KGB-1234", 0, 32000.0, 32000.0},
        {"62", "DEPOSITO EM CONTA CORRENTE NO EXTERIOR", 249, 0.0, 0.0},
        {"51", "SALDO EM CADERNETA DE POUPANCA NO BANCO Y, AGENCIA 0001, CONTA 12345-6", 0, 4520.33, 6210.87},
    };
    // A pais of 0 leaves the asset's location untouched. Only a non-zero country, here the third
    // asset, sets kNoExterior and the country code.
    for (const auto& b : bens) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(b.codigo);
        bem->setDiscriminacao(b.discriminacao);
        if (b.pais != 0) {
            bem->setLocalizacao(Bem::kNoExterior);
            bem->setCodigoPais(b.pais);
        }
        bem->setValorAnoAnterior(b.anterior);
        bem->setValorAnoAtual(b.atual);
        fachada.bens().incluirBem(id, std::move(bem));
    }
    // Every asset is handed over with std::move inside the loop, and all of them are written by
    // one call after it.
    fachada.bens().salvarBens(id);
    struct {
        const char* dependente;
        const char* fonte;
        const char* nome;
        double rendimento, previdencia, decimo, imposto;
    } const rendimentos[] = {
        {"", "11222333000181", "METALURGICA SAO JOSE LTDA", 38540.12, 4239.41, 3211.67, 4120.55},
        {"", "52998224725", "JOAO CARLOS PEREIRA", 6000.00, 0.0, 0.0, 0.0},
        {"", "11444777000161", "COMERCIO DE ALIMENTOS BOA VIAGEM S/A", 12696.01, 1396.56, 1058.00, 512.30},
        {"39053344705", "11222333000181", "METALURGICA SAO JOSE LTDA", 4800.00, 528.00, 400.00, 0.0},
    };
    for (const auto& r : rendimentos) {
        // An empty string has '\0' as its first character. So the first three rows go to the
        // holder and the fourth, which has a CPF, goes to the dependents.
        const bool dependente = *r.dependente != '\0';
        auto item = std::make_unique<RendPJ>();
        item->setEhDependente(dependente);
        item->setCpfBeneficiario(r.dependente);
        item->setCgcCpf(r.fonte);
        item->setNomeFontePagadora(r.nome);
        item->setRendimento(r.rendimento);
        item->setPrevidenciaOficial(r.previdencia);
        item->setDecimoTerceiro(r.decimo);
        item->setImpostoRetidoFonte(r.imposto);
        fachada.rendimentos().incluirRendPJ(id, std::move(item),
                                            dependente ? Beneficiario::Dependentes : Beneficiario::Titular);
    }
    // Both beneficiary lists are written, because the rows above went into both.
    fachada.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    fachada.rendimentos().salvarRendPJ(id, Beneficiario::Dependentes);
    // The figures are set on the façade's own object and then written by salvarRendTribExclusiva.
    RendTribExclusiva& exclusiva = fachada.rendimentos().rendTribExclusiva(id);
    exclusiva.setRendAplicacoesFinanceiras(2315.44);
    exclusiva.setOutros(500.00);
    exclusiva.setDescricaoOutros("PREMIO DE SORTEIO");
    exclusiva.setRendDependentes(120.35);
    fachada.rendimentos().salvarRendTribExclusiva(id);
    fachada.declaracoes().reiniciar();
}

// Adds to a return two dependents (the second without a CPF), one debt, the spouse's figures and
// an estate administrator. Each group is saved, and the façade's returns are restarted at the end.
void preencherFamilia(const IdDeclaracao& id) {
    IFachadaORVA& fachada = FabricaORVA::fachada();
    const struct {
        const char* codigo;
        const char* nome;
        const char* cpf;
        Data nascimento;
    } dependentes[] = {
        {"21", "LUCAS FERREIRA LIMA", "52998224725", Data(14, 2, 1990)},
        {"21", "BEATRIZ FERREIRA LIMA", "", Data(3, 11, 1996)},
    };
    for (const auto& d : dependentes) {
        // Each dependent is obtained from the façade, then filled and handed back to
        // incluirDependente.
        auto dependente = fachada.deducoes().novoDependente(id);
        dependente->setCodigo(d.codigo);
        dependente->setNome(d.nome);
        dependente->setCpf(d.cpf);
        dependente->setDataNascimento(d.nascimento);
        fachada.deducoes().incluirDependente(id, std::move(dependente));
    }
    fachada.deducoes().salvarDependentes(id);
    auto divida = std::make_unique<Divida>();
    divida->setCodigo("11");
    divida->setDiscriminacao("FINANCIAMENTO IMOBILIARIO JUNTO AO BANCO ALFA S.A., CNPJ 11.222.333/0001-81");
    divida->setValorAnoAnterior(48000.0);
    divida->setValorAnoAtual(42150.75);
    fachada.bens().incluirDivida(id, std::move(divida));
    fachada.bens().salvarDividas(id);
    Conjuge& conjuge = fachada.identificacao().conjuge(id);
    conjuge.setCpf("52998224725");
    conjuge.setBensComunsInformados(kSim);
    conjuge.setEhSimplificada(kSim);
    conjuge.setBaseCalculo(28400.0);
    conjuge.setImpostoRetidoFonte(1830.55);
    conjuge.setCarneLeao(420.0);
    conjuge.setRendIsentos(3200.0);
    conjuge.setRendTribExclusiva(2366.67);
    fachada.identificacao().salvarConjuge(id);
    // The joint-return answer belongs to the return itself, so it is set there and written with
    // salvarDeclaracao, apart from the spouse's record.
    fachada.declaracoes().recuperarDeclaracao(id).setDeclaracaoConjunta(kNao);
    fachada.declaracoes().salvarDeclaracao(id);
    Inventariante& inventariante = fachada.identificacao().inventariante(id);
    inventariante.setCpf("52998224725");
    inventariante.setNome("LUCAS FERREIRA LIMA");
    inventariante.setEndereco("RUA DO SOL, 45, CASA FORTE, RECIFE-PE");
    fachada.identificacao().salvarInventariante(id);
    fachada.declaracoes().reiniciar();
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);

    // The scripted messages answer every question, so that no dialog stops the photographs.
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, "11144477735", "MARIA APARECIDA DOS SANTOS OLIVEIRA");
    preencher(id);
    {
        // Each main window gets DialogosVerificacao and a fixed 1024x768 geometry.
        TFMPrincipal janela(std::make_unique<teste_ui::DialogosVerificacao>());
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        janela.abrirDeclaracao(id);
        janela.navegarPorTitulo("Identificação do Contribuinte");
        fotografar("20-identificacao");
        // The occupation table and the consular places, each over the ficha.
        const auto fotografarDialogo = [&janela](const char* botao, const QString& nome) {
            fotografarModal(nome);
            janela.frameAtual()->findChild<QToolButton*>(QLatin1String(botao))->click();
        };
        fotografarDialogo("btOcupacaoPrincipal", QStringLiteral("27-ocupacao-principal"));
        // Choosing abroad shows the abroad fields. Brasil is chosen again afterwards, before
        // leaving the ficha.
        janela.frameAtual()->findChild<QRadioButton*>(QStringLiteral("rbExterior"))->click();
        fotografar("28-identificacao-exterior");
        fotografarDialogo("btCodigoExterior", QStringLiteral("29-representacoes"));
        janela.frameAtual()->findChild<QRadioButton*>(QStringLiteral("rbBrasil"))->click();
        janela.navegarPorTitulo("Outras Informações Obrigatórias");
        fotografar("21-outras-informacoes");
        janela.navegarPorTitulo("Bens e Direitos");
        fotografar("22-bens");
        // From the last asset one step back. In insertion order that is the third of the four, the
        // deposit abroad.
        janela.frameAtual()->ultimoItem();
        janela.frameAtual()->itemAnterior();
        fotografar("23-bens-exterior");

        // The titles are passed to navegarPorTitulo exactly as written.
        janela.navegarPorTitulo("pelo Titular");
        fotografar("30-rendpj-titular");
        janela.navegarPorTitulo("pelos Dependentes");
        fotografar("31-rendpj-dependentes");
        janela.navegarPorTitulo("Rend. Sujeitos à Trib. Exclusiva/Definitiva");
        fotografar("34-tributacao-exclusiva");
        janela.navegarPorTitulo("Imposto Pago");
        fotografar("35-imposto-pago");
        // A tax paid abroad above the limit: the dialog over the ficha.
        auto* exterior = janela.frameAtual()->findChild<QLineEdit*>(QStringLiteral("edImpostoExterior"));
        // QLineEdit::setText clears the modified flag, so the flag is set again to make the value
        // look typed. The modal is armed before editingFinished is emitted, because the dialog
        // opens in response to that signal.
        exterior->setText(QStringLiteral("1.250,00"));
        exterior->setModified(true);
        fotografarModal(QStringLiteral("36-limite-imposto-exterior"));
        emit exterior->editingFinished();

        janela.acao("acVerificar")->trigger();
        // The pending-issue window, if there is one, is moved before its photograph. It is closed
        // before the panel is turned on.
        if (QWidget* lista = TFMPendencias::instancia()) lista->move(200, 150);
        fotografar("24-pendencias");
        TFMPendencias::instancia()->close();

        // With the panel turned on, a second verification puts the list in the window's panel.
        janela.acao("acMostrarPendencias")->trigger();
        janela.acao("acVerificar")->trigger();
        fotografar("25-pendencias-painel");
        // The jump from the list: the ficha opens on the field.
        TFMPendencias* lista = TFMPendencias::instancia();
        // The first row whose text starts with the joint-return question is clicked. If no row
        // matches, the photograph shows the list unchanged.
        for (int i = 0; i < lista->lista()->count(); ++i) {
            if (lista->lista()->item(i)->text().startsWith(QStringLiteral("Pergunta \"Esta declaração é em conjunto\""))) {
                lista->clicarLinha(i);
                break;
            }
        }
        fotografar("26-pendencia-clicada");

        // With the docked preference on, the list opened once the return was
        // closed (as the writing dialog's gate opens it): a window of its own.
        const IdDeclaracao aberta = *janela.declaracaoAberta();
        janela.fecharDeclaracao();
        teste_ui::DialogosVerificacao().verificarPendencias(janela, aberta, janela.pendenciasNaJanela());
        if (QWidget* sozinha = TFMPendencias::instancia()) sozinha->move(200, 150);
        fotografar("25b-pendencias-sem-declaracao-aberta");
        TFMPendencias::instancia()->close();
    }
    // The frames are destroyed between main windows, before the next return is built.
    TFrameGenerico::destruirTodas();

    // A simplified return: the other income and tax paid of the holder and of the dependents.
    const IdDeclaracao simplificada = ambiente.novaDeclaracao(false, "52998224725", "JOSE CARLOS DE ALMEIDA");
    // The simplified return's figures are set on the façade's object and written. The façade's
    // returns are restarted before the window opens the return.
    RendImpostoPago& demais = FabricaORVA::fachada().rendimentos().rendImpostoPago(simplificada);
    demais.setRendTribPF(18250.00);
    demais.setImpComplementar(1432.18);
    demais.setRendIsentosNaoTributaveis(6400.00);
    demais.setDecimoTerceiroTitular(2120.45);
    demais.setRendTribExclusiva(830.12);
    demais.setRendTribPFDependentes(4800.00);
    demais.setImpComplementarDependentes(120.00);
    demais.setDecimoTerceiroDependentes(400.00);
    FabricaORVA::fachada().rendimentos().salvarRendImpostoPago(simplificada);
    FabricaORVA::fachada().declaracoes().reiniciar();
    {
        TFMPrincipal janela(std::make_unique<teste_ui::DialogosVerificacao>());
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        janela.abrirDeclaracao(simplificada);
        janela.navegarPorTitulo("do Titular");
        fotografar("32-demais-rendimentos-titular");
        janela.navegarPorTitulo("dos Dependentes");
        fotografar("33-demais-rendimentos-dependentes");
    }
    TFrameGenerico::destruirTodas();

    // A separate return with dependents, debts, the spouse's figures and an estate administrator.
    const IdDeclaracao familia = ambiente.novaDeclaracao(true, "12345678909", "ANTONIO FERREIRA LIMA");
    // The family return is filled before its window is built, as with the first return.
    preencherFamilia(familia);
    {
        TFMPrincipal janela(std::make_unique<teste_ui::DialogosVerificacao>());
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        janela.abrirDeclaracao(familia);
        janela.navegarPorTitulo("Dependentes");
        fotografar("34-dependentes");
        janela.navegarPorTitulo("Dívidas e Ônus Reais");
        fotografar("35-dividas");
        janela.navegarPorTitulo("Informações do Cônjuge");
        fotografar("36-conjuge");
        janela.navegarPorTitulo("Espólio");
        fotografar("37-espolio");
    }
    TFrameGenerico::destruirTodas();
    return 0;
}
