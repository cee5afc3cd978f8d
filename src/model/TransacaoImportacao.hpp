#pragma once
// An import, or the restoring of a declaration file, changes a return only as
// a whole: its file is read and checked first, and the return is changed (or
// replaced) afterwards; should that change fail half way (the store could not
// write a file, an entity refused a value), the return is put back as it was
// before the import began: the return kept then, from a copy in an exchange
// file, or no return at all when there was none.
#include <functional>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TransacaoImportacao {
public:
    // Runs the changes; a failure is raised again after the return is put back.
    static void executar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::function<void()>& alteracoes);
};

}  // namespace orva
