#include "model/CadastroDividas.hpp"

#include "core/Excecoes.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr const char* kRotuloCodigoDivida = "Código do Dívida";
constexpr const char* kRotuloDescricaoDivida = "Descrição da dívida";
constexpr const char* kRotuloDividaAnoAnterior = "Valor da Dívida no ano anterior";
constexpr const char* kRotuloDividaAnoAtual = "Valor da Dívida no ano atual";

void verificarDivida(const Divida& d, ColetorPendencias& ficha) {
    ficha.verificar(kRotuloCodigoDivida, [&] { d.validarCodigo(); });
    // The list of issues words a blank description its own way.
    try {
        d.validarDiscriminacao();
    } catch (const EErroOrva&) {
        ficha.erro(kRotuloDescricaoDivida, "Discriminação da dívida não pode ser omitida");
    }

    // Values never typed are exactly zero.
    if (d.valorAnoAnterior() == 0.0 && d.valorAnoAtual() == 0.0)
        ficha.aviso(kRotuloDividaAnoAnterior, "Valor da dívida não informado ");
    ficha.verificarValor(kRotuloDividaAnoAnterior, d.valorAnoAnterior());
    ficha.verificarValor(kRotuloDividaAnoAtual, d.valorAnoAtual());
}

}  // namespace

double CadastroDividas::totalAnoAnterior(const IdDeclaracao& id) const {
    return somar(id, [](const Divida& d) { return d.valorAnoAnterior(); });
}

double CadastroDividas::totalAnoAtual(const IdDeclaracao& id) const {
    return somar(id, [](const Divida& d) { return d.valorAnoAtual(); });
}

void CadastroDividas::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, kFicha);
    const auto dividas = listar(id);
    int item = 0;
    for (const Divida* d : *dividas) {
        ficha.setItem(++item);
        verificarDivida(*d, ficha);
    }
}

}  // namespace orva
