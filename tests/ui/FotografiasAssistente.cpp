// Photographs of the income-receipt wizard, page by page in a complete return
// and the deduction page of a simplified one, and of the calculator with a
// tape, for a person to look at: run by scripts/screenshots.sh on a virtual
// screen. Usage: FotografiasAssistente <folder>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <map>

#include "AmbienteUi.hpp"
#include "Fotografias.hpp"
#include "core/Calculadora.hpp"
#include "ui/principal/ServicoMensagensQt.hpp"
#include "ui/dialogos/TfmAssistenteComprovante.hpp"
#include "ui/dialogos/TfrmCalculadora.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// Centres on the available area. With a 1024x768 available area at the origin its centre is (511,
// 383), so a 600x400 window is moved to (211, 183).
void centrar(QWidget& janela) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    janela.move(tela.center() - QPoint(janela.width() / 2, janela.height() / 2));
}

// Object names of the wizard's text boxes and the text to type into each.
const std::map<QString, QString> kCaixas = {
    {"edNomeFonte", "INDUSTRIA DE PAPEIS SAO JORGE LTDA"},
    {"edCnpjCpfFonte", "11.222.333/0001-81"},
    {"edTotalRendimentos", "58.320,00"},
    {"edPrevidenciaOficial", "6.415,20"},
    {"edPrevidenciaPrivada", "1.800,00"},
    {"edImpostoRetido", "7.912,44"},
    {"edDiarias", "1.250,00"},
    {"edIndenizacoes", "3.400,00"},
    {"edDecimoTerceiro", "4.860,00"},
    {"edOutrosIsentos", "380,00"},
    {"edDescricaoIsentos", "AUXILIO CRECHE"},
    {"edCpfDependente", "111.444.777-35"},
};

// Photographs pages primeira to ultima, advancing once between pages and not after the last. Names
// count pages from 1, so 0 to 4 gives pagina1 to pagina5. reject closes the wizard at the end.
void fotografarAssistente(const IdDeclaracao& id, const QString& prefixo, int primeira, int ultima) {
    TfmAssistenteComprovante assistente(id, {});
    // The complete return checks rbPrevidenciaPrivada and the simplified one rbDependente, before
    // the boxes are filled.
    if (id.completa())
        assistente.findChild<QRadioButton*>("rbPrevidenciaPrivada")->setChecked(true);
    else
        assistente.findChild<QRadioButton*>("rbDependente")->setChecked(true);
    for (const auto& [nome, texto] : kCaixas) {
        // A name the wizard lacks, or whose box is disabled, is skipped.
        if (auto* edit = assistente.findChild<QLineEdit*>(nome); edit && edit->isEnabled()) edit->setText(texto);
    }
    centrar(assistente);
    assistente.show();
    (void)QTest::qWaitForWindowExposed(&assistente);
    for (int pagina = 0; pagina <= ultima; ++pagina) {
        if (pagina >= primeira) fotografar(QStringLiteral("%1-pagina%2").arg(prefixo).arg(pagina + 1));
        if (pagina < ultima) assistente.avancar();
    }
    assistente.reject();
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao completa = ambiente.novaDeclaracao(true, "11144477735", "CARLOS EDUARDO DE SOUZA PINTO");
    const IdDeclaracao simplificada = ambiente.novaDeclaracao(false, "52998224725", "ANA LIMA DE OLIVEIRA");
    // Installed after both returns exist and before the wizards open.
    TMsgErro::instalar(std::make_shared<ServicoMensagensQt>());

    fotografarAssistente(completa, QStringLiteral("60-assistente-completa"), 0, 4);
    fotografarAssistente(simplificada, QStringLiteral("61-assistente-simplificada"), 0, 3);

    QWidget principal;
    principal.setGeometry(20, 20, 980, 700);
    principal.show();
    TfrmCalculadora& calculadora = TfrmCalculadora::abrir(&principal);
    (void)QTest::qWaitForWindowExposed(&calculadora);
    centrar(calculadora);
    // Each string is fed one character at a time through teclar, in the order listed, before the
    // first picture.
    for (const char* teclas : {"1250,75+", "3480,1=", "M+", "*12=", "/0=", "4730,85-5000="}) {
        for (const char* t = teclas; *t; ++t) calculadora.teclar(*t);
    }
    fotografar(QStringLiteral("62-calculadora"));
    // A backspace is sent before the second sequence and its picture.
    calculadora.teclar('\b');
    for (const char* t = "58320/12="; *t; ++t) calculadora.teclar(*t);
    fotografar(QStringLiteral("63-calculadora-resultado"));
    calculadora.close();
    return 0;
}
