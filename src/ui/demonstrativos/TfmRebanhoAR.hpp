#pragma once
// The ficha "Movimentação do Rebanho" of Brazil and of abroad: the five
// species in rows, their head counts typed in a grid and the final stock
// computed. A count that would make the final stock negative is refused with
// the entity's message.
#include "demonstratives/LugarAtividadeRural.hpp"
#include "ui/base/TFichaGradeAR.hpp"

namespace orva {

class TfmRebanhoAR : public TFichaGradeAR {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3230;
    static constexpr int kColunaFinal = 5;

    TfmRebanhoAR();

    void escolherFicha(IdFicha ficha) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;

private:
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
};

}  // namespace orva
