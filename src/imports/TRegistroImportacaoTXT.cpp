#include "imports/TRegistroImportacaoTXT.hpp"

#include "files/CatalogoLayouts.hpp"
#include "imports/LayoutsImportacao.hpp"

namespace orva {

TRegistroImportacaoTXT::TRegistroImportacaoTXT(int familia, std::string tipo) : TRegistroTXT(std::move(tipo)) {
    definirLayout(familia, Tipo());
}

void TRegistroImportacaoTXT::definirLayout(int familia, const std::string& tipo) {
    const LayoutRegistro* layout = LayoutsImportacao::procurar(familia, tipo);
    // The companion program of foreign-currency gains writes the same records
    // as the declaration file does.
    if (!layout && familia == LayoutsImportacao::kFamiliaVariacaoCambial)
        layout = CatalogoLayouts::procurar(CatalogoLayouts::kFamiliaDeclaracao, tipo);
    if (layout) adicionaCampos(layout->campos);
}

}  // namespace orva
