// Photographs of the payments ficha filled with a family's year, of the two
// worksheets of its limited deductions, of the lists of the dependents and of
// the alimony recipients an education payment names (with the recipient's
// name dialog), and of the open dialog of the backup copies' restore: run by
// scripts/screenshots.sh on a virtual 1024x768 screen. Usage: FotografiasPagtos <folder>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "core/TIni.hpp"
#include "files/GeradorTXT.hpp"
#include "model/Alimentando.hpp"
#include "model/Dependente.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "ui/fichas/TFrameGenerico.hpp"
#include "ui/fichas/TfmPagtos.hpp"
#include "ui/principal/DialogosPrincipalQt.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::fotografar;
using teste_ui::fotografarModal;

namespace {

// A salary of 84,000.00, two children, a recipient of alimony, and the year's
// payments: schools, doctors, a pension plan and two donations.
void preencher(IFachadaORVA& f, const IdDeclaracao& id) {
    auto rend = std::make_unique<RendPJ>();
    rend->setCgcCpf("11222333000181");
    rend->setNomeFontePagadora("CONSTRUTORA HORIZONTE LTDA");
    rend->setRendimento(84000.00);
    rend->setImpostoRetidoFonte(12850.40);
    rend->setPrevidenciaOficial(3480.00);
    f.incluirRendPJ(id, std::move(rend), Beneficiario::Titular);
    f.salvarRendPJ(id, Beneficiario::Titular);
    for (const char* nome : {"LUCAS FERREIRA LIMA", "BEATRIZ FERREIRA LIMA"}) {
        auto d = f.novoDependente(id);
        d->setCodigo("21");
        d->setNome(nome);
        d->setDataNascimento(Data(12, 3, 1994));
        f.incluirDependente(id, std::move(d));
    }
    f.salvarDependentes(id);
    auto a = f.novoAlimentando(id);
    a->setNome("RAFAEL SOUZA LIMA");
    f.incluirAlimentando(id, std::move(a));
    f.salvarAlimentandos(id);
    const struct {
        const char* codigo;
        int chave;
        const char* nome;
        const char* ni;
        double pago, reembolsado;
    } pagamentos[] = {
        {"02", 1, "COLEGIO SAO BENTO LTDA", "45997418000153", 6240.00, 0.0},
        {"02", 2, "COLEGIO SAO BENTO LTDA", "45997418000153", 5980.00, 0.0},
        {"03", 1, "ESCOLA MUNDO NOVO LTDA", "11222333000181", 2300.00, 0.0},
        {"04", 0, "CLINICA SANTA CLARA LTDA", "98765432100", 1850.00, 620.00},
        {"07", 0, "PREVIDENCIA HORIZONTE SA", "33000167000101", 9600.00, 0.0},
        {"09", 0, "FUNDO MUNICIPAL DA CRIANCA", "", 800.00, 0.0},
    };
    for (const auto& p : pagamentos) {
        auto pagamento = f.novoPagamento(id);
        pagamento->setCodigo(p.codigo);
        pagamento->setChaveDependente(p.chave);
        pagamento->setNome(p.nome);
        pagamento->setNiBeneficiario(p.ni);
        pagamento->setValorPago(p.pago);
        pagamento->setValorReembolsado(p.reembolsado);
        f.incluirPagamento(id, std::move(pagamento));
    }
    f.salvarPagamentos(id);
}

void clicar(QWidget& janela, const char* botao) {
    if (auto* b = janela.findChild<QAbstractButton*>(QLatin1String(botao))) b->click();
}

// Types the amount into the payment's field and leaves it, which shows the worksheet.
void digitarValorPago(TFMPrincipal& janela, const QString& valor) {
    auto* edit = janela.frameAtual()->findChild<QLineEdit*>(QStringLiteral("edValorPago"));
    edit->setText(valor);
    edit->setModified(true);
    emit edit->editingFinished();
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    teste_ui::AmbienteUi ambiente;
    IFachadaORVA& f = FabricaORVA::fachada();
    const IdDeclaracao id = ambiente.novaDeclaracao(true, "12345678909", "ANTONIO FERREIRA LIMA");
    preencher(f, id);
    f.reiniciar();
    {
        TFMPrincipal janela(std::make_unique<teste_ui::DialogosVerificacao>());
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        janela.abrirDeclaracao(id);
        janela.navegarPorTitulo("Pagamentos e Doações Efetuados");
        fotografar("60-pagamentos");

        auto& pagtos = dynamic_cast<TfmPagtos&>(*janela.frameAtual());
        // The dependents' list over the first payment.
        fotografarModal(QStringLiteral("63-escolha-dependente"));
        pagtos.escolherBeneficiario();
        // The recipients' list, and the name of a new recipient over it.
        pagtos.proximoItem();
        pagtos.proximoItem();
        fotografar("64-pagamento-alimentando");
        teste_ui::quandoModal([](QWidget& lista) {
            fotografar(QStringLiteral("65-escolha-alimentando"));
            fotografarModal(QStringLiteral("66-nome-alimentando"));
            clicar(lista, "btIncluir");
            lista.close();
        });
        pagtos.escolherBeneficiario();

        // The pension plan above 12% of the income, and the donations above 6% of the tax.
        pagtos.proximoItem();
        pagtos.proximoItem();
        fotografarModal(QStringLiteral("61-limite-previdencia"));
        digitarValorPago(janela, QStringLiteral("10.800,00"));
        pagtos.proximoItem();
        fotografarModal(QStringLiteral("62-limite-incentivo"));
        digitarValorPago(janela, QStringLiteral("2.500,00"));
        fotografar("67-pagamento-incentivo");
    }
    TFrameGenerico::destruirTodas();

    // The restore's open dialog, over a backup copy in the program's folder.
    const std::string pasta = TIni::instancia().dirAplicacao();
    IdDeclaracao copia = id;
    GeradorTXT(f).gravarCopia(copia, pasta);
    {
        TFMPrincipal janela(std::make_unique<DialogosPrincipalQt>(false));
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        fotografarModal(QStringLiteral("68-restauracao-copia"));
        janela.acao("acCopiaRestaurar")->trigger();
    }
    TFrameGenerico::destruirTodas();
    return 0;
}
