#pragma once
// The ficha "Dívidas e Ônus Reais": one debt at a time, walked with the record
// navigator, with the totals of the whole list for both years.
#include <memory>

#include "model/ColecaoDividas.hpp"
#include "model/Divida.hpp"
#include "ui/base/TFichaLista.hpp"

namespace orva {

class CampoCodigo;

class TfmDividas : public TFichaLista<Divida, ColecaoDividas> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3070;

    TfmDividas();

    void carregar(const IdDeclaracao& id) override;

protected:
    void mostrarItem(Divida& item) override;
    void campoAlterado() override;

private:
    void criarControles();

    CampoCodigo* codigo_ = nullptr;
};

}  // namespace orva
