#pragma once
// The ficha "Movimentação do Rebanho" of Brazil and of abroad: the five
// species in rows, their head counts typed in a grid and the final stock
// computed. A count that would make the final stock negative is refused with
// the entity's message.
#include "demonstratives/LugarAtividadeRural.hpp"
#include "ui/fichas/TFrameGenerico.hpp"

namespace orva {

class TGradeAR;

class TfmRebanhoAR : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kColunaFinal = 5;

    TfmRebanhoAR();

    void escolherNo(const QString& titulo) override;
    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;
    TGradeAR* grade() const { return grade_; }

private:
    IdDeclaracao id_;
    LocalAtividadeRural lugar_ = LocalAtividadeRural::Brasil;
    TGradeAR* grade_ = nullptr;
};

}  // namespace orva
