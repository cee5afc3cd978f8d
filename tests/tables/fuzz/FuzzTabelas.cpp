// libFuzzer target: any bytes as the file of one reference table (the first byte
// chooses which), the other tables as shipped, every file kept in memory. When the
// second byte is odd the file gets its check sum made right first, so that its
// rows reach the registry. A table is read or refused with its message; a file
// with its check sum made right is always read, every row with every column of
// its layout; and every code the table answers is found again by the lookups the
// validator makes. Only the table the input replaces is looked up (the registry
// reads a table when it is first asked for), so the shipped ones are not read
// again for every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"
#include "tables/ArquivoTabela.hpp"
#include "tables/CadastroTabelas.hpp"
#include "tables/RepositorioTabelasArquivo.hpp"
#include "tables/TDefRepositorios.hpp"

namespace {

using namespace orva;

constexpr char kPasta[] = "tabelas/";

void exigir(bool condicao) {
    if (!condicao) std::abort();
}

// The shipped files, read once for the whole run.
const std::map<std::string, std::string>& arquivosEntregues() {
    static const std::map<std::string, std::string> arquivos = [] {
        std::map<std::string, std::string> lidos;
        for (const DefinicaoTabela& def : TDefRepositorios::definicoes())
            lidos[kPasta + def.nome + ".txt"] =
                GravacaoAtomica::ler(std::string(ORVA_DATA_DIR) + "/TabelasBase/" + def.nome + ".txt");
        return lidos;
    }();
    return arquivos;
}

void conferirRegistros(std::string_view bytes, const DefinicaoTabela& def) {
    if (const auto registros = ArquivoTabela::lerRegistros(bytes, def))
        for (const RegistroTabela& registro : *registros) exigir(registro.size() == def.larguras.size());
    const auto refeitos = ArquivoTabela::lerRegistros(ArquivoTabela::comChecksumAtualizado(bytes), def);
    exigir(refeitos.has_value());
}

// Runs one table's lookups; a table whose file was refused answers its message.
template <class F>
void consultar(F&& passo) {
    try {
        passo();
    } catch (const EInOutBasesError&) {
    }
}

// The simple tables by the names of their files.
constexpr std::pair<const char*, TabelaReferencia> kSimples[] = {
    {"NaturezaOcupacao", TabelaReferencia::NaturezaOcupacao},
    {"UFs", TabelaReferencia::UFs},
    {"Paises", TabelaReferencia::Paises},
    {"Dependencias", TabelaReferencia::Dependencias},
    {"TipoBens", TabelaReferencia::TipoBens},
    {"TipoBensAR", TabelaReferencia::TipoBensAR},
    {"TipoDivida", TabelaReferencia::TipoDivida},
    {"TipoPagamentos", TabelaReferencia::TipoPagamentos},
    {"TipoAtividadesRurais", TabelaReferencia::TipoAtividadesRurais},
    {"CondicoesExploracao", TabelaReferencia::CondicoesExploracao},
    {"Bancos", TabelaReferencia::Bancos},
};

void consultarSimples(CadastroTabelas& cadastro, TabelaReferencia tabela) {
    consultar([&] {
        auto colecao = cadastro.tabelaSimples(tabela);
        if (!colecao) return;
        while (const ElementoTabela* e = colecao->proximo()) cadastro.verificarElemento(tabela, e->codigo());
    });
}

void consultarRepresentacoes(CadastroTabelas& cadastro) {
    consultar([&] {
        ColecaoRepresentacao representacoes = cadastro.representacoes();
        while (const Representacao* r = representacoes.proximo()) cadastro.verificarRepresentacao(r->codigo());
    });
}

void consultarOcupacoes(CadastroTabelas& cadastro) {
    consultar([&] {
        // The groups' own cursors are shared by every lookup: the codes are taken first.
        std::vector<std::string> codigos;
        ColecaoElementosTabela grupos = cadastro.ocupacoesPrincipais();
        while (ElementoTabela* grupo = grupos.proximo()) {
            ColecaoElementosTabela* ocupacoes = grupo->filhos();
            exigir(ocupacoes != nullptr);
            while (const ElementoTabela* o = ocupacoes->proximo()) codigos.push_back(o->codigo());
        }
        for (const std::string& codigo : codigos) cadastro.verificarOcupacao(codigo);
    });
}

// The lookups that read the table of that name (the main occupations are read
// from their two files together).
void consultarTabela(CadastroTabelas& cadastro, std::string_view nome) {
    if (nome == "Representacoes") return consultarRepresentacoes(cadastro);
    if (nome.starts_with("OcupPrincipal")) return consultarOcupacoes(cadastro);
    for (const auto& [arquivo, tabela] : kSimples)
        if (nome == arquivo) return consultarSimples(cadastro, tabela);
    std::abort();  // a table the program ships that no lookup reads
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 2) return 0;
    const auto& definicoes = TDefRepositorios::definicoes();
    const DefinicaoTabela& def = definicoes[dados[0] % definicoes.size()];
    const bool refazerChecksum = (dados[1] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(dados) + 2, tamanho - 2);
    conferirRegistros(bytes, def);

    const std::string caminho = kPasta + def.nome + ".txt";
    const std::string arquivo = refazerChecksum ? ArquivoTabela::comChecksumAtualizado(bytes) : std::string(bytes);
    const auto& entregues = arquivosEntregues();
    auto repositorio = std::make_shared<RepositorioTabelasArquivo>(kPasta, [&](const std::string& nome) {
        if (nome == caminho) return arquivo;
        const auto it = entregues.find(nome);
        if (it == entregues.end()) throw EInOutError("Arquivo não encontrado: " + nome);
        return it->second;
    });
    const auto cadastro = CadastroTabelas::criar(repositorio);
    exigir(&cadastro->instancia() == cadastro.get());
    consultarTabela(*cadastro, def.nome);
    return 0;
}
