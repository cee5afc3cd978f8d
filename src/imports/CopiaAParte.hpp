#pragma once
// A copy of the rows of a monthly ficha (the months of income from
// individuals, the months of rural receipts and expenses), for an import to fill
// before the return takes them: the copy is a collection of the same kind over
// rows of its own, and gives its rows back to the store's by number.
#include <vector>

namespace orva {

template <class Linha, class Colecao, int (Linha::*Numero)() const>
class CopiaAParte {
public:
    explicit CopiaAParte(const Colecao& origem) {
        for (const Linha* linha : origem) linhas_.push_back(*linha);
        for (Linha& linha : linhas_) enderecos_.push_back(&linha);
    }
    CopiaAParte(const CopiaAParte&) = delete;
    CopiaAParte& operator=(const CopiaAParte&) = delete;

    // A collection over the copy's rows, which it changes.
    Colecao colecao() const { return Colecao(enderecos_); }
    // Every row of the copy takes the place of the store's row of its number.
    template <class Destino>
    void devolver(const Destino& guardadas) const {
        for (const Linha& linha : linhas_)
            for (Linha* guardada : guardadas)
                if ((guardada->*Numero)() == (linha.*Numero)()) *guardada = linha;
    }

private:
    std::vector<Linha> linhas_;
    std::vector<Linha*> enderecos_;
};

}  // namespace orva
