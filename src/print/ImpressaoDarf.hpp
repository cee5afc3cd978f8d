#pragma once
// The bar-code slip (common DARF) of one quota of a return, printed by the
// payment-slip library. The library is found beside the program, loaded at run
// time by its file name, and its export "DarfPreto" looked up by name; it takes
// the seventeen texts of the slip in code page 1252 and answers 1 when the page
// was printed. A library that is not there, or has no such export, counts as
// not printed. The library stays loaded once loaded.
#include <filesystem>
#include <string>

#include "print/DarfAdaptor.hpp"
#include "usecases/EscolhaImpressaoDarf.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class ImpressaoDarf {
  public:
    static constexpr const char* kArquivoBiblioteca = "libguiabarx.so";
    static constexpr const char* kExportacao = "DarfPreto";

    static constexpr const char* kPeriodoApuracao = "31/12/2003";
    // Revenue code of the annual adjustment of individuals.
    static constexpr const char* kCodigoReceita = "0211";
    static constexpr const char* kSemAcrescimo = "0,00";
    static constexpr const char* kIdentificacaoPrograma = "ORVA 2004";
    // Kind 1: the slip carries the line of its validity date.
    static constexpr const char* kTipoComValidade = "1";

    // Which slips are printed is the use case's (EscolhaImpressaoDarf).
    static constexpr double kValorMinimo = EscolhaImpressaoDarf::kValorMinimo;
    static constexpr const char* kMensagemValorMinimo = EscolhaImpressaoDarf::kMensagemValorMinimo;
    static constexpr const char* kMensagemSemDarf = EscolhaImpressaoDarf::kMensagemSemDarf;
    static constexpr const char* kMensagemFalha = "Não foi possivel imprimir o Darf com código de barras";

    // The library is looked for in the program's own folder.
    ImpressaoDarf();
    // The library is looked for in that folder.
    explicit ImpressaoDarf(std::filesystem::path pastaBiblioteca);

    // The folder of the running program; empty when the system does not tell it.
    static std::filesystem::path pastaPrograma();

    // How many quotas of the return have a slip: the number chosen, within the
    // most the balance allows; 0 when there is nothing to pay
    // (EscolhaImpressaoDarf::quotas, without bar code).
    static int quotasAImprimir(IFachadaORVA& fachada, const IdDeclaracao& id);

    // The slip of quota n (1 to 6) of the return; another quota raises EErroOrva.
    static DarfAdaptor preencher(IFachadaORVA& fachada, const IdDeclaracao& id, int quota);

    // Fills the slip of quota n and hands it to the library: true when printed.
    bool imprimir(IFachadaORVA& fachada, const IdDeclaracao& id, int quota) const;
    // Hands a filled slip to the library: true when printed.
    bool imprimir(const DarfAdaptor& darf) const;

    const std::filesystem::path& pastaBiblioteca() const { return pastaBiblioteca_; }

  private:
    std::filesystem::path pastaBiblioteca_;
};

}  // namespace orva
