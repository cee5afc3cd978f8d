#include "model/TransacaoImportacao.hpp"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/Excecoes.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

// A private folder for the copy of the return, removed with it.
class CopiaDeSeguranca {
public:
    CopiaDeSeguranca() {
        std::string molde = (fs::temp_directory_path() / "orva-importacao-XXXXXX").string();
        if (!::mkdtemp(molde.data())) throw EInOutError("Não foi possível preparar a cópia da declaração antes da importação.");
        pasta_ = molde;
    }
    ~CopiaDeSeguranca() {
        std::error_code ignorado;  // a copy left in the temporary folder harms nothing
        fs::remove_all(pasta_, ignorado);
    }
    CopiaDeSeguranca(const CopiaDeSeguranca&) = delete;
    CopiaDeSeguranca& operator=(const CopiaDeSeguranca&) = delete;

    std::string arquivo() const { return (pasta_ / "declaracao.xml").string(); }

private:
    fs::path pasta_;
};

void restaurar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::optional<CopiaDeSeguranca>& copia) {
    fachada.declaracoes().reiniciar();
    // Without a copy there was no return: whatever the import made of one goes,
    // its files or only its entry in the list of returns (its files are written
    // at the end of the import).
    if (copia)
        fachada.declaracoes().importarDeclaracaoXML(copia->arquivo());
    else if (fachada.declaracoes().podeAbrir(id) ||
             fachada.declaracoes().localizarIdDeclaracao(id.identificador()))
        fachada.declaracoes().excluirDeclaracao(id);
}

}  // namespace

void TransacaoImportacao::executar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                   const std::function<void()>& alteracoes) {
    // The whole import is one turn: no other program changes the return between
    // the copy and the changes, nor while they are put back.
    fachada.declaracoes().abrirParaEscrita(id);
    std::optional<CopiaDeSeguranca> copia;
    if (fachada.declaracoes().podeAbrir(id)) {
        copia.emplace();
        fachada.declaracoes().exportarDeclaracaoXML(id, copia->arquivo());
    }
    // The return is written once, whole, after every change was made; a failure
    // before then leaves its files as they were until it is put back.
    fachada.declaracoes().adiarGravacoes();
    try {
        alteracoes();
        fachada.declaracoes().concluirGravacoes();
    } catch (...) {
        try {
            restaurar(fachada, id, copia);
        } catch (const std::exception&) {
            // The failure that stopped the import is the one the user must read;
            // a store that cannot even put the copy back reports itself next time.
        }
        throw;
    }
}

}  // namespace orva
