#include "model/CadastroDividas.hpp"

#include "core/Excecoes.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr const char* kRotuloCodigo = "Código do Dívida";
constexpr const char* kRotuloDescricao = "Descrição da dívida";
constexpr const char* kRotuloAnoAnterior = "Valor da Dívida no ano anterior";
constexpr const char* kRotuloAnoAtual = "Valor da Dívida no ano atual";

void verificarDivida(const Divida& d, ColetorPendencias& ficha) {
    ficha.verificar(kRotuloCodigo, [&] { d.validarCodigo(); });
    // The list of issues words a blank description its own way.
    try {
        d.validarDiscriminacao();
    } catch (const EErroOrva&) {
        ficha.erro(kRotuloDescricao, "Discriminação da dívida não pode ser omitida");
    }

    // Values never typed are exactly zero.
    if (d.valorAnoAnterior() == 0.0 && d.valorAnoAtual() == 0.0)
        ficha.aviso(kRotuloAnoAnterior, "Valor da dívida não informado ");
    ficha.verificarValor(kRotuloAnoAnterior, d.valorAnoAnterior());
    ficha.verificarValor(kRotuloAnoAtual, d.valorAnoAtual());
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
