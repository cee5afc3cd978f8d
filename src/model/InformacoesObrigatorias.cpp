/*
 * Checks the ficha "Outras Informações Obrigatórias" and the administrator's CPF of the ficha
 * "Espólio", adding issues to the list the caller passes. Neither check raises for the cases it
 * tests: each finding becomes an issue through a ColetorPendencias bound to the ficha, so one call
 * can report several issues at once.
 */
#include "model/InformacoesObrigatorias.hpp"

#include <array>
#include <string>

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"
#include "pending/CatalogoCampos.hpp"

namespace orva {

namespace {

// The questions in the order they are asked: each is the field of its own issue.
constexpr std::array<IdCampo, 3> kPerguntas = {IdCampo::PerguntaMudancaEndereco, IdCampo::PerguntaConjunta,
                                               IdCampo::PerguntaRetificadora};

}  // namespace

void InformacoesObrigatorias::verificarPendencias(TresValores mudancaEndereco, TresValores declaracaoConjunta,
                                                  TresValores retificadora, std::string_view numeroReciboAnterior,
                                                  ListaPendencias& lista) {
    // Every issue of this call belongs to the ficha OutrasInformacoes, and the collector files
    // each one there.
    ColetorPendencias c(lista, IdFicha::OutrasInformacoes);
    // Kept in the same order as kPerguntas, so each answer at index i is reported under the
    // question field at index i.
    const std::array<TresValores, 3> respostas = {mudancaEndereco, declaracaoConjunta, retificadora};
    for (std::size_t i = 0; i < kPerguntas.size(); ++i)
        if (respostas[i] == kNaoRespondido)
            c.erro(kPerguntas[i], CatalogoCampos::rotulo(kPerguntas[i]) + " sem resposta");

    // Only a definite "yes" asks for the previous receipt; "no" and undecided skip it.
    if (retificadora != kSim) return;
    // Surrounding blanks do not count, so "   " is treated as an empty receipt.
    const std::string recibo = TClasseStr::trim(numeroReciboAnterior);
    if (recibo.empty()) {
        // This is a warning, not an error, and the check stops here because there is no number to
        // validate.
        c.aviso(IdCampo::ReciboAnterior, "Nº do recibo da declaração anterior é obrigatório");
        return;
    }
    // Only ENumeroReciboInvalido becomes a warning; any other exception from the validator reaches
    // the caller.
    try {
        ClasseNumeroRecibo::verificar(recibo);
    } catch (const ENumeroReciboInvalido&) {
        c.aviso(IdCampo::ReciboAnterior, "Nº do recibo da declaração anterior inválido");
    }
}

void InformacoesObrigatorias::verificarCpfInventariante(std::string_view cpfInventariante,
                                                        std::string_view cpfContribuinte, ListaPendencias& lista) {
    // No administrator given: nothing to compare (a blank CPF is not the taxpayer's).
    const std::string inventariante = TClasseStr::trim(cpfInventariante);
    // The two CPFs are compared as text after trimming, so a masked and an unmasked form of the
    // same CPF are not equal.
    if (inventariante.empty() || inventariante != TClasseStr::trim(cpfContribuinte)) return;
    // The message is its field's label.
    ColetorPendencias(lista, IdFicha::Espolio)
        .erro(IdCampo::InventarianteCpfDoContribuinte,
              CatalogoCampos::rotulo(IdCampo::InventarianteCpfDoContribuinte));
}

}  // namespace orva
