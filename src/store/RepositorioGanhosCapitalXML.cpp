/*
 * Builds the capital-gains repository: one demonstrative document over the return's capital-gains
 * file, to which the three imported lists and the carried totals are all bound, each with messages
 * made from its own noun.
 */
#include "store/RepositorioGanhosCapitalXML.hpp"

#include <string>

namespace orva {

namespace {

constexpr DescritorFichaXML kDocumento{
    nullptr, nullptr, TipoFicha::GanhosCapital,   "Ganhos de Capital", "Ganhos de Capital", "", "",
    nullptr, nullptr, DocumentoXML::GanhosCapital};

// The messages of a list or of the totals, by its noun.
MensagensParteXML mensagens(const std::string& nome) {
    const std::string p = "Repositório XML - ";
    // For the noun "Bens Móveis" the save error reads "Repositório XML - Erro salvando Bens
    // Móveis"; the exclude-before-recover message names the whole repository and is the same for
    // every list.
    return {p + "Erro recuperando cache local de " + nome, p + "Erro ao Incluir " + nome + " no repositório",
            p + "Excluir Repositório Ganhos de Capital antes de Recuperar Repositório",
            p + "Salvar " + nome + " antes de Recuperar " + nome, p + "Erro salvando " + nome};
}

}  // namespace

// Members start in declaration order, so documento_, declared first, exists before the lists and
// totals are handed it.
RepositorioGanhosCapitalXML::RepositorioGanhosCapitalXML(IRepositorioORVAXML& repositorio)
    : documento_(repositorio, kDocumento, "GanhosCapital",
                 "Repositório XML - Erro liberando objetos do repositório de Ganhos de Capital"),
      imoveis_(documento_, "BensImoveis", "Bem", mensagens("Bens Imóveis")),
      moveis_(documento_, "BensMoveis", "Bem", mensagens("Bens Móveis")),
      participacoes_(documento_, "BensParticipacao", "PS", mensagens("Bens Participações Societária")),
      transportes_(documento_, "TransportesGCap", mensagens("Transportes Ganho de Capital")) {}

}  // namespace orva
