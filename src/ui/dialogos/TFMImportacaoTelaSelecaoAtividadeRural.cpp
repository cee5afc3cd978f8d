/*
 * Sets up the generic selection screen for the rural activity import: its title, help topic and
 * success text, and an import step. The step runs ImportarAtividadeRural on the program's facade
 * and answers true whenever that call returns.
 */
#include "ui/dialogos/TFMImportacaoTelaSelecaoAtividadeRural.hpp"

#include "fachada/FabricaORVA.hpp"
#include "imports/ImportarAtividadeRural.hpp"
#include "imports/MensagensImportacao.hpp"

namespace orva {

TFMImportacaoTelaSelecaoAtividadeRural::TFMImportacaoTelaSelecaoAtividadeRural(QWidget* pai, const IdDeclaracao& id)
    : TFMImportacaoTelaSelecaoGenerica(
          pai, id,
          {QStringLiteral("Importação de dados de Atividade Rural"), QStringLiteral("ae3"),
           QStringLiteral("Ruralino 2003"), 17508, QString::fromUtf8(mensagens_importacao::kSucessoAtividadeRural),
           [](const IdDeclaracao& declaracao, const std::string& arquivo) {
               ImportarAtividadeRural::importar(FabricaORVA::fachada(), declaracao, arquivo);
               return true;
           }}) {}

}  // namespace orva
