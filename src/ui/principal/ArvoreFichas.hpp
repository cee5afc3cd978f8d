#pragma once
// The navigation tree of each model as data: one row per node in tree order,
// with its depth, its caption and the ficha it shows (none for the nodes that
// only group others). A node without a caption of its own shows the ficha's
// title.
#include <optional>
#include <vector>

#include "pending/IdFicha.hpp"

namespace orva {

struct NoArvore {
    int nivel;                     // 0 for a root
    const char* legenda;           // the caption shown; nothing for the ficha's title
    std::optional<IdFicha> ficha;  // nothing for a node that only groups others
    bool expandido = false;
};

class ArvoreFichas {
public:
    static const std::vector<NoArvore>& nos(bool completa);
    // The node's caption.
    static const char* legenda(const NoArvore& no);
};

}  // namespace orva
