/*
 * Holds the two fixed, flat lists of nodes for the form tree, one for the complete model and one
 * for the simplified model. Each list is that model's own entries, then the roots both models
 * share, then its summary entries. An entry's leading number goes up by one under the group above
 * it. A group entry carries a caption and no form. `legenda` gives an entry's own caption, or else
 * the catalogue title of its form.
 */
#include "ui/principal/ArvoreFichas.hpp"

#include <initializer_list>

#include "pending/CatalogoFichas.hpp"

namespace orva {

namespace {

using F = IdFicha;
// Marks an entry that is only a heading and has no form.
constexpr std::nullopt_t kGrupo = std::nullopt;

// The roots both models share, after the model's own fichas.
const std::vector<NoArvore> kRaizesComuns = {
    {0, "Atividade Rural", kGrupo},
    {1, "Brasil", kGrupo},
    {2, nullptr, F::IdentificacaoARBrasil},
    {2, nullptr, F::ReceitasDespesasARBrasil},
    {2, nullptr, F::ResultadoARBrasil},
    {2, nullptr, F::RebanhoARBrasil},
    {2, nullptr, F::BensARBrasil},
    {2, nullptr, F::DividasARBrasil},
    {1, "Exterior", kGrupo},
    {2, nullptr, F::IdentificacaoARExterior},
    {2, nullptr, F::ReceitasDespesasARExterior},
    {2, nullptr, F::ResultadoARExterior},
    {2, nullptr, F::RebanhoARExterior},
    {2, nullptr, F::BensARExterior},
    {2, nullptr, F::DividasARExterior},
    {0, "Ganhos de Capital", kGrupo},
    {1, nullptr, F::GanhosCapitalImoveis},
    {1, nullptr, F::GanhosCapitalMoveis},
    {1, nullptr, F::GanhosCapitalParticipacoes},
    {0, "Moeda Estrangeira", kGrupo},
    {1, "Bens, Direitos ou Aplicações Financeiras", kGrupo},
    {2, "Rend. Auferidos em Reais", F::MoedaEstrangeiraReais},
    {2, "Rend. Auferidos em Moeda Estrangeira", F::MoedaEstrangeiraMoeda},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", F::MoedaEstrangeiraReaisMoeda},
    {1, "Espécie", F::MoedaEstrangeiraEspecie},
    {0, "Renda Variável", F::RendaVariavel},
};

// Concatenates the parts in the order given. For example, `kCompleta` is 18 own entries, 26 shared
// and 4 summary, 48 in all.
std::vector<NoArvore> juntar(std::initializer_list<std::vector<NoArvore>> partes) {
    std::vector<NoArvore> nos;
    for (const auto& parte : partes) nos.insert(nos.end(), parte.begin(), parte.end());
    return nos;
}

// Defined after `kRaizesComuns` in the same file, so that list is already initialized when its
// entries are copied here.
const std::vector<NoArvore> kCompleta = juntar({{
    {0, "Declaração Completa", kGrupo, true},
    {1, nullptr, F::Identificacao},
    {1, nullptr, F::OutrasInformacoes},
    {1, "Rend. Trib. Receb. de PJ", kGrupo},
    {2, "pelo Titular", F::RendPJTitular},
    {2, "pelos Dependentes", F::RendPJDependentes},
    {1, "Rend. Trib. Receb. de PF/Exterior", kGrupo},
    {2, "pelo Titular", F::RendPFTitular},
    {2, "pelos Dependentes", F::RendPFDependentes},
    {1, "Rend. Isentos e não-tributáveis", F::Isentos},
    {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", F::Exclusivos},
    {1, nullptr, F::ImpostoPago},
    {1, nullptr, F::Dependentes},
    {1, nullptr, F::Pagamentos},
    {1, nullptr, F::Bens},
    {1, nullptr, F::Dividas},
    {1, nullptr, F::Conjuge},
    {1, nullptr, F::Espolio},
}, kRaizesComuns, {
    {0, "Resumo da Declaração", kGrupo, true},
    {1, nullptr, F::ResumoRendimentos},
    {1, nullptr, F::ResumoCalculo},
    {1, nullptr, F::ResumoOutras},
}});

// 15 own entries, 26 shared and the single simplified summary: 42 in all.
const std::vector<NoArvore> kSimplificada = juntar({{
    {0, "Declaração Simplificada", kGrupo, true},
    {1, nullptr, F::Identificacao},
    {1, nullptr, F::OutrasInformacoes},
    {1, "Rend. Trib. Receb. de PJ", kGrupo},
    {2, "pelo Titular", F::RendPJTitular},
    {2, "pelos Dependentes", F::RendPJDependentes},
    {1, "Demais Rendimentos e Imposto Pago", kGrupo},
    {2, "do Titular", F::RendImpPagoTitular},
    {2, "dos Dependentes", F::RendImpPagoDependentes},
    {1, nullptr, F::Transportes},
    {1, nullptr, F::Dependentes},
    {1, nullptr, F::Bens},
    {1, nullptr, F::Dividas},
    {1, nullptr, F::Conjuge},
    {1, nullptr, F::Espolio},
}, kRaizesComuns, {
    {0, nullptr, F::ResumoSimplificada},
}});

}  // namespace

// Returns a reference to a static list, which stays valid for the whole program.
const std::vector<NoArvore>& ArvoreFichas::nos(bool completa) { return completa ? kCompleta : kSimplificada; }

const char* ArvoreFichas::legenda(const NoArvore& no) {
    // An entry with no caption must have a form, because `*no.ficha` is read in that case. Every
    // null caption in both tables is paired with a form.
    return no.legenda ? no.legenda : CatalogoFichas::titulo(*no.ficha).c_str();
}

}  // namespace orva
