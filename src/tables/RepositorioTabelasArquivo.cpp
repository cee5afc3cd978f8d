/*
 * Reads each reference table file once, through the injected source or from disk, and caches its
 * parsed rows by table name. The public accessors build element lists from those rows and cache
 * them too, so every later call hands out a collection over the same shared list. Plain tables
 * take columns 0 and 1. Representations take four columns. Main occupations join the rows of
 * OcupPrincipal1 with those of OcupPrincipal2 by group code. A read failure is stored as a message
 * and thrown again on every request for that table.
 */
#include "tables/RepositorioTabelasArquivo.hpp"

#include <utility>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "core/TArqTools.hpp"
#include "core/TMsgErro.hpp"
#include "tables/ElementoTabelaComposite.hpp"

namespace orva {

namespace {

// TMsgErro::formatar fills %s with the file's full name; the same text covers a missing,
// unreadable or rejected file.
constexpr std::string_view kFalhaArquivo = "Erro de checksum ao ler o arquivo %s";

// Only EInOutError from the source becomes nothing here; any other exception from the source or
// the parser reaches the caller.
std::optional<std::vector<RegistroTabela>> lerArquivo(const RepositorioTabelasArquivo::Fonte& fonte,
                                                      const std::string& caminho, const DefinicaoTabela& def) {
    std::string bytes;
    try {
        // An empty Fonte falls back to GravacaoAtomica::ler on the path; both constructors without
        // a Fonte leave it empty.
        bytes = fonte ? fonte(caminho) : GravacaoAtomica::ler(caminho);
    } catch (const EInOutError&) {
        // A missing or unreadable file fails exactly like a damaged one; the
        // caller raises the table's message.
        return std::nullopt;
    }
    return ArquivoTabela::lerRegistros(bytes, def);
}

// Every group of level 1, in file order, with the level-2 rows of its code.
std::shared_ptr<const ListaElementosTabela> agruparOcupacoes(const std::vector<RegistroTabela>& grupos,
                                                             const std::vector<OcupacaoPrincipalNivel2>& nivel2) {
    // Each level-1 row is matched against every level-2 row, so the cost is groups times rows.
    auto lista = std::make_shared<ListaElementosTabela>();
    for (const auto& grupo : grupos) {
        auto filhos = std::make_shared<ListaElementosTabela>();
        for (const auto& ocupacao : nivel2) {
            // Children keep file order; a level-2 row whose group code matches no level-1 code
            // appears under no group.
            if (ocupacao.codigoGrupo() == grupo[0]) {
                filhos->push_back(std::make_unique<ElementoTabela>(ocupacao.codigo(), ocupacao.descricao()));
            }
        }
        // Column 0 of the level-1 row is the group's code and column 1 its description.
        lista->push_back(std::make_unique<ElementoTabelaComposite>(grupo[0], grupo[1], std::move(filhos)));
    }
    return lista;
}

}  // namespace

RepositorioTabelasArquivo::RepositorioTabelasArquivo(std::string pastaTabelas)
    : pastaTabelas_(std::move(pastaTabelas)) {}

RepositorioTabelasArquivo::RepositorioTabelasArquivo(std::string pastaTabelas, Fonte fonte)
    : pastaTabelas_(std::move(pastaTabelas)), fonte_(std::move(fonte)) {}

std::string RepositorioTabelasArquivo::caminhoArquivo(std::string_view nomeTabela) const {
    const std::string nome(nomeTabela);
    // A folder is joined with no separator added, so "/tabelas/" and "UFs" give
    // "/tabelas/UFs.txt"; without one, TArqTools::caminhoTabela decides the path.
    return pastaTabelas_ ? *pastaTabelas_ + nome + ".txt" : TArqTools::caminhoTabela(nome);
}

const std::vector<RegistroTabela>& RepositorioTabelasArquivo::registros(std::string_view nomeTabela) {
    // The std::less<> comparator lets the string_view be looked up without building a std::string.
    auto it = leituras_.find(nomeTabela);
    if (it == leituras_.end()) {
        // Each file is read at most once per run: a failure is remembered, not retried.
        const std::string caminho = caminhoArquivo(nomeTabela);
        Leitura leitura;
        // The table's definition gives the column layout the parser splits each record by.
        if (auto lidos = lerArquivo(fonte_, caminho, *TDefRepositorios::procurar(nomeTabela))) {
            leitura.registros = std::move(*lidos);
        } else {
            leitura.falha = TMsgErro::formatar(kFalhaArquivo, caminho);
        }
        // A failed read is cached with its message, the same as a successful one, so the file is
        // not opened again.
        it = leituras_.emplace(std::string(nomeTabela), std::move(leitura)).first;
    }
    // Every request for a failed table throws, so callers never see its empty row vector.
    if (!it->second.falha.empty()) throw EInOutBasesError(it->second.falha);
    return it->second.registros;
}

// Builds the list from column 0 (code) and column 1 (description) on first use and caches it by
// name, so later calls share the same list.
ColecaoElementosTabela RepositorioTabelasArquivo::simples(std::string_view nomeTabela) {
    auto it = simples_.find(nomeTabela);
    if (it == simples_.end()) {
        auto lista = std::make_shared<ListaElementosTabela>();
        for (const auto& registro : registros(nomeTabela)) {
            lista->push_back(std::make_unique<ElementoTabela>(registro[0], registro[1]));
        }
        it = simples_.emplace(std::string(nomeTabela), std::move(lista)).first;
    }
    return ColecaoElementosTabela(it->second);
}

const std::vector<OcupacaoPrincipalNivel2>& RepositorioTabelasArquivo::ocupacoesNivel2() {
    if (!ocupacoesNivel2_) {
        std::vector<OcupacaoPrincipalNivel2> linhas;
        // Columns 0, 1 and 2 are the group code, the code and the description. If registros
        // throws, the cache stays unset and the next call throws the stored message again.
        for (const auto& registro : registros("OcupPrincipal2")) linhas.emplace_back(registro[0], registro[1], registro[2]);
        ocupacoesNivel2_ = std::move(linhas);
    }
    return *ocupacoesNivel2_;
}

ColecaoElementosTabela RepositorioTabelasArquivo::ocupacoesPrincipais() {
    // Built once. The level-1 rows are fetched before the level-2 ones, so a failure of
    // OcupPrincipal1 is reported first.
    if (!ocupacoes_) ocupacoes_ = agruparOcupacoes(registros("OcupPrincipal1"), ocupacoesNivel2());
    // All callers share the same group lists, so each call rewinds every group's children cursor
    // to 0, including on cached lists.
    for (const auto& grupo : *ocupacoes_) grupo->filhos()->setPosicaoCursor(0);
    return ColecaoElementosTabela(ocupacoes_);
}

ColecaoRepresentacao RepositorioTabelasArquivo::representacoes() {
    if (!representacoes_) {
        auto lista = std::make_shared<ListaRepresentacoes>();
        for (const auto& r : registros("Representacoes")) {
            // Columns 0 to 3 are the code, city, country and representation text.
            lista->push_back(std::make_unique<Representacao>(r[0], r[1], r[2], r[3]));
        }
        representacoes_ = std::move(lista);
    }
    return ColecaoRepresentacao(representacoes_);
}

// Each of these is a two-column table read through simples under its name in TDefRepositorios.
ColecaoElementosTabela RepositorioTabelasArquivo::naturezasOcupacao() { return simples("NaturezaOcupacao"); }
ColecaoElementosTabela RepositorioTabelasArquivo::ufs() { return simples("UFs"); }
ColecaoElementosTabela RepositorioTabelasArquivo::paises() { return simples("Paises"); }
ColecaoElementosTabela RepositorioTabelasArquivo::dependencias() { return simples("Dependencias"); }
ColecaoElementosTabela RepositorioTabelasArquivo::tiposBens() { return simples("TipoBens"); }
ColecaoElementosTabela RepositorioTabelasArquivo::tiposBensAR() { return simples("TipoBensAR"); }
ColecaoElementosTabela RepositorioTabelasArquivo::tiposDivida() { return simples("TipoDivida"); }
ColecaoElementosTabela RepositorioTabelasArquivo::tiposPagamentos() { return simples("TipoPagamentos"); }
ColecaoElementosTabela RepositorioTabelasArquivo::tiposAtividadesRurais() { return simples("TipoAtividadesRurais"); }
ColecaoElementosTabela RepositorioTabelasArquivo::condicoesExploracao() { return simples("CondicoesExploracao"); }
ColecaoElementosTabela RepositorioTabelasArquivo::bancos() { return simples("Bancos"); }

}  // namespace orva
