/*
 * Describes every ficha in a fixed table in IdFicha order: its title, whether a rural ficha is the
 * Brazil one or the one abroad, and the ficha whose form it is drawn with, which is itself unless
 * the row names another. Lookups index the table by the enum value and check that the row found
 * carries the same id, so a table out of order throws logic_error. Full titles, with the place
 * appended, are built once on the first call to titulo; rural pairs a Brazil ficha with its twin
 * abroad through their shared base title.
 */
#include "pending/CatalogoFichas.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace orva {

namespace {

using F = IdFicha;

// Nenhum for every ficha outside rural activity; the place decides the suffix tituloComposto adds
// and what ruralNoExterior answers.
enum class Lugar { Nenhum, Brasil, Exterior };

struct DadosFicha {
    IdFicha ficha;
    const char* titulo;
    Lugar lugar = Lugar::Nenhum;  // the rural fichas' titles end in the place
    // The default reads the ficha member initialised just before it, so a row that names no form
    // is its own form.
    IdFicha formulario = ficha;
};

// Titles two fichas share.
constexpr const char* kRendimentosPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
// Three fichas carry this title, yet each keeps its own form, since none of their rows names
// another.
constexpr const char* kMoedaEstrangeira = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
// Each rural title from here down is shared by a Brazil row and an Exterior row, and rural finds
// the pair by comparing these texts.
constexpr const char* kIdentificacaoAR = "Dados e Identificação do Imóvel Explorado";
constexpr const char* kResultadoAR = "Apuração do Resultado";
constexpr const char* kRebanhoAR = "Movimentação do Rebanho";
constexpr const char* kBensAR = "Bens da Atividade Rural";
constexpr const char* kDividasAR = "Dívidas Vinculadas à Atividade Rural";
constexpr const char* kReceitasDespesasAR = "Receitas e Despesas";

// In the order of IdFicha.
const DadosFicha kFichas[] = {
    {F::Identificacao, "Identificação do Contribuinte"},
    {F::OutrasInformacoes, "Outras Informações Obrigatórias"},
    {F::RendPJTitular, "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
    {F::RendPJDependentes, "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes", Lugar::Nenhum,
     F::RendPJTitular},
    {F::RendPFTitular, kRendimentosPF},
    {F::RendPFDependentes, kRendimentosPF, Lugar::Nenhum, F::RendPFTitular},
    {F::Isentos, "Rendimentos Isentos e Não-Tributáveis"},
    {F::Exclusivos, "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
    {F::ImpostoPago, "Imposto Pago"},
    {F::Dependentes, "Dependentes"},
    {F::Pagamentos, "Pagamentos e Doações Efetuados"},
    {F::Bens, "Bens e Direitos"},
    {F::Dividas, "Dívidas e Ônus Reais"},
    {F::Conjuge, "Informações do Cônjuge"},
    {F::Espolio, "Espólio"},
    {F::RendImpPagoTitular, "Demais Rendimentos e Imposto Pago do Titular"},
    {F::RendImpPagoDependentes, "Demais Rendimentos e Imposto Pago dos Dependentes"},
    {F::Transportes, "Transportes"},
    {F::IdentificacaoARBrasil, kIdentificacaoAR, Lugar::Brasil},
    {F::ReceitasDespesasARBrasil, kReceitasDespesasAR, Lugar::Brasil},
    {F::ResultadoARBrasil, kResultadoAR, Lugar::Brasil},
    {F::RebanhoARBrasil, kRebanhoAR, Lugar::Brasil},
    {F::BensARBrasil, kBensAR, Lugar::Brasil},
    {F::DividasARBrasil, kDividasAR, Lugar::Brasil},
    {F::IdentificacaoARExterior, kIdentificacaoAR, Lugar::Exterior, F::IdentificacaoARBrasil},
    // The receipts and expenses abroad are a form of their own, by country.
    {F::ReceitasDespesasARExterior, kReceitasDespesasAR, Lugar::Exterior},
    {F::ResultadoARExterior, kResultadoAR, Lugar::Exterior, F::ResultadoARBrasil},
    {F::RebanhoARExterior, kRebanhoAR, Lugar::Exterior, F::RebanhoARBrasil},
    {F::BensARExterior, kBensAR, Lugar::Exterior, F::BensARBrasil},
    {F::DividasARExterior, kDividasAR, Lugar::Exterior, F::DividasARBrasil},
    {F::GanhosCapitalImoveis, "Ganhos de Capital - Bens Imóveis"},
    {F::GanhosCapitalMoveis, "Ganhos de Capital - Bens Móveis"},
    {F::GanhosCapitalParticipacoes, "Ganhos de Capital - Participações Societárias"},
    {F::MoedaEstrangeiraReais, kMoedaEstrangeira},
    {F::MoedaEstrangeiraMoeda, kMoedaEstrangeira},
    {F::MoedaEstrangeiraReaisMoeda, kMoedaEstrangeira},
    {F::MoedaEstrangeiraEspecie, "Moeda Estrangeira - Espécie"},
    {F::RendaVariavel, "Demonstrativo de Renda Variável"},
    {F::ResumoRendimentos, "Rendimentos Tributáveis e Deduções"},
    {F::ResumoCalculo, "Cálculo do Imposto"},
    {F::ResumoOutras, "Outras informações"},
    {F::ResumoSimplificada, "Resumo da Declaração", Lugar::Nenhum, F::ResumoCalculo},
};

constexpr std::size_t kQuantidade = std::size(kFichas);

// Checks both the range and that the row at the enum's index is that ficha, so a row missing or
// moved in kFichas turns into a logic_error here rather than a wrong title or form.
const DadosFicha& dados(IdFicha ficha) {
    const auto i = static_cast<std::size_t>(ficha);
    if (i >= kQuantidade || kFichas[i].ficha != ficha) throw std::logic_error("ficha fora do catálogo");
    return kFichas[i];
}

// For example BensARExterior gives "Bens da Atividade Rural - Exterior"; a ficha with
// Lugar::Nenhum keeps its title unchanged.
std::string tituloComposto(const DadosFicha& d) {
    switch (d.lugar) {
        case Lugar::Brasil: return std::string(d.titulo) + " - Brasil";
        case Lugar::Exterior: return std::string(d.titulo) + " - Exterior";
        case Lugar::Nenhum: break;
    }
    return d.titulo;
}

}  // namespace

const std::string& CatalogoFichas::titulo(IdFicha ficha) {
    static const auto titulos = [] {
        std::array<std::string, kQuantidade> t;
        for (std::size_t i = 0; i < kQuantidade; ++i) t[i] = tituloComposto(kFichas[i]);
        return t;
    }();
    (void)dados(ficha);
    return titulos[static_cast<std::size_t>(ficha)];
}

// In table order, which is the order of IdFicha.
const std::vector<IdFicha>& CatalogoFichas::todas() {
    static const auto fichas = [] {
        std::vector<IdFicha> v;
        for (const DadosFicha& d : kFichas) v.push_back(d.ficha);
        return v;
    }();
    return fichas;
}

IdFicha CatalogoFichas::formulario(IdFicha ficha) { return dados(ficha).formulario; }

bool CatalogoFichas::ruralNoExterior(IdFicha ficha) { return dados(ficha).lugar == Lugar::Exterior; }

// With exterior false the ficha comes back unchecked. Otherwise the first Exterior row whose base
// title equals the given ficha's is returned: rural(BensARBrasil, true) gives BensARExterior, and
// ReceitasDespesasARBrasil gives ReceitasDespesasARExterior even though that one has a form of its
// own. A non-rural ficha such as Bens finds no match and throws logic_error.
IdFicha CatalogoFichas::rural(IdFicha noBrasil, bool exterior) {
    if (!exterior) return noBrasil;
    for (const DadosFicha& d : kFichas)
        if (d.lugar == Lugar::Exterior && std::string_view(d.titulo) == dados(noBrasil).titulo)
            return d.ficha;
    throw std::logic_error("ficha rural sem par no exterior");
}

}  // namespace orva
