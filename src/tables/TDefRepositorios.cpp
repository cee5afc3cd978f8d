/*
 * Parses the built-in comma-separated layout texts into table definitions once, on first use.
 * Tables are looked up by name with a linear search over the result.
 */
#include "tables/TDefRepositorios.hpp"

#include <array>
#include <string>

#include "core/TClasseStr.hpp"

namespace orva {

namespace {

constexpr char kSeparador = ',';

// Each text holds the table name followed by its column widths in order.
constexpr std::array<std::string_view, 14> kDefinicoes = {
    "UFs,2,20",
    "NaturezaOcupacao,2,117",
    "Representacoes,3,25,25,40",
    "OcupPrincipal1,2,100",
    "OcupPrincipal2,2,3,140",
    "Dependencias,2,120",
    "TipoBens,2,120",
    "TipoDivida,2,60",
    "TipoPagamentos,2,75",
    "TipoAtividadesRurais,2,140",
    "CondicoesExploracao,1,60",
    "Bancos,3,60",
    "TipoBensAR,2,120",
    "Paises,3,42",
};

}  // namespace

DefinicaoTabela TDefRepositorios::interpretar(std::string_view definicao) {
    DefinicaoTabela def;
    // Fields are counted from 1: field 1 is the table name and the widths start at field 2.
    def.nome = TClasseStr::campo(definicao, kSeparador, 1);
    const int campos = TClasseStr::contarCampos(definicao, kSeparador);
    int inicio = 0;
    // Start offsets accumulate the widths. "Representacoes,3,25,25,40" gives widths 3, 25, 25, 40
    // and starts 0, 3, 28, 53, and inicio ends at 93, so the record size is 94.
    for (int k = 2; k <= campos; ++k) {
        // std::stoi throws std::invalid_argument when a width field is not a number.
        const int largura = std::stoi(TClasseStr::campo(definicao, kSeparador, k));
        def.larguras.push_back(largura);
        def.inicios.push_back(inicio);
        inicio += largura;
    }
    def.tamanhoRegistro = inicio + 1;
    return def;
}

const std::vector<DefinicaoTabela>& TDefRepositorios::definicoes() {
    // The function-local static is initialized once, thread-safely, on the first call.
    static const std::vector<DefinicaoTabela> todas = [] {
        std::vector<DefinicaoTabela> lista;
        for (const auto definicao : kDefinicoes) lista.push_back(interpretar(definicao));
        return lista;
    }();
    return todas;
}

// Returns a pointer into the static vector, valid for the rest of the run; the first name that
// matches wins, and nullptr means no match.
const DefinicaoTabela* TDefRepositorios::procurar(std::string_view nome) {
    for (const auto& def : definicoes()) {
        if (def.nome == nome) return &def;
    }
    return nullptr;
}

}  // namespace orva
