#pragma once
// The introduction of the import of a capital-gains demonstrative, filled in its
// companion program: Lucrino 2003 (TFMImportacaoTelaSelecaoGanhoCapital::
// kGanhoCapital) or Lucrino Cambial 2003 (kMoedaEstrangeira). The question over
// a filled demonstrative is asked file by file on the selection screen.
#include "ui/importacao/TFMImportacaoIntroducao.hpp"

namespace orva {

class TFMImportacaoGanhoCapital : public TFMImportacaoIntroducao {
    Q_OBJECT
public:
    TFMImportacaoGanhoCapital(QWidget* pai, const IdDeclaracao& id, int demonstrativo);

protected:
    std::unique_ptr<TFMImportacaoTelaSelecaoGenerica> criarSelecao() override;

private:
    int demonstrativo_;
};

}  // namespace orva
