/*
 * Imports a rural cash-book file into a return's rural activity. The file is read into detached
 * copies of the Brazil months and result, and into a list of countries abroad. Only then, inside
 * one TransacaoImportacao, does gravarBrasil hand the months and result back to the store and save
 * them, and gravarExterior swap the stored countries for the file's. confirmar and
 * importarConfirmando put the replace question first.
 */
#include "imports/ImportarAtividadeRural.hpp"

#include <memory>
#include <vector>

#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ColecaoReceitasDespesasExteriorAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "imports/CopiaAParte.hpp"
#include "imports/PerguntasImportacao.hpp"
#include "imports/RepositorioImportacaoAtividadeRuralTXT.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

namespace {

// Every Brazil read and write of the result in this file uses this location.
constexpr LocalAtividadeRural kBrasil = LocalAtividadeRural::Brasil;

using CopiaMeses = CopiaAParte<ReceitasDespesasAR, ColecaoReceitasDespesasAR, &ReceitasDespesasAR::mes>;

// The months go back through the copy and are saved before the result is assigned; the file's
// result replaces the stored Brazil one whole.
void gravarBrasil(IFachadaORVA& fachada, const IdDeclaracao& id, const CopiaMeses& meses,
                  const ResultadoAR& resultado) {
    meses.devolver(*fachada.atividadeRural().mesesReceitasDespesasAR(id));
    fachada.atividadeRural().salvarReceitasDespesasAR(id);
    fachada.atividadeRural().resultadoAR(id, kBrasil) = resultado;
    fachada.atividadeRural().salvarResultadoAR(id, kBrasil);
}

// Every stored country is excluded, including ones the file also holds, and each file country is
// added as a new heap copy. An empty list therefore leaves the activity abroad empty. The list is
// refreshed before it is saved.
void gravarExterior(IFachadaORVA& fachada, const IdDeclaracao& id,
                    const std::vector<ReceitaDespesaExteriorAR>& paises) {
    // The walk is over a copy of the list: each exclusion changes the store's.
    const std::vector<ReceitaDespesaExteriorAR*> anteriores =
        fachada.atividadeRural().listarReceitasDespesasExteriorAR(id)->itens();
    for (ReceitaDespesaExteriorAR* pais : anteriores)
        fachada.atividadeRural().excluirReceitaDespesaExteriorAR(id, pais);
    for (const ReceitaDespesaExteriorAR& pais : paises)
        fachada.atividadeRural().incluirReceitaDespesaExteriorAR(
            id, std::make_unique<ReceitaDespesaExteriorAR>(pais));
    fachada.atividadeRural().atualizarReceitasDespesasExteriorAR(id);
    fachada.atividadeRural().salvarReceitasDespesasExteriorAR(id);
}

}  // namespace

void ImportarAtividadeRural::importar(IFachadaORVA& fachada, const IdDeclaracao& id, const std::string& arquivo) {
    RepositorioImportacaoAtividadeRuralTXT repositorio(arquivo);
    repositorio.abrir();

    // The file fills copies of the months and of the result; the return takes
    // them, and the countries, only when the whole file was read.
    const CopiaMeses meses(*fachada.atividadeRural().mesesReceitasDespesasAR(id));
    // The file fills this collection, which is taken from the copy and not from the store's
    // months.
    ColecaoReceitasDespesasAR colecao = meses.colecao();
    // resultado is a value copy of the stored Brazil result. The file writes over its current
    // values, and the store keeps its own result until gravarBrasil assigns this one.
    ResultadoAR resultado = fachada.atividadeRural().resultadoAR(id, kBrasil);
    repositorio.preencherBrasil(colecao, resultado);
    // The countries are read as values before the transaction, so no pointer into the store is
    // held across it.
    const std::vector<ReceitaDespesaExteriorAR> paises = repositorio.paisesExterior();

    // Brazil is written before the countries abroad, inside the same transaction.
    TransacaoImportacao::executar(fachada, id, [&] {
        gravarBrasil(fachada, id, meses, resultado);
        gravarExterior(fachada, id, paises);
    });
}

bool ImportarAtividadeRural::confirmar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                       PerguntasImportacao& perguntas) {
    return perguntas.consentir(fachada.atividadeRural().atividadeRuralPreenchida(id),
                               PerguntasImportacao::Dados::AtividadeRural);
}

bool ImportarAtividadeRural::importarConfirmando(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                 const std::string& arquivo, PerguntasImportacao& perguntas) {
    // Nothing is read or written when the answer is no.
    if (!confirmar(fachada, id, perguntas)) return false;
    importar(fachada, id, arquivo);
    return true;
}

}  // namespace orva
