#pragma once
// The questions of the writing for delivery (GravacaoEntrega), one function
// each. The writing dialog answers them with its screens, orvacli with its
// options (--sim) and the account and quotas given before, a test with a
// script. The offer of the simplified model, a step of the writing, asks
// through the conversion's own port (PerguntasConversao).
#include <optional>

#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"
#include "usecases/PerguntasAcertoImposto.hpp"

namespace orva {

// What to do with a return whose pending issues are only warnings.
enum class EscolhaPendencias { Corrigir, Gravar, Cancelar };

// The refund's account and the number of quotas are the settling's questions
// (PerguntasAcertoImposto), a step of the writing.
class PerguntasGravacaoEntrega : public PerguntasAcertoImposto {
public:
    // The folder holds the return's file delivered with its receipt; the
    // return is rectifying: true writes over the delivered file.
    virtual bool substituirEntregue() = 0;
    // The return was written before: true writes it again.
    virtual bool gravarDeNovo() = 0;
    // Errors forbid the writing (it stops): true opens the list of pending issues.
    virtual bool abrirPendenciasComErros(const ListaPendencias& pendencias) = 0;
    // Only warnings: correct them (the list opens and the writing stops), write
    // anyway, or cancel.
    virtual EscolhaPendencias soAvisos(const ListaPendencias& pendencias) = 0;
    // The list of the return's pending issues, opened for correcting them.
    virtual void abrirPendencias(const IdDeclaracao& id) = 0;
    // While the file is being written (true), and once it is done or failed (false).
    virtual void ocupado(bool /*ocupado*/) {}
};

}  // namespace orva
