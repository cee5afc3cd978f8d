#include "files/TRegistroORVATXT.hpp"

#include "files/CatalogoLayouts.hpp"

namespace orva {

TRegistroORVATXT::TRegistroORVATXT(int familia, std::string tipo, bool somenteComDados)
    : TRegistroTXT(std::move(tipo), somenteComDados) {
    definirLayout(familia, Tipo());
}

void TRegistroORVATXT::definirLayout(int familia, const std::string& tipo) {
    using C = CatalogoLayouts;
    if (familia == C::kFamiliaPagamento || familia == C::kFamiliaRecepcao) {
        adicionaCampos(C::procurar(familia, tipo)->campos);
        return;
    }
    // Every other family number reads as the declaration file of this exercise.
    const int familiaDasTabelas =
        familia == C::kFamiliaAnterior || familia == C::kFamiliaRecibo ? familia : C::kFamiliaDeclaracao;
    if (const LayoutRegistro* layout = C::procurar(familiaDasTabelas, tipo)) {
        adicionaCampos(layout->campos);
    } else {
        AdicionaCampoChave("NR_REG", "C2");
        AdicionaCampoChave("NR_CPF", "C11");
        AdicionaCampoChave("NR_CONTROLE", "N10");
    }
    // A receipt's record type comes from the line read, never from the layout.
    if (familiaDasTabelas != C::kFamiliaRecibo && tipo != C::kTipoHeader) Campo("NR_REG").SetConteudo(tipo);
    // The trailer's counters start at zero and grow as groups of lines are appended.
    if (tipo == "T9")
        for (TCampoReg& c : camposEditaveis())
            if (c.campo().nome().starts_with("QT_")) c.campo().SetInteiro(0);
}

}  // namespace orva
