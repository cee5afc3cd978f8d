// A stand-in for the payment-slip library: it keeps the texts of the last slip
// it was given, as the bytes it got, and answers what the test told it to.
#include <array>
#include <string>

#include "guiabar/GuiaBar.h"

namespace {

std::array<std::string, 17> recebidos;
int chamadas = 0;
int resposta = 1;

}  // namespace

extern "C" {

GUIABAR_EXPORTA int DarfPreto(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5,
                              const char* a6, const char* a7, const char* a8, const char* a9, const char* a10,
                              const char* a11, const char* a12, const char* a13, const char* a14,
                              const char* a15, const char* a16, const char* a17) {
    const std::array<const char*, 17> textos = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8, a9,
                                                a10, a11, a12, a13, a14, a15, a16, a17};
    for (std::size_t i = 0; i < textos.size(); ++i)
        recebidos[i] = textos[i] != nullptr ? std::string(textos[i]) : std::string("<nulo>");
    ++chamadas;
    return resposta;
}

// Text n (1 to 17) of the last slip.
GUIABAR_EXPORTA const char* GravadorTexto(int n) {
    return recebidos.at(static_cast<std::size_t>(n - 1)).c_str();
}
GUIABAR_EXPORTA int GravadorChamadas() {
    return chamadas;
}
GUIABAR_EXPORTA void GravadorResponder(int r) {
    resposta = r;
}

}  // extern "C"
