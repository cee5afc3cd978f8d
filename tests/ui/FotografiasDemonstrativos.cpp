// Photographs of the capital-gains and foreign-currency fichas, over files of
// the companion programs imported into a return, inside the main window, for a
// person to look at: run by scripts/screenshots.sh on a virtual 1024x768
// screen, with a store of returns of its own. Usage: FotografiasDemonstrativos <folder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "DemonstrativosImportados.hpp"
#include "Fotografias.hpp"
#include "JanelaFichas.hpp"
#include "ui/demonstrativos/TFichaDemonstrativo.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"

using namespace orva;
using teste_ui::fotografar;

namespace {

// One photograph of a ficha: its list, or an item of the list on one tab.
struct Foto {
    const char* no;
    int linha;  // -1: the list page
    int aba;
    const char* nome;
};

}  // namespace

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    {
        teste_ui::JanelaFichas j(teste_ui::importarDemonstrativos);
        // The notices, as they show when their fichas open.
        teste_ui::fotografarModal(QStringLiteral("60-gc-aviso"));
        j.janela->navegarPorTitulo(QStringLiteral("Ganhos de Capital - Bens Imóveis"));
        teste_ui::fotografarModal(QStringLiteral("70-me-aviso"));
        j.janela->navegarPorTitulo(QStringLiteral("Rend. Auferidos em Reais"));
        const teste_ui::RespostasModais avisos(
            {{QString::fromUtf8(TFmAvisoAbreGC::kTitulo), {QStringLiteral("&OK")}},
             {QString::fromUtf8(TFmAvisoAbreGCME::kTitulo), {QStringLiteral("&OK")}}});
        const Foto fotos[] = {
            {"Ganhos de Capital - Bens Imóveis", -1, 0, "61-gc-imoveis-lista"},
            {"Ganhos de Capital - Bens Imóveis", 0, 0, "62-gc-imovel-identificacao"},
            {"Ganhos de Capital - Bens Imóveis", 0, 1, "63-gc-imovel-apuracao"},
            {"Ganhos de Capital - Bens Imóveis", 0, 2, "64-gc-imovel-reducao"},
            {"Ganhos de Capital - Bens Imóveis", 0, 3, "65-gc-imovel-calculo-prazo"},
            {"Ganhos de Capital - Bens Imóveis", 2, 2, "66-gc-imovel-reducao-por-ano"},
            {"Ganhos de Capital - Bens Móveis", 0, 0, "67-gc-movel-identificacao"},
            {"Ganhos de Capital - Bens Móveis", 0, 2, "68-gc-movel-calculo"},
            {"Ganhos de Capital - Participações Societárias", 0, 0, "69-gc-participacao-identificacao"},
            {"Ganhos de Capital - Participações Societárias", 0, 1, "6a-gc-participacao-custo"},
            {"Rend. Auferidos em Reais", -1, 0, "71-me-reais-lista"},
            {"Rend. Auferidos em Reais", 0, 0, "72-me-reais-identificacao"},
            {"Rend. Auferidos em Reais", 0, 1, "73-me-reais-apuracao-parcelas"},
            {"Rend. Auferidos em Reais", 0, 2, "74-me-reais-ajuste"},
            {"Rend. Auferidos em Reais", 2, 0, "75-me-reais-sem-ajuste"},
            {"Rend. Auferidos em Moeda Estrangeira", 0, 1, "76-me-dolar-apuracao"},
            {"Rend. Auferidos em Reais e em Moeda Estrangeira", 0, 0, "77-me-ambas-identificacao"},
            {"Rend. Auferidos em Reais e em Moeda Estrangeira", 0, 3, "78-me-ambas-apuracao-dolar"},
            {"Rend. Auferidos em Reais e em Moeda Estrangeira", 0, 4, "79-me-ambas-consolidado"},
            {"Espécie", -1, 0, "7a-me-especie-lista"},
            {"Espécie", 0, 0, "7b-me-especie-alienacao"},
            {"Espécie", 0, 1, "7c-me-especie-consolidacao"},
        };
        for (const Foto& foto : fotos) {
            j.janela->navegarPorTitulo(QString::fromUtf8(foto.no));
            auto* ficha = qobject_cast<TFichaDemonstrativo*>(j.janela->frameAtual());
            if (!ficha) continue;
            ficha->sair();
            if (foto.linha >= 0) {
                ficha->listaItens()->selectRow(foto.linha);
                ficha->abrirSelecionado();
                ficha->abas()->setCurrentIndex(foto.aba);
            }
            fotografar(QString::fromLatin1(foto.nome));
        }
    }
    return 0;
}
