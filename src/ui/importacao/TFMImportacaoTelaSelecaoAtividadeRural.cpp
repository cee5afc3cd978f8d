/*
 * Builds the generic selection screen for the rural activity import. It passes the title, the file
 * extension, the companion program's name, the help topic and the success text, and its importer
 * is wrapped by semPergunta, so each file read counts as imported.
 */
#include "ui/importacao/TFMImportacaoTelaSelecaoAtividadeRural.hpp"

#include "imports/ImportarAtividadeRural.hpp"
#include "imports/MensagensImportacao.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"

namespace orva {

TFMImportacaoTelaSelecaoAtividadeRural::TFMImportacaoTelaSelecaoAtividadeRural(QWidget* pai, const IdDeclaracao& id)
    : TFMImportacaoTelaSelecaoGenerica(
          pai, id,
          {QStringLiteral("Importação de dados de Atividade Rural"), QStringLiteral("ae3"),
           QStringLiteral("Ruralino 2003"), TFMImportacaoAtividadeRural::kTopicoAjuda, QString::fromUtf8(mensagens_importacao::kSucessoAtividadeRural),
           semPergunta(&ImportarAtividadeRural::importar)}) {}

}  // namespace orva
