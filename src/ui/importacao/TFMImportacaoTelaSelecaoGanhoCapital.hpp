#pragma once
// The choice of the capital-gains program's files: Lucrino 2003 ("12345678.ge3")
// for the capital-gains demonstrative, or Lucrino Cambial 2003 ("12345678.me3")
// for the foreign-currency one. Each file replaces the demonstrative, after the
// question when it holds data; a file declined there is skipped.
#include "ui/importacao/TFMImportacaoTelaSelecaoGenerica.hpp"

namespace orva {

class TFMImportacaoTelaSelecaoGanhoCapital : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    static constexpr int kGanhoCapital = 0;
    static constexpr int kMoedaEstrangeira = 1;

    TFMImportacaoTelaSelecaoGanhoCapital(QWidget* pai, const IdDeclaracao& id, int demonstrativo);
};

}  // namespace orva
