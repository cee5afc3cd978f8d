#include "demonstratives/IdentificacaoAR.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ConversaoFalhas.hpp"

namespace orva {

namespace {


// Which activities demand the property's data, and which only warn when it is
// missing. Each item has its own list: the location of a transformation of
// products (15) is not asked for.
using Codigos = std::vector<std::string_view>;
struct Exigencia {
    Codigos erro;
    Codigos aviso;
};
const Codigos kAtividadesPrincipais = {"10", "11", "12"};
const Exigencia kExigeNome{kAtividadesPrincipais, {"13", "14", "15", "99"}};
const Exigencia kExigeLocalizacao{kAtividadesPrincipais, {"13", "14", "99"}};
const Exigencia kExigeArea{kAtividadesPrincipais, {"13", "14", "99"}};

bool contem(const Codigos& codigos, std::string_view codigo) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// A missing item is an error or a warning by the activity, or nothing.
void exigir(const Exigencia& exigencia, const std::string& atividade, bool falta, const char* mensagem) {
    if (!falta) return;
    if (contem(exigencia.erro, atividade)) throw EErroOrva(mensagem);
    if (contem(exigencia.aviso, atividade)) throw EAvisoOrva(mensagem);
}

bool emBranco(const std::string& texto) { return TClasseStr::trim(texto).empty(); }

constexpr std::string_view kSoleProprietario = "1";
const Codigos kCondominioOuParceria = {"2", "3"};
// A participation is typed with two decimals, so a whole share is held exactly as 100.
constexpr double kParticipacaoTotal = 100.0;

constexpr std::size_t kDigitosNRX = 8;

}  // namespace

bool IdentificacaoAR::numeroNRXValido(std::string_view numero) {
    const std::string n = TClasseStr::trim(numero);
    if (n.size() != kDigitosNRX ||
        !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int soma = 0;
    for (std::size_t i = 0; i + 1 < kDigitosNRX; ++i)
        soma += static_cast<int>(kDigitosNRX - i) * (n[i] - '0');
    const int resto = soma % 11;
    const int digito = resto > 1 ? 11 - resto : 0;
    return digito == n[kDigitosNRX - 1] - '0';
}

void IdentificacaoAR::validarCodigo() const {
    if (emBranco(codigo_)) throw EErroOrva("Informe primeiramente o código da atividade.");
    exigirNaTabela(
        [this] {
            IConsultaTabelas::atual().verificarElemento(TabelaReferencia::TipoAtividadesRurais, codigo_);
        },
        "Código da Atividade Rural inválido.");
}

void IdentificacaoAR::validarNomeImovel() const {
    exigir(kExigeNome, codigo_, emBranco(nomeImovel_), "Nome do imóvel não informado.");
}

void IdentificacaoAR::validarLocalizacaoImovel() const {
    exigir(kExigeLocalizacao, codigo_, emBranco(localizacaoImovel_), "Localização do imóvel não informada.");
}

void IdentificacaoAR::validarArea() const {
    // An area never typed is exactly zero.
    exigir(kExigeArea, codigo_, area_ == 0.0, "Área do imóvel não informada.");
}

void IdentificacaoAR::validarParticipacao() const {
    if (participacao_ < 0.0 || participacao_ > kParticipacaoTotal)
        throw EErroOrva("Percentual de participação não pode ser maior que 100,00.");
}

void IdentificacaoAR::validarCondicaoExploracao() const {
    exigirNaTabela(
        [this] {
            IConsultaTabelas::atual().verificarElemento(TabelaReferencia::CondicoesExploracao,
                                                        condicaoExploracao_);
        },
        "Condição da Exploração inválida.");
    // A message travels as the text the user reads (every list, dialog and
    // JSON shows it as a plain argument), so the percent sign is written once.
    if (condicaoExploracao_ == kSoleProprietario && participacao_ != kParticipacaoTotal)
        throw EErroOrva("Para proprietário único ou posseiro, o percentual de participação é sempre 100%.");
    if (contem(kCondominioOuParceria, condicaoExploracao_) && participacao_ >= kParticipacaoTotal)
        throw EErroOrva("Para condomínio ou parceria, o percentual de participação não pode ser de 100%.");
}

void IdentificacaoAR::validarNumeroNRX() const {
    if (!numeroNRXValido(numeroNRX_)) throw EAvisoOrva("Número do imóvel na NRX inválido.");
}

void IdentificacaoAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const {
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(IdFicha::IdentificacaoARBrasil, local), item);
    c.verificar(IdCampo::ImovelARCodigo, [this] { validarCodigo(); });
    c.verificar(IdCampo::ImovelARNome, [this] { validarNomeImovel(); });
    c.verificar(IdCampo::ImovelARLocalizacao, [this] { validarLocalizacaoImovel(); });
    c.verificar(IdCampo::ImovelARArea, [this] { validarArea(); });
    c.verificar(IdCampo::ImovelARParticipacao, [this] { validarParticipacao(); });
    c.verificar(IdCampo::ImovelARCondicao, [this] { validarCondicaoExploracao(); });
    // Only properties in Brazil are in the tax authority's rural register.
    if (local == LocalAtividadeRural::Brasil)
        c.verificar(IdCampo::ImovelARNRX, [this] { validarNumeroNRX(); });
}

}  // namespace orva
