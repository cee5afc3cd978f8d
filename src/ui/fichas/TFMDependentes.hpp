#pragma once
// The ficha "Dependentes": one dependent at a time, walked with the record
// navigator, with the deduction of the whole list. A dependent deleted takes
// with it the education payments that named it.
#include <memory>

#include "model/ColecaoDependentes.hpp"
#include "model/Dependente.hpp"
#include "ui/base/TFichaLista.hpp"

class QLabel;

namespace orva {

class CampoCodigo;

class TFMDependentes : public TFichaLista<Dependente, ColecaoDependentes> {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3050;

    TFMDependentes();

    void carregar(const IdDeclaracao& id) override;

  protected:
    void mostrarItem(Dependente& item) override;
    void campoAlterado() override;

private:
    void criarControles();

    CampoCodigo* codigo_ = nullptr;
    QLabel* lbQuantidade_ = nullptr;
};

}  // namespace orva
