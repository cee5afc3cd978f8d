#pragma once
// The printout of one return, complete or simplified, section by section as
// its fichas show it: a page header on every page, each section a sub-report
// below the one before, "Sem informações" in the place of an empty list, and
// "Página n de N" at the foot. It only reads the return, through the facade.
#include <string>

#include "print/DocumentoRelatorio.hpp"
#include "print/SrVisible.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class TfrImpressaoDeclaracao {
  public:
    static constexpr const char* kSemInformacoes = "Sem informações";
    // The dependents' income from legal entities says it with a capital I.
    static constexpr const char* kSemInformacoesDependentes = "Sem Informações";

    // The print job's name: "529.982.247-25-Declaração-ORVA 2004".
    static std::string nomeTrabalho(const IdDeclaracao& id);

    // The report of the return; without a selection, the whole return of its model.
    static DocumentoRelatorio preparar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                       const SrVisible* selecao = nullptr);

    // Prints on the default printer; answers the number of pages.
    static int imprimir(IFachadaORVA& fachada, const IdDeclaracao& id, const SrVisible* selecao = nullptr);
    // Writes the pages into a PDF file; answers the number of pages.
    static int gravarPdf(IFachadaORVA& fachada, const IdDeclaracao& id, const SrVisible* selecao,
                         const std::string& caminho);
};

}  // namespace orva
