#pragma once
// The lines of the summary pages, in the order shown: the page, the group
// heading, the caption and the figure of the holder it shows. The pages of the
// window and orvacli's summary read the same lines. A line of the group ""
// stands under no heading.
#include <functional>
#include <span>

#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "model/FiguraCalculo.hpp"

namespace orva {

class LinhasResumo {
  public:
    // "Rendimentos Tributáveis e Deduções", "Cálculo do Imposto" and "Outras
    // informações" of the complete model; the balance to pay is shown by the
    // quotas frame of the tax page; the one page of the simplified model.
    enum class Pagina { Rendimentos, Calculo, Quotas, Outras, Simplificada };

    template <class Resumo>
    struct Linha {
        Pagina pagina;
        const char* grupo;
        const char* texto;
        std::function<double(const Resumo&)> valor;
        // The figure of the computation the line shows (its explanation).
        FiguraCalculo figura;
        // The totals and the lines that stand alone read as headings.
        bool destaque = false;
    };

    static std::span<const Linha<CalculosResumoCompleta>> completa();
    static std::span<const Linha<CalculosResumoSimples>> simplificada();
};

}  // namespace orva
