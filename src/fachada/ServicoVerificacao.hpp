#pragma once
// The verification of a return's pending issues: every ficha of the return is
// run in its fixed order and the issues are kept in the order found. The result
// is 0 when there is nothing, 1 when there are only warnings and 2 when there is
// at least one error (errors forbid writing the delivery file). The list is
// laid out as the list window and its printout show it: a heading with the
// ficha's name whenever the ficha changes, then one line per issue.
#include <string>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IFachadaORVA;

enum ResultadoVerificacao { kSemPendencias = 0, kSoAvisos = 1, kComErros = 2 };

// One line of the list: a heading (the ficha's name, not clickable) or an issue
// (its message as the message formatter ends it).
struct LinhaPendencia {
    bool cabecalho;
    std::string texto;
    const Pendencia* pendencia;  // nothing for a heading
};

class ServicoVerificacao {
public:
    // The facade must outlive the service.
    explicit ServicoVerificacao(IFachadaORVA& fachada) : fachada_(fachada) {}

    // Runs the check of the return and keeps its issues; writes "Verificando
    // pendências de " and the CPF to the activity log. Failures other than the
    // entities' rule failures end the run and reach the caller.
    ResultadoVerificacao verificar(const IdDeclaracao& id);
    // The issues of that return: the kept ones when it is the return verified
    // last, otherwise those of a new run.
    const ListaPendencias& pendencias(const IdDeclaracao& id);

    // The issues of the last run, in the order found.
    const ListaPendencias& pendencias() const { return pendencias_; }
    int erros() const;
    int avisos() const;

    static ResultadoVerificacao resultado(const ListaPendencias& lista);
    static std::vector<LinhaPendencia> linhas(const ListaPendencias& lista);
    // The lines the list shows when there is nothing to correct: two blank
    // lines, then the two lines of the text.
    static const std::vector<std::string>& linhasSemPendencias();

private:
    IFachadaORVA& fachada_;
    bool verificada_ = false;
    std::string identificador_;
    ListaPendencias pendencias_;
};

}  // namespace orva
