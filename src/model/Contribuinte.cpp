/*
 * Field checks for the taxpayer's identification ficha, plus the collection of its issues.
 * verificarPendencias runs each check through a ColetorPendencias so one failure does not stop the
 * rest, then appends the address checks. Nature "81" (estate) is tested before any table lookup.
 * It raises its own signal on the nature field and forbids any main occupation.
 */
#include "model/Contribuinte.hpp"

#include <array>
#include <string_view>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {

constexpr std::string_view kNaturezaEspolio = "81";
// Natures of occupation with no main occupation to declare.
constexpr std::array<std::string_view, 4> kNaturezasSemOcupacao = {"13", "61", "71", "72"};

const char* const kOcupacaoNoEspolio =
    "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )";

}  // namespace

bool Contribuinte::naturezaSemOcupacao(std::string_view natureza) {
    // This is an exact match over the four codes, so a padded code such as " 13" does not match.
    for (const auto n : kNaturezasSemOcupacao)
        if (n == natureza) return true;
    return false;
}

void Contribuinte::verificarDataNascimento(std::string_view data) const {
    falhaComoErro<EDataInvalida>([data] { Validador::validarData(data); });
}

void Contribuinte::verificarTituloEleitoral(std::string_view titulo) const {
    // The title is completed by completarTitulo before validation. ETituloEleitorInvalido becomes
    // a warning, not an error.
    falhaComoAviso<ETituloEleitorInvalido>(
        [titulo] { Validador::validarTituloEleitor(TClasseStr::completarTitulo(titulo)); });
}

void Contribuinte::verificarNaturezaOcupacao(const std::string& codigo) const {
    // The estate test precedes the table check. The collector's header names this signal among
    // those verificarIgnorandoOutras drops in verificarPendencias.
    if (codigo == kNaturezaEspolio) throw ENaturezaOcupacaoEspolio(kOcupacaoNoEspolio);
    exigirNaTabela([&codigo] { Validador::validarNaturezaOcupacao(codigo); },
                   "Código de Natureza da Ocupação em branco ou inválido");
}

void Contribuinte::verificarOcupacaoPrincipal(const std::string& codigoOcupacao,
                                              const std::string& codigoNatureza) const {
    if (codigoNatureza == kNaturezaEspolio) {
        // For an estate a blank occupation passes, while any non-blank text is an error carrying
        // the estate message.
        if (!TClasseStr::trim(codigoOcupacao).empty()) throw EErroOrva(kOcupacaoNoEspolio);
        return;
    }
    // Natures "13", "61", "71" and "72" skip the occupation table check entirely.
    if (naturezaSemOcupacao(codigoNatureza)) return;
    exigirNaTabela([&codigoOcupacao] { Validador::validarOcupacaoPrincipal(codigoOcupacao); },
                   "Código de Ocupação Principal em branco ou inválido");
}

void Contribuinte::verificarPaisExterior(std::string_view codigo) const {
    if (!Endereco::paisCadastrado(codigo)) throw EErroOrva("Endereço inválido. Código do país em branco ou inválido");
}

void Contribuinte::verificarPendencias(ListaPendencias& lista) const {
    ColetorPendencias c(lista, IdFicha::Identificacao);
    c.verificar(IdCampo::ContribuinteNascimento, [this] {
        // A blank date gets its own message instead of the format check.
        if (dataNascimento_.ehVazia()) throw EErroOrva("Data de nascimento em branco");
        verificarDataNascimento(dataNascimento_.texto());
    });
    c.verificar(IdCampo::ContribuinteOcupacao,
                [this] { verificarOcupacaoPrincipal(ocupacaoPrincipal_.codigo, naturezaOcupacao_.codigo); });
    c.verificar(IdCampo::ContribuinteTitulo, [this] { verificarTituloEleitoral(tituloEleitoral_); });
    // The country is checked only for an address abroad. Other program exceptions from the check
    // are dropped.
    if (endereco_.noExterior())
        c.verificarIgnorandoOutras(IdCampo::ContribuintePais,
                                   [this] { verificarPaisExterior(endereco_.codigoPais()); });
    c.verificarIgnorandoOutras(IdCampo::ContribuinteNatureza,
                               [this] { verificarNaturezaOcupacao(naturezaOcupacao_.codigo); });
    // A blank spouse CPF passes inside verificarCpf, since the spouse is optional.
    c.verificar(IdCampo::ContribuinteCpfConjuge, [this] { conjuge_.verificarCpf(conjuge_.cpf()); });
    verificarEnderecoPendencias(c);
}

void Contribuinte::verificarEnderecoPendencias(ColetorPendencias& c) const {
    const Endereco& e = endereco_;
    // This errs only when logradouro and complemento are both empty once all whitespace is
    // removed.
    if (TClasseStr::removerBrancos(e.logradouro()).empty() && TClasseStr::removerBrancos(e.complemento()).empty())
        c.erro(IdCampo::ContribuinteLogradouro, "Endereço inválido");
    // An address abroad checks its foreign code; a domestic one checks UF and CEP instead.
    if (e.noExterior()) {
        c.verificar(IdCampo::ContribuinteCodigoExterior, [&e] { e.verificarExterior(e.codigoExterior()); });
    } else {
        c.verificar(IdCampo::ContribuinteUF, [&e] { e.verificarUF(e.uf().codigo); });
        c.verificar(IdCampo::ContribuinteCep, [&e] { e.verificarCep(e.cep()); });
    }
    // The city check uses trim, not removerBrancos as the street check does.
    if (TClasseStr::trim(e.cidade()).empty())
        c.erro(IdCampo::ContribuinteMunicipio, "Endereço inválido. Falta nome do município");
}

}  // namespace orva
