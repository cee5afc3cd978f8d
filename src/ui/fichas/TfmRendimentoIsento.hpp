#pragma once
// The ficha "Rendimentos Isentos e Não-Tributáveis": the exempt amounts the
// taxpayer types, the rural activity's exempt part (read-only), the
// capital-gains line, which is not typed but filled in its own dialog, and the
// total, refreshed after every field. The ficha is saved whenever it is left.
#include <optional>

#include "model/IdDeclaracao.hpp"
#include "ui/base/TFrameGenerico.hpp"

class QLineEdit;

namespace orva {

class RendIsentosNaoTributaveis;

class TfmRendimentoIsento : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3025;

    TfmRendimentoIsento();

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;

    // The capital-gains dialog, focused on the field of that label; the ficha
    // is saved first and shows the amount to be carried over afterwards.
    void abrirGanhosCapital(std::optional<IdCampo> campoFoco = std::nullopt);

protected:
    void campoAlterado() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criarControles();
    RendIsentosNaoTributaveis& registro();

    IdDeclaracao id_;
    QLineEdit* edGanhosCapital_ = nullptr;
};

}  // namespace orva
