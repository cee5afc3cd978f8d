/*
 * Builds the selection screen for either capital-gains demonstrative from a single profile
 * function. The demonstrativo argument picks the title, extension, program name, help topic and
 * importer. Both importers ask their own question per file, so a file the user declines returns
 * false and does not count toward the success message.
 */
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"

#include "fachada/FabricaORVA.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "imports/MensagensImportacao.hpp"
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"
#include "ui/dialogos/PerguntasImportacaoJanela.hpp"

namespace orva {

namespace {

// Only kMoedaEstrangeira selects the foreign-currency profile; any other value, kGanhoCapital
// included, gives the capital-gains one. Both importer pointers must share one signature for the
// conditional to compile.
TFMImportacaoTelaSelecaoGenerica::Perfil perfil(int demonstrativo) {
    const bool cambial = demonstrativo == TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira;
    const auto importar = cambial ? &ImportadorVariacaoCambial::importarConfirmando
                                  : &ImportadorGanhoCapital::importarConfirmando;
    return {QStringLiteral("Importação do Demonstrativo de ") +
                (cambial ? QStringLiteral("Ganhos de Capital Moeda Estrangeira")
                         : QStringLiteral("Ganhos de Capital")),
            cambial ? QStringLiteral("me3") : QStringLiteral("ge3"),
            cambial ? QStringLiteral("Lucrino Cambial 2003") : QStringLiteral("Lucrino 2003"),
            cambial ? TFichaVariacaoCambial::kTopicoAjuda : TFichaGanhoCapital::kTopicoAjuda,
            QString::fromUtf8(mensagens_importacao::kSucessoDemonstrativo),
            [importar](const IdDeclaracao& declaracao, const std::string& arquivo) {
                // A fresh question window for each file. The importer's result passes straight
                // back, so declining yields false.
                PerguntasImportacaoJanela perguntas;
                return importar(FabricaORVA::fachada(), declaracao, arquivo, perguntas);
            }};
}

}  // namespace

TFMImportacaoTelaSelecaoGanhoCapital::TFMImportacaoTelaSelecaoGanhoCapital(QWidget* pai, const IdDeclaracao& id,
                                                                           int demonstrativo)
    : TFMImportacaoTelaSelecaoGenerica(pai, id, perfil(demonstrativo)) {}

}  // namespace orva
