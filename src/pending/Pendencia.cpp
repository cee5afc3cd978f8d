/*
 * Builds pending issues from the exceptions raised by checks, and looks up the label and title the
 * list shows from the stored field and ficha identities.
 */
#include "pending/Pendencia.hpp"

#include "core/Excecoes.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"

namespace orva {

// The exception's what() text becomes the issue's message.
Pendencia Pendencia::deExcecao(const std::exception& e, int item, IdCampo campo, IdFicha ficha) {
    return Pendencia(ehErro(e), item, e.what(), campo, ficha);
}

const std::string& Pendencia::campo() const { return CatalogoCampos::rotulo(campo_); }

const std::string& Pendencia::ficha() const { return CatalogoFichas::titulo(ficha_); }

}  // namespace orva
