// Photographs of the help: the keyword search over the shipped pages (the words
// typed, the topics found and the first one selected), and the help window on
// the pages of the quotas, the transmission and the rural receipts.
#include <QLineEdit>
#include <QTest>

#include "Fotografias.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"

using namespace orva;

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    TfmAjuda::setPasta(QStringLiteral(ORVA_DATA_DIR "/ajuda"));
    {
        TfmBuscaAjuda busca;
        busca.move(200, 150);
        busca.show();
        QTest::qWaitForWindowExposed(&busca);
        QTest::keyClicks(busca.campoPalavras(), QStringLiteral("declaracao retificadora"));
        busca.buscar();
        teste_ui::fotografar(QStringLiteral("64-busca-ajuda"));
    }
    const struct {
        int topico;
        const char* nome;
    } paginas[] = {
        {3360, "65-ajuda-quotas"},
        {15532, "66-ajuda-transmissao"},
        {3210, "67-ajuda-receitas-rurais"},
    };
    // One help window, its page changed as F1 in another window would change it.
    for (const auto& p : paginas) {
        TfmAjuda& ajuda = TfmAjuda::mostrar(p.topico);
        ajuda.setGeometry(180, 60, 660, 620);
        QTest::qWaitForWindowExposed(&ajuda);
        teste_ui::fotografar(QString::fromLatin1(p.nome));
    }
    delete TfmAjuda::janela();
    return 0;
}
