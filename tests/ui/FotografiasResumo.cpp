// Photographs of the summary pages of both models, with a year of income, tax
// withheld, assets and debts, inside the main window, and of the conversion's
// dialogs (the confirmation, the offer of the simplified model with both
// results side by side, the rural loss question), for a person to look at: run
// by scripts/screenshots.sh on a virtual 1024x768 screen, with a store of
// returns of its own. Usage: FotografiasResumo <folder>
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "model/Bem.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/Declaracao.hpp"
#include "model/Divida.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/resumo/PainelExplicacao.hpp"
#include "usecases/ConversaoModelo.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"

using namespace orva;
using teste_ui::fotografar;
using teste_ui::fotografarModal;
using teste_ui::JanelaFichas;

namespace {

void rendimento(IFachadaORVA& f, const IdDeclaracao& id, const char* cnpj, const char* fonte, double valor,
                double retido) {
    auto item = std::make_unique<RendPJ>();
    item->setCgcCpf(cnpj);
    item->setNomeFontePagadora(fonte);
    item->setRendimento(valor);
    item->setImpostoRetidoFonte(retido);
    item->setPrevidenciaOficial(valor * 0.11 > 2400.0 ? 2400.0 : valor * 0.11);
    f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
}

void patrimonio(IFachadaORVA& f, const IdDeclaracao& id) {
    auto apartamento = std::make_unique<Bem>();
    apartamento->setCodigo("11");
    apartamento->setDiscriminacao("APARTAMENTO NA RUA DAS FLORES, 120, APTO 501, GOIANIA-GO");
    apartamento->setValorAnoAnterior(185000.00);
    apartamento->setValorAnoAtual(185000.00);
    f.bens().incluirBem(id, std::move(apartamento));
    auto carro = std::make_unique<Bem>();
    carro->setCodigo("21");
    carro->setDiscriminacao("AUTOMOVEL MARCA X, ANO 2003, ADQUIRIDO EM MARCO DE 2003");
    carro->setValorAnoAtual(42500.00);
    f.bens().incluirBem(id, std::move(carro));
    f.bens().salvarBens(id);
    auto financiamento = std::make_unique<Divida>();
    financiamento->setCodigo("11");
    financiamento->setDiscriminacao("FINANCIAMENTO IMOBILIARIO, CAIXA ECONOMICA FEDERAL");
    financiamento->setValorAnoAnterior(62000.00);
    financiamento->setValorAnoAtual(54300.00);
    f.bens().incluirDivida(id, std::move(financiamento));
    f.bens().salvarDividas(id);
}

// A salaried taxpayer who also gave classes to individuals: tax to pay.
void aPagar(IFachadaORVA& f, const IdDeclaracao& id) {
    rendimento(f, id, "11222333000181", "INDUSTRIA EXEMPLO S/A", 78450.00, 9830.12);
    if (id.completa()) {
        const auto meses = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular);
        for (int m = 3; m <= 11; ++m) meses->mes(m)->setRendPF(1800.00);
        f.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
    }
    patrimonio(f, id);
    f.declaracoes().reiniciar();
}

// A teacher with a large withholding: a refund to a bank account.
void aRestituir(IFachadaORVA& f, const IdDeclaracao& id) {
    rendimento(f, id, "11222333000181", "COLEGIO EXEMPLO LTDA", 38200.00, 6120.55);
    InformacoesBancarias& banco = f.declaracoes().recuperarDeclaracao(id).informacoesBancarias();
    banco.setCodigoBanco("104");
    banco.setCodigoAgencia("1234");
    banco.setDvAgencia("5");
    banco.setContaCorrente("000123456");
    banco.setDvContaCorrente("7");
    f.declaracoes().salvarDeclaracao(id);
    patrimonio(f, id);
    if (!id.completa()) {
        // A small farm carried into the simplified return.
        for (int m = 4; m <= 9; ++m)
            f.atividadeRural().mesReceitasDespesasAR(id, m)->setReceitaBrutaMensal(6500.00);
        for (int m = 1; m <= 12; ++m)
            f.atividadeRural().mesReceitasDespesasAR(id, m)->setDespesasCusteioInvestimento(1200.00);
        f.atividadeRural().salvarReceitasDespesasAR(id);
    }
    f.declaracoes().reiniciar();
}

void paginas(const JanelaFichas::Preparo& preparo, bool completa,
             std::initializer_list<std::pair<const char*, const char*>> fichas) {
    teste_ui::JanelaFichas j(preparo, completa);
    j.janela->setGeometry(0, 0, 1024, 768);
    for (const auto& [titulo, foto] : fichas) {
        j.janela->navegarPorTitulo(QString::fromUtf8(titulo));
        fotografar(QString::fromLatin1(foto));
    }
}

// The holder's education above its limit (2500.00 paid, 1998.00 deducted) on a salary.
void instrucaoAcimaDoLimite(IFachadaORVA& f, const IdDeclaracao& id) {
    rendimento(f, id, "11222333000181", "EMPRESA LTDA", 42000.00, 3900.00);
    auto p = f.deducoes().novoPagamento(id);
    p->setCodigo("01");
    p->setNome("ESCOLA");
    p->setNiBeneficiario("11222333000181");
    p->setValorPago(2500.00);
    f.deducoes().incluirPagamento(id, std::move(p));
    f.deducoes().salvarPagamentos(id);
}

// Follows the panel's operand whose caption starts so.
void seguirOperando(PainelExplicacao& painel, const QString& inicio) {
    for (QPushButton* b : painel.findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("operando")) && b->text().startsWith(inicio)) {
            b->click();
            return;
        }
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    paginas(aPagar, true,
            {{"Rendimentos Tributáveis e Deduções", "60-resumo-rendimentos-deducoes"},
             {"Cálculo do Imposto", "61-resumo-calculo-a-pagar"},
             {"Outras informações", "62-resumo-outras-informacoes"}});
    paginas(aRestituir, true, {{"Cálculo do Imposto", "63-resumo-calculo-a-restituir"}});
    paginas(aPagar, false, {{"Resumo da Declaração", "64-resumo-simplificada-a-pagar"}});
    paginas(aRestituir, false,
            {{"Resumo da Declaração", "65-resumo-simplificada-a-restituir"}, {"Transportes", "66-transportes"}});

    // The conversion's dialogs, over a complete return the simplified model favours.
    {
        teste_ui::JanelaFichas j(aRestituir, true);
        j.janela->setGeometry(0, 0, 1024, 768);
        TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());
        j.janela->navegarPorTitulo(QStringLiteral("Cálculo do Imposto"));
        // Closing the confirmation cancels the conversion: the return stays complete.
        fotografarModal(QStringLiteral("67-converter-confirmacao"));
        j.janela->acao(QStringLiteral("acConverter"))->trigger();
        IdDeclaracao id = *j.janela->declaracaoAberta();
        fotografarModal(QStringLiteral("68-converter-oferta-simplificada"));
        PerguntasConversaoMensagens perguntas;
        ConversaoModelo conversao(FabricaORVA::fachada(), perguntas);
        conversao.oferecerSimplificada(id);
        id.setCompleta(false);
        // Closing the question keeps the simplified model: the loss to compensate is set to zero.
        teste_ui::quandoModal([](QWidget& pergunta) {
            fotografar(QStringLiteral("69-converter-opcao-prejuizo-rural"));
            pergunta.close();
            fotografarModal(QStringLiteral("70-converter-prejuizo-zerado"));
        });
        conversao.opcaoPrejuizoRural(id, LocalAtividadeRural::Brasil);
        TMsgErro::instalar(j.ambiente.mensagens);
    }

    // "Como foi calculado?": a figure held at its limit, then its operand opened at its ficha's field.
    {
        teste_ui::JanelaFichas j(instrucaoAcimaDoLimite, true);
        j.janela->setGeometry(0, 0, 1024, 768);
        j.janela->navegarPorTitulo(QStringLiteral("Rendimentos Tributáveis e Deduções"));
        PainelExplicacao& painel = PainelExplicacao::obter(j.janela.get());
        painel.explicar(*j.janela->declaracaoAberta(), FiguraCalculo::Instrucao);
        seguirOperando(painel, QStringLiteral("+ Despesas com Instrução do Titular:"));
        painel.setGeometry(420, 150, 580, 420);
        fotografar(QStringLiteral("71-explicacao-limite-aplicado"));
        seguirOperando(painel, QStringLiteral("Despesas com Instrução do Titular Informadas"));
        seguirOperando(painel, QStringLiteral("+ Valor do Pagamento"));
        // Below the ficha's fields, so that the field opened shows.
        painel.setGeometry(420, 470, 580, 290);
        fotografar(QStringLiteral("72-explicacao-operando-na-ficha"));
        painel.close();
    }
    return 0;
}
