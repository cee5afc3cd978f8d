/*
 * Settles a return's balance through the facade and a question port. For a refund it sets the
 * credit account; for tax to pay it sets the number of quotas. After each question the return is
 * fetched again by id, because an answer can change or reload the stored return. The save then
 * uses that return's own id.
 */
#include "usecases/AcertoImposto.hpp"

#include "calc/RegrasRestituicao.hpp"
#include "core/Excecoes.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

namespace {

// Two accounts match only when bank, branch, branch check digit, account and account check digit
// are all equal.
bool mesmaConta(const InformacoesBancarias& a, const InformacoesBancarias& b) {
    return a.codigoBanco() == b.codigoBanco() && a.codigoAgencia() == b.codigoAgencia() &&
           a.dvAgencia() == b.dvAgencia() && a.contaCorrente() == b.contaCorrente() &&
           a.dvContaCorrente() == b.dvContaCorrente();
}

}  // namespace

AcertoImposto::AcertoImposto(IFachadaORVA& fachada, PerguntasAcertoImposto& perguntas)
    : fachada_(fachada), perguntas_(perguntas) {}

bool AcertoImposto::acertarRestituicao(const IdDeclaracao& id) {
    Declaracao& declaracao = fachada_.declaracoes().recuperarDeclaracao(id);
    // Saved under the return's own identity, never the caller's copy, which may
    // predate an answer given on another ficha (a rectifying return).
    if (RegrasRestituicao::enderecoNoExterior(declaracao)) {
        perguntas_.informar(Aviso::informacao(RegrasRestituicao::kMensagemExterior));
        RegrasRestituicao::contaNoExterior(declaracao);
        fachada_.declaracoes().salvarDeclaracao(declaracao.id());
        return true;
    }
    const std::optional<InformacoesBancarias> conta = perguntas_.contaRestituicao(id, declaracao.informacoesBancarias());
    // No answer means nothing is stored or saved, and false is returned.
    if (!conta) return false;
    Declaracao& depois = fachada_.declaracoes().recuperarDeclaracao(id);
    // The account as stored (kept, or stored already by a screen that saves as it is typed) is not saved again.
    if (mesmaConta(*conta, depois.informacoesBancarias())) return true;
    RegrasRestituicao::informarDadosBancarios(depois, *conta);
    fachada_.declaracoes().salvarDeclaracao(depois.id());
    return true;
}

bool AcertoImposto::informarConta(const IdDeclaracao& id) {
    // A return without a refund fails before any question is asked.
    if (RegrasRestituicao::perguntaEntrega(fachada_.declaracoes().recuperarDeclaracao(id)) !=
        RegrasRestituicao::PerguntaEntrega::Restituicao)
        throw EErroOrva(kSemRestituicao);
    return acertarRestituicao(id);
}

RegrasQuotas::Resultado AcertoImposto::acertarQuotas(const IdDeclaracao& id) {
    // The stored number is offered as the default answer.
    const int numero =
        perguntas_.numeroQuotas(id, fachada_.declaracoes().recuperarDeclaracao(id).quotas().numero);
    Declaracao& declaracao = fachada_.declaracoes().recuperarDeclaracao(id);
    const RegrasQuotas::Resultado resultado = RegrasQuotas::guardarNumeroQuotas(declaracao, numero);
    // A number above the maximum gives a notice; the return is saved in either case.
    if (resultado.acimaDoMaximo) perguntas_.informar(Aviso::informacao(RegrasQuotas::kMensagemLimite));
    fachada_.declaracoes().salvarDeclaracao(declaracao.id());
    return resultado;
}

}  // namespace orva
