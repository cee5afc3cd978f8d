/*
 * Builds the generic selection screen for the monthly-tax import from a fixed profile. The
 * importer is wrapped by semPergunta, so every file read counts as imported, and a failure still
 * reaches the screen as an exception.
 */
#include "ui/importacao/TFMImportacaoTelaSelecaoCarneLeao.hpp"

#include "imports/ImportarCarneLeao.hpp"
#include "imports/MensagensImportacao.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"

namespace orva {

TFMImportacaoTelaSelecaoCarneLeao::TFMImportacaoTelaSelecaoCarneLeao(QWidget* pai, const IdDeclaracao& id)
    : TFMImportacaoTelaSelecaoGenerica(
          pai, id,
          {QStringLiteral("Importação de dados do Carnê-leão"), QStringLiteral("le3"),
           QStringLiteral("Mensalino 2003"), TFMImportacaoCarneLeao::kTopicoAjuda, QString::fromUtf8(mensagens_importacao::kSucessoCarneLeao),
           semPergunta(&ImportarCarneLeao::importar)}) {}

}  // namespace orva
