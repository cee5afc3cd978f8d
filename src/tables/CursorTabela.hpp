#pragma once
// A cursor over one reference table: the rows are read once by the table store
// and shared by every cursor handed out over them, so a cursor keeps its list
// alive but never owns the rows in any other sense. A new cursor stands before
// the first row.
#include <algorithm>
#include <memory>
#include <vector>

namespace orva {

template <class T>
class CursorTabela {
public:
    using Lista = std::vector<std::unique_ptr<T>>;

    CursorTabela() = default;
    explicit CursorTabela(std::shared_ptr<const Lista> lista) : lista_(std::move(lista)) {}

    // The row at the cursor, then the cursor moves on; nothing past the end.
    T* proximo() {
        if (!temProximo()) return nullptr;
        return (*lista_)[static_cast<std::size_t>(posicao_++)].get();
    }
    bool temProximo() const { return posicao_ < quantidade(); }
    // 0 is the first row; a position outside the table is brought to its nearest end.
    void setPosicaoCursor(int posicao) { posicao_ = std::clamp(posicao, 0, quantidade()); }
    int quantidade() const { return lista_ ? static_cast<int>(lista_->size()) : 0; }
    int posicaoCursor() const { return posicao_; }

private:
    std::shared_ptr<const Lista> lista_;
    int posicao_ = 0;
};

}  // namespace orva
