#pragma once
// The notice about the interest on the later quotas, shown once per program run,
// at the user's first change of the number of quotas: the first change a page
// makes itself, while it is being filled, only arms it. Each page that has the
// field keeps one of these for the whole run.
namespace orva {

class AvisoJurosQuotas {
  public:
    static constexpr const char* kMensagem =
        "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer "
        "acréscimo. Nas demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC "
        "calculados de 01/05/2004 até o mês anterior ao do pagamento e 1% no mês do pagamento.";

    enum class Estado { Intocado, Programatico, Informado };

    // At each change of the field, before its value is handled: once armed, the
    // notice is shown (caption "Informação") when the page allows it (the
    // simplified page only with tax to pay); a change with the field enabled
    // arms an untouched notice.
    void aoAlterar(bool campoHabilitado, bool podeMostrar = true);

    Estado estado() const { return estado_; }

  private:
    Estado estado_ = Estado::Intocado;
};

}  // namespace orva
