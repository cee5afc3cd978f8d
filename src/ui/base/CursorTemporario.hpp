#pragma once
// A mouse cursor of the program's own for as long as some work or a dialog
// lasts: the user's cursor comes back however that ends, an exception included.
#include <QApplication>

namespace orva {

class CursorTemporario {
public:
    explicit CursorTemporario(Qt::CursorShape forma) { QApplication::setOverrideCursor(forma); }
    ~CursorTemporario() { QApplication::restoreOverrideCursor(); }
    CursorTemporario(const CursorTemporario&) = delete;
    CursorTemporario& operator=(const CursorTemporario&) = delete;
};

}  // namespace orva
