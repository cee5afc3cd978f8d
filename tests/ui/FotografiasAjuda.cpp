// Photograph of the keyword search of the help, over the shipped pages: the
// words typed, the topics found and the first one selected.
#include <QLineEdit>
#include <QTest>

#include "Fotografias.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"

using namespace orva;

int main(int argc, char** argv) {
    const teste_ui::SessaoFotografias sessao(argc, argv);
    TfmAjuda::setPasta(QStringLiteral(ORVA_DATA_DIR "/ajuda"));
    TfmBuscaAjuda busca;
    busca.move(200, 150);
    busca.show();
    QTest::qWaitForWindowExposed(&busca);
    QTest::keyClicks(busca.campoPalavras(), QStringLiteral("declaracao retificadora"));
    busca.buscar();
    teste_ui::fotografar(QStringLiteral("64-busca-ajuda"));
    return 0;
}
