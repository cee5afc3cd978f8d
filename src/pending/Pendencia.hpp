#pragma once
// One pending issue of a return: an error forbids writing the delivery file, a
// warning only alerts. It names the ficha and the field by identity, so that
// the user can be taken there; their title and label, which the list shows,
// are the catalogues' data.
#include <exception>
#include <string>
#include <vector>

#include "pending/IdCampo.hpp"
#include "pending/IdFicha.hpp"

namespace orva {

class Pendencia {
public:
    Pendencia(bool erro, int item, std::string mensagem, IdCampo campo, IdFicha ficha)
        : erro_(erro), mensagem_(std::move(mensagem)), item_(item), campo_(campo), ficha_(ficha) {}
    // From an exception raised by an entity's check: an error exactly when it is
    // an EErroOrva, a warning otherwise.
    static Pendencia deExcecao(const std::exception& e, int item, IdCampo campo, IdFicha ficha);

    bool erro() const { return erro_; }
    const std::string& mensagem() const { return mensagem_; }
    int item() const { return item_; }  // from 1 in a list ficha; 0 for the ficha as a whole
    IdCampo idCampo() const { return campo_; }
    IdFicha idFicha() const { return ficha_; }
    // The field's label and the ficha's title.
    const std::string& campo() const;
    const std::string& ficha() const;

    friend bool operator==(const Pendencia&, const Pendencia&) = default;

private:
    bool erro_;
    std::string mensagem_;
    int item_;
    IdCampo campo_;
    IdFicha ficha_;
};

// A run collects its issues in the order in which they were found.
using ListaPendencias = std::vector<Pendencia>;

}  // namespace orva
