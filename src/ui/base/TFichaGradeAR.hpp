#pragma once
// What the rural grid fichas share: the grid of fixed rows that is their one
// field, shown from the return when the ficha is, with the first cell
// current; an issue puts the cell of its row (the item) and column current.
#include <algorithm>

#include "ui/base/TFrameGenerico.hpp"
#include "ui/base/TGradeAR.hpp"

namespace orva {

class TFichaGradeAR : public TFrameGenerico {
public:
    void carregar(const IdDeclaracao& id) override {
        id_ = id;
        grade_->mostrar();
        grade_->setCurrentCell(0, 0);
        setPrimeiroControle(grade_);
    }
    TGradeAR* grade() const { return grade_; }

protected:
    using TFrameGenerico::TFrameGenerico;

    void setGrade(TGradeAR* grade) { grade_ = grade; }
    const IdDeclaracao& id() const { return id_; }
    // Rows count from 1 in the issues.
    void focarCelula(int item, int coluna) {
        grade_->setCurrentCell(std::clamp(item - 1, 0, grade_->linhasDeDados() - 1), coluna);
    }

private:
    IdDeclaracao id_;
    TGradeAR* grade_ = nullptr;
};

}  // namespace orva
