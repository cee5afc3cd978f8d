/*
 * Replaces a return's foreign-currency demonstrative with a companion file. The repository opens
 * the file, checks it against the return's identity and reads its records grouped by type.
 * RegistrosVariacaoCambialTXT then writes them through a context of the declaration file's family
 * inside one TransacaoImportacao. confirmar asks before filled data is overwritten, and
 * importarConfirmando chains the two.
 */
#include "imports/ImportadorVariacaoCambial.hpp"

#include "files/CatalogoLayouts.hpp"
#include "files/RegistrosVariacaoCambialTXT.hpp"
#include "imports/PerguntasImportacao.hpp"
#include "imports/RepositorioImportacaoVariacaoCambialTXT.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

void ImportadorVariacaoCambial::importar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                         const std::string& arquivo) {
    // Reading and checking end before the transaction starts, so a file that fails them leaves the
    // store unchanged.
    RepositorioImportacaoVariacaoCambialTXT repositorio(arquivo);
    repositorio.abrir();
    repositorio.conferir(id);
    const RegistrosPorTipo registros = repositorio.ler();

    // The records are those of the declaration file, and so is what they become.
    IdDeclaracao declaracao = id;
    // The context is given a modifiable copy of id, while id itself stays const for the
    // transaction.
    const ContextoRegistrosTXT contexto(fachada, declaracao, CatalogoLayouts::kFamiliaDeclaracao);
    // The file takes the place of the whole demonstrative, also when it holds no operation.
    TransacaoImportacao::executar(fachada, id,
                                  [&] { RegistrosVariacaoCambialTXT::substituir(contexto, registros); });
}

bool ImportadorVariacaoCambial::confirmar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                          PerguntasImportacao& perguntas) {
    // The question's first argument says whether the demonstrative already holds data.
    return perguntas.consentir(fachada.variacaoCambial().variacaoCambialPreenchida(id),
                               PerguntasImportacao::Dados::MoedaEstrangeira);
}

bool ImportadorVariacaoCambial::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                    const std::string& arquivo,
                                                    PerguntasImportacao& perguntas) {
    // When consent is refused the file is never opened.
    if (!confirmar(fachada, id, perguntas)) return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
