#include "model/InformacoesObrigatorias.hpp"

#include <array>
#include <string>

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

// The questions as the ficha shows them, in the order they are asked: each is
// the field of its own issue.
const std::array<const char*, 3> kPerguntas = {
    "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
    "Pergunta \"Esta declaração é em conjunto\"",
    "Pergunta \"Esta declaração é retificadora\"",
};

const char* const kCampoRecibo = "Nº do recibo da declaração anterior";

}  // namespace

void InformacoesObrigatorias::verificarPendencias(TresValores mudancaEndereco, TresValores declaracaoConjunta,
                                                  TresValores retificadora, std::string_view numeroReciboAnterior,
                                                  ListaPendencias& lista) {
    ColetorPendencias c(lista, "Outras Informações Obrigatórias");
    const std::array<TresValores, 3> respostas = {mudancaEndereco, declaracaoConjunta, retificadora};
    for (std::size_t i = 0; i < kPerguntas.size(); ++i)
        if (respostas[i] == kNaoRespondido) c.erro(kPerguntas[i], std::string(kPerguntas[i]) + " sem resposta");

    if (retificadora != kSim) return;
    const std::string recibo = TClasseStr::trim(numeroReciboAnterior);
    if (recibo.empty()) {
        c.aviso(kCampoRecibo, "Nº do recibo da declaração anterior é obrigatório");
        return;
    }
    try {
        ClasseNumeroRecibo::verificar(recibo);
    } catch (const ENumeroReciboInvalido&) {
        c.aviso(kCampoRecibo, "Nº do recibo da declaração anterior inválido");
    }
}

void InformacoesObrigatorias::verificarCpfInventariante(std::string_view cpfInventariante,
                                                        std::string_view cpfContribuinte, ListaPendencias& lista) {
    // No administrator given: nothing to compare (a blank CPF is not the taxpayer's).
    const std::string inventariante = TClasseStr::trim(cpfInventariante);
    if (inventariante.empty() || inventariante != TClasseStr::trim(cpfContribuinte)) return;
    ColetorPendencias(lista, "Espólio").erro(kCpfInventarianteDoContribuinte, kCpfInventarianteDoContribuinte);
}

}  // namespace orva
