// Photographs of the variable-income ficha (its notice, January and a month
// that carries a loss) and of the import windows of the companion programs'
// files, for a person to look at: run by scripts/screenshots.sh on a virtual
// 1024x768 screen, with a store of returns of its own.
// Usage: FotografiasRendaVariavel <folder>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include "ArquivosTeste.hpp"
#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "demonstratives/GanhosLiquidosPerdas.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoGanhoCapital.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// An investor's first quarter: shares and index futures, a loss in February
// carried into March, the day-trade withholding and the tax paid by DARF.
void preencher(IFachadaORVA& f, const IdDeclaracao& id) {
    // One month's figures: the results of the common-operation markets (shares, options, forward),
    // the day-trade futures (index, dollar), the month's day-trade withholding and the tax paid.
    struct Mes {
        int mes;
        double acoes, opcoes, termo, indices, dolar, irFonte, pago;
    };
    // Only months 1 to 3 are filled. February's negative shares and dollar figures are the loss
    // the comment above says March carries.
    const Mes meses[] = {
        {1, 12350.00, 0.00, 0.00, 2480.00, 0.00, 24.80, 2546.00},
        {2, -4200.00, 850.00, 0.00, 0.00, -1100.00, 0.00, 0.00},
        {3, 9780.50, 0.00, 1200.00, 3150.00, 0.00, 31.50, 1326.10},
    };
    // mesRendaVariavel returns the month's record by pointer and it is dereferenced unchecked, so
    // each month from 1 to 3 must exist in the new return.
    for (const Mes& m : meses) {
        RendaVariavel& r = *f.rendaVariavel().mesRendaVariavel(id, m.mes);
        r.comuns().setValor(MercadoRV::VistaAcoes, m.acoes);
        r.comuns().setValor(MercadoRV::OpcoesAcoes, m.opcoes);
        r.comuns().setValor(MercadoRV::TermoAcoesOuro, m.termo);
        r.dayTrade().setValor(MercadoRV::FuturoIndices, m.indices);
        r.dayTrade().setValor(MercadoRV::FuturoDolar, m.dolar);
        r.setIrFonteDayTradeMes(m.irFonte);
        r.setImpostoPago(m.pago);
    }
    // Set after the loop, on January alone: the negative result of common operations brought in
    // before the year, 1500.00.
    f.rendaVariavel().mesRendaVariavel(id, 1)->setResultadoNegativoAnteriorComum(1500.00);
    // A single save, after all three months and January's carried figure are set, stores them
    // together.
    f.rendaVariavel().salvarRendaVariavel(id);
}

// Photographs a window shown over the main window, then closes it.
void fotografarJanela(QWidget& janela, const QString& nome) {
    // Waiting for the window to be exposed keeps the photograph from being taken before it is
    // drawn. Closing it afterwards keeps it out of the next window's photograph.
    janela.show();
    (void)QTest::qWaitForWindowExposed(&janela);
    fotografar(nome);
    janela.close();
}

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    {
        // Everything made inside this block, windows and files included, is gone before main
        // returns.
        teste_ui::JanelaFichas j(preencher);
        j.janela->navegarPorTitulo(QStringLiteral("Renda Variável"));
        auto& ficha = *qobject_cast<TfmRendaVariavel*>(j.janela->frameAtual());
        // Polls the ficha's opening notice up to 50 times at 20 ms, about one second in all. If it
        // never appears, the photographs are still taken and the accept below is skipped.
        for (int espera = 0; espera < 50 && !ficha.aviso(); ++espera) QTest::qWait(20);
        fotografar(QStringLiteral("70-rv-aviso"));
        if (ficha.aviso()) ficha.aviso()->accept();
        // With the notice accepted, the ficha stands on its first month, January.
        fotografar(QStringLiteral("71-rv-janeiro"));
        // March is the month that carries February's loss.
        ficha.mostrarMes(3);
        fotografar(QStringLiteral("72-rv-marco"));

        // The companion programs' files in a folder of exports.
        using namespace teste_imports;
        const std::string cpf = j.id.cpf();
        QDir pasta(j.ambiente.pasta.path());
        pasta.mkpath(QStringLiteral("EXPORTADOS"));
        pasta.cd(QStringLiteral("EXPORTADOS"));
        // Each file is the given lines joined by arquivoDeLinhas, written into EXPORTADOS.
        const auto gravar = [&pasta](const QString& nome, const std::vector<std::string>& linhas) {
            QFile arquivo(pasta.filePath(nome));
            arquivo.open(QIODevice::WriteOnly);
            arquivo.write(QByteArray::fromStdString(arquivoDeLinhas(linhas)));
        };
        // The three files are named by the first eight digits of the CPF, one extension for each
        // companion program: carnê-leão, rural activity and capital gains.
        const QString prefixo = QString::fromStdString(cpf.substr(0, 8));
        gravar(prefixo + ".le3", {linhaCarneLeao("0201", "1", "3200.00"), linhaCarneLeao("0210", "1", "157.40")});
        gravar(prefixo + ".ae3", {linhaRural("105", "01", "01", "18700.00")});
        // The capital-gains file opens with a header bearing the same CPF as its item line.
        gravar(prefixo + ".ge3", {headerGanhoCapital(cpf), linhaGanhoCapital("16", cpf, {{"VR_EXCLUSIVO", 3000.00}})});

        // Each import window is parented to the main window and bound to this return. It is
        // destroyed at the block's end, after fotografarJanela has already closed it.
        TFMImportacaoCarneLeao carneLeao(j.janela.get(), j.id);
        fotografarJanela(carneLeao, QStringLiteral("73-importacao-carne-leao"));
        TFMImportacaoTelaSelecaoCarneLeao selecaoCarneLeao(j.janela.get(), j.id);
        // abrirPasta lists the folder's files. For two of the selection windows every listed file
        // is selected before the shot, so the selection shows.
        selecaoCarneLeao.abrirPasta(pasta.path());
        selecaoCarneLeao.arquivos()->selectAll();
        fotografarJanela(selecaoCarneLeao, QStringLiteral("74-importacao-carne-leao-arquivos"));
        TFMImportacaoAtividadeRural rural(j.janela.get(), j.id);
        fotografarJanela(rural, QStringLiteral("75-importacao-atividade-rural"));
        TFMImportacaoTelaSelecaoAtividadeRural selecaoRural(j.janela.get(), j.id);
        selecaoRural.abrirPasta(pasta.path());
        fotografarJanela(selecaoRural, QStringLiteral("76-importacao-atividade-rural-arquivos"));
        TFMImportacaoGanhoCapital ganhos(j.janela.get(), j.id, TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
        fotografarJanela(ganhos, QStringLiteral("77-importacao-ganhos-capital"));
        TFMImportacaoTelaSelecaoGanhoCapital selecaoGanhos(j.janela.get(), j.id,
                                                           TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
        selecaoGanhos.abrirPasta(pasta.path());
        selecaoGanhos.arquivos()->selectAll();
        fotografarJanela(selecaoGanhos, QStringLiteral("78-importacao-ganhos-capital-arquivos"));
        // The same window class as the capital gains, in its foreign-currency mode.
        TFMImportacaoGanhoCapital cambial(j.janela.get(), j.id, TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
        fotografarJanela(cambial, QStringLiteral("79-importacao-moeda-estrangeira"));
        // A folder without the program's file shows how to make one.
        TFMImportacaoTelaSelecaoGanhoCapital selecaoCambial(j.janela.get(), j.id,
                                                            TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
        selecaoCambial.abrirPasta(pasta.path());
        fotografarJanela(selecaoCambial, QStringLiteral("80-importacao-moeda-estrangeira-sem-arquivos"));
    }
    return 0;
}
