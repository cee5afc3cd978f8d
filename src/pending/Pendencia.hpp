#pragma once
// One pending issue of a return: an error forbids writing the delivery file, a
// warning only alerts. It names the ficha and the field so that the user can be
// taken there.
#include <exception>
#include <string>
#include <vector>

namespace orva {

class Pendencia {
public:
    Pendencia(bool erro, int item, std::string mensagem, std::string campo, std::string ficha)
        : erro_(erro), mensagem_(std::move(mensagem)), item_(item), campo_(std::move(campo)),
          ficha_(std::move(ficha)) {}
    // From an exception raised by an entity's check: an error exactly when it is
    // an EErroOrva, a warning otherwise.
    static Pendencia deExcecao(const std::exception& e, int item, std::string campo, std::string ficha);

    bool erro() const { return erro_; }
    const std::string& mensagem() const { return mensagem_; }
    int item() const { return item_; }  // from 1 in a list ficha; 0 for the ficha as a whole
    const std::string& campo() const { return campo_; }
    const std::string& ficha() const { return ficha_; }

    friend bool operator==(const Pendencia&, const Pendencia&) = default;

private:
    bool erro_;
    std::string mensagem_;
    int item_;
    std::string campo_;
    std::string ficha_;
};

// A run collects its issues in the order in which they were found.
using ListaPendencias = std::vector<Pendencia>;

}  // namespace orva
