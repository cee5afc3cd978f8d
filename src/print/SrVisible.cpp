/*
 * Builds the tables of boxes the parts page offers for each model of return, complete and
 * simplified, and turns a list of checked box names into a set of section flags. The constructor
 * starts with every flag set except the spouse's simplified layout and the calculation memo.
 * dasCaixas checks every name against the model's table first, then clears the flags of each box
 * not named, and sets the memo flag only when its box is named.
 */
#include "print/SrVisible.hpp"

#include <algorithm>

#include "core/Excecoes.hpp"

namespace orva {

namespace {

using S = SrVisible;

// Boxes of the complete model, in the order caixas hands them out. Only the spouse's box clears
// two flags, Conjuge and ConjugeSimplificada; every other box clears one.
constexpr SrVisible::Caixa kCompleta[] = {
    {"Identificação do contribuinte", "identificacao", {S::Identificacao, 0}},
    {"Outras informações obrigatórias", "outras-informacoes", {S::OutrasInformacoes, 0}},
    {"Rend. receb. de pes. jurídicas pelo titular", "pj-titular", {S::PJTitular, 0}},
    {"Rend. receb. de pes. jur. pelos dependentes", "pj-dependentes", {S::PJDependentes, 0}},
    {"Rend. receb. de pes. físicas pelo titular", "pf-titular", {S::PFTitular, 0}},
    {"Rend. receb. de pes. fís. pelos dependentes ", "pf-dependentes", {S::PFDependentes, 0}},
    {"Rendimentos isentos e não-tributáveis", "isentos", {S::Isentos, 0}},
    {"Rend. sujeitos à tribut. exclusiva/definitiva", "exclusivos", {S::Exclusivos, 0}},
    {"Imposto pago", "imposto-pago", {S::ImpostoPago, 0}},
    {"Dependentes", "dependentes", {S::Dependentes, 0}},
    {"Pagamentos e doações efetuados", "pagamentos", {S::Pagamentos, 0}},
    {"Declaração de bens e direitos", "bens", {S::Bens, 0}},
    {"Dívidas e ônus reais", "dividas", {S::Dividas, 0}},
    {"Informações do cônjuge", "conjuge", {S::Conjuge, S::ConjugeSimplificada}},
    {"Espólio", "espolio", {S::Espolio, 0}},
    {"Memória de cálculo", "memoria-calculo", {S::MemoriaCalculo, 0}},
    {"RESUMO", "resumo", {S::ResumoCompleta, 0}},
};

// The simplified model uses its own PJ and summary flags and has the "demais" and "transportes"
// boxes instead of the PF, exempt, exclusive, tax-paid and payments boxes. Shared names such as
// "bens" are valid in both tables.
constexpr SrVisible::Caixa kSimplificada[] = {
    {"Identificação do contribuinte", "identificacao", {S::Identificacao, 0}},
    {"Outras informações obrigatórias", "outras-informacoes", {S::OutrasInformacoes, 0}},
    {"Rend. receb. de pes. jurídicas pelo titular", "pj-titular", {S::PJTitularSimplificada, 0}},
    {"Rend. receb. de pes. jur. pelos dependentes", "pj-dependentes", {S::PJDependentesSimplificada, 0}},
    {"Declaração de bens e direitos", "bens", {S::Bens, 0}},
    {"Dívidas e ônus reais", "dividas", {S::Dividas, 0}},
    {"Informações do cônjuge", "conjuge", {S::Conjuge, S::ConjugeSimplificada}},
    {"Espólio", "espolio", {S::Espolio, 0}},
    {"Demais rendim. e imposto pago do titular", "demais-titular", {S::DemaisTitular, 0}},
    {"Demais rend. e imp. pago dos dependentes", "demais-dependentes", {S::DemaisDependentes, 0}},
    {"Dependentes", "dependentes", {S::Dependentes, 0}},
    {"Transportes", "transportes", {S::Transportes, 0}},
    {"Memória de cálculo", "memoria-calculo", {S::MemoriaCalculo, 0}},
    {"RESUMO", "resumo", {S::ResumoSimplificada, 0}},
};

}  // namespace

SrVisible::SrVisible() {
    flags_.fill(true);
    // These two are the only flags cleared by default, so a fresh selection prints everything
    // else.
    definir(ConjugeSimplificada, false);
    definir(MemoriaCalculo, false);
}

std::span<const SrVisible::Caixa> SrVisible::caixas(bool completa) {
    if (completa) return kCompleta;
    return kSimplificada;
}

SrVisible SrVisible::dasCaixas(bool completa, const std::vector<std::string>& nomes) {
    const std::span<const Caixa> lista = caixas(completa);
    // Every name is validated before a selection is built, so one unknown name raises without a
    // partial result. A name given twice is accepted.
    for (const std::string& nome : nomes) {
        const bool conhecida =
            std::any_of(lista.begin(), lista.end(), [&](const Caixa& c) { return nome == c.nome; });
        if (!conhecida) throw EErroOrva("Seção desconhecida para este modelo de declaração: " + nome);
    }
    SrVisible selecao;
    // Example with completa true and nomes {"bens"}: every other box clears its flags, so only
    // Bens remains set among the boxed flags. Flags 18 to 23 belong to no box of the complete
    // table and stay set.
    for (const Caixa& c : lista) {
        if (std::find(nomes.begin(), nomes.end(), c.nome) != nomes.end()) {
            // Memo starts cleared, so naming its box is what turns it on; other named boxes keep
            // the default true.
            if (c.flags[0] == MemoriaCalculo) selecao.definir(MemoriaCalculo, true);
            continue;
        }
        // A zero in the second slot marks a box with a single flag and is skipped, since flag 0
        // would index before the array.
        for (const int flag : c.flags) {
            if (flag != 0) selecao.definir(flag, false);
        }
    }
    return selecao;
}

}  // namespace orva
