/*
 * Sets up the introduction screen for importing a capital-gains demonstrative. Title, explanation
 * and help topic are chosen by the demonstrativo value, which is kept and passed on to the
 * selection screen.
 */
#include "ui/importacao/TFMImportacaoGanhoCapital.hpp"

#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"

namespace orva {

namespace {

// Only kMoedaEstrangeira selects the foreign-currency texts and the TFichaVariacaoCambial help.
// Any other value gets the plain capital-gains texts and the TFichaGanhoCapital help.
TFMImportacaoIntroducao::Apresentacao apresentacao(int demonstrativo) {
    const bool cambial = demonstrativo == TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira;
    const QString nome = cambial ? QStringLiteral("Ganhos de Capital Moeda Estrangeira")
                                 : QStringLiteral("Ganhos de Capital");
    const QString programa = cambial ? QStringLiteral("Lucrino Cambial 2003") : QStringLiteral("Lucrino 2003");
    // The last member is left empty, so unlike the other introductions no confirmation function is
    // given here.
    return {QStringLiteral("Importação de dados de Ganhos de Capital") +
                (cambial ? QStringLiteral(" - Moeda Estrangeira") : QString()),
            QStringLiteral("O Demonstrativo de ") + nome + QStringLiteral(" é preenchido no programa ") + programa +
                QStringLiteral(", que o exporta pela opção \"Exportar para o ORVA2004\" do seu menu Ferramentas, e "
                               "depois importado para esta declaração, onde não pode ser digitado. A importação "
                               "substitui o demonstrativo que a declaração já tiver."),
            QStringLiteral("Retorna para o preenchimento da declaração, sem importar o demonstrativo."),
            cambial ? TFichaVariacaoCambial::kTopicoAjuda : TFichaGanhoCapital::kTopicoAjuda,
            {}};
}

}  // namespace

// apresentacao runs before demonstrativo_ is stored, so it works from the argument directly.
TFMImportacaoGanhoCapital::TFMImportacaoGanhoCapital(QWidget* pai, const IdDeclaracao& id, int demonstrativo)
    : TFMImportacaoIntroducao(pai, id, apresentacao(demonstrativo)), demonstrativo_(demonstrativo) {
    setObjectName(QStringLiteral("FMImportacaoGanhoCapital"));
}

std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> TFMImportacaoGanhoCapital::criarSelecao() {
    // The stored demonstrativo tells the selection screen which kind of file to import.
    return std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(this, id(), demonstrativo_);
}

}  // namespace orva
