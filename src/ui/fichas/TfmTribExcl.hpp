#pragma once
// The ficha "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva": the
// amounts the taxpayer types (financial investments, others with their
// description, the dependents' income) among the amounts carried over from the
// other fichas and demonstratives, which are shown read-only, and the total.
#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

namespace orva {

class RendTribExclusiva;

class TfmTribExcl : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3030;

    TfmTribExcl();

    void carregar(const IdDeclaracao& id) override;
    void gravar() override;

protected:
    void campoAlterado() override;

private:
    void criarControles();
    RendTribExclusiva& registro();

    IdDeclaracao id_;
};

}  // namespace orva
