#include "files/CatalogoLayouts.hpp"

#include <algorithm>

#include "files/LayoutsFamilias.hpp"

namespace orva {

namespace {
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
    const auto it = std::find_if(layouts.begin(), layouts.end(),
                                 [tipo](const LayoutRegistro& l) { return l.tipo == tipo; });
    return it == layouts.end() ? nullptr : &*it;
}

}  // namespace orva
