// Photographs of the print dialogs, for a person to look at: the list of
// returns, the choice of the whole return or its parts, the parts of each
// model, "Imprimindo...", the quotas of the slips, the receipt dialog with a
// transmitted file, and the PDF file asked for where there is no printer. Run by scripts/screenshots.sh on a virtual 1024x768
// screen, with a store of returns of its own. Usage: FotografiasImpressao <folder>
#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <filesystem>

#include "Fotografias.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "print/DocumentoRelatorio.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "ui/impressao/TfrImpressao.hpp"
#include "ui/impressao/TfrImpressaoRecibo.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// The dialog on the screen, photographed, then closed.
void mostrar(QDialog& d, const char* nome) {
    d.move(80, 60);
    d.show();
    fotografar(QString::fromLatin1(nome));
    d.hide();
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    teste_ui::AmbienteUi ambiente;
    IFachadaORVA& f = FabricaORVA::fachada();
    const IdDeclaracao completa = ambiente.novaDeclaracao(true, "11144477735", "MARIA DA SILVA");
    const IdDeclaracao simplificada = ambiente.novaDeclaracao(false, "52998224725", "JOAO DE SOUZA");
    auto rend = std::make_unique<RendPJ>();
    rend->setCgcCpf("11222333000181");
    rend->setNomeFontePagadora("EMPRESA LTDA");
    rend->setRendimento(40000.0);
    f.rendimentos().incluirRendPJ(completa, std::move(rend), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(completa, Beneficiario::Titular);
    f.declaracoes().recuperarDeclaracao(completa).setNumeroQuotas(3);
    f.declaracoes().salvarDeclaracao(completa);

    {
        TfrImpressao lista(Impressao::Declaracao, nullptr);
        lista.lista()->lista()->topLevelItem(0)->setSelected(true);
        mostrar(lista, "impressao-01-lista");
    }
    {
        TfrImpressao selecao(Impressao::Declaracao, &completa);
        mostrar(selecao, "impressao-02-selecao");
        selecao.partesDeclaracao()->setChecked(true);
        selecao.caixasSecoes()[0]->setChecked(true);
        selecao.caixasSecoes().back()->setChecked(true);
        selecao.caixasDemonstrativos()[0]->setChecked(true);
        mostrar(selecao, "impressao-03-partes-completa");
    }
    {
        TfrImpressao partes(Impressao::Declaracao, &simplificada);
        partes.partesDeclaracao()->setChecked(true);
        mostrar(partes, "impressao-04-partes-simplificada");
    }
    {
        TfrImpressao quotas(Impressao::Darf, &completa);
        quotas.iniciar();
        quotas.todasQuotas()->setChecked(true);
        mostrar(quotas, "impressao-05-quotas");
    }
    {
        const std::filesystem::path pasta = ambiente.pasta.filePath("GRAVADAS").toStdString();
        std::filesystem::create_directories(pasta);
        const std::string recibos = ORVA_SOURCE_DIR "/tests/files/recibos/";
        std::filesystem::copy_file(recibos + "12345678909-ORVA-2004-2003-ORIGI.DEC",
                                   pasta / "12345678909-ORVA-2004-2003-ORIGI.DEC");
        std::filesystem::copy_file(recibos + "chave-padrao.REC", pasta / "12345678909-ORVA-2004-2003-ORIGI.REC");
        TfrImpressaoRecibo recibo({{QStringLiteral("GRAVADAS"), pasta.string()}});
        recibo.escolherUnidade(0);
        recibo.lista()->lista()->topLevelItem(0)->setSelected(true);
        mostrar(recibo, "impressao-06-recibo");
    }
    {
        // With no printer installed: the PDF file asked for.
        teste_ui::quandoModal([](QWidget& dialogo) {
            dialogo.move(80, 60);
            fotografar(QStringLiteral("impressao-07-salvar-pdf"));
            dialogo.close();
        });
        DocumentoRelatorio documento;
        documento.nomeTrabalho = "111.444.777-35-Declaração-ORVA 2004";
        SaidaImpressao::gravarPdf(nullptr, {documento});
    }
    return 0;
}
