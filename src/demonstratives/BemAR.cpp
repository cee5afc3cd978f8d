/*
 * Checks one rural-activity asset: its code against the TipoBensAR table, its country, and a
 * non-blank description. verificarPendencias hands each check, and the amount, to a
 * ColetorPendencias tied to the list, the asset ficha of the given place and the item number.
 */
#include "demonstratives/BemAR.hpp"

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "demonstratives/TabelasAR.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

void BemAR::validarCodigo() const {
    exigirNaTabela(
        [this] { IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoBensAR, codigo_); },
        "Código de bem inválido");
}

void BemAR::validarPaisBem() const { TabelasAR::exigirPais(paisBem_, "Código de país inválido"); }

void BemAR::validarDiscriminacao() const {
    if (TClasseStr::trim(discriminacao_).empty())
        throw EErroOrva(
            "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando "
            "for o "
            "caso.");
}

void BemAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const {
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(IdFicha::BensARBrasil, local), item);
    c.verificar(IdCampo::BemARCodigo, [this] { validarCodigo(); });
    // The country is checked only for assets abroad.
    if (local == LocalAtividadeRural::Exterior) c.verificar(IdCampo::BemARPais, [this] { validarPaisBem(); });
    c.verificar(IdCampo::BemARDescricao, [this] { validarDiscriminacao(); });
    c.verificarValor(IdCampo::BemARValor, valor_);
}

}  // namespace orva
