#include "calc/FachadaConversao.hpp"

#include "model/IFachadaORVA.hpp"

namespace orva {

Declaracao& FachadaConversao::recuperarDeclaracao(const IdDeclaracao& id) {
    return fachada_.recuperarDeclaracao(id);
}
void FachadaConversao::salvarDeclaracao(const IdDeclaracao& id) {
    fachada_.salvarDeclaracao(id);
}
void FachadaConversao::reiniciar() {
    fachada_.reiniciar();
}
void FachadaConversao::preencherResumoCompleta(const IdDeclaracao& id, CalculosResumoCompleta& resumo) {
    fachada_.preencherResumoCompleta(id, resumo);
}
RendImpostoPago& FachadaConversao::rendImpostoPago(const IdDeclaracao& id) {
    return fachada_.rendImpostoPago(id);
}
bool FachadaConversao::existeRendImpostoPago(const IdDeclaracao& id) {
    return fachada_.existeRendImpostoPago(id);
}
void FachadaConversao::salvarRendImpostoPago(const IdDeclaracao& id) {
    fachada_.salvarRendImpostoPago(id);
}
RendIsentosNaoTributaveis& FachadaConversao::rendIsentos(const IdDeclaracao& id) {
    return fachada_.rendIsentos(id);
}
void FachadaConversao::salvarRendIsentos(const IdDeclaracao& id) {
    fachada_.salvarRendIsentos(id);
}
RendTribExclusiva& FachadaConversao::rendTribExclusiva(const IdDeclaracao& id) {
    return fachada_.rendTribExclusiva(id);
}
void FachadaConversao::salvarRendTribExclusiva(const IdDeclaracao& id) {
    fachada_.salvarRendTribExclusiva(id);
}
double FachadaConversao::decimoTerceiroRendPJ(const IdDeclaracao& id, Beneficiario lista) {
    return fachada_.decimoTerceiroRendPJ(id, lista);
}
bool FachadaConversao::temPrejuizoACompensarAR(const IdDeclaracao& id) {
    return fachada_.temPrejuizoACompensarAR(id);
}
void FachadaConversao::zerarPrejuizoExercicioAnteriorAR(const IdDeclaracao& id) {
    fachada_.zerarPrejuizoExercicioAnteriorAR(id);
}
double FachadaConversao::ajusteSimulacaoSimplificadaAR(const IdDeclaracao& id) {
    return fachada_.ajusteSimulacaoSimplificadaAR(id);
}

}  // namespace orva
