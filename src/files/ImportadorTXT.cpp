/*
 * Both reads go through a single repository that is kept while the same file name is asked for and
 * rebuilt for any other, so reading a file's identity and then loading it uses one repository
 * object.
 */
#include "files/ImportadorTXT.hpp"

namespace orva {

RepositorioDeclaracaoCentralTXT& ImportadorTXT::repositorio(const std::string& arquivo) {
    // A name that differs only in spelling, such as another case or path form, counts as another
    // file and rebuilds the repository.
    if (!repositorio_ || repositorio_->nomeArquivo() != arquivo)
        repositorio_ = std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada_, arquivo);
    return *repositorio_;
}

void ImportadorTXT::lerDeclaracao(const std::string& arquivo, IdDeclaracao& id, bool substituirExistente) {
    RepositorioDeclaracaoCentralTXT& r = repositorio(arquivo);
    r.identidade();
    r.lerDeclaracao(id, substituirExistente);
}

IdDeclaracao ImportadorTXT::identidade(const std::string& arquivo) { return repositorio(arquivo).identidade(); }

}  // namespace orva
