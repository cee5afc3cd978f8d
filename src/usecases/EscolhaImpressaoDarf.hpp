#pragma once
// "Impressão de DARF": which payment slips of a return are printed, written
// once for the print dialog and orvacli (imprimir darf, imprimir
// darf-codigo-barras, darf). A return with nothing to pay has no slip; a quota
// below R$ 10,00 is not paid, so it has none either; the quotas chosen must be
// among the return's; the slip with bar code serves only the first or single
// quota. The use case returns the plan; the window and orvacli draw its slips
// (print/) or tell why there is none, each its own way.
#include <vector>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

class EscolhaImpressaoDarf {
public:
    // Quotas are not paid below this value (R$ 10,00).
    static constexpr double kValorMinimo = 10.0;
    static constexpr const char* kMensagemValorMinimo =
        "É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Zentravia cujo "
        "valor total seja inferior a R$10,00.";
    static constexpr const char* kMensagemSemDarf = "Não existe Darf a ser impresso";
    static constexpr const char* kMensagemNadaEscolhido = "Selecione o que deseja imprimir";

    enum class Modelo {
        SemCodigoBarras,  // a slip for each quota
        CodigoBarras,     // the slip with bar code: the first or single quota only
    };

    struct Plano {
        enum class Situacao {
            Imprimir,
            SemDarf,        // nothing to pay
            ValorMinimo,    // the quota is below the minimum value
            NadaEscolhido,  // no quota chosen, or one the return does not have
        };
        Situacao situacao;
        std::vector<int> quotas;  // the quotas whose slips are printed, in the order chosen
        bool quotaUnica = false;  // the tax is paid in one quota: its slip says so

        // The message of a plan that prints nothing (empty for Imprimir).
        const char* motivo() const;
    };

    // The facade must outlive the use case.
    EscolhaImpressaoDarf(IFachadaORVA& fachada, const IdDeclaracao& id, Modelo modelo);

    // The quotas the return has slips for: the number chosen, within what the
    // balance allows; 0 with nothing to pay; at most 1 with bar code.
    int quotas() const;
    // Several slips without bar code: the later quotas bear SELIC interest,
    // which the window warns of.
    bool avisoSelic() const;

    // The slips of every quota the return has.
    Plano planejarTodas() const;
    // The slips of the quotas chosen.
    Plano planejar(const std::vector<int>& escolhidas) const;

private:
    IFachadaORVA& fachada_;
    const IdDeclaracao& id_;
    Modelo modelo_;
};

}  // namespace orva
