/*
 * Implements the conversion's port over the program's facade by handing each call to one of its
 * parts: the store of returns, the summaries, the incomes and the rural activity. Nothing is kept
 * between calls besides the facade reference. The references returned are those the parts give
 * back, so how long they stay valid is up to those parts.
 */
#include "calc/FachadaConversao.hpp"

#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaResumos.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

// Returned by reference as the store gives it, so the caller edits the store's own object, not a
// copy.
Declaracao& FachadaConversao::recuperarDeclaracao(const IdDeclaracao& id) {
    return fachada_.declaracoes().recuperarDeclaracao(id);
}
void FachadaConversao::salvarDeclaracao(const IdDeclaracao& id) {
    fachada_.declaracoes().salvarDeclaracao(id);
}
void FachadaConversao::reiniciar() {
    fachada_.declaracoes().reiniciar();
}
void FachadaConversao::preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) {
    fachada_.resumos().preencherResumoCompleta(id, resumo);
}
RendImpostoPago& FachadaConversao::rendImpostoPago(const IdDeclaracao& id) {
    return fachada_.rendimentos().rendImpostoPago(id);
}
bool FachadaConversao::existeRendImpostoPago(const IdDeclaracao& id) {
    return fachada_.rendimentos().existeRendImpostoPago(id);
}
void FachadaConversao::salvarRendImpostoPago(const IdDeclaracao& id) {
    fachada_.rendimentos().salvarRendImpostoPago(id);
}
RendIsentosNaoTributaveis& FachadaConversao::rendIsentos(const IdDeclaracao& id) {
    return fachada_.rendimentos().rendIsentos(id);
}
void FachadaConversao::salvarRendIsentos(const IdDeclaracao& id) {
    fachada_.rendimentos().salvarRendIsentos(id);
}
RendTribExclusiva& FachadaConversao::rendTribExclusiva(const IdDeclaracao& id) {
    return fachada_.rendimentos().rendTribExclusiva(id);
}
void FachadaConversao::salvarRendTribExclusiva(const IdDeclaracao& id) {
    fachada_.rendimentos().salvarRendTribExclusiva(id);
}
// lista is passed through unchanged; which beneficiaries are summed is decided by the incomes
// part.
double FachadaConversao::decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return fachada_.rendimentos().decimoTerceiroRendPJ(id, lista);
}
bool FachadaConversao::temPrejuizoACompensarAR(const IdDeclaracao& id) {
    return fachada_.atividadeRural().temPrejuizoACompensarAR(id);
}
void FachadaConversao::zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) {
    fachada_.atividadeRural().zerarPrejuizoExercicioAnteriorAR(id);
}
double FachadaConversao::ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) {
    return fachada_.atividadeRural().ajusteSimulacaoSimplificadaAR(id);
}

}  // namespace orva
