#pragma once
// Which sections of a return are printed: one flag per section, all printed
// except flag 15 (the spouse's simplified layout, chosen by the spouse's
// answers, so the flag changes nothing) and flag 24, the optional "Memória de
// cálculo", printed only when its box is checked. The parts page has one box per
// section of the return's model; a box left unchecked clears its flag(s).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class SrVisible {
  public:
    static constexpr int kFlags = 24;
    enum Secao : int {
        Identificacao = 1,
        OutrasInformacoes,
        PJTitular,
        PJDependentes,
        PFTitular,
        PFDependentes,
        Isentos,
        Exclusivos,
        ImpostoPago,
        Dependentes,
        Pagamentos,
        Bens,
        Dividas,
        Conjuge,
        ConjugeSimplificada,
        Espolio,
        ResumoCompleta,
        PJTitularSimplificada,
        PJDependentesSimplificada,
        DemaisTitular,
        DemaisDependentes,
        Transportes,
        ResumoSimplificada,
        MemoriaCalculo
    };

    // One box of the parts page: its caption, the name orvacli knows it by and the flags it clears.
    struct Caixa {
        const char* legenda;
        const char* nome;
        std::array<int, 2> flags;  // the second is 0 when the box has one flag
    };
    static std::span<const Caixa> caixas(bool completa);

    SrVisible();

    bool visivel(int flag) const { return flags_.at(static_cast<std::size_t>(flag - 1)); }
    void definir(int flag, bool visivel) { flags_.at(static_cast<std::size_t>(flag - 1)) = visivel; }

    // The selection of the boxes checked (by orvacli's names): every flag of a
    // box not named is cleared; the optional section is set when named. An unknown name raises EErroOrva.
    static SrVisible dasCaixas(bool completa, const std::vector<std::string>& nomes);

  private:
    std::array<bool, kFlags> flags_;
};

}  // namespace orva
