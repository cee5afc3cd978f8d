#pragma once
// An import changes a return only as a whole: its file is read and checked
// first, and the return is changed afterwards. Should that change fail half way
// for a return the import itself made, the half-made return is removed, so
// that the store is as it was before the import began.
#include <functional>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TransacaoImportacao {
public:
    // Runs the changes; a failure is raised again after the store is put back.
    static void executar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::function<void()>& alteracoes);
};

}  // namespace orva
