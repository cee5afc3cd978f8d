/*
 * Implements the text forms and checks of a return's identity. The CPF is stored cut to eleven
 * characters, and the receipt is shown with a hyphen before its check digits. The delivery state
 * follows from the receipt and the generated flag. verificarPendencias runs both field checks
 * through a collector, which files each failure as an issue of the identification ficha.
 */
#include "model/IdDeclaracao.hpp"

#include <algorithm>

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {
constexpr std::size_t kTamanhoCpf = 11;
// The receipt shows its two check digits apart: 1234567890-91.
constexpr std::size_t kPosicaoHifenRecibo = 10;
}  // namespace

void IdDeclaracao::setCpf(std::string_view v) {
    // Whatever tirarMascara leaves is cut to its first eleven characters; a shorter value is kept
    // as it is, and cpfFormatado then shows it without formatting.
    cpf_ = TClasseStr::tirarMascara(v).substr(0, kTamanhoCpf);
}

std::string IdDeclaracao::cpfFormatado() const {
    return cpf_.size() == kTamanhoCpf ? TClasseStr::formatarCpfCnpj(cpf_) : cpf_;
}

std::string IdDeclaracao::retificadoraTexto() const { return TClasseStr::tresValoresParaTexto(retificadora_); }

void IdDeclaracao::setRetificadoraTexto(std::string_view texto) {
    retificadora_ = TClasseStr::textoParaTresValores(texto);
}

std::string IdDeclaracao::reciboFormatado() const {
    // A return not yet delivered has nothing to show (a lone "-" would mean nothing).
    if (recibo_.empty()) return {};
    std::string r = ClasseNumeroRecibo::completar(recibo_);
    // std::min keeps the insert position in range: if completar leaves fewer than ten characters,
    // the hyphen goes at the end.
    r.insert(std::min(kPosicaoHifenRecibo, r.size()), "-");
    return r;
}

EstadoEntrega IdDeclaracao::estadoEntrega() const {
    // A receipt outranks the generated flag, so a delivered return is Transmitida whether or not
    // gerada_ is set.
    if (!recibo_.empty()) return EstadoEntrega::Transmitida;
    return gerada_ ? EstadoEntrega::Gravada : EstadoEntrega::EmPreenchimento;
}

void IdDeclaracao::verificarCpf() const {
    falhaComoErro<ECpfInvalido>([this] { Validador::validarCpf(cpf_); });
}

void IdDeclaracao::verificarNome() const {
    falhaComoErro<ENomeInvalido>([this] { Validador::validarNome(nome_); });
}

void IdDeclaracao::verificarPendencias(ListaPendencias& lista) const {
    ColetorPendencias coletor(lista, IdFicha::Identificacao);
    coletor.verificar(IdCampo::ContribuinteNome, [this] { verificarCpf(); });
    coletor.verificar(IdCampo::ContribuinteNome, [this] { verificarNome(); });
}

}  // namespace orva
