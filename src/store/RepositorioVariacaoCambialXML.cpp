/*
 * Sets up the foreign-currency demonstrative: one document-level helper for "VC<id>.xml" under the
 * root "VariacaoCambial", four lists of "Variacao" items bound to it (one per kind of operation),
 * and the carried totals. The lists and totals take documento_ by reference, so it must be built
 * before them, which its declaration first in the class ensures. The error texts are assembled
 * here from a common prefix and name.
 */
#include "store/RepositorioVariacaoCambialXML.hpp"

#include <string>

namespace orva {

namespace {

const std::string kPrefixo = "Repositório XML - ";
const std::string kNome = "Variação Cambial";
const std::string kTransportes = "Transportes Variação Cambial";

// It has no container, sibling or part names: the descriptor stands for the whole demonstrative
// document, selected by DocumentoXML::VariacaoCambial rather than by an element.
constexpr DescritorFichaXML kDocumentoVariacaoCambial{nullptr,
                                       nullptr,
                                       TipoFicha::VariacaoCambial,
                                       "Variação Cambial",
                                       "Variação Cambial",
                                       "Repositório XML - Erro recuperando Variação Cambial",
                                       "",
                                       nullptr,
                                       nullptr,
                                       DocumentoXML::VariacaoCambial};

// Every kind of operation speaks of the demonstrative as a whole.
MensagensParteXML mensagensOperacoes() {
    // The five messages, in order: recovering, including, exclude before recover, save before
    // recover, saving. For example, the first is "Repositório XML - Erro recuperando Variação
    // Cambial".
    return {kPrefixo + "Erro recuperando " + kNome, kPrefixo + "Erro ao Incluir " + kNome + " no repositório",
            kPrefixo + "Excluir Repositório " + kNome + " antes de Recuperar Repositório " + kNome,
            kPrefixo + "Salvar " + kNome + " antes de Recuperar " + kNome,
            kPrefixo + "Erro salvando " + kNome};
}

MensagensParteXML mensagensTransportes() {
    return {kPrefixo + "Erro recuperando " + kTransportes,
            kPrefixo + "Erro ao Incluir " + kTransportes + " no repositório",
            kPrefixo + "Excluir Repositório " + kNome + " antes de Recuperar Repositório " + kNome,
            kPrefixo + "Salvar " + kTransportes + " antes de Recuperar " + kTransportes,
            kPrefixo + "Erro salvando " + kTransportes};
}

}  // namespace

RepositorioVariacaoCambialXML::RepositorioVariacaoCambialXML(IRepositorioORVAXML& repositorio)
    : documento_(repositorio, kDocumentoVariacaoCambial, "VariacaoCambial",
                 "Repositório XML - Erro liberando objetos do repositório de Variação Cambial"),
      reais_(documento_, "REAIS", "Variacao", mensagensOperacoes()),
      estrangeiras_(documento_, "ESTRANGEIRAS", "Variacao", mensagensOperacoes()),
      mistas_(documento_, "MISTAS", "Variacao", mensagensOperacoes()),
      especies_(documento_, "ESPECIES", "Variacao", mensagensOperacoes()),
      transportes_(documento_, "TransportesVC", mensagensTransportes()) {}

}  // namespace orva
