// The C door of the library: turns the caller's texts into one slip and prints it. No
// exception may cross into the caller, which knows nothing of them.
#include <exception>
#include <iostream>

#include "guiabar/DadosDarf.hpp"
#include "guiabar/GuiaBar.h"
#include "guiabar/ImpressaoGuia.hpp"

namespace {

// A null pointer becomes an empty text, so a std::string is never built from null.
std::string texto(const char* p) {
    return p != nullptr ? std::string(p) : std::string();
}

// Every exception is caught and written to standard error. The caller then gets 0, the same answer
// as for a slip that was checked and not printed.
int imprimirProtegido(orva::ModeloDarf modelo, std::array<std::string, orva::DadosDarf::kArgumentos> textos) {
    try {
        return orva::ImpressaoGuia::imprimir(orva::DadosDarf(modelo, std::move(textos)));
    } catch (const std::exception& e) {
        std::cerr << "guiabar: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "guiabar: falha inesperada na impressão do DARF" << std::endl;
    }
    return 0;
}

}  // namespace

// The pointers fill the array in order, so a1 becomes argumento(1); the page reads name and
// telephone from arguments 1 and 2.
extern "C" int DarfPreto(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5,
                         const char* a6, const char* a7, const char* a8, const char* a9, const char* a10,
                         const char* a11, const char* a12, const char* a13, const char* a14, const char* a15,
                         const char* a16, const char* a17) {
    return imprimirProtegido(
        orva::ModeloDarf::Preto,
        {texto(a1), texto(a2), texto(a3), texto(a4), texto(a5), texto(a6), texto(a7), texto(a8), texto(a9),
         texto(a10), texto(a11), texto(a12), texto(a13), texto(a14), texto(a15), texto(a16), texto(a17)});
}

// DarfVerde takes one argument fewer, so an empty text fills the seventeenth slot.
extern "C" int DarfVerde(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5,
                         const char* a6, const char* a7, const char* a8, const char* a9, const char* a10,
                         const char* a11, const char* a12, const char* a13, const char* a14, const char* a15,
                         const char* a16) {
    return imprimirProtegido(
        orva::ModeloDarf::Verde,
        {texto(a1), texto(a2), texto(a3), texto(a4), texto(a5), texto(a6), texto(a7), texto(a8), texto(a9),
         texto(a10), texto(a11), texto(a12), texto(a13), texto(a14), texto(a15), texto(a16), std::string()});
}
