/*
 * Sets up the introduction screen for importing the holder's monthly income from individuals and
 * from abroad. It passes its texts, help topic and ImportarCarneLeao::confirmar to
 * TFMImportacaoIntroducao, and creates the matching selection screen.
 */
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"

#include "imports/ImportarCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoCarneLeao.hpp"

namespace orva {

// confirmar is handed to the base class as its confirmation step.
TFMImportacaoCarneLeao::TFMImportacaoCarneLeao(QWidget* pai, const IdDeclaracao& id)
    : TFMImportacaoIntroducao(
          pai, id,
          {QStringLiteral("Importação de dados do Carnê-leão"),
           QStringLiteral(
               "Os rendimentos tributáveis recebidos de pessoa física e do exterior pelo titular, mês a "
               "mês, podem ser importados do programa Mensalino 2003 (Carnê-leão), que os exporta pela "
               "opção \"Exportar para o ORVA2004\" do seu menu Ferramentas, ou digitados pelo "
               "contribuinte na ficha \"Rend. Trib. Receb. de PF/Exterior\"."),
           QStringLiteral("Retorna para o preenchimento da declaração, sem importar dados do Carnê-leão."),
           kTopicoAjuda, &ImportarCarneLeao::confirmar}) {
    setObjectName(QStringLiteral("FMImportacaoCarneLeao"));
}

// The selection screen shares this screen's declaration id.
std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> TFMImportacaoCarneLeao::criarSelecao() {
    return std::make_unique<TFMImportacaoTelaSelecaoCarneLeao>(this, id());
}

}  // namespace orva
