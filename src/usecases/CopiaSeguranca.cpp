/*
 * Writes a return's backup copy into a folder, asking before replacing a file already at the
 * copy's name.
 */
#include "usecases/CopiaSeguranca.hpp"

#include <filesystem>

#include "files/GeradorTXT.hpp"

namespace orva {

CopiaSeguranca::CopiaSeguranca(IFachadaORVA& fachada, PerguntasCopiaSeguranca& perguntas)
    : fachada_(fachada), perguntas_(perguntas) {}

std::optional<std::string> CopiaSeguranca::gravar(IdDeclaracao& id, const std::string& pasta) {
    GeradorTXT gerador(fachada_);
    std::error_code erro;
    // A filesystem error counts as no file, so the copy is written without asking.
    if (std::filesystem::is_regular_file(gerador.arquivoCopia(id, pasta), erro) &&
        !perguntas_.substituirCopia(id, pasta))
        return std::nullopt;
    return gerador.gravarCopia(id, pasta);
}

}  // namespace orva
