#include "pending/Pendencia.hpp"

#include "core/Excecoes.hpp"

namespace orva {

Pendencia Pendencia::deExcecao(const std::exception& e, int item, std::string campo, std::string ficha) {
    return Pendencia(ehErro(e), item, e.what(), std::move(campo), std::move(ficha));
}

}  // namespace orva
