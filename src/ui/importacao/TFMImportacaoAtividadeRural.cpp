/*
 * Sets up the introduction screen for importing rural-activity receipts and expenses. It hands
 * TFMImportacaoIntroducao a title, an explanation, the text for the return choice, a help topic
 * and ImportarAtividadeRural::confirmar, and supplies the matching selection screen.
 */
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"

#include "imports/ImportarAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoAtividadeRural.hpp"

namespace orva {

// confirmar is passed to the base class as the step that runs before the import.
TFMImportacaoAtividadeRural::TFMImportacaoAtividadeRural(QWidget* pai, const IdDeclaracao& id)
    : TFMImportacaoIntroducao(
          pai, id,
          {QStringLiteral("Importação de dados de Atividade Rural"),
           QStringLiteral(
               "As receitas e despesas da atividade rural no Brasil, mês a mês, e no exterior, por país, "
               "podem ser importadas do livro-caixa do programa Ruralino 2003, que as exporta pela opção "
               "\"Exportar para o ORVA2004\" do seu menu Ferramentas, ou digitadas pelo contribuinte nas "
               "fichas \"Receitas e Despesas\" da Atividade Rural."),
           QStringLiteral(
               "Retorna para o preenchimento da declaração, sem importar dados da Atividade Rural."),
           kTopicoAjuda, &ImportarAtividadeRural::confirmar}) {
    setObjectName(QStringLiteral("FMImportacaoAtividadeRural"));
}

// The selection screen gets this screen as parent and the same declaration id.
std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> TFMImportacaoAtividadeRural::criarSelecao() {
    return std::make_unique<TFMImportacaoTelaSelecaoAtividadeRural>(this, id());
}

}  // namespace orva
