// Photographs of the monthly income fichas of the holder and of the
// dependents (with the dialog of the dependents' CPFs), and of the exempt
// income with its capital-gains dialog, filled with a year's figures, for a
// person to look at: run by scripts/screenshots.sh on a virtual 1024x768
// screen. Usage: FotografiasRendimentos <folder>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "ui/fichas/TfmRendimentoIsento.hpp"
#include "ui/principal/TFMPrincipal.hpp"

using namespace orva;
using teste_ui::fotografar;
using teste_ui::fotografarModal;

namespace {

// A dentist's year: patients paying each month, a rent from abroad from July,
// the monthly tax paid, two dependents, the cash-book expenses; the children's
// tutoring income; savings, an indemnity and a house sold as the only property.
void preencher(IFachadaORVA& f, const IdDeclaracao& id) {
    const auto titular = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Titular);
    for (int m = 1; m <= 12; ++m) {
        RendimentoPFExterior* mes = titular->mes(m);
        mes->setRendPF(6800.0 + 150.0 * m);
        if (m >= 7) mes->setRendExterior(1250.40);
        mes->setPrevidenciaOficial(240.20);
        mes->setDeducaoDependentes(212.0);
        mes->setPensaoAlimenticia(m % 2 ? 600.0 : 0.0);
        mes->setLivroCaixa(1890.75);
        mes->setCarneLeao(835.12 + 20.0 * m);
    }
    f.rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
    const auto dependentes = f.rendimentos().mesesRendimentosPF(id, Beneficiario::Dependentes);
    for (int m = 3; m <= 11; ++m) dependentes->mes(m)->setRendPF(480.0);
    dependentes->cpfs() = {"52998224725", "11144477735"};
    f.rendimentos().salvarRendimentosPF(id, Beneficiario::Dependentes);
    RendIsentosNaoTributaveis& r = f.rendimentos().rendIsentos(id);
    r.setIsentoIndenizacao(18450.33);
    r.setIsentoLucros(9200.0);
    r.setIsentoPoupanca(1312.87);
    r.setIsentoPatrimonio(25000.0);
    r.setRendDependentes(540.0);
    r.setIsentoOutros(3600.0);
    r.setIsentoDescricao("BOLSA DE ESTUDOS DE PESQUISA");
    r.setAvisoPequeno(12000.0);
    f.rendimentos().salvarRendIsentos(id);
    TransportesGanhoCapital ganhos;
    ganhos.setTotalUnicoImovel(145000.0);
    ganhos.setTotalReducao(3210.55);
    f.ganhosCapital().gravarTransportesGanhoCapital(id, ganhos);
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    teste_ui::AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, "11144477735", "MARIA APARECIDA DOS SANTOS OLIVEIRA");
    preencher(FabricaORVA::fachada(), id);
    FabricaORVA::fachada().declaracoes().reiniciar();
    {
        TFMPrincipal janela(std::make_unique<teste_ui::DialogosVerificacao>());
        janela.setGeometry(0, 0, 1024, 768);
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        janela.abrirDeclaracao(id);
        janela.navegarPorTitulo("pelos Dependentes");
        janela.proximaFicha();
        fotografar("40-rendpf-titular");
        janela.proximaFicha();
        fotografar("41-rendpf-dependentes");
        fotografarModal(QStringLiteral("42-cpf-dependentes"));
        janela.frameAtual()->findChild<QPushButton*>(QStringLiteral("btCpfDependentes"))->click();
        janela.navegarPorTitulo("Rend. Isentos e não-tributáveis");
        fotografar("43-isentos");
        fotografarModal(QStringLiteral("44-isentos-ganhos-capital"));
        static_cast<TfmRendimentoIsento*>(janela.frameAtual())->abrirGanhosCapital();
    }
    TFrameGenerico::destruirTodas();
    return 0;
}
