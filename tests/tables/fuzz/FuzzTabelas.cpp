// libFuzzer target: any bytes as the file of one reference table (the first byte
// chooses which), the other tables as shipped, every file kept in memory. When the
// second byte is odd the file gets its check sum made right first, so that its
// rows reach the registry. A table is read or refused with its message; a file
// with its check sum made right is always read, every row with every column of
// its layout; and every code a table answers is found again by the lookups the
// validator makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

void consultarTudo(CadastroTabelas& cadastro) {
    for (int i = 0; i <= static_cast<int>(TabelaReferencia::Bancos); ++i)
        consultar([&] {
            const auto tabela = static_cast<TabelaReferencia>(i);
            auto colecao = cadastro.tabelaSimples(tabela);
            if (!colecao) return;
            while (const ElementoTabela* e = colecao->proximo()) cadastro.verificarElemento(tabela, e->codigo());
        });
    consultar([&] {
        ColecaoRepresentacao representacoes = cadastro.representacoes();
        while (const Representacao* r = representacoes.proximo()) cadastro.verificarRepresentacao(r->codigo());
    });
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
    consultarTudo(*cadastro);
    return 0;
}
