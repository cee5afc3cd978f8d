#pragma once
// What a node of the tree shows while its ficha is not part of the program yet:
// the ficha's name and a notice. It holds nothing of the return and has
// nothing to save.
#include "ui/fichas/TFrameGenerico.hpp"

namespace orva {

class TFrameIndisponivel : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr const char* kAviso = "Esta ficha ainda não está disponível nesta versão do programa.";

    explicit TFrameIndisponivel(const QString& nome);

    void carregar(const IdDeclaracao&) override {}
    // An issue of this ficha is shown as the ficha itself, without a field.
    void carregarComPendencia(const IdDeclaracao&, const Pendencia&) override {}
    void gravar() override {}
};

}  // namespace orva
