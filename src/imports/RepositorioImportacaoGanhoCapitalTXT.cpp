/*
 * Reads the capital-gains file into the demonstrative's entities. conferir checks the header's
 * system word and CPF and each later line's check digits. ler turns the records into properties,
 * movable assets and shareholdings, with their disposals, months, kinds of share and reductions,
 * plus the totals. Each record type has a static field map (MapaRegistro) built on first use. A
 * reader applies several maps to one entity: the item's own record first, then the records tied to
 * it by item number and, where it applies, nature. abrir or carregar fills the document that both
 * conferir and ler read.
 */
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"

#include <fmt/format.h>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/MapaRegistro.hpp"
#include "imports/LayoutsImportacao.hpp"
#include "imports/MensagensImportacao.hpp"
#include "imports/TRegistroImportacaoTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;
namespace msg = mensagens_importacao;

// conferir rejects a file whose first line does not start with this word.
constexpr std::string_view kSistema = "HLTQ2003";
// Each line after the header ends in this many check digits, and checagemBytes keeps only the last
// five digits of its sum.
constexpr std::size_t kTamanhoChecagem = 5;
// The weights run 1, 2, … 29 and start again at 1 on the 30th byte.
constexpr int kPesoMaximo = 29;

// The nature of an item in the records of its disposal and of its months.
constexpr int kImovel = 1;
constexpr int kMovel = 2;
constexpr int kParticipacao = 3;

// --- What each record carries into the demonstrative's entities ---------------

// A flag of the program's pages: "S" says yes; "N" and a column left blank say no.
template <class T, auto Get, auto Set>
typename MapaRegistro<T>::Linha indicador(std::string_view campo) {
    // Reading compares the field's indicator with kSim alone, so any content other than kSim reads
    // as false.
    return {campo, [](const T& o, TCampoTXT& c) { c.SetBooleano(std::invoke(Get, o)); },
            [](const TCampoTXT& c, T& o) { std::invoke(Set, o, c.GetIndicador() == kSim); }};
}

// Every item, from its own record ("60", "61", "62").
template <class T>
const MapaRegistro<T>& mapaItem() {
    using M = MapaRegistro<T>;
    using B = BemGanhoCapital;
    // Templated on the concrete asset type, so one table serves properties, movable assets and
    // shareholdings. Each instantiation builds its own static map once, and the members named
    // belong to BemGanhoCapital.
    static const M mapa = {
        M::template inteiro<&B::numeroItem, &B::setNumeroItem>("NR_ITEM"),
        M::template texto<&B::cgcCpfAdquirente, &B::setCgcCpfAdquirente>("NR_ADQUIR"),
        M::template texto<&B::nomeAdquirente, &B::setNomeAdquirente>("NM_ADQUIR"),
        M::template valor<&B::custo, &B::setCusto>("VR_CUSTO"),
        M::template valor<&B::resultado1, &B::setResultado1>("VR_RESULTVISTA"),
        indicador<T, &B::indAlienacaoPrazo, &B::setIndAlienacaoPrazo>("IN_PRAZO"),
        M::template valor<&B::ganhoCapital, &B::setGanhoCapital>("VR_GANHODECAPITAL"),
        M::template valor<&B::impostoDevido, &B::setImpostoDevido>("VR_IMPOSTODEVIDO"),
        M::template valor<&B::isento, &B::setIsento>("VR_ISENTO"),
        M::template valor<&B::exclusivo, &B::setExclusivo>("VR_EXCLUSIVO"),
        M::template valor<&B::impostoPago, &B::setImpostoPago>("VR_IMPOSTOPAGO"),
        indicador<T, &B::indConjuntoBensBaixoVlr, &B::setIndConjuntoBensBaixoVlr>("IN_BAIXO"),
        indicador<T, &B::indBemIsentoPeqValor, &B::setIndBemIsentoPeqValor>("IN_PEQUENOVALOR"),
        indicador<T, &B::indFichaIdentif, &B::setIndFichaIdentif>("IN_FICHAIDENT"),
        indicador<T, &B::indFichaApuracao, &B::setIndFichaApuracao>("IN_FICHAAPURACAO"),
        indicador<T, &B::indFichaPrazo, &B::setIndFichaPrazo>("IN_FICHAPRAZO"),
        indicador<T, &B::indFichaCalculo, &B::setIndFichaCalculo>("IN_FICHACALCULO"),
    };
    return mapa;
}

// A property or a movable asset: the asset and the operation ("60", "61").
template <class T>
const MapaRegistro<T>& mapaBemComum() {
    using M = MapaRegistro<T>;
    using B = BemComumImovelMovelGanhoCapital;
    // The asset's description comes from BemGanhoCapital, and the operation's from the base shared
    // by properties and movable assets.
    static const M mapa = {
        M::template texto<&BemGanhoCapital::descricaoBem, &BemGanhoCapital::setDescricaoBem>("TX_BEM"),
        M::template texto<&B::descricaoOperacao, &B::setDescricaoOperacao>("TX_OPER"),
    };
    return mapa;
}

// Its disposal ("63"). The amount paid and the tax of the disposal have no
// place in the demonstrative: the item's own record gives its tax.
template <class T>
const MapaRegistro<T>& mapaAlienacao() {
    using M = MapaRegistro<T>;
    using B = BemComumImovelMovelGanhoCapital;
    // Applied only to the first "63" record with the item's number and nature, as lerBemComum
    // selects it.
    static const M mapa = {
        M::template data<&B::dataAquisicao, &B::setDataAquisicao>("DT_AQUIS"),
        M::template data<&BemGanhoCapital::dataAlienacao, &BemGanhoCapital::setDataAlienacao>("DT_ALIEN"),
        M::template valor<&BemGanhoCapital::alienacao, &BemGanhoCapital::setAlienacao>("VR_ALIEN"),
    };
    return mapa;
}

// A property ("60"); the two reduction flags come in the order the program asks them.
const MapaRegistro<BemImovelGanhoCapital>& mapaImovel() {
    using M = MapaRegistro<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    static const M mapa = {
        M::texto<&B::enderecoLogradouro, &B::setEnderecoLogradouro>("NM_LOGRA"),
        M::texto<&B::enderecoNumero, &B::setEnderecoNumero>("NR_NUMERO"),
        M::texto<&B::enderecoComplemento, &B::setEnderecoComplemento>("NM_COMPLEM"),
        M::texto<&B::enderecoBairro, &B::setEnderecoBairro>("NM_BAIRRO"),
        M::texto<&B::enderecoCEP, &B::setEnderecoCEP>("NR_CEP"),
        M::texto<&B::enderecoMunicipio, &B::setEnderecoMunicipio>("NM_MUNICIP"),
        M::texto<&B::enderecoUF, &B::setEnderecoUF>("SG_UF"),
        indicador<B, &B::indReducaoUnica, &B::setIndReducaoUnica>("IN_PERCENTUNICO"),
        M::valor<&B::totalReducaoDiferida, &B::setTotalReducaoDiferida>("VR_REDUCAO"),
        M::valor<&BemGanhoCapital::resultado2, &BemGanhoCapital::setResultado2>("VR_RESULTREDUZIDO"),
        M::valor<&B::resultado3, &B::setResultado3>("VR_RESULTPRAZO"),
        indicador<B, &B::indRedAmpliacaoReforma, &B::setIndRedAmpliacaoReforma>("IN_P1"),
        indicador<B, &B::indRedAquisParcelada, &B::setIndRedAquisParcelada>("IN_P2"),
        indicador<B, &B::indPropriedadeOutroImov, &B::setIndPropriedadeOutroImov>("IN_OUTRIMO"),
        indicador<B, &B::indOutraAlienacao, &B::setIndOutraAlienacao>("IN_OUTRALI"),
        indicador<B, &B::indUnicoImovel, &B::setIndUnicoImovel>("IN_UNICOIMOVEL"),
        indicador<B, &B::indFichaReducao, &B::setIndFichaReducao>("IN_FICHAREDUCAO"),
    };
    return mapa;
}

// Read from the same "63" record as mapaAlienacao, for properties only.
const MapaRegistro<BemImovelGanhoCapital>& mapaAlienacaoImovel() {
    using M = MapaRegistro<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    static const M mapa = {
        M::valor<&B::custoPermuta, &B::setCustoPermuta>("VR_CUSTPERMUTA"),
    };
    return mapa;
}

// A shareholding ("62"): it carries its own disposal.
const MapaRegistro<BemParticipacaoSocietariaGanhoCapital>& mapaParticipacao() {
    using M = MapaRegistro<BemParticipacaoSocietariaGanhoCapital>;
    using B = BemParticipacaoSocietariaGanhoCapital;
    // Because the date and amount of disposal are read here, lerParticipacao looks up no "63"
    // record.
    static const M mapa = {
        M::texto<&B::cnpjSociedade, &B::setCnpjSociedade>("NR_SOC"),
        M::texto<&B::nomeSociedade, &B::setNomeSociedade>("NM_SOC"),
        M::texto<&B::cidadeSociedade, &B::setCidadeSociedade>("NM_CIDADE"),
        M::texto<&B::siglaUF, &B::setSiglaUF>("SG_UF"),
        M::data<&BemGanhoCapital::dataAlienacao, &BemGanhoCapital::setDataAlienacao>("DT_ALIEN"),
        M::valor<&BemGanhoCapital::alienacao, &BemGanhoCapital::setAlienacao>("VR_ALIEN"),
        indicador<B, &B::indFichaCusto, &B::setIndFichaCusto>("IN_FICHACUSTO"),
    };
    return mapa;
}

// One month of instalments ("64").
const MapaRegistro<CalculoPrazoGanhoCapital>& mapaMes() {
    using M = MapaRegistro<CalculoPrazoGanhoCapital>;
    using C = CalculoPrazoGanhoCapital;
    // Each "64" record becomes one entry of the item's calculosPrazo, and lerMeses sums VR_RECEB
    // into the total received in instalments.
    static const M mapa = {
        M::inteiro<&C::mesRecebimento, &C::setMesRecebimento>("NR_MES"),
        M::valor<&C::recebido, &C::setRecebido>("VR_RECEB"),
        M::valor<&C::percentDiferimento, &C::setPercentDiferimento>("PC_DIFER"),
        M::valor<&C::ganhoCapital, &C::setGanhoCapital>("VR_GANHO"),
        M::valor<&C::impostoDevido, &C::setImpostoDevido>("VR_IMPDEV"),
        M::valor<&C::impostoPago, &C::setImpostoPago>("VR_IMPPAGO"),
    };
    return mapa;
}

// One kind of share of a shareholding ("65").
const MapaRegistro<CustoAquisicaoParticipacaoSocietaria>& mapaEspecie() {
    using M = MapaRegistro<CustoAquisicaoParticipacaoSocietaria>;
    using C = CustoAquisicaoParticipacaoSocietaria;
    // The description of the kind is not in the file: lerParticipacao derives it from CD_ESPECIE
    // after this map runs.
    static const M mapa = {
        M::inteiro<&C::codigoEspecie, &C::setCodigoEspecie>("CD_ESPECIE"),
        M::inteiro<&C::quantidadeAlienada, &C::setQuantidadeAlienada>("QT_ALIEN"),
        M::valor<&C::valorPonderado, &C::setValorPonderado>("VR_PONDER"),
        M::valor<&C::valorCusto, &C::setValorCusto>("VR_CUSTO"),
    };
    return mapa;
}

// One year of reduction of a property ("66").
const MapaRegistro<ReducaoImovelGanhoCapital>& mapaReducao() {
    using M = MapaRegistro<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    // The year is kept as text. These records are matched to a property by item number alone, with
    // no nature.
    static const M mapa = {
        M::texto<&R::ano, &R::setAno>("NR_ANO"),
        M::valor<&R::parcela, &R::setParcela>("VR_PARCELA"),
        M::valor<&R::coeficienteCusto, &R::setCoeficienteCusto>("PC_COEF"),
        M::valor<&R::passivelReducao, &R::setPassivelReducao>("VR_PASRED"),
        M::valor<&R::percentualReducao, &R::setPercentualReducao>("PC_REDUC"),
        M::valor<&R::reducao, &R::setReducao>("VR_REDUC"),
    };
    return mapa;
}

// The totals carried to the return ("16").
const MapaRegistro<TransportesGanhoCapital>& mapaTotais() {
    using M = MapaRegistro<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    // Only the first "16" record is read. A file without one leaves the totals as default-built.
    static const M mapa = {
        M::valor<&T::totalExclusivo, &T::setTotalExclusivo>("VR_EXCLUSIVO"),
        M::valor<&T::totalPequenoValor, &T::setTotalPequenoValor>("VR_PEQUENO"),
        M::valor<&T::totalUnicoImovel, &T::setTotalUnicoImovel>("VR_UNICOIMOVEL"),
        M::valor<&T::totalReducao, &T::setTotalReducao>("VR_REDUCAO"),
        M::valor<&T::totalImpostoPago, &T::setTotalImpostoPago>("VR_IMPOSTOPAGO"),
    };
    return mapa;
}

// --- Records tied to an item ------------------------------------------------------

int numero(const TRegistroTXT& registro, std::string_view campo) {
    // Reads the field as an integer and narrows it to int. Item numbers and natures are both
    // compared through it.
    return static_cast<int>(registro.Campo(campo).GetInteiro());
}

// The records of that item number and, where the record has one, that nature.
std::vector<const TRegistroTXT*> doItem(const Lista& registros, int item, int natureza = 0) {
    std::vector<const TRegistroTXT*> resultado;
    // A nature of 0 means any nature. Kinds of share and reductions are looked up that way.
    for (const auto& r : registros)
        if (numero(*r, "NR_ITEM") == item && (natureza == 0 || numero(*r, "CD_NATUR") == natureza))
            resultado.push_back(r.get());
    return resultado;
}

// The records of a file by type, each list in file order.
struct RegistrosGanhoCapital {
    // Filled once in ler by type code, so each reader searches only the records of the type it
    // needs.
    Lista totais, imoveis, moveis, participacoes, alienacoes, meses, especies, reducoes;
};

// The months of instalments of an item; what it received in them is its total
// received in instalments, the figure under that column.
void lerMeses(const Lista& meses, BemGanhoCapital& bem, int natureza) {
    // The months keep the file's order.
    std::vector<CalculoPrazoGanhoCapital> lidos;
    for (const TRegistroTXT* r : doItem(meses, bem.numeroItem(), natureza)) mapaMes().ler(*r, lidos.emplace_back());
    bem.setCalculosPrazo(lidos);
    double recebido = 0.0;
    // Sums what bem holds after setCalculosPrazo. For example, months receiving 100.00 and 250.50
    // give a total of 350.50.
    for (const CalculoPrazoGanhoCapital& mes : bem.calculosPrazo()) recebido += mes.recebido();
    bem.setTotalRecebidoPrazo(recebido);
}

template <class T>
std::unique_ptr<T> lerBemComum(const TRegistroTXT& registro, const RegistrosGanhoCapital& r, int natureza) {
    // The item fields and descriptions come from the item's own record. The dates and amount of
    // the disposal come only from a matching "63" record, so without one they keep the entity's
    // defaults.
    auto bem = std::make_unique<T>();
    mapaItem<T>().ler(registro, *bem);
    mapaBemComum<T>().ler(registro, *bem);
    if (const auto alienacoes = doItem(r.alienacoes, bem->numeroItem(), natureza); !alienacoes.empty())
        mapaAlienacao<T>().ler(*alienacoes.front(), *bem);
    // The months are filtered by nature too, so a property and a movable asset with the same item
    // number do not share months.
    lerMeses(r.meses, *bem, natureza);
    return bem;
}

std::unique_ptr<BemImovelGanhoCapital> lerImovel(const TRegistroTXT& registro, const RegistrosGanhoCapital& r) {
    // Properties go through the common reader with nature 1, then take their own fields from the
    // same record.
    auto bem = lerBemComum<BemImovelGanhoCapital>(registro, r, kImovel);
    mapaImovel().ler(registro, *bem);
    // A second lookup of the same disposal record, for the cost of an exchange.
    if (const auto alienacoes = doItem(r.alienacoes, bem->numeroItem(), kImovel); !alienacoes.empty())
        mapaAlienacaoImovel().ler(*alienacoes.front(), *bem);
    // Reductions are matched by item number alone.
    const auto reducoes = doItem(r.reducoes, bem->numeroItem());
    for (const TRegistroTXT* rr : reducoes) {
        ReducaoImovelGanhoCapital reducao;
        mapaReducao().ler(*rr, reducao);
        bem->incluirReducao(std::move(reducao));
    }
    // One percentage for the whole gain comes in the property's own record: it
    // is the reduction the ficha shows when the program gave none by year.
    if (bem->indReducaoUnica() && reducoes.empty()) {
        // Built only when the flag asks for a single reduction and no "66" record exists. The
        // amount is totalReducaoDiferida, which mapaImovel read from VR_REDUCAO. Every other
        // member keeps its default.
        ReducaoImovelGanhoCapital unica;
        unica.setPercentualReducao(registro.Campo("VR_REDUNICO").GetDecimal());
        unica.setReducao(bem->totalReducaoDiferida());
        bem->incluirReducao(std::move(unica));
    }
    return bem;
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> lerParticipacao(const TRegistroTXT& registro,
                                                                        const RegistrosGanhoCapital& r) {
    // Shareholdings bypass lerBemComum: they get no description map and no "63" record.
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    mapaItem<BemParticipacaoSocietariaGanhoCapital>().ler(registro, *bem);
    mapaParticipacao().ler(registro, *bem);
    // Each "65" record of the item, in file order, becomes one acquisition cost.
    for (const TRegistroTXT* rr : doItem(r.especies, bem->numeroItem())) {
        CustoAquisicaoParticipacaoSocietaria custo;
        mapaEspecie().ler(*rr, custo);
        // The description is looked up from the code mapaEspecie read just above, so that map must
        // run first.
        custo.setDescricaoEspecie(
            std::string(CustoAquisicaoParticipacaoSocietaria::descricaoDaEspecie(custo.codigoEspecie())));
        bem->incluirCustoAquisicao(std::move(custo));
    }
    // The months of a shareholding are matched with nature 3.
    lerMeses(r.meses, *bem, kParticipacao);
    return bem;
}

// The check over the bytes of the file's code page.
std::string checagemBytes(std::string_view bytes) {
    // A 64-bit unsigned sum. The weight starts at 1 for the first byte.
    unsigned long long soma = 0;
    int peso = 1;
    for (const char c : bytes) {
        // Each byte is taken as unsigned (0 to 255) modulo 11, so each term is at most 10 × 29 =
        // 290.
        soma += static_cast<unsigned long long>(static_cast<unsigned char>(c) % 11) * static_cast<unsigned>(peso);
        peso = peso == kPesoMaximo ? 1 : peso + 1;
    }
    // The sum is zero-padded to at least five digits, then cut to its last five. For bytes "A"
    // (65) and "B" (66): 65 % 11 = 10 × 1, plus 66 % 11 = 0 × 2, gives a sum of 10 and "00010". A
    // sum of 123456 gives "23456".
    const std::string digitos = fmt::format("{:05}", soma);
    return digitos.substr(digitos.size() - kTamanhoChecagem);
}

}  // namespace

RepositorioImportacaoGanhoCapitalTXT::RepositorioImportacaoGanhoCapitalTXT(std::string arquivo)
    : documento_(LayoutsImportacao::kFamiliaGanhoCapital, std::move(arquivo)) {}

void RepositorioImportacaoGanhoCapitalTXT::abrir() { documento_.Le(); }

void RepositorioImportacaoGanhoCapitalTXT::carregar(std::string_view bytes) { documento_.carregar(bytes); }

std::string RepositorioImportacaoGanhoCapitalTXT::checagem(std::string_view texto) {
    // Converts the text from UTF-8 to code page 1252 first, so the digits cover the same bytes
    // conferir checks.
    return checagemBytes(Cp1252::deUtf8(texto));
}

void RepositorioImportacaoGanhoCapitalTXT::conferir(const IdDeclaracao& id) const {
    const std::vector<std::string>& linhas = documento_.linhas();
    // An empty file, or a first line without the system word, is rejected before the header is
    // parsed.
    if (linhas.empty() || !linhas.front().starts_with(kSistema)) throw EInvalido(msg::kNaoLucrino);
    // The first line is parsed with family 4's header layout.
    TRegistroImportacaoTXT header(LayoutsImportacao::kFamiliaGanhoCapital, std::string(LayoutsImportacao::kTipoHeader));
    header.LeLinha(linhas.front());
    // The CPF is compared as raw field content with id.cpf(); only the message shows it formatted.
    if (header.Campo("NR_CPF").GetConteudo() != id.cpf())
        throw EInvalido(msg::kOutroCpf + Formatador::formatarCpf(id.cpf()) + msg::kOperacaoCancelada);
    // The first line whose check fails stops conferir with the corruption message, which is given
    // the line as read.
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        // The check runs over code-page bytes, the same as checagem.
        const std::string bytes = Cp1252::deUtf8(linhas[i]);
        const std::string_view linha(bytes);
        // std::min keeps corte from wrapping below zero on lines shorter than five bytes, which
        // the size test rejects anyway. For a 40-byte line, corte is 35, and the last five bytes
        // are compared with the check of bytes 0 to 34.
        const std::size_t corte = linha.size() - std::min(linha.size(), kTamanhoChecagem);
        if (linha.size() < kTamanhoChecagem || linha.substr(corte) != checagemBytes(linha.substr(0, corte)))
            throw EInvalido(DocumentoAjusteTXT::mensagemCorrompido(linhas[i]));
    }
}

GanhosCapitalImportados RepositorioImportacaoGanhoCapitalTXT::ler() {
    // The braced initialisation follows the member order of RegistrosGanhoCapital: totals,
    // properties, movable assets, shareholdings, disposals, months, kinds, reductions.
    RegistrosGanhoCapital r{documento_.Registros("16"), documento_.Registros("60"), documento_.Registros("61"),
                            documento_.Registros("62"), documento_.Registros("63"), documento_.Registros("64"),
                            documento_.Registros("65"), documento_.Registros("66")};
    GanhosCapitalImportados demonstrativo;
    if (!r.totais.empty()) mapaTotais().ler(*r.totais.front(), demonstrativo.totais);
    // Within each kind, the items keep the file's order.
    for (const auto& registro : r.imoveis) demonstrativo.imoveis.push_back(lerImovel(*registro, r));
    for (const auto& registro : r.moveis)
        demonstrativo.moveis.push_back(lerBemComum<BemMovelGanhoCapital>(*registro, r, kMovel));
    for (const auto& registro : r.participacoes)
        demonstrativo.participacoes.push_back(lerParticipacao(*registro, r));
    return demonstrativo;
}

}  // namespace orva
