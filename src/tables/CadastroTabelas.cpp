/*
 * Keeps at most one registry alive at a time through a weak pointer. criar answers the living
 * registry or makes and installs a new one as the validator's lookup. The destructor uninstalls it
 * only while it is still the installed lookup. Table operations forward to the store, and the
 * checks walk the returned cursors from the first row, raising ElementoTabelaInvalidoException
 * when no row has the code.
 */
#include "tables/CadastroTabelas.hpp"

#include <array>
#include <optional>
#include <utility>

#include "core/Excecoes.hpp"

namespace orva {

namespace {

// A weak pointer lets the registry die with its last holder. A later criar then makes a new one
// over the store given at that time.
std::weak_ptr<CadastroTabelas>& unica() {
    static std::weak_ptr<CadastroTabelas> instancia;
    return instancia;
}

// Walks a copy of the cursor from the first row; the caller's cursor is not moved.
template <class Cursor>
bool contem(Cursor cursor, const std::string& codigo) {
    // The copy may stand anywhere, since a group's occupation cursor can have been moved by an
    // earlier walk. Resetting it makes the search cover every row.
    cursor.setPosicaoCursor(0);
    while (const auto* elemento = cursor.proximo()) {
        if (elemento->codigo() == codigo) return true;
    }
    return false;
}

using OperacaoTabela = ColecaoElementosTabela (CadastroTabelas::*)();

// Pairs a table with the registry operation that answers its rows, so tabelaSimples can pick the
// operation by table.
struct TabelaDaConsulta {
    TabelaReferencia tabela;
    OperacaoTabela operacao;
};

// The tables the validator names, except the places abroad, whose rows are
// not simple rows.
constexpr std::array<TabelaDaConsulta, 11> kTabelasDaConsulta = {{
    {TabelaReferencia::NaturezaOcupacao, &CadastroTabelas::naturezasOcupacao},
    {TabelaReferencia::UFs, &CadastroTabelas::ufs},
    {TabelaReferencia::Paises, &CadastroTabelas::paises},
    {TabelaReferencia::Dependencias, &CadastroTabelas::dependencias},
    {TabelaReferencia::TipoBens, &CadastroTabelas::tiposBens},
    {TabelaReferencia::TipoBensAR, &CadastroTabelas::tiposBensAR},
    {TabelaReferencia::TipoDivida, &CadastroTabelas::tiposDivida},
    {TabelaReferencia::TipoPagamentos, &CadastroTabelas::tiposPagamentos},
    {TabelaReferencia::TipoAtividadesRurais, &CadastroTabelas::tiposAtividadesRurais},
    {TabelaReferencia::CondicoesExploracao, &CadastroTabelas::condicoesExploracao},
    {TabelaReferencia::Bancos, &CadastroTabelas::bancos},
}};

}  // namespace

std::shared_ptr<CadastroTabelas> CadastroTabelas::criar(std::shared_ptr<IRepositorioTabelas> repositorio) {
    // When a registry already lives, the store passed in is dropped and nothing is installed
    // again.
    if (auto viva = unica().lock()) return viva;
    auto nova = std::make_shared<CadastroTabelas>(Chave{}, std::move(repositorio));
    unica() = nova;
    // The lookup gets a plain pointer; the destructor takes it away while it is still the one
    // installed.
    IConsultaTabelas::instalar(nova.get());
    return nova;
}

CadastroTabelas& CadastroTabelas::instancia() {
    // lock() fails once the last holder has released the registry.
    const auto viva = unica().lock();
    if (!viva) throw ECadastroTabelas("Singleton do Cadastro de Tabelas não configurado.");
    // Somebody else holds it, so it outlives this reference's use.
    return *viva;
}

// Chave is private, so only criar can build a registry, even though make_shared needs a public
// constructor.
CadastroTabelas::CadastroTabelas(Chave, std::shared_ptr<IRepositorioTabelas> repositorio)
    : repositorio_(std::move(repositorio)) {}

CadastroTabelas::~CadastroTabelas() {
    // A lookup installed after this registry (a test double) stays in place.
    try {
        // Comparing addresses tells whether this registry is still the installed lookup.
        if (&IConsultaTabelas::atual() != this) return;
    } catch (const ECadastroTabelas&) {
        return;  // nothing installed: nothing to take away
    }
    IConsultaTabelas::instalar(nullptr);
}

// Each table operation passes the store's cursor on unchanged; reading the table and its errors
// belong to the store.
ColecaoElementosTabela CadastroTabelas::naturezasOcupacao() { return repositorio_->naturezasOcupacao(); }
ColecaoElementosTabela CadastroTabelas::ocupacoesPrincipais() { return repositorio_->ocupacoesPrincipais(); }
ColecaoRepresentacao CadastroTabelas::representacoes() { return repositorio_->representacoes(); }
ColecaoElementosTabela CadastroTabelas::ufs() { return repositorio_->ufs(); }
ColecaoElementosTabela CadastroTabelas::paises() { return repositorio_->paises(); }
ColecaoElementosTabela CadastroTabelas::dependencias() { return repositorio_->dependencias(); }
ColecaoElementosTabela CadastroTabelas::tiposBens() { return repositorio_->tiposBens(); }
ColecaoElementosTabela CadastroTabelas::tiposBensAR() { return repositorio_->tiposBensAR(); }
ColecaoElementosTabela CadastroTabelas::tiposDivida() { return repositorio_->tiposDivida(); }
ColecaoElementosTabela CadastroTabelas::tiposPagamentos() { return repositorio_->tiposPagamentos(); }
ColecaoElementosTabela CadastroTabelas::tiposAtividadesRurais() { return repositorio_->tiposAtividadesRurais(); }
ColecaoElementosTabela CadastroTabelas::condicoesExploracao() { return repositorio_->condicoesExploracao(); }
ColecaoElementosTabela CadastroTabelas::bancos() { return repositorio_->bancos(); }

void CadastroTabelas::verificarElemento(ColecaoElementosTabela tabela, const std::string& codigo) {
    // contem restarts the cursor from its first row, so the position the cursor has on entry does
    // not matter.
    if (!contem(std::move(tabela), codigo)) throw ElementoTabelaInvalidoException();
}

std::optional<ColecaoElementosTabela> CadastroTabelas::tabelaSimples(TabelaReferencia tabela) {
    // A linear search over the eleven entries; the matching entry's operation is called through
    // its member pointer.
    for (const auto& t : kTabelasDaConsulta)
        if (t.tabela == tabela) return (this->*t.operacao)();
    return std::nullopt;
}

void CadastroTabelas::verificarElemento(TabelaReferencia tabela, const std::string& codigo) {
    // Representacoes is checked against the places abroad, which tabelaSimples does not cover. Any
    // other table not in kTabelasDaConsulta rejects every code.
    if (tabela == TabelaReferencia::Representacoes) return verificarRepresentacao(codigo);
    if (auto simples = tabelaSimples(tabela)) return verificarElemento(std::move(*simples), codigo);
    throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::verificarOcupacao(const std::string& codigo) {
    auto grupos = ocupacoesPrincipais();
    // Only the groups' occupations are searched; a group's own code does not count as an
    // occupation.
    while (auto* grupo = grupos.proximo()) {
        const auto* ocupacoes = grupo->filhos();
        // A row whose filhos() is null has no occupations and is passed over.
        if (ocupacoes && contem(*ocupacoes, codigo)) return;
    }
    throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::verificarRepresentacao(const std::string& codigo) {
    if (!contem(representacoes(), codigo)) throw ElementoTabelaInvalidoException();
}

}  // namespace orva
