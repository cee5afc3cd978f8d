#include "guiabar/BlocoNome.hpp"

namespace orva {

namespace {

constexpr std::size_t kTelefone = 35;
constexpr std::size_t kLinha1 = 40;
constexpr std::size_t kPrimeiraQuebra = 11;  // a break is looked for from position 40 down to 11
constexpr std::size_t kLinha2 = 39;          // rest plus telephone stay under this

// After the last blank between positions 11 and 40 (1-based), else after 40 characters.
std::size_t posicaoQuebra(std::string_view nome) {
    for (std::size_t p = kLinha1; p >= kPrimeiraQuebra; --p) {
        if (nome[p - 1] == ' ') return p;
    }
    return kLinha1;
}

// The rest of the name cut so that rest and telephone fit line 2: at the last blank that
// keeps them under 39 characters, or else to 39 minus the telephone.
std::string restoQueCabe(std::string_view resto, std::size_t telefone) {
    if (resto.size() + telefone < kLinha2) return std::string(resto);
    const std::size_t limite = telefone < kLinha2 ? kLinha2 - telefone : 0;
    for (std::size_t p = std::min(limite, resto.size()); p-- > 1;) {
        if (resto[p] == ' ') return std::string(resto.substr(0, p));
    }
    return std::string(resto.substr(0, limite));
}

}  // namespace

BlocoNome BlocoNome::de(std::string_view nome, std::string_view telefone) {
    BlocoNome bloco;
    bloco.telefone = std::string(telefone.substr(0, kTelefone));
    if (nome.size() <= kLinha1) {
        bloco.linha1 = std::string(nome);
        return bloco;
    }
    const std::size_t quebra = posicaoQuebra(nome);
    bloco.linha1 = std::string(nome.substr(0, quebra));
    bloco.resto = restoQueCabe(nome.substr(quebra), bloco.telefone.size());
    return bloco;
}

}  // namespace orva
