#pragma once
// The questions of the writing for delivery (GravacaoEntrega) as the window
// asks them: the message boxes of the message service, the refund dialog, the
// quotas dialog, the "&Corrigir"/"&Gravar"/"&Cancelar" box of the warnings and
// the wait cursor while the file is written. The conversion's questions, a
// step of the writing, go through the message service too
// (PerguntasConversaoMensagens).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "usecases/PerguntasGravacaoEntrega.hpp"

namespace orva {

class CursorTemporario;

class PerguntasGravacaoJanela final : public PerguntasGravacaoEntrega {
public:
    using AbrirPendencias = std::function<void(const IdDeclaracao&)>;

    // The dialogs open over `pai`; the list of pending issues opens through
    // `abrirPendencias` (the writing dialog closes itself there too).
    explicit PerguntasGravacaoJanela(QWidget* pai, AbrirPendencias abrirPendencias = {});
    ~PerguntasGravacaoJanela() override;

    bool substituirEntregue() override;
    bool gravarDeNovo() override;
    std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao& id,
                                                         const InformacoesBancarias& atual) override;
    int numeroQuotas(const IdDeclaracao& id, int atual) override;
    bool abrirPendenciasComErros(const ListaPendencias& pendencias) override;
    EscolhaPendencias soAvisos(const ListaPendencias& pendencias) override;
    void abrirPendencias(const IdDeclaracao& id) override;
    void informar(const Aviso& aviso) override;
    void ocupado(bool ocupado) override;

private:
    QPointer<QWidget> pai_;
    AbrirPendencias abrirPendencias_;
    std::unique_ptr<CursorTemporario> ampulheta_;
};

}  // namespace orva
