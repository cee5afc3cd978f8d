// Photographs of the payments ficha filled with a family's year, of the two
// worksheets of its limited deductions, of the lists of the dependents and of
// the alimony recipients an education payment names (with the recipient's
// name dialog), and of the open dialog of the backup copies' restore: run by
// scripts/screenshots.sh on a virtual 1024x768 screen. Usage: FotografiasPagtos <folder>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "DeclaracaoPreenchidaTXT.hpp"
#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "core/TIni.hpp"
#include "files/GeradorTXT.hpp"
#include "model/Alimentando.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/Pagamento.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/TFrameGenerico.hpp"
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
    teste::incluirRendaEFamilia(f, id, "CONSTRUTORA HORIZONTE LTDA", 84000.00, 12850.40,
                                {"LUCAS FERREIRA LIMA", "BEATRIZ FERREIRA LIMA"}, Data(12, 3, 1994),
                                "RAFAEL SOUZA LIMA");
    teste::incluirPagamentos(f, id,
                             {
                                 {"02", 1, "45997418000153", "COLEGIO SAO BENTO LTDA", 6240.00, 0.0},
                                 {"02", 2, "45997418000153", "COLEGIO SAO BENTO LTDA", 5980.00, 0.0},
                                 {"03", 1, "11222333000181", "ESCOLA MUNDO NOVO LTDA", 2300.00, 0.0},
                                 {"04", 0, "98765432100", "CLINICA SANTA CLARA LTDA", 1850.00, 620.00},
                                 {"07", 0, "33000167000101", "PREVIDENCIA HORIZONTE SA", 9600.00, 0.0},
                                 {"09", 0, "", "FUNDO MUNICIPAL DA CRIANCA", 800.00, 0.0},
                             });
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
    f.declaracoes().reiniciar();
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
