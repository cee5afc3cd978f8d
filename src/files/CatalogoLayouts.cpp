/*
 * Answers layout lookups by family and type code: daFamilia maps each family number to its table
 * of layouts, and procurar finds a type through an index of type codes that is built on the first
 * lookup and kept for the program's life. Families 9 and 10 skip the index and answer their first
 * layout.
 */
#include "files/CatalogoLayouts.hpp"

#include <map>
#include <unordered_map>

#include "files/LayoutsFamilias.hpp"

namespace orva {

namespace {
// The families the index is built over, in the order familias reports them.
constexpr int kFamilias[] = {CatalogoLayouts::kFamiliaDeclaracao, CatalogoLayouts::kFamiliaAnterior,
                             CatalogoLayouts::kFamiliaRecibo, CatalogoLayouts::kFamiliaPagamento,
                             CatalogoLayouts::kFamiliaRecepcao};
}  // namespace

std::span<const LayoutRegistro> CatalogoLayouts::daFamilia(int familia) {
    switch (familia) {
        case kFamiliaDeclaracao: return layoutsFamilia1();
        case kFamiliaAnterior: return layoutsFamilia5();
        case kFamiliaRecibo: return layoutsFamilia6();
        case kFamiliaPagamento: return layoutsFamilia9();
        case kFamiliaRecepcao: return layoutsFamilia10();
        default: return {};
    }
}

std::span<const int> CatalogoLayouts::familias() { return kFamilias; }

const LayoutRegistro* CatalogoLayouts::procurar(int familia, std::string_view tipo) {
    const std::span<const LayoutRegistro> layouts = daFamilia(familia);
    if (familia == kFamiliaPagamento || familia == kFamiliaRecepcao) return layouts.empty() ? nullptr : &layouts[0];
    // Every record made asks for its layout: each family's types are indexed once
    // (the first layout of a type wins, as in a search from the start).
    using Indice = std::unordered_map<std::string_view, const LayoutRegistro*>;
    // Built once, on the first call, as a function-local static; it holds views of the layouts'
    // type strings and pointers to the layouts, so the tables daFamilia returns must outlive it.
    static const std::map<int, Indice> kIndices = [] {
        std::map<int, Indice> indices;
        for (const int f : kFamilias)
            for (const LayoutRegistro& l : daFamilia(f)) indices[f].emplace(l.tipo, &l);
        return indices;
    }();
    const auto indice = kIndices.find(familia);
    if (indice == kIndices.end()) return nullptr;
    const auto it = indice->second.find(tipo);
    return it == indice->second.end() ? nullptr : it->second;
}

}  // namespace orva
