#pragma once
// The delivery receipt of a transmitted return, printed from its delivery file
// and the receipt file beside it: the taxpayer's identification and the totals
// as the file carries them, the refund or the quotas, the reception stamp, and
// the receipt number with its check digits.
#include <string>

#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;

class TfrImpressaoReciboRB {
  public:
    static constexpr const char* kSemRecibo =
        "Não existe arquivo com recibo a ser impresso. Para obter o recibo é necessário transmitir a declaração via "
        "Internet.";

    // The print job's name: "52998224725-Recibo-ORVA 2004".
    static std::string nomeTrabalho(const std::string& cpf);

    // The receipt file of a delivery file: the same path ending in ".REC", or
    // else the first eight characters of its name + ".REC" in its folder;
    // empty when neither exists.
    static std::string arquivoRecibo(const std::string& arquivoDeclaracao);

    // The receipt of the delivery file. Without a receipt file the stamp stays
    // blank; a receipt file that fails its checks raises EInvalido.
    static DocumentoRelatorio preparar(IFachadaORVA& fachada, const std::string& arquivoDeclaracao);
};

}  // namespace orva
