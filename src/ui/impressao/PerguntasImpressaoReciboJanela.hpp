#pragma once
// The receipt printing's notices (ImpressaoRecibo) in the message service's
// boxes, and the wait cursor while a place is listed, the window painted
// between files.
#include <memory>

#include "usecases/PerguntasImpressaoRecibo.hpp"

namespace orva {

class CursorTemporario;

class PerguntasImpressaoReciboJanela final : public PerguntasImpressaoRecibo {
public:
    PerguntasImpressaoReciboJanela();
    ~PerguntasImpressaoReciboJanela() override;

    void informar(const Aviso& aviso) override;
    void ocupado(bool ocupado) override;
    void aCadaArquivo() override;

private:
    std::unique_ptr<CursorTemporario> ampulheta_;
};

}  // namespace orva
