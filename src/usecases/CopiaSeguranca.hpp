#pragma once
// "Cópia de segurança": the backup copy (".DBK") of one return written into a
// folder, written once for the copy dialog (which copies the returns chosen one
// after the other) and `orvacli copia`. The folder must be writable and the
// CPF valid (failures raise their message before anything is asked); a copy
// already there is replaced only when the user agrees.
#include <optional>
#include <string>

#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasCopiaSeguranca.hpp"

namespace orva {

class IFachadaORVA;

class CopiaSeguranca {
public:
    // The facade and the port must outlive the use case.
    CopiaSeguranca(IFachadaORVA& fachada, PerguntasCopiaSeguranca& perguntas);

    // The full name of the copy written, or nothing when the copy there was kept.
    std::optional<std::string> gravar(IdDeclaracao& id, const std::string& pasta);

private:
    IFachadaORVA& fachada_;
    PerguntasCopiaSeguranca& perguntas_;
};

}  // namespace orva
