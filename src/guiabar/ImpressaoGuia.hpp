#pragma once
// One call of the library: checks the slip, draws its page on the default printer (or
// into the PDF file named by GUIABAR_PDF) and answers 1 when the page went out, else 0.
#include "guiabar/DadosDarf.hpp"

namespace orva {

class ImpressaoGuia {
  public:
    static int imprimir(const DadosDarf& dados);
};

}  // namespace orva
