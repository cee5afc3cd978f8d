#pragma once
// An issue as the user reads it: error or warning, item, message, the field's
// label and the ficha's title. The engine's tests write what they expect in
// these words, so that a label or title changed by mistake shows.
#include <ostream>
#include <string>
#include <vector>

#include "pending/Pendencia.hpp"

namespace orva {

struct PendenciaTexto {
    bool erro;
    int item;
    std::string mensagem;
    std::string campo;
    std::string ficha;
    friend bool operator==(const PendenciaTexto&, const PendenciaTexto&) = default;
};

using TextosPendencias = std::vector<PendenciaTexto>;

inline TextosPendencias textos(const ListaPendencias& lista) {
    TextosPendencias r;
    for (const auto& p : lista) r.push_back({p.erro(), p.item(), p.mensagem(), p.campo(), p.ficha()});
    return r;
}

inline std::ostream& operator<<(std::ostream& os, const PendenciaTexto& p) {
    return os << (p.erro ? "ERRO" : "AVISO") << " #" << p.item << " [" << p.ficha << " / " << p.campo << "] "
              << p.mensagem;
}

}  // namespace orva
