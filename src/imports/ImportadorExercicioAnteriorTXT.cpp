#include "imports/ImportadorExercicioAnteriorTXT.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "demonstratives/RebanhoAR.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/LayoutRegistro.hpp"
#include "files/MapaRegistro.hpp"
#include "files/TCampoTXT.hpp"
#include "imports/DeclaracaoAnterior.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"
#include "tables/ColecaoElementosTabela.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;

// A file of this extension is imported without the header's control test: the
// control covers a file name the other program does not keep.
constexpr char kExtensaoSemControle[] = ".F2B";
constexpr char kUfExterior[] = "EX";
// A nature of occupation of last year that this year's table no longer has.
constexpr char kNaturezaNaoTransportada[] = "61";
// The country codes that stand for Brazil in last year's assets abroad.
constexpr int kPaisesBrasil[] = {237, 263};
// How each place's records tell it: IN_EXTERIOR "0" Brazil, "1" abroad.
constexpr const char* kMarcaLugar[] = {"0", "1"};
// Last year's rural properties, and the figures of theirs that last year's
// program let through without being numbers (letters, a blank column).
constexpr char kTipoImovelAR[] = "50";
constexpr std::string_view kValoresTolerados[] = {"QT_AREA", "PC_PARTIC"};

// The address as last year's file gives it; e-mail and bank data stay behind.
const MapaRegistro<Endereco>& mapaEndereco() {
    using M = MapaRegistro<Endereco>;
    using E = Endereco;
    static const M mapa = {
        M::texto<&E::logradouro, &E::setLogradouro>("NM_LOGRA"),
        M::texto<&E::numero, &E::setNumero>("NR_NUMERO"),
        M::texto<&E::complemento, &E::setComplemento>("NM_COMPLEM"),
        M::texto<&E::bairro, &E::setBairro>("NM_BAIRRO"),
        M::texto<&E::cep, &E::setCep>("NR_CEP"),
        M::texto<&E::cidade, &E::setCidade>("NM_MUNICIP"),
        M::texto<&E::dddFone, &E::setDddFone>("NR_DDD_TELEFONE"),
        M::texto<&E::numeroFone, &E::setNumeroFone>("NR_TELEFONE"),
        M::texto<&E::dddFax, &E::setDddFax>("NR_DDD_FAX"),
        M::texto<&E::numeroFax, &E::setNumeroFax>("NR_FAX"),
    };
    return mapa;
}

const MapaRegistro<Contribuinte>& mapaContribuinte() {
    using M = MapaRegistro<Contribuinte>;
    using C = Contribuinte;
    static const M mapa = {
        M::texto<&C::tituloEleitoral, &C::setTituloEleitoral>("NR_TITELEITOR"),
        M::data<&C::dataNascimento, &C::setDataNascimento>("DT_NASCIM"),
    };
    return mapa;
}

const MapaRegistro<IdentificacaoAR>& mapaImovelAR() {
    using M = MapaRegistro<IdentificacaoAR>;
    using I = IdentificacaoAR;
    static const M mapa = {
        M::texto<&I::nomeImovel, &I::setNomeImovel>("NM_IMOVEL"),
        M::texto<&I::localizacaoImovel, &I::setLocalizacaoImovel>("NM_LOCAL"),
        M::valor<&I::area, &I::setArea>("QT_AREA"),
        M::valor<&I::participacao, &I::setParticipacao>("PC_PARTIC"),
        M::texto<&I::condicaoExploracao, &I::setCondicaoExploracao>("CD_EXPLOR"),
        M::texto<&I::numeroNRX, &I::setNumeroNRX>("NR_INCRA"),
    };
    return mapa;
}

// A code of a numeric field with the width the tables use ("01").
std::string codigo(const TRegistroTXT& registro, std::string_view campo) {
    return registro.Campo(campo).GetConteudoFormatado();
}

std::string texto(const TRegistroTXT& registro, std::string_view campo) {
    return registro.Campo(campo).GetConteudo();
}

std::string maiusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

bool cpfDeOnzeDigitos(const std::string& cpf) {
    return cpf.size() == 11 && std::all_of(cpf.begin(), cpf.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A code with the description its table gives it (empty when not found).
CodigoTabela naTabela(ColecaoElementosTabela tabela, const std::string& codigo) {
    while (ElementoTabela* e = tabela.proximo()) {
        if (e->codigo() == codigo) return {codigo, e->descricao()};
        if (ColecaoElementosTabela* filhos = e->filhos()) {
            filhos->setPosicaoCursor(0);
            if (CodigoTabela achado = naTabela(*filhos, codigo); !achado.descricao.empty()) return achado;
        }
    }
    return {codigo, {}};
}

// The line of a property with each tolerated figure that does not read as a
// number turned to zeros, the figure of a property whose area or share was never
// typed: the property is carried without it. The rest of the line is read as it
// stands, so any other fault (a line of another length included) still refuses
// the file with the engine's own message.
std::string comValoresLegiveis(std::string_view linha, const LayoutRegistro& layout) {
    std::string bytes = Cp1252::deUtf8(linha);
    if (static_cast<int>(bytes.size()) != layout.tamanho()) return std::string(linha);
    for (const CampoLayout& c : layout.campos) {
        if (std::find(std::begin(kValoresTolerados), std::end(kValoresTolerados), c.nome) ==
            std::end(kValoresTolerados))
            continue;
        const auto inicio = static_cast<std::size_t>(c.colunaInicial - 1);
        const auto largura = static_cast<std::size_t>(c.largura);
        TCampoTXT campo(std::string(c.nome), c.formato());
        try {
            campo.SetConteudo(Cp1252::paraUtf8(std::string_view(bytes).substr(inicio, largura)));
        } catch (const EInvalido&) {
            // What the engine would refuse (not a number, or blank) is not carried:
            // the figure is left empty and the rest of the property goes on.
            bytes.replace(inicio, largura, largura, '0');
        }
    }
    return Cp1252::paraUtf8(bytes);
}

// Last year's properties, their unreadable area or share left empty.
Lista lerImoveisAR(DocumentoAjusteTXT& documento) {
    const LayoutRegistro* layout = CatalogoLayouts::procurar(documento.familia(), kTipoImovelAR);
    if (!layout) return documento.Registros(kTipoImovelAR);
    std::vector<std::string> linhas = documento.LinhasDoTipo(kTipoImovelAR);
    for (std::string& linha : linhas) linha = comValoresLegiveis(linha, *layout);
    return documento.linhasParaRegistros(linhas, documento.familia(), kTipoImovelAR);
}

// The records of one place, in file order.
std::vector<const TRegistroTXT*> doLugar(const Lista& registros, LocalAtividadeRural local) {
    std::vector<const TRegistroTXT*> doLocal;
    for (const auto& r : registros)
        if (TClasseStr::trim(texto(*r, "IN_EXTERIOR")) == kMarcaLugar[static_cast<int>(local)])
            doLocal.push_back(r.get());
    return doLocal;
}

Contribuinte lerIdentificacao(IFachadaORVA& fachada, const TRegistroTXT& r) {
    Contribuinte contribuinte;
    Endereco& endereco = contribuinte.endereco();
    const std::string uf = TClasseStr::trim(texto(r, "SG_UF"));
    // Where the address is comes before its postal code, whose length depends on it.
    if (maiusculas(uf) == kUfExterior) {
        endereco.setTipoEndereco(Endereco::kExterior);
        endereco.setCodigoExterior(texto(r, "CD_EX"));
    } else {
        endereco.setUf(naTabela(fachada.tabelas().ufs(), uf));
    }
    mapaEndereco().ler(r, endereco);
    mapaContribuinte().ler(r, contribuinte);
    if (const std::string natureza = texto(r, "CD_NATUR"); natureza != kNaturezaNaoTransportada)
        contribuinte.setNaturezaOcupacao(naTabela(fachada.tabelas().naturezasOcupacao(), natureza));
    contribuinte.setOcupacaoPrincipal(naTabela(fachada.tabelas().ocupacoesPrincipais(), texto(r, "CD_OCUP")));
    return contribuinte;
}

// An asset sold during last year closed it at zero: only what was still held is carried.
std::vector<Bem> lerBens(const Lista& registros) {
    std::vector<Bem> bens;
    for (const auto& r : registros) {
        const double valor = r->Campo("VR_ATUAL").GetDecimal();
        if (valor <= 0.0) continue;
        Bem& bem = bens.emplace_back();
        bem.setCodigo(codigo(*r, "CD_BEM"));
        bem.setDiscriminacao(texto(*r, "TX_BEM"));
        bem.setValorAnoAnterior(valor);
        bem.setLocalizacao(static_cast<int>(r->Campo("IN_EXTERIOR").GetInteiro()));
        const int pais = static_cast<int>(r->Campo("CD_PAIS").GetInteiro());
        if (std::find(std::begin(kPaisesBrasil), std::end(kPaisesBrasil), pais) == std::end(kPaisesBrasil))
            bem.setCodigoPais(pais);
    }
    return bens;
}

std::vector<Divida> lerDividas(const Lista& registros) {
    std::vector<Divida> dividas;
    for (const auto& r : registros) {
        const double valor = r->Campo("VR_ATUAL").GetDecimal();
        if (valor <= 0.0) continue;
        Divida& divida = dividas.emplace_back();
        divida.setCodigo(codigo(*r, "CD_DIV"));
        divida.setDiscriminacao(texto(*r, "TX_DIV"));
        divida.setValorAnoAnterior(valor);
    }
    return dividas;
}

std::vector<Dependente> lerDependentes(const Lista& registros) {
    std::vector<Dependente> dependentes;
    for (const auto& r : registros) {
        Dependente& dependente = dependentes.emplace_back();
        dependente.setNome(texto(*r, "NM_DEPEND"));
        dependente.setDataNascimento(r->Campo("DT_NASCIM").GetData());
    }
    return dependentes;
}

void lerAtividadeRural(const std::array<Lista, 4>& registros, DeclaracaoAnterior& declaracao) {
    const auto& [imoveis, bens, dividas, rebanho] = registros;
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares) {
        AtividadeRuralAnterior& destino = declaracao.rural[static_cast<std::size_t>(local)];
        for (const TRegistroTXT* r : doLugar(imoveis, local)) {
            IdentificacaoAR& imovel = destino.imoveis.emplace_back();
            mapaImovelAR().ler(*r, imovel);
            imovel.setCodigo(codigo(*r, "CD_ATIV"));
            imovel.setLugar(local);
        }
        for (const TRegistroTXT* r : doLugar(bens, local)) {
            BemAR& bem = destino.bens.emplace_back();
            bem.setDiscriminacao(texto(*r, "TX_BEM"));
            bem.setCodigo(codigo(*r, "CD_BEMAR"));
            bem.setPaisBem(static_cast<int>(r->Campo("CD_PAIS").GetInteiro()));
            bem.setLugar(local);
        }
        // A debt paid off during last year is not carried.
        for (const TRegistroTXT* r : doLugar(dividas, local)) {
            const double saldo = r->Campo("VR_DIVATU").GetDecimal();
            if (saldo <= 0.0 || saldo <= r->Campo("VR_DIVPAG").GetDecimal()) continue;
            DividaAR& divida = destino.dividas.emplace_back();
            divida.setDiscriminacao(texto(*r, "TX_DIVIDA"));
            divida.setLugar(local);
        }
        for (const TRegistroTXT* r : doLugar(rebanho, local))
            destino.estoques.push_back({static_cast<int>(r->Campo("CD_ESPEC").GetInteiro()),
                                        r->Campo("QT_ESTFINAL").GetDecimal()});
    }
}

// The items read join a list of the new return, which is saved; a list the
// file leaves empty stays as the new return made it (the store saves only a
// list it has loaded).
template <class Item, class Incluir, class Salvar>
void incluirTodos(const std::vector<Item>& itens, Incluir incluir, Salvar salvar) {
    if (itens.empty()) return;
    for (const Item& item : itens) incluir(std::make_unique<Item>(item));
    salvar();
}

void gravarAtividadeRural(IFachadaORVA& f, const IdDeclaracao& id, LocalAtividadeRural local,
                          const AtividadeRuralAnterior& rural) {
    incluirTodos(
        rural.imoveis,
        [&](auto imovel) { f.atividadeRural().incluirIdentificacaoAR(id, local, std::move(imovel)); },
        [&] { f.atividadeRural().salvarIdentificacaoAR(id, local); });
    incluirTodos(
        rural.bens, [&](auto bem) { f.atividadeRural().incluirBemAR(id, local, std::move(bem)); },
        [&] { f.atividadeRural().salvarBensAR(id, local); });
    incluirTodos(
        rural.dividas, [&](auto divida) { f.atividadeRural().incluirDividaAR(id, local, std::move(divida)); },
        [&] { f.atividadeRural().salvarDividasAR(id, local); });
    if (rural.estoques.empty()) return;
    for (const AtividadeRuralAnterior::Estoque& estoque : rural.estoques)
        if (RebanhoAR* especie = f.atividadeRural().especieRebanhoAR(id, local, estoque.especie))
            especie->setValor(CampoRebanho::EstoqueInicial, estoque.quantidade);
    f.atividadeRural().salvarRebanhoAR(id, local);
}

// The new return of the identity, filled in the order the file's records are carried.
void gravar(IFachadaORVA& f, IdDeclaracao& id, const DeclaracaoAnterior& d) {
    f.declaracoes().confirmarNovaDeclaracao(id, id.cpf(), id.nome(), id.completa());
    if (d.contribuinte) {
        f.identificacao().contribuinte(id) = *d.contribuinte;
        f.identificacao().salvarContribuinte(id);
    }
    if (d.cpfConjuge) {
        f.identificacao().conjuge(id).setCpf(*d.cpfConjuge);
        f.identificacao().salvarConjuge(id);
    }
    incluirTodos(
        d.bens, [&](auto bem) { f.bens().incluirBem(id, std::move(bem)); }, [&] { f.bens().salvarBens(id); });
    incluirTodos(
        d.dividas, [&](auto divida) { f.bens().incluirDivida(id, std::move(divida)); },
        [&] { f.bens().salvarDividas(id); });
    // Each dependent is made by the return, which numbers its key.
    incluirTodos(
        d.dependentes,
        [&](auto lido) {
            auto dependente = f.deducoes().novoDependente(id);
            dependente->setNome(lido->nome());
            dependente->setDataNascimento(lido->dataNascimento());
            f.deducoes().incluirDependente(id, std::move(dependente));
        },
        [&] { f.deducoes().salvarDependentes(id); });
    for (const LocalAtividadeRural local : LugarAtividadeRural::kLugares)
        gravarAtividadeRural(f, id, local, d.rural[static_cast<std::size_t>(local)]);
    f.declaracoes().salvarDeclaracao(id);
}

}  // namespace

ImportadorExercicioAnteriorTXT::ImportadorExercicioAnteriorTXT(IFachadaORVA& fachada, std::string arquivo)
    : fachada_(fachada), documento_(CatalogoLayouts::kFamiliaAnterior, {}, std::move(arquivo)) {}

ImportadorExercicioAnteriorTXT::~ImportadorExercicioAnteriorTXT() = default;

void ImportadorExercicioAnteriorTXT::abrir() {
    if (lido_) return;
    documento_.Le();
    lido_ = true;
}

void ImportadorExercicioAnteriorTXT::carregar(std::string_view bytes) {
    documento_.carregar(bytes);
    lido_ = true;
    identidade_.reset();
}

const IdDeclaracao& ImportadorExercicioAnteriorTXT::identidade() {
    if (identidade_) return *identidade_;
    abrir();
    const auto header = documento_.Header();
    const std::string cpf = TClasseStr::trim(header->Campo("NR_CPF").GetConteudo());
    if (!cpfDeOnzeDigitos(cpf))
        throw EInvalido("Arquivo de declaração com CPF inválido: \"" + cpf + "\".\rOperação cancelada.");
    auto id = std::make_unique<IdDeclaracao>(cpf);
    id->setCpf(cpf);
    id->setNome(TClasseStr::trim(header->Campo("NM_NOME").GetConteudo()));
    id->setCompleta(header->Campo("IN_COMPLETA").GetBooleano());
    id->setGerada(false);
    id->setRetificadora(kNaoRespondido);
    const std::string extensao = maiusculas(std::filesystem::path(documento_.NomeArquivo()).extension().string());
    documento_.ConfereHeader(*id, extensao != kExtensaoSemControle);
    identidade_ = std::move(id);
    return *identidade_;
}

DeclaracaoAnterior ImportadorExercicioAnteriorTXT::ler() {
    DeclaracaoAnterior d{identidade(), {}, {}, {}, {}, {}, {}};
    if (const Lista r16 = documento_.Registros("16"); !r16.empty())
        d.contribuinte = lerIdentificacao(fachada_, *r16.front());
    if (const Lista r29 = documento_.Registros("29"); !r29.empty())
        d.cpfConjuge = TClasseStr::trim(texto(*r29.front(), "NR_CONJ"));
    d.bens = lerBens(documento_.Registros("27"));
    d.dividas = lerDividas(documento_.Registros("28"));
    d.dependentes = lerDependentes(documento_.Registros("25"));
    lerAtividadeRural({lerImoveisAR(documento_), documento_.Registros("54"), documento_.Registros("55"),
                       documento_.Registros("53")},
                      d);
    return d;
}

void ImportadorExercicioAnteriorTXT::importar(bool substituirExistente) {
    DeclaracaoAnterior declaracao = ler();
    IdDeclaracao& id = declaracao.id;
    const bool existe = fachada_.declaracoes().podeAbrir(id);
    if (existe && !substituirExistente)
        throw EInvalido("Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.");
    TransacaoImportacao::executar(fachada_, id, [&] {
        if (existe) fachada_.declaracoes().excluirDeclaracao(id);
        gravar(fachada_, id, declaracao);
    });
}

}  // namespace orva
