#pragma once
// The delivery receipt of a transmitted return, printed from its delivery file
// and the receipt file beside it: the taxpayer's identification and the totals
// as the file carries them, the refund or the quotas, the reception stamp, and
// the receipt number with its check digits.
#include <string>

#include "files/MensagensTransmissao.hpp"
#include "print/DocumentoRelatorio.hpp"

namespace orva {

class IFachadaORVA;

class TfrImpressaoReciboRB {
  public:
    static constexpr const char* kSemRecibo = MensagensTransmissao::kSemRecibo;

    // The print job's name: "52998224725-Recibo-ORVA 2004".
    static std::string nomeTrabalho(const std::string& cpf);

    // The receipt of the delivery file (its receipt file found by
    // TransmissorTXT::arquivoReciboExistente). Without a receipt file the stamp stays
    // blank; a receipt file that fails its checks raises EInvalido.
    static DocumentoRelatorio preparar(IFachadaORVA& fachada, const std::string& arquivoDeclaracao);
};

}  // namespace orva
