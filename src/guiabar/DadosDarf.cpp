/*
 * Holds the caller's texts by position; the DARF-SIMPLES has its seventeenth text cleared on
 * construction, so it never reaches the slip. tipoGuia reads that argument only for the common
 * DARF.
 */
#include "guiabar/DadosDarf.hpp"

#include <utility>

#include "guiabar/Digitos.hpp"

namespace orva {

DadosDarf::DadosDarf(ModeloDarf modelo, std::array<std::string, kArgumentos> textos)
    : modelo_(modelo), textos_(std::move(textos)) {
    if (modelo_ == ModeloDarf::Verde) textos_.back().clear();
}

int DadosDarf::tipoGuia() const {
    if (modelo_ != ModeloDarf::Preto) return 0;
    const std::string& tipo = argumento(17);
    if (Digitos::contagem(tipo) != 1) return 0;
    const std::string digito = Digitos::digitos(tipo);
    return digito == "1" ? 1 : digito == "2" ? 2 : 0;
}

std::string_view DadosDarf::titulo() const {
    return modelo_ == ModeloDarf::Preto ? "DARF preto" : "DARF SIMPLES";
}

}  // namespace orva
