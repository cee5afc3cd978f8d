#include "model/CadastroBens.hpp"

#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr const char* kRotuloCodigo = "Tipo do Bem ou Direito";
constexpr const char* kRotuloPais = "Código do país onde se localiza o bem";
constexpr const char* kRotuloDescricao = "Descricao do bem ou direito";
constexpr const char* kRotuloAnoAnterior = "Valor do Bem ou Direito no ano anterior";
constexpr const char* kRotuloAnoAtual = "Valor do Bem ou Direito no ano atual";

// Kind "61" is kept in Brazil and kind "62" abroad only.
constexpr const char* kCodigoSoNoBrasil = "61";
constexpr const char* kCodigoSoNoExterior = "62";

void verificarBem(const Bem& b, ColetorPendencias& ficha) {
    ficha.verificar(kRotuloCodigo, [&] { b.validarCodigo(); });
    if ((b.noExterior() && b.codigo() == kCodigoSoNoBrasil) ||
        (b.localizacao() == Bem::kNoBrasil && b.codigo() == kCodigoSoNoExterior))
        ficha.erro(kRotuloCodigo, "Código do bem incompatível com a localização");

    if (b.noExterior()) {
        if (b.codigoPais() == 0)
            ficha.erro(kRotuloPais, "Falta informar o país de localização do bem");
        else
            ficha.verificar(kRotuloPais, [&] { b.validarPais(); });
    }

    ficha.verificar(kRotuloDescricao, [&] { b.validarDiscriminacao(); });

    // Values never typed are exactly zero.
    if (b.valorAnoAnterior() == 0.0 && b.valorAnoAtual() == 0.0)
        ficha.aviso(kRotuloAnoAnterior, "Valor do bem  não informado");
    ficha.verificarValor(kRotuloAnoAnterior, b.valorAnoAnterior());
    ficha.verificarValor(kRotuloAnoAtual, b.valorAnoAtual());
}

}  // namespace

double CadastroBens::totalAnoAnterior(const IdDeclaracao& id) const {
    return somar(id, [](const Bem& b) { return b.valorAnoAnterior(); });
}

double CadastroBens::totalAnoAtual(const IdDeclaracao& id) const {
    return somar(id, [](const Bem& b) { return b.valorAnoAtual(); });
}

void CadastroBens::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, kFicha);
    const auto bens = listar(id);
    int item = 0;
    for (const Bem* b : *bens) {
        ficha.setItem(++item);
        verificarBem(*b, ficha);
    }
}

}  // namespace orva
