#pragma once
// The questions of the writing for delivery (GravacaoEntrega), one function
// each. The writing dialog answers them with its screens, orvacli with its
// options (--sim) and the account and quotas given before, a test with a
// script. The offer of the simplified model, a step of the writing, asks
// through the conversion's own port (PerguntasConversao).
#include <optional>

#include "model/IdDeclaracao.hpp"
#include "model/InformacoesBancarias.hpp"
#include "pending/Pendencia.hpp"
#include "usecases/PortaAvisos.hpp"

namespace orva {

// What to do with a return whose pending issues are only warnings.
enum class EscolhaPendencias { Corrigir, Gravar, Cancelar };

class PerguntasGravacaoEntrega : public PortaAvisos {
public:
    // The folder holds the return's file delivered with its receipt; the
    // return is rectifying: true writes over the delivered file.
    virtual bool substituirEntregue() = 0;
    // The return was written before: true writes it again.
    virtual bool gravarDeNovo() = 0;
    // The return has tax to refund: the account for the refund (the stored
    // one, `atual`, offered), or nothing when the user gives none (the writing
    // stops). The bank must be one of the banks table.
    virtual std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao& id,
                                                                 const InformacoesBancarias& atual) = 0;
    // The return has tax to pay: the number of quotas (the stored one, `atual`,
    // offered). A number above what the tax allows is brought down, with a notice.
    virtual int numeroQuotas(const IdDeclaracao& id, int atual) = 0;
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
