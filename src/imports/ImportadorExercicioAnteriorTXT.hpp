#pragma once
// The previous exercise's declaration file (".DEC" delivery file, ".DBK" backup
// copy, or ".F2B"), read with the layouts of family 5 into a new return of this
// exercise: the identification, the spouse's CPF, the assets and debts (their
// closing values becoming this year's opening ones), the dependents and the
// registers of the rural activity. Nothing else of the old file is carried.
#include <memory>
#include <string>
#include <string_view>

#include "files/DocumentoAjusteTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;
struct DeclaracaoAnterior;

class ImportadorExercicioAnteriorTXT {
public:
    ImportadorExercicioAnteriorTXT(IFachadaORVA& fachada, std::string arquivo);
    ~ImportadorExercicioAnteriorTXT();
    ImportadorExercicioAnteriorTXT(const ImportadorExercicioAnteriorTXT&) = delete;
    ImportadorExercicioAnteriorTXT& operator=(const ImportadorExercicioAnteriorTXT&) = delete;

    // The file's bytes, in place of reading the file.
    void carregar(std::string_view bytes);

    // The identity of the new return, from the file's header: CPF, name and
    // model, not yet written, original or rectifying still to be answered. The
    // header is checked: it names the system "ORVA" and, unless the file is a
    // ".F2B" (in any letter case), carries the control number of the file's
    // name. Only a CPF of eleven digits may name a return; anything else is
    // refused (EInvalido).
    const IdDeclaracao& identidade();

    // Reads the whole file first, then makes the new return of the identity and
    // fills it. A return kept for that CPF is replaced only when asked (else
    // EInvalido); a failure leaves the store as it was.
    void importar(bool substituirExistente);

    // The file read as the new return would take it, without touching the store
    // (what importar carries).
    DeclaracaoAnterior ler();

private:
    void abrir();

    IFachadaORVA& fachada_;
    DocumentoAjusteTXT documento_;
    bool lido_ = false;
    std::unique_ptr<IdDeclaracao> identidade_;
};

}  // namespace orva
