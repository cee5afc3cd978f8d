/*
 * Holds the return identities, owning them through ids_ while the base collection's itens_ points
 * at the same objects, and gives sorted copies of that pointer list keyed by lowercased formatted
 * CPF or name.
 */
#include "model/ColecaoIdDeclaracoes.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace orva {

namespace {

std::string semCaixa(const std::string& texto) {
    std::string r = texto;
    // Taking unsigned char keeps the argument of std::tolower in its valid range for bytes above
    // 127.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

std::string chave(const IdDeclaracao& id, OrdemIdDeclaracoes ordem) {
    return semCaixa(ordem == OrdemIdDeclaracoes::PorCpf ? id.cpfFormatado() : id.nome());
}

}  // namespace

ColecaoIdDeclaracoes::ColecaoIdDeclaracoes(std::vector<std::unique_ptr<IdDeclaracao>> ids) : ids_(std::move(ids)) {
    itens_.reserve(ids_.size());
    // These pointers stay valid as long as ids_ owns the objects, which is the collection's
    // lifetime.
    for (const auto& id : ids_) itens_.push_back(id.get());
}

std::vector<IdDeclaracao*> ColecaoIdDeclaracoes::ordenadas(OrdemIdDeclaracoes ordem, bool descendente) const {
    std::vector<IdDeclaracao*> r = itens_;
    // stable_sort keeps equal keys in index order for both directions. Keys are rebuilt on every
    // comparison.
    std::stable_sort(r.begin(), r.end(), [ordem, descendente](const IdDeclaracao* a, const IdDeclaracao* b) {
        const std::string ca = chave(*a, ordem);
        const std::string cb = chave(*b, ordem);
        return descendente ? cb < ca : ca < cb;
    });
    return r;
}

}  // namespace orva
