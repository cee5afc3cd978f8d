/*
 * Holds the estate administrator's CPF, name and address and checks them for the ficha "Espólio".
 * The pending check runs only when some field is filled, and it checks the CPF before the name.
 */
#include "model/Inventariante.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {
// Only spaces count as empty, the same as no text at all.
bool emBranco(std::string_view texto) { return TClasseStr::trim(texto).empty(); }
}  // namespace

void Inventariante::setCpf(std::string_view v) { cpf_ = TClasseStr::tirarMascara(v); }

bool Inventariante::preenchido() const { return !emBranco(cpf_) || !emBranco(nome_) || !emBranco(endereco_); }

void Inventariante::verificarCpf(std::string_view cpf) const {
    // The validator's ECpfInvalido is reported as the field error described in the header.
    falhaComoErro<ECpfInvalido>([cpf] { Validador::validarCpf(cpf); });
}

void Inventariante::verificarNome(std::string_view nome) const {
    // With no CPF the name is not required, so a blank CPF passes here even if a name or an
    // address was typed.
    if (emBranco(cpf_)) return;
    if (emBranco(nome)) throw EErroOrva("Falta nome do inventariante");
    falhaComoErro<ENomeInvalido>([nome] { Validador::validarNome(nome); });
}

void Inventariante::verificarPendencias(ListaPendencias& lista) const {
    if (!preenchido()) return;
    ColetorPendencias c(lista, IdFicha::Espolio);
    // The checks read the stored fields, so setCpf has already stripped the mask from the CPF they
    // see.
    c.verificar(IdCampo::InventarianteCpf, [this] { verificarCpf(cpf_); });
    c.verificar(IdCampo::InventarianteNome, [this] { verificarNome(nome_); });
}

}  // namespace orva
