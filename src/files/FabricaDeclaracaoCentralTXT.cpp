/*
 * Translates a return between the model reached through IFachadaORVA and the layout records of the
 * declaration file. For writing, registrosDeclaracao hands groups of records to the adicionar
 * callback in file order: header, "16", the complete or simplified model's records, goods, debts,
 * spouse, estate, dependents' income, the complete model's extras, variable income and the rural,
 * capital gains and exchange demonstratives. registrosRecibo builds the receipt's "HR", "DR" and
 * "R9". For reading, lerDeclaracao runs a fixed table of readers over records already grouped by
 * type; each reader fills and saves its part of the model, and the return is saved once at the
 * end. Most field copying goes through static MapaRegistro tables, built on first use and shared
 * by both directions.
 */
#include "files/FabricaDeclaracaoCentralTXT.hpp"

#include <algorithm>

#include "calc/CalculosResumoCompleta.hpp"
#include "calc/CalculosResumoSimples.hpp"
#include "calc/CalculosTransporte.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/ApuracaoRendaVariavel.hpp"
#include "demonstratives/ColecaoRendaVariavel.hpp"
#include "demonstratives/RendaVariavel.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/MapaRegistro.hpp"
#include "files/RegistrosAtividadeRuralTXT.hpp"
#include "files/RegistrosGanhosCapitalTXT.hpp"
#include "files/RegistrosVariacaoCambialTXT.hpp"
#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/Conjuge.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/FachadaBens.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendaVariavel.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaResumos.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "tables/ColecaoElementosTabela.hpp"

namespace orva {

namespace {

using Lista = DocumentoTXT::ListaRegistros;
// Monthly loops run 1 to 12. Month 12 also supplies the year-end carry-overs of variable income.
constexpr int kMeses = 12;

// What the header of this exercise always carries.
constexpr char kSistemaGerador[] = "ORVA";
constexpr int kExercicio = 2004;
constexpr int kAnoBase = 2003;
constexpr int kCodigoVolpex = 1300;
constexpr int kTipoNi = 1;
constexpr int kVersao = 120;  // the program version 1.20, digits only
constexpr char kPlataforma[] = "1";
// The operating system is not one of the named Windows versions.
constexpr char kSistemaOperacional[] = "SO não identificado";
// Written as the state of an address abroad. When "16" is read back, a state equal to this after
// normalising and trimming switches the address to abroad.
constexpr char kUfExterior[] = "EX";
// Only its integer part reaches the file, since RV_ALIQUOTA_IMPOSTO is set with SetInteiro.
constexpr double kAliquotaRendaVariavel = 20;  // percent, the rate of variable income

// --- Tables of fields ---------------------------------------------------------

const MapaRegistro<Endereco>& mapaEndereco() {
    using M = MapaRegistro<Endereco>;
    using E = Endereco;
    // The same address table serves "16", its reading in ler16 and the receipt's "DR", so those
    // layouts must carry these field names.
    static const M mapa = {
        M::texto<&E::logradouro, &E::setLogradouro>("NM_LOGRA"),
        M::texto<&E::numero, &E::setNumero>("NR_NUMERO"),
        M::texto<&E::complemento, &E::setComplemento>("NM_COMPLEM"),
        M::texto<&E::bairro, &E::setBairro>("NM_BAIRRO"),
        M::texto<&E::cep, &E::setCep>("NR_CEP"),
        M::texto<&E::cidade, &E::setCidade>("NM_MUNICIP"),
        M::texto<&E::email, &E::setEmail>("NM_EMAIL"),
        M::texto<&E::dddFax, &E::setDddFax>("NR_DDD_FAX"),
        M::texto<&E::numeroFax, &E::setNumeroFax>("NR_FAX"),
        M::texto<&E::dddFone, &E::setDddFone>("NR_DDD_TELEFONE"),
        M::texto<&E::numeroFone, &E::setNumeroFone>("NR_TELEFONE"),
    };
    return mapa;
}

// "16" names the agency field "NR_AGENCIA", "DR" "NR_AGENCIA " with a trailing blank.
MapaRegistro<InformacoesBancarias> mapaBancoCom(std::string_view campoAgencia) {
    using M = MapaRegistro<InformacoesBancarias>;
    using B = InformacoesBancarias;
    // Returned by value, so each of the two cached tables below is built once with its own agency
    // field name.
    return {
        M::texto<&B::codigoBanco, &B::setCodigoBanco>("NR_BANCO"),
        M::texto<&B::codigoAgencia, &B::setCodigoAgencia>(campoAgencia),
        M::texto<&B::dvAgencia, &B::setDvAgencia>("NR_DV_AGENCIA"),
        M::texto<&B::contaCorrente, &B::setContaCorrente>("NR_CONTA"),
        M::texto<&B::dvContaCorrente, &B::setDvContaCorrente>("NR_DV_CONTA"),
    };
}

const MapaRegistro<InformacoesBancarias>& mapaBanco() {
    // A function-local static is built on the first call only, and the language makes that
    // initialisation run once even if first calls overlap.
    static const auto mapa = mapaBancoCom("NR_AGENCIA");
    return mapa;
}

const MapaRegistro<InformacoesBancarias>& mapaBancoRecibo() {
    static const auto mapa = mapaBancoCom("NR_AGENCIA ");
    return mapa;
}

const MapaRegistro<Contribuinte>& mapaContribuinte() {
    using M = MapaRegistro<Contribuinte>;
    using C = Contribuinte;
    // Only fields that copy straight across. Occupation, nature of occupation, state and place
    // abroad are handled by hand in registro16 and ler16, because reading them needs table
    // descriptions or a set order.
    static const M mapa = {
        M::data<&C::dataNascimento, &C::setDataNascimento>("DT_NASCIM"),
        M::texto<&C::tituloEleitoral, &C::setTituloEleitoral>("NR_TITELEITOR"),
    };
    return mapa;
}

const MapaRegistro<Conjuge>& mapaConjuge() {
    using M = MapaRegistro<Conjuge>;
    using C = Conjuge;
    // VR_IMPOSTO_C and VR_TOTALCONJ are given only a writer here: the first always zero, the
    // second the spouse's resultado().
    static const M mapa = {
        M::texto<&C::cpf, &C::setCpf>("NR_CONJ"),
        M::valor<&C::baseCalculo, &C::setBaseCalculo>("VR_BASE"),
        M::valor<&C::impostoRetidoFonte, &C::setImpostoRetidoFonte>("VR_RETIDO_S"),
        M::valor<&C::carneLeao, &C::setCarneLeao>("VR_LEAO_S"),
        // The spouse's figures hold no tax on exclusively taxed income.
        M::calculado("VR_IMPOSTO_C", [](const C&, TCampoTXT& c) { c.SetDecimal(0.0); }),
        M::valor<&C::rendIsentos, &C::setRendIsentos>("VR_ISENTO_C"),
        M::valor<&C::rendTribExclusiva, &C::setRendTribExclusiva>("VR_EXCLUSIVO_C"),
        M::calculado("VR_TOTALCONJ", [](const C& o, TCampoTXT& c) { c.SetDecimal(o.resultado()); }),
        M::tresValores<&C::bensComunsInformados, &C::setBensComunsInformados>("BENS_COMUNS"),
        M::tresValores<&C::ehSimplificada, &C::setEhSimplificada>("IN_TIPO"),
    };
    return mapa;
}

const MapaRegistro<Bem>& mapaBem() {
    using M = MapaRegistro<Bem>;
    // Code, location and country go to and from their fields through the typed accessors; the
    // location and the country are integers in the file.
    static const M mapa = {
        M::codigo<&Bem::codigo, &Bem::setCodigo>("CD_BEM"),
        M::inteiro<&Bem::localizacao, &Bem::setLocalizacao>("IN_EXTERIOR"),
        M::inteiro<&Bem::codigoPais, &Bem::setCodigoPais>("CD_PAIS"),
        M::texto<&Bem::discriminacao, &Bem::setDiscriminacao>("TX_BEM"),
        M::valor<&Bem::valorAnoAnterior, &Bem::setValorAnoAnterior>("VR_ANTER"),
        M::valor<&Bem::valorAnoAtual, &Bem::setValorAnoAtual>("VR_ATUAL"),
    };
    return mapa;
}

const MapaRegistro<Divida>& mapaDivida() {
    using M = MapaRegistro<Divida>;
    // Debts carry no location or country, only code, text and the two year-end values.
    static const M mapa = {
        M::codigo<&Divida::codigo, &Divida::setCodigo>("CD_DIV"),
        M::texto<&Divida::discriminacao, &Divida::setDiscriminacao>("TX_DIV"),
        M::valor<&Divida::valorAnoAnterior, &Divida::setValorAnoAnterior>("VR_ANTER"),
        M::valor<&Divida::valorAnoAtual, &Divida::setValorAnoAtual>("VR_ATUAL"),
    };
    return mapa;
}

const MapaRegistro<Inventariante>& mapaInventariante() {
    using M = MapaRegistro<Inventariante>;
    using I = Inventariante;
    // The estate representative's CPF goes through the code accessor, the name and address as
    // plain text.
    static const M mapa = {
        M::codigo<&I::cpf, &I::setCpf>("NR_INVENT"),
        M::texto<&I::nome, &I::setNome>("NM_INVENT"),
        M::texto<&I::endereco, &I::setEndereco>("END_INVENT"),
    };
    return mapa;
}

// Income from legal entities: "31" has the payer, income and tax; "21" adds the
// contribution and the 13th salary; "32" adds the dependent who received it.
const MapaRegistro<RendPJ>& mapaRendPJ(std::string_view tipo) {
    using M = MapaRegistro<RendPJ>;
    using R = RendPJ;
    // Each wider table starts as a copy of the narrower one and appends to it. The "21" table
    // holds the four "31" fields plus contribution and thirteenth salary, and "32" holds those six
    // plus the beneficiary's CPF.
    static const M mapa31 = {
        M::texto<&R::cgcCpf, &R::setCgcCpf>("NR_PAGADOR"),
        M::texto<&R::nomeFontePagadora, &R::setNomeFontePagadora>("NM_PAGADOR"),
        M::valor<&R::rendimento, &R::setRendimento>("VR_RENDTO"),
        M::valor<&R::impostoRetidoFonte, &R::setImpostoRetidoFonte>("VR_IMPOSTO"),
    };
    static const M mapa21 = [] {
        M mapa = mapa31;
        mapa.acrescentar(M::valor<&R::previdenciaOficial, &R::setPrevidenciaOficial>("VR_CONTRIB"));
        mapa.acrescentar(M::valor<&R::decimoTerceiro, &R::setDecimoTerceiro>("VR_DECTERC"));
        return mapa;
    }();
    static const M mapa32 = [] {
        M mapa = mapa21;
        mapa.acrescentar(M::texto<&R::cpfBeneficiario, &R::setCpfBeneficiario>("CPF_BENEF"));
        return mapa;
    }();
    // Any type other than "31" and "21" gets the "32" table.
    return tipo == "31" ? mapa31 : tipo == "21" ? mapa21 : mapa32;
}

const MapaRegistro<RendimentoPFExterior>& mapaMesPF() {
    using M = MapaRegistro<RendimentoPFExterior>;
    using R = RendimentoPFExterior;
    static const M mapa = {
        M::valor<&R::rendPF, &R::setRendPF>("VR_RENDTO"),
        M::valor<&R::rendExterior, &R::setRendExterior>("VR_EXTER"),
        M::valor<&R::livroCaixa, &R::setLivroCaixa>("VR_LIVCIAX"),
        M::valor<&R::pensaoAlimenticia, &R::setPensaoAlimenticia>("VR_ALIMENT"),
        M::valor<&R::deducaoDependentes, &R::setDeducaoDependentes>("VR_DEDUC"),
        M::valor<&R::previdenciaOficial, &R::setPrevidenciaOficial>("VR_PREVID"),
        M::calculado("VR_BASECALCULO",
                     [](const R& m, TCampoTXT& c) {
                         // Income less deductions, unclamped: rendPF 5000, rendExterior 1000,
                         // dependents 200, contribution 300, alimony 0 and cash book 500 give 6000
                         // − 1000 = 5000, and larger deductions give a negative base.
                         c.SetDecimal(m.rendPF() + m.rendExterior() -
                                      (m.deducaoDependentes() + m.previdenciaOficial() + m.pensaoAlimenticia() +
                                       m.livroCaixa()));
                     }),
        M::valor<&R::carneLeao, &R::setCarneLeao>("VR_IMPOSTO"),
    };
    return mapa;
}

const MapaRegistro<RendIsentosNaoTributaveis>& mapaIsentos() {
    using M = MapaRegistro<RendIsentosNaoTributaveis>;
    using R = RendIsentosNaoTributaveis;
    // Wraps a const total method of the model as a write-only field, so the table lists computed
    // totals next to the typed values.
    const auto calculado = [](std::string_view campo, double (R::*total)() const) {
        return M::calculado(campo, [total](const R& r, TCampoTXT& c) { c.SetDecimal((r.*total)()); });
    };
    // The wrapper lambda is created on every call, but only the first call uses it, to build this
    // static table.
    static const M mapa = {
        M::valor<&R::isentoIndenizacao, &R::setIsentoIndenizacao>("VR_FGTS"),
        calculado("VR_GCISENTO", &R::totalAvisosETransportados),
        M::valor<&R::isentoLucros, &R::setIsentoLucros>("VR_LUCROS"),
        M::valor<&R::isentoAposentadoria, &R::setIsentoAposentadoria>("VR_65ANOS"),
        M::valor<&R::isentoPeculio, &R::setIsentoPeculio>("VR_PREVID"),
        M::valor<&R::isentoPensao, &R::setIsentoPensao>("VR_INVALIDEZ"),
        M::valor<&R::isentoPoupanca, &R::setIsentoPoupanca>("VR_POUPANCA"),
        M::valor<&R::isentoPatrimonio, &R::setIsentoPatrimonio>("VR_HERANCA"),
        M::valor<&R::isentoOutros, &R::setIsentoOutros>("VR_OUTROS"),
        M::texto<&R::isentoDescricao, &R::setIsentoDescricao>("C60"),
        M::valor<&R::avisoPequeno, &R::setAvisoPequeno>("VR_PEQUENO"),
        M::valor<&R::avisoUnico, &R::setAvisoUnico>("VR_UNICO"),
        M::valor<&R::avisoOutros, &R::setAvisoOutros>("VR_REDUCAO"),
        calculado("VR_PEQTRANSP", &R::totalPequenoValor),
        calculado("VR_UNITRANSP", &R::totalUnicoImovel),
        calculado("VR_REDTRANSP", &R::totalReducao),
        M::valor<&R::avisoMoeda, &R::setAvisoMoeda>("VR_GCMOEDAEST"),
        calculado("VR_GCMOEDAESTTRANSP", &R::isentoBens),
        calculado("VR_GCTOTALINFORMADO", &R::totalAvisos),
        calculado("VR_GCTOTALTRANSPORTADO ", &R::totalTransportado),
        M::valor<&R::rendDependentes, &R::setRendDependentes>("VR_ISENTOSDEPENDENTES "),
    };
    return mapa;
}

const MapaRegistro<RendTribExclusiva>& mapaExclusivos() {
    using M = MapaRegistro<RendTribExclusiva>;
    using R = RendTribExclusiva;
    // Same wrapper as in mapaIsentos: the thirteenth salaries and the capital gains and variable
    // income totals come from the model's methods.
    const auto calculado = [](std::string_view campo, double (R::*total)() const) {
        return M::calculado(campo, [total](const R& r, TCampoTXT& c) { c.SetDecimal((r.*total)()); });
    };
    static const M mapa = {
        calculado("VR_13SAL", &R::decimoTerceiroTitular),
        calculado("VR_GC", &R::totalExclusivo),
        calculado("VR_RENDAVAR", &R::totalExclusivoRendaVariavel),
        M::valor<&R::rendAplicacoesFinanceiras, &R::setRendAplicacoesFinanceiras>("VR_FINANCEIRAS"),
        M::valor<&R::outros, &R::setOutros>("VR_OUTROS"),
        M::texto<&R::descricaoOutros, &R::setDescricaoOutros>("TX_OUTROS"),
        calculado("VR_GCBENSMOEDAEST", &R::exclusivoBens),
        calculado("VR_GCALIENMOEDAEST", &R::exclusivoEspecie),
        calculado("VR_13SALDEPENDENTES", &R::decimoTerceiroDependentes),
        M::valor<&R::rendDependentes, &R::setRendDependentes>("VR_EXCLUSIVAEXCETO13SALDEP"),
    };
    return mapa;
}

const MapaRegistro<RendImpostoPago>& mapaDemaisRendimentos() {
    using M = MapaRegistro<RendImpostoPago>;
    using R = RendImpostoPago;
    // Plain values only, used both to write "17" and, in ler17, to read it back.
    static const M mapa = {
        M::valor<&R::rendTribPF, &R::setRendTribPF>("VR_RENDPFEXT"),
        M::valor<&R::impComplementar, &R::setImpComplementar>("VR_LEAO"),
        M::valor<&R::rendIsentosNaoTributaveis, &R::setRendIsentosNaoTributaveis>("VR_ISENTOS"),
        M::valor<&R::rendTribExclusiva, &R::setRendTribExclusiva>("VR_EXCLUSIVOS"),
        M::valor<&R::decimoTerceiroTitular, &R::setDecimoTerceiroTitular>("VR_TOTAL13"),
        M::valor<&R::decimoTerceiroDependentes, &R::setDecimoTerceiroDependentes>("VR_TOTAL13DEPEND"),
        M::valor<&R::rendIsentosNaoTributaveisDependentes, &R::setRendIsentosNaoTributaveisDependentes>(
            "VR_ISENTOSDEPEND"),
        M::valor<&R::rendTribExclusivaDependentes, &R::setRendTribExclusivaDependentes>("VR_EXCLUSIVOSDEPEND"),
        M::valor<&R::rendTribPFDependentes, &R::setRendTribPFDependentes>("VR_RENDPFEXTDEPEND"),
        M::valor<&R::impComplementarDependentes, &R::setImpComplementarDependentes>("VR_LEAODEPEND"),
    };
    return mapa;
}

const MapaRegistro<Dependente>& mapaDependente() {
    using M = MapaRegistro<Dependente>;
    using D = Dependente;
    // NR_CHAVE carries the dependent's key, which ler25 uses to keep later keys from repeating.
    static const M mapa = {
        M::inteiro<&D::chave, &D::setChave>("NR_CHAVE"),
        M::texto<&D::codigo, &D::setCodigo>("CD_DEPEND"),
        M::texto<&D::nome, &D::setNome>("NM_DEPEND"),
        M::data<&D::dataNascimento, &D::setDataNascimento>("DT_NASCIM"),
        M::texto<&D::cpf, &D::setCpf>("NI_DEPEND"),
    };
    return mapa;
}

const MapaRegistro<Alimentando>& mapaAlimentando() {
    using M = MapaRegistro<Alimentando>;
    using A = Alimentando;
    // The alimony beneficiaries' key and name, read back by ler35 with the same key rule as
    // dependents.
    static const M mapa = {
        M::inteiro<&A::chave, &A::setChave>("ALIMENT_NR_CHAVE"),
        M::texto<&A::nome, &A::setNome>("ALIMENT_NM_NOME"),
    };
    return mapa;
}

const MapaRegistro<Pagamento>& mapaPagamento() {
    using M = MapaRegistro<Pagamento>;
    using P = Pagamento;
    // CD_PAGTO uses the code accessor; NR_CHAVEDEP ties a payment to a dependent by key.
    static const M mapa = {
        M::codigo<&P::codigo, &P::setCodigo>("CD_PAGTO"),
        M::inteiro<&P::chaveDependente, &P::setChaveDependente>("NR_CHAVEDEP"),
        M::texto<&P::niBeneficiario, &P::setNiBeneficiario>("NR_BENEF"),
        M::texto<&P::nome, &P::setNome>("NM_BENEF"),
        M::valor<&P::valorPago, &P::setValorPago>("VR_PAGTO"),
        M::valor<&P::valorReembolsado, &P::setValorReembolsado>("VR_REDUC"),
    };
    return mapa;
}

// The fields of the thirteen markets of variable income, in the ficha's order:
// "COM_" for the common operations, "DTR_" for day-trade.
constexpr const char* kMercadosComuns[GanhosLiquidosPerdas::kMercados] = {
    "COM_MV_ACOES",  "COM_MV_OURO",      "COM_MV_OUROFORA", "COM_MO_ACOES", "COM_MO_OURO",
    "COM_MO_OUROFORA", "COM_MO_OUTROS",  "COM_MF_DOLAR",    "COM_MF_INDICES", "COM_MF_JUROS",
    "COM_MF_OUTROS", "COM_MV_ACOESOURO", "COM_MV_OUTROS",
};
constexpr const char* kMercadosDayTrade[GanhosLiquidosPerdas::kMercados] = {
    "DTR_MV_ACOES",  "DTR_MV_OURO",      "DTR_MV_OUROFORA", "DTR_MO_ACOES", "DTR_MO_OURO",
    "DTR_MO_OUROFORA", "DTR_MO_OUTROS",  "DTR_MF_DOLAR",    "DTR_MF_INDICES", "DTR_MF_JUROS",
    "DTR_MF_OUTROS", "DTR_MV_ACOESOURO", "DTR_MV_OUTROS",
};

const MapaRegistro<RendaVariavel>& mapaMesRV() {
    using M = MapaRegistro<RendaVariavel>;
    using R = RendaVariavel;
    // Starts with the five plain monthly fields, then appends one field per market for common
    // operations and one per market for day-trade.
    static const M mapa = [] {
        M mapa = {
            M::valor<&R::irFonteDayTradeMes, &R::setIrFonteDayTradeMes>("RV_VR_FONTE_DAYTRADE"),
            M::valor<&R::impostoPago, &R::setImpostoPago>("RV_VR_IMPOSTOPAGO"),
            M::valor<&R::resultadoNegativoAnteriorComum, &R::setResultadoNegativoAnteriorComum>(
                "RV_VRRESULT_NEG_COMUM"),
            M::valor<&R::resultadoNegativoAnteriorDayTrade, &R::setResultadoNegativoAnteriorDayTrade>(
                "RV_VRRESULT_NEG_DAYTR"),
            M::valor<&R::irFonteDayTradeMesesAnteriores, &R::setIrFonteDayTradeMesesAnteriores>(
                "RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"),
        };
        // campos[i] names the field of the market at kOrdem[i], so the name arrays must follow
        // kOrdem's order. The accessor is generic, so the same lambda reaches comuns() or
        // dayTrade() both on the const month when writing and on the mutable month when reading.
        const auto mercados = [&](const char* const(&campos)[GanhosLiquidosPerdas::kMercados], auto ganhos) {
            for (std::size_t i = 0; i < GanhosLiquidosPerdas::kMercados; ++i) {
                const MercadoRV mercado = GanhosLiquidosPerdas::kOrdem[i];
                // Both closures copy mercado and ganhos, since they live on in the static table
                // after this loop has ended.
                mapa.acrescentar({campos[i],
                                  [=](const R& mes, TCampoTXT& c) { c.SetDecimal(ganhos(mes).valor(mercado)); },
                                  [=](const TCampoTXT& c, R& mes) { ganhos(mes).setValor(mercado, c.GetDecimal()); }});
            }
        };
        mercados(kMercadosComuns, [](auto& mes) -> auto& { return mes.comuns(); });
        mercados(kMercadosDayTrade, [](auto& mes) -> auto& { return mes.dayTrade(); });
        return mapa;
    }();
    return mapa;
}

// --- Helpers --------------------------------------------------------------------

void texto(TRegistroTXT& r, std::string_view campo, std::string_view valor) { ValorCampo::texto(r.Campo(campo), valor); }
// Decimal values go straight into the field; text goes through ValorCampo::texto in the helper
// above.
void valor(TRegistroTXT& r, std::string_view campo, double v) { r.Campo(campo).SetDecimal(v); }

// "EX" for an address abroad, else the state's code.
std::string ufDoEndereco(const Endereco& e) { return e.noExterior() ? kUfExterior : e.uf().codigo; }

// The description of a code in a reference table; empty when the code is not there.
std::string descricaoNaTabela(ColecaoElementosTabela tabela, const std::string& codigo) {
    // Depth first: each element is compared before its children, whose cursor is rewound to 0
    // before they are searched. The first match wins, and a child search that finds nothing or an
    // empty description lets the search go on.
    while (ElementoTabela* e = tabela.proximo()) {
        if (e->codigo() == codigo) return e->descricao();
        if (ColecaoElementosTabela* filhos = e->filhos()) {
            filhos->setPosicaoCursor(0);
            const std::string achada = descricaoNaTabela(*filhos, codigo);
            if (!achada.empty()) return achada;
        }
    }
    return {};
}

// The non-taxable rural result of both places, as the return's rural demonstrative gives it.
double naoTributavelRural(const Declaracao& d) {
    // Adds the non-taxable rural result in Brazil and abroad into one value, used by "18" and by
    // "23".
    const IDemonstrativoAtividadeRural& rural = d.cadastros().atividadeRural;
    return rural.resultadoNaoTributavel(d.id(), LocalAtividadeRural::Brasil) +
           rural.resultadoNaoTributavel(d.id(), LocalAtividadeRural::Exterior);
}

// A list's items are handed out as they are read, each into the same record
// started again from the model of its type: a long list never stands in memory
// as records.
template <class Item, class Colecao>
void escreverItens(const ContextoRegistrosTXT& ctx, const FabricaDeclaracaoCentralTXT::Adicionar& adicionar,
                   std::string_view tipo, const Colecao& itens, const MapaRegistro<Item>& mapa,
                   bool somenteComDados) {
    // The model is fetched once. Each item restarts the record from a copy of it before the table
    // writes, so no field of the previous item carries over.
    const TRegistroORVATXT& modelo = ctx.modelo(tipo, somenteComDados);
    TRegistroORVATXT registro = modelo;
    auto item = std::begin(itens);
    const auto fim = std::end(itens);
    // The closure holds item, fim, registro and modelo by reference, so adicionar must finish
    // calling it before escreverItens returns.
    adicionar([&]() -> TRegistroTXT* {
        if (item == fim) return nullptr;
        // The collection yields pointers to its items, which the table reads through.
        const Item* atual = *item;
        ++item;
        registro = modelo;
        mapa.escrever(*atual, registro);
        return &registro;
    });
}

// --- Writing ----------------------------------------------------------------------

std::unique_ptr<TRegistroORVATXT> header(const ContextoRegistrosTXT& ctx, Declaracao& d) {
    // The header of the return: fixed values of the exercise, identity flags, the original and
    // previous receipts, and placeholders for hash and control number.
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    const Contribuinte& contribuinte = f.identificacao().contribuinte(id);
    auto r = ctx.novo(CatalogoLayouts::kTipoHeader);
    const bool retificadora = id.retificadora() == kSim;
    r->Campo("SISTEMA").SetConteudo(kSistemaGerador);
    r->Campo("EXERCICIO").SetInteiro(kExercicio);
    r->Campo("ANO_BASE").SetInteiro(kAnoBase);
    r->Campo("CODIGO_VOLPEX").SetInteiro(kCodigoVolpex);
    // Written as "1" or "0", which identidadeDoHeader reads back by comparing with "1".
    r->Campo("IN_RETIFICADORA").SetConteudo(retificadora ? "1" : "0");
    r->Campo("TIPO_NI").SetInteiro(kTipoNi);
    r->Campo("NR_VERSAO").SetInteiro(kVersao);
    texto(*r, "NM_NOME", id.nome());
    texto(*r, "SG_UF", ufDoEndereco(contribuinte.endereco()));
    // NR_HASH and NR_CONTROLE start at zero. SelaHeader of the adjustment document puts the hash
    // and the header's control number in later.
    r->Campo("NR_HASH").SetInteiro(0);
    r->Campo("DT_NASCIM").SetData(contribuinte.dataNascimento());
    r->Campo("IN_COMPLETA").SetBooleano(id.completa());
    r->Campo("IN_IAP").SetConteudo("0");  // the return has no IAP indicator
    r->Campo("IN_GERADA").SetBooleano(id.gerada());
    // A text field keeps as much of a receipt as it can hold.
    texto(*r, "NR_RECIBO_ORIG", retificadora ? d.numeroReciboDeclaracaoAnterior() : "");
    r->Campo("IN_PLATAFORMAKVT ").SetConteudo(kPlataforma);
    texto(*r, "NOME_SO", kSistemaOperacional);
    // The identity's own receipt, which identidadeDoHeader takes back as the receipt of the
    // identity it builds.
    texto(*r, "NR_RECIBO_ANT", id.recibo());
    r->Campo("NR_CONTROLE").SetInteiro(0);
    return r;
}

// "16" holds the identification, the address, the bank details and the return's flags and quotas.
std::unique_ptr<TRegistroORVATXT> registro16(const ContextoRegistrosTXT& ctx, Declaracao& d) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    const Contribuinte& c = f.identificacao().contribuinte(id);
    const Endereco& e = c.endereco();
    auto r = ctx.novo("16");
    texto(*r, "IDENT_NM_NOME", id.nome());
    mapaEndereco().escrever(e, *r);
    texto(*r, "SG_UF", ufDoEndereco(e));
    texto(*r, "CD_EX", e.codigoExterior());
    texto(*r, "CD_PAIS", e.codigoPais());
    mapaContribuinte().escrever(c, *r);
    texto(*r, "CD_OCUP", c.ocupacaoPrincipal().codigo);
    texto(*r, "CD_NATUR", c.naturezaOcupacao().codigo);
    r->Campo("NR_QUOTAS").SetInteiro(d.quotas().numero);
    r->Campo("IN_COMPLETA").SetBooleano(id.completa());
    // Unlike the header, "16" stores the indicator itself, and ler16 reads it back with
    // GetIndicador.
    r->Campo("IN_RETIFICADORA").SetIndicador(id.retificadora());
    r->Campo("IN_CONJUGE").SetIndicador(d.declaracaoConjunta());
    r->Campo("IN_GERADO").SetBooleano(id.gerada());
    r->Campo("IN_ENDERECO").SetIndicador(d.mudancaEndereco());
    // Written whatever the kind of return; ler16 takes it back only for a rectifying one.
    texto(*r, "NR_RECIBO_ORIG", d.numeroReciboDeclaracaoAnterior());
    mapaBanco().escrever(d.informacoesBancarias(), *r);
    r->Campo("IN_CONTACTARVIAEMAIL").SetBooleano(e.contactarViaEmail());
    return r;
}

// The twelve months of one list, when the list has any value; only the months with values.
void escreverMesesPF(const ContextoRegistrosTXT& ctx, Lista& saida, Beneficiario quem) {
    IFachadaORVA& f = ctx.fachada();
    if (!f.rendimentos().rendimentosPFTemValores(ctx.id(), quem)) return;
    const auto meses = f.rendimentos().mesesRendimentosPF(ctx.id(), quem);
    // A missing or empty month leaves no record, so NR_MES, not the record's position, tells which
    // month a record is.
    for (int numero = 1; numero <= kMeses; ++numero) {
        const RendimentoPFExterior* mes = meses->mes(numero);
        if (!mes || !mes->temValores()) continue;
        auto r = ctx.novo("22", true);
        // Holder and dependents share record type "22"; this flag is what ler22 uses to route each
        // record to its list.
        r->Campo("E_DEPENDENTE").SetBooleano(quem == Beneficiario::Dependentes);
        r->Campo("NR_MES").SetInteiro(numero);
        mapaMesPF().escrever(*mes, *r);
        saida.push_back(std::move(r));
    }
}

std::unique_ptr<TRegistroORVATXT> registro20(const ContextoRegistrosTXT& ctx, DeclaracaoCompleta& d) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    // A summary filled at the time of writing, so "20" carries the complete model's computed
    // totals as they stand.
    CalculosResumoCompleta resumo(id);
    f.resumos().preencherResumoCompleta(id, resumo);
    const Declaracao::Quotas quotas = d.quotas();
    using R = CalculosResumoCompleta;
    // Pointers to data members of the summary, so one loop copies each total into its field;
    // nothing in the table depends on the call.
    static constexpr struct {
        const char* campo;
        double R::*valor;
    } kDoResumo[] = {
        {"VR_RENDJUR", &R::rendimentosPJTitular},
        {"VR_RENDFISIC", &R::rendimentosPFTitular},
        {"VR_RECEX", &R::rendimentosExteriorTitular},
        {"VR_RESAR", &R::resultadoTributavelAtividadeRural},
        {"VR_TOTTRIB", &R::totalRendimentosTributaveis},
        {"VR_PREVOF", &R::previdenciaOficial},
        {"VR_TOTPRIVADA", &R::previdenciaPrivadaFAPI},
        {"VR_DEPEN", &R::dependentes},
        {"VR_DESPINST", &R::instrucao},
        {"VR_DESPMEDIC", &R::despesasMedicas},
        {"VR_PENSAO", &R::pensaoAlimenticia},
        {"VR_LIVCAIX", &R::livroCaixa},
        {"VR_DEDUC", &R::totalDeducoes},
        {"VR_BASECALC", &R::baseCalculo},
        {"VR_IMPOSTO", &R::imposto},
        {"VR_DEDIMPOSTO", &R::deducaoIncentivo},
        {"VR_IMPDEV", &R::impostoDevido},
        {"VR_IMPFONTE", &R::impostoRetidoFonteTitular},
        {"VR_CARNELEAO", &R::carneLeao},
        {"VR_IMPCOMPL", &R::impostoComplementar},
        {"VR_IMPEXT", &R::impostoPagoExterior},
        {"VR_TOTIMPPAGO", &R::totalImpostoPago},
        {"VR_IMPREST", &R::impostoRestituir},
        {"VR_IMPPAGAR", &R::saldoImpostoPagar},
        {"VR_BENSANT", &R::bensAnoAnterior},
        {"VR_BENSATUAL", &R::bensAnoAtual},
        {"VR_DIVIDAANT", &R::dividasAnoAnterior},
        {"VR_DIVIDAATUAL", &R::dividasAnoAtual},
        {"VR_CONJUGE", &R::informacoesConjuge},
        {"VR_TOTISENTOS", &R::rendimentosIsentos},
        {"VR_TOTEXCLUS", &R::tributacaoExclusiva},
        {"VR_IMPGC", &R::impostoPagoGanhosCapital},
        {"VR_IMPRV", &R::impostoPagoRendaVariavel},
        {"VR_RENDJURDEPENDENTE", &R::rendimentosPJDependentes},
        {"VR_IMPFONTEDEPENDENTE", &R::impostoRetidoFonteDependentes},
        {"VR_IMPPAGOVCBENS", &R::impostoPagoMoedaEstrangeiraBens},
        {"VR_IMPPAGOVCESPECIE", &R::impostoGanhoCapitalMoedaEspecie},
    };
    auto r = ctx.novo("20");
    for (const auto& [campo, membro] : kDoResumo) valor(*r, campo, resumo.*membro);
    const RendIsentosNaoTributaveis& isentos = f.rendimentos().rendIsentos(id);
    const RendTribExclusiva& exclusivos = f.rendimentos().rendTribExclusiva(id);
    // Asks the same question for the holder and then the dependents, giving a pair for the
    // structured bindings below.
    const auto dosDois = [&](auto&& valorDe) {
        return std::pair{valorDe(Beneficiario::Titular), valorDe(Beneficiario::Dependentes)};
    };
    // The official contribution adds what the legal-entity income and the individual income each
    // record, per beneficiary.
    const auto [prevTitular, prevDependentes] = dosDois([&](Beneficiario b) {
        return f.rendimentos().previdenciaOficialRendPJ(id, b) +
               f.rendimentos().totalPrevidenciaOficialPF(id, b);
    });
    const auto [decimoTitular, decimoDependentes] =
        dosDois([&](Beneficiario b) { return f.rendimentos().decimoTerceiroRendPJ(id, b); });
    // Values that are not in the summary. The dependents' exclusive total adds their thirteenth
    // salary to their other exclusive income.
    const struct {
        const char* campo;
        double valor;
    } outros[] = {
        {"VR_PREVPRIV", d.totalPrevidenciaPrivada()},
        {"VR_FAPI", d.totalFAPI()},
        {"VR_QUOTA", quotas.valor},
        {"VR_ISENTOTITULAR", isentos.totalIsentosTitular()},
        {"VR_ISENTODEPENDENTE", isentos.rendDependentes()},
        {"VR_TOTRENDEXCLTITULAR", exclusivos.totalTributacaoExclusivaTitular()},
        {"VR_TOTRENDEXCLDEPENDENTE", exclusivos.rendDependentes() + exclusivos.decimoTerceiroDependentes()},
        {"VR_PREVOFTITULAR", prevTitular},
        {"VR_PREVOFDEPENDENTE", prevDependentes},
        {"VR_TOTAL13SALARIOTITULAR", decimoTitular},
        {"VR_TOTAL13SALARIODEPENDENTE", decimoDependentes},
    };
    for (const auto& [campo, v] : outros) valor(*r, campo, v);
    // The number of quotas goes in as an integer, apart from their value.
    r->Campo("NR_QUOTAS").SetInteiro(quotas.numero);
    return r;
}

std::unique_ptr<TRegistroORVATXT> registro18(const ContextoRegistrosTXT& ctx, Declaracao& d) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    CalculosResumoSimples resumo(id);
    f.resumos().preencherResumoSimples(id, resumo);
    CalculosTransporte transporte(id);
    f.resumos().preencherTransporte(id, transporte);
    // A return without that ficha is written from a default-constructed RendImpostoPago rather
    // than left out.
    const RendImpostoPago demais =
        f.rendimentos().existeRendImpostoPago(id) ? f.rendimentos().rendImpostoPago(id) : RendImpostoPago();
    auto r = ctx.novo("18");
    const Declaracao::Quotas quotas = d.quotas();
    // VR_IMPOSTO is the tax the return computes from its table on the summary's base, next to
    // VR_IMPDEVIDO taken from the summary itself.
    const struct {
        const char* campo;
        double valor;
    } valores[] = {
        {"VR_RENDTRIB", resumo.totalRendimentosTributaveis},
        {"VR_DESCSIMP", resumo.descontoSimplificado},
        {"VR_BASECALC", resumo.baseCalculo},
        {"VR_IMPDEVIDO", resumo.impostoDevido},
        {"VR_IMPOSTO", d.impostoPelaTabela(resumo.baseCalculo)},
        {"VR_LEAO", resumo.carneLeaoEComplementar},
        {"VR_IMPRESTIT", resumo.impostoRestituir},
        {"VR_IMPPAGAR", resumo.saldoImpostoPagar},
        {"VR_QUOTA", quotas.valor},
        {"VR_TOTISENTO", resumo.rendimentosIsentos},
        {"VR_TOTEXCLUSIVO", resumo.tributacaoExclusiva},
        {"VR_CONJUGE", d.informacoesConjuge()},
        {"VR_RENDTRIBDEPENDENTE", resumo.rendimentosPJDependentes},
        {"VR_IMPOSTODEPENDENTE", resumo.impostoRetidoFonteDependentes},
        {"VR_IMPPAGOESPECIE", resumo.impostoPagarGanhoCapitalMoedaEspecie},
        {"VR_RENDPJTITULAR", resumo.rendimentosPJTitular},
        {"VR_RENDTRIBAR", resumo.resultadoTributavelAtividadeRural},
        {"VR_IMPFONTETITILAR", resumo.impostoRetidoFonteTitular},
        {"VR_TOTBENSANOBASEANT", d.totalBensAnoAnterior()},
        {"VR_TOTBENSANOBASE", d.totalBensAnoAtual()},
        {"VR_RENDISENTITULAR", demais.rendIsentosNaoTributaveis()},
        {"VR_RENDISENDEPEND", demais.rendIsentosNaoTributaveisDependentes()},
        {"VR_EXCLUSIVOSTITULAR", demais.totalTribExclusivaTitular()},
        {"VR_EXCLUSIVOSDEPENDENTES", demais.totalTribExclusivaDependentes()},
        {"VR_RESNAOTIBAR", naoTributavelRural(d)},
        {"VR_TOTDIVIDAANOBASEANTERIOR", d.totalDividasAnoAnterior()},
        {"VR_TOTDIVIDAANOBASE", d.totalDividasAnoAtual()},
        {"VR_SUBTOTALISENTOTRANSPORTE", transporte.subtotalIsentos},
        {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", transporte.subtotalExclusivos},
        {"VR_GANHOLIQUIDORVTRANSPORTE", transporte.ganhosLiquidosRendaVariavel},
        {"VR_RENDISENTOGCTRANSPORTE", transporte.parcelaIsentaGanhosCapital},
    };
    for (const auto& [campo, v] : valores) valor(*r, campo, v);
    r->Campo("NR_QUOTAS").SetInteiro(quotas.numero);
    return r;
}

void escreverRendaVariavel(const ContextoRegistrosTXT& ctx, Lista& saida) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    // Nothing typed, nothing computed: no month, and the year's totals are zeros.
    if (!f.rendaVariavel().rendaVariavelPreenchida(id)) {
        saida.push_back(ctx.novo("41"));
        return;
    }
    const auto meses = f.rendaVariavel().mesesRendaVariavel(id);
    // Months missing from the collection are skipped; each present month is computed and kept only
    // if some field holds data.
    for (int numero = 1; numero <= kMeses; ++numero) {
        const RendaVariavel* mes = meses->mes(numero);
        if (!mes) continue;
        // Each month is computed on its own, passing the month number to the facade.
        const ApuracaoRendaVariavel a = f.rendaVariavel().apuracaoRendaVariavel(id, numero);
        // The month record is made with the flag that keeps a record only when it has data,
        // matching the test below.
        auto r = ctx.novo("40", true);
        r->Campo("RV_MES").SetInteiro(numero);
        mapaMesRV().escrever(*mes, *r);
        const struct {
            const char* campo;
            double valor;
        } apurados[] = {
            {"RV_VR_RESULTADO_MES_OPCOMUNS", a.comum.resultado},
            {"RV_VR_RESULTADO_MES_DAYTRADE", a.dayTrade.resultado},
            {"RV_VR_BASECALCULOIMP_MES_OPCOMUNS", a.comum.base},
            {"RV_VR_BASECALCULOIMP_MES_DAYTRADE", a.dayTrade.base},
            {"RV_VR_PREJACOMPENSAR_MES_OPCOMUNS", a.comum.prejuizo},
            {"RV_VR_PREJACOMPENSAR_MES_DAYTRADE", a.dayTrade.prejuizo},
            {"RV_IMPOSTODEVIDO_MES_OPCOMUNS", a.comum.imposto},
            {"RV_IMPOSTODEVIDO_MES_DAYTRADE", a.dayTrade.imposto},
            {"RV_TOTAL_IMPOSTODEVIDO", a.impostoDevido},
            {"RV_IRFONTE_MESESANTERIORES_DAYTRADE", a.irFonteAnterior},
            {"RV_IRFONTE_DAYTRADE_ACOMPENSAR", a.irFonteACompensar},
            {"RV_IMPOSTOAPAGAR", a.impostoAPagar},
        };
        for (const auto& [campo, v] : apurados) valor(*r, campo, v);
        // The rate is the same in every month: a month with nothing else is not written.
        if (!r->TemDados()) continue;
        r->Campo("RV_ALIQUOTA_IMPOSTO").SetInteiro(static_cast<long long>(kAliquotaRendaVariavel));
        saida.push_back(std::move(r));
    }
    // The carry-overs (previous losses, losses to compensate, day-trade withholding to compensate)
    // come from month 12's computation; the other totals are the facade's yearly sums.
    const ApuracaoRendaVariavel dezembro = f.rendaVariavel().apuracaoRendaVariavel(id, kMeses);
    auto r = ctx.novo("41");
    const struct {
        const char* campo;
        double valor;
    } totais[] = {
        {"RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT",
         f.rendaVariavel().totalResultadosRendaVariavel(id)},
        {"RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT",
         dezembro.comum.perdaAnterior + dezembro.dayTrade.perdaAnterior},
        {"RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT", f.rendaVariavel().totalBasesRendaVariavel(id)},
        {"RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT", dezembro.comum.prejuizo + dezembro.dayTrade.prejuizo},
        {"RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT", f.rendaVariavel().totalImpostoDevidoRendaVariavel(id)},
        {"RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO", f.rendaVariavel().totalImpostoDevidoRendaVariavel(id)},
        {"RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR", f.rendaVariavel().totalIRFonteRendaVariavel(id)},
        {"RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR", dezembro.irFonteACompensar},
        {"RV_VR_TOTALANUALIMPOSTOPAGAR", f.rendaVariavel().totalImpostoAPagarRendaVariavel(id)},
    };
    for (const auto& [campo, v] : totais) valor(*r, campo, v);
    saida.push_back(std::move(r));
}

// --- Reading ----------------------------------------------------------------------

using Leitor = void (*)(const ContextoRegistrosTXT&, const Lista&);

// Reads only the first "16" record into the identity, the address, the taxpayer and the return,
// saving the taxpayer before the return's own fields are set.
void ler16(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    const TRegistroTXT& r = *registros.front();
    IFachadaORVA& f = ctx.fachada();
    IdDeclaracao& id = ctx.id();
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    Contribuinte& c = f.identificacao().contribuinte(id);
    Endereco& e = c.endereco();

    // The backup copy keeps the name as typed here, while its header is normalised.
    if (const std::string nome = r.Campo("IDENT_NM_NOME").GetConteudo(); !nome.empty()) id.setNome(nome);
    id.setRetificadora(r.Campo("IN_RETIFICADORA").GetIndicador());
    id.setGerada(r.Campo("IN_GERADO").GetBooleano());

    const std::string uf = r.Campo("SG_UF").GetConteudo();
    // Normalising and trimming first makes " ex" or "ex" count as abroad too.
    if (TClasseStr::trim(Formatador::normalizarNome(uf)) == kUfExterior) {
        // Set before the postal code, whose length depends on where the address is.
        e.setTipoEndereco(Endereco::kExterior);
        try {
            e.setCodigoExterior(r.Campo("CD_EX").GetConteudo());
            e.setCodigoPais(r.Campo("CD_PAIS").GetConteudo());
        } catch (const Exception&) {
            // A faulty place abroad is left for the identification ficha to report.
        }
    } else {
        e.setTipoEndereco(Endereco::kBrasil);
        // A Brazilian state is kept with its description from the state table; a code the table
        // lacks gets an empty description.
        e.setUf({uf, descricaoNaTabela(f.tabelas().ufs(), uf)});
    }
    mapaEndereco().ler(r, e);
    e.setContactarViaEmail(r.Campo("IN_CONTACTARVIAEMAIL").GetBooleano());
    mapaContribuinte().ler(r, c);
    const std::string natureza = r.Campo("CD_NATUR").GetConteudo();
    c.setNaturezaOcupacao({natureza, descricaoNaTabela(f.tabelas().naturezasOcupacao(), natureza)});
    const std::string ocupacao = r.Campo("CD_OCUP").GetConteudo();
    c.setOcupacaoPrincipal({ocupacao, descricaoNaTabela(f.tabelas().ocupacoesPrincipais(), ocupacao)});
    // Only the taxpayer is saved here; the return itself is saved once by lerDeclaracao after
    // every reader.
    f.identificacao().salvarContribuinte(id);

    // Quotas and the two indicators go to the return, the receipt of the earlier return only when
    // the identity is rectifying.
    d.setNumeroQuotas(static_cast<int>(r.Campo("NR_QUOTAS").GetInteiro()));
    d.setDeclaracaoConjunta(r.Campo("IN_CONJUGE").GetIndicador());
    d.setMudancaEndereco(r.Campo("IN_ENDERECO").GetIndicador());
    if (id.retificadora() == kSim) d.setNumeroReciboDeclaracaoAnterior(r.Campo("NR_RECIBO_ORIG").GetConteudo());
    mapaBanco().ler(r, d.informacoesBancarias());
}

// Only the first record counts; any further "29" records are ignored, as with "30", "23", "24" and
// "17".
void ler29(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    mapaConjuge().ler(*registros.front(), ctx.fachada().identificacao().conjuge(ctx.id()));
    ctx.fachada().identificacao().salvarConjuge(ctx.id());
}

// One Bem per record, handed to the store in file order; the list is saved once after the loop.
void ler27(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    for (const auto& r : registros) {
        auto bem = std::make_unique<Bem>();
        mapaBem().ler(*r, *bem);
        ctx.fachada().bens().incluirBem(ctx.id(), std::move(bem));
    }
    ctx.fachada().bens().salvarBens(ctx.id());
}

void ler28(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    for (const auto& r : registros) {
        auto divida = std::make_unique<Divida>();
        mapaDivida().ler(*r, *divida);
        ctx.fachada().bens().incluirDivida(ctx.id(), std::move(divida));
    }
    ctx.fachada().bens().salvarDividas(ctx.id());
}

// The dependent flag is set before the table is read, and the same beneficiary decides which list
// receives and saves the items.
void lerRendPJ(const ContextoRegistrosTXT& ctx, const Lista& registros, std::string_view tipo, Beneficiario quem) {
    for (const auto& r : registros) {
        auto item = std::make_unique<RendPJ>();
        item->setEhDependente(quem == Beneficiario::Dependentes);
        mapaRendPJ(tipo).ler(*r, *item);
        ctx.fachada().rendimentos().incluirRendPJ(ctx.id(), std::move(item), quem);
    }
    ctx.fachada().rendimentos().salvarRendPJ(ctx.id(), quem);
}

void ler21(const ContextoRegistrosTXT& ctx, const Lista& r) { lerRendPJ(ctx, r, "21", Beneficiario::Titular); }
void ler31(const ContextoRegistrosTXT& ctx, const Lista& r) { lerRendPJ(ctx, r, "31", Beneficiario::Titular); }
void ler32(const ContextoRegistrosTXT& ctx, const Lista& r) { lerRendPJ(ctx, r, "32", Beneficiario::Dependentes); }

void ler30(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    mapaInventariante().ler(*registros.front(), ctx.fachada().identificacao().inventariante(ctx.id()));
    ctx.fachada().identificacao().salvarInventariante(ctx.id());
}

void ler19(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    // A simplified return makes the cast null, and "19" is then ignored.
    auto* d = dynamic_cast<DeclaracaoCompleta*>(&ctx.fachada().declaracoes().recuperarDeclaracao(ctx.id()));
    if (registros.empty() || !d) return;
    d->setImpostoPagoExterior(registros.front()->Campo("VR_IMPEXT").GetDecimal());
    d->setImpostoComplementar(registros.front()->Campo("VR_IMPCOMP").GetDecimal());
}

// Two passes over the same records, one per list; each keeps only the records whose E_DEPENDENTE
// matches and saves its list. A month for which mes() gives null is skipped.
void ler22(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    IFachadaORVA& f = ctx.fachada();
    for (const Beneficiario quem : {Beneficiario::Titular, Beneficiario::Dependentes}) {
        const auto meses = f.rendimentos().mesesRendimentosPF(ctx.id(), quem);
        for (const auto& r : registros) {
            if (r->Campo("E_DEPENDENTE").GetBooleano() != (quem == Beneficiario::Dependentes)) continue;
            if (RendimentoPFExterior* mes = meses->mes(static_cast<int>(r->Campo("NR_MES").GetInteiro())))
                mapaMesPF().ler(*r, *mes);
        }
        f.rendimentos().salvarRendimentosPF(ctx.id(), quem);
    }
}

void ler36(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    // Each non-empty CPF is appended to the dependents' individual-income list; an empty one is
    // dropped.
    const auto meses = ctx.fachada().rendimentos().mesesRendimentosPF(ctx.id(), Beneficiario::Dependentes);
    for (const auto& r : registros)
        if (std::string cpf = ValorCampo::lerCodigo(r->Campo("NR_CPF_DEPEND")); !cpf.empty())
            meses->cpfs().push_back(std::move(cpf));
    ctx.fachada().rendimentos().salvarRendimentosPF(ctx.id(), Beneficiario::Dependentes);
}

void ler23(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    mapaIsentos().ler(*registros.front(), ctx.fachada().rendimentos().rendIsentos(ctx.id()));
    ctx.fachada().rendimentos().salvarRendIsentos(ctx.id());
}

void ler24(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    mapaExclusivos().ler(*registros.front(), ctx.fachada().rendimentos().rendTribExclusiva(ctx.id()));
    ctx.fachada().rendimentos().salvarRendTribExclusiva(ctx.id());
}

void ler25(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    IFachadaORVA& f = ctx.fachada();
    // The highest key read; starting at 0, it only raises ultimoNroOrdem.
    int maiorChave = 0;
    for (const auto& r : registros) {
        auto dependente = std::make_unique<Dependente>();
        mapaDependente().ler(*r, *dependente);
        maiorChave = std::max(maiorChave, dependente->chave());
        f.deducoes().incluirDependente(ctx.id(), std::move(dependente));
    }
    // Keys handed out later must not repeat the keys read.
    const auto dependentes = f.deducoes().listarDependentes(ctx.id());
    // Keys 3 and 7 read with ultimoNroOrdem 5 set it to 7; keys 2 and 4 leave it at 5.
    dependentes->setUltimoNroOrdem(std::max(dependentes->ultimoNroOrdem(), maiorChave));
    f.deducoes().salvarDependentes(ctx.id());
}

void ler35(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    IFachadaORVA& f = ctx.fachada();
    // Same key rule as ler25, for the alimony beneficiaries.
    int maiorChave = 0;
    for (const auto& r : registros) {
        auto alimentando = std::make_unique<Alimentando>();
        mapaAlimentando().ler(*r, *alimentando);
        maiorChave = std::max(maiorChave, alimentando->chave());
        f.deducoes().incluirAlimentando(ctx.id(), std::move(alimentando));
    }
    const auto alimentandos = f.deducoes().listarAlimentandos(ctx.id());
    alimentandos->setUltimoNroOrdem(std::max(alimentandos->ultimoNroOrdem(), maiorChave));
    f.deducoes().salvarAlimentandos(ctx.id());
}

void ler26(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    IFachadaORVA& f = ctx.fachada();
    for (const auto& r : registros) {
        // Each payment is made by the facade for this return before its fields are read in.
        auto pagamento = f.deducoes().novoPagamento(ctx.id());
        mapaPagamento().ler(*r, *pagamento);
        f.deducoes().incluirPagamento(ctx.id(), std::move(pagamento));
    }
    f.deducoes().salvarPagamentos(ctx.id());
}

void ler17(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    if (registros.empty()) return;
    mapaDemaisRendimentos().ler(*registros.front(), ctx.fachada().rendimentos().rendImpostoPago(ctx.id()));
    ctx.fachada().rendimentos().salvarRendImpostoPago(ctx.id());
}

void ler40(const ContextoRegistrosTXT& ctx, const Lista& registros) {
    IFachadaORVA& f = ctx.fachada();
    // A month number the facade does not return a month for leaves that record unread.
    for (const auto& r : registros)
        if (RendaVariavel* mes = f.rendaVariavel().mesRendaVariavel(
                ctx.id(), static_cast<int>(r->Campo("RV_MES").GetInteiro())))
            mapaMesRV().ler(*r, *mes);
    f.rendaVariavel().salvarRendaVariavel(ctx.id());
}

// One record type and the reader of its records.
struct TipoLido {
    std::string_view tipo;
    Leitor ler;
};

// The order in which a return is read back. "25" stands where each model keeps its dependents.
constexpr TipoLido kLeitura[] = {
    {"16", ler16}, {"29", ler29}, {"27", ler27}, {"28", ler28}, {"32", ler32}, {"30", ler30},
    {"21", ler21}, {"19", ler19}, {"22", ler22}, {"36", ler36}, {"23", ler23}, {"24", ler24},
    {"25", ler25}, {"35", ler35}, {"26", ler26}, {"31", ler31}, {"17", ler17}, {"40", ler40},
};

// Starts with the eighteen types of kLeitura in the same order; the types after them have no entry
// there.
constexpr std::string_view kTiposLidos[] = {
    "16", "29", "27", "28", "32", "30", "21", "19", "22", "36", "23", "24", "25", "35", "26", "31", "17", "40",
    "50", "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72",
    "73", "74", "75", "76", "77", "78",
};

}  // namespace

std::unique_ptr<TRegistroORVATXT> FabricaDeclaracaoCentralTXT::criarRegistro(int familia, const std::string& tipo,
                                                                          bool somenteComDados) {
    return std::make_unique<TRegistroORVATXT>(familia, tipo, somenteComDados);
}

void FabricaDeclaracaoCentralTXT::registrosDeclaracao(const ContextoRegistrosTXT& ctx, const Adicionar& adicionar) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    d.carregarTudo();
    // Null for a simplified return; every branch below between the two models rests on this.
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(&d);

    // The list is moved into the lambda's parameter and lives until adicionar returns, which is as
    // long as the generator from umAUm may be used.
    const auto daLista = [&](Lista lista) { adicionar(DocumentoTXT::umAUm(lista)); };
    // The fold pushes the records in argument order, so a group keeps the order it is given.
    const auto grupo = [&](auto&&... registros) {
        Lista lista;
        (lista.push_back(std::move(registros)), ...);
        daLista(std::move(lista));
    };
    const auto emLista = [&](const auto& escrever) {
        Lista lista;
        escrever(lista);
        daLista(std::move(lista));
    };

    grupo(header(ctx, d));
    grupo(registro16(ctx, d));
    // Fetched once; the dependents are written in either model, at a different place in each.
    const auto dependentes = f.deducoes().listarDependentes(id);
    if (completa) {
        // "19" holds the typed tax paid abroad and complementary tax, which ler19 reads back; "20"
        // after it holds the computed totals.
        auto r19 = ctx.novo("19");
        valor(*r19, "VR_IMPEXT", completa->impostoPagoExteriorInformado());
        valor(*r19, "VR_IMPCOMP", completa->impostoComplementar());
        grupo(std::move(r19));
        grupo(registro20(ctx, *completa));
        escreverItens(ctx, adicionar, "21", *f.rendimentos().listarRendPJ(id, Beneficiario::Titular),
                      mapaRendPJ("21"), true);
        // Holder months and dependents' months form two separate groups, each empty when its list
        // has no values.
        emLista([&](Lista& lista) { escreverMesesPF(ctx, lista, Beneficiario::Titular); });
        emLista([&](Lista& lista) { escreverMesesPF(ctx, lista, Beneficiario::Dependentes); });
        auto r23 = ctx.novo("23", true);
        mapaIsentos().escrever(f.rendimentos().rendIsentos(id), *r23);
        // VR_RURAL is not in mapaIsentos: it is written from the rural demonstrative and never
        // read back into the exempt income.
        valor(*r23, "VR_RURAL", naoTributavelRural(d));
        grupo(std::move(r23));
        auto r24 = ctx.novo("24", true);
        mapaExclusivos().escrever(f.rendimentos().rendTribExclusiva(id), *r24);
        grupo(std::move(r24));
        escreverItens(ctx, adicionar, "25", *dependentes, mapaDependente(), true);
        escreverItens(ctx, adicionar, "26", *f.deducoes().listarPagamentos(id), mapaPagamento(), true);
    } else {
        // Written in every simplified return, from a default-constructed ficha when the return has
        // none.
        auto r17 = ctx.novo("17");
        mapaDemaisRendimentos().escrever(f.rendimentos().existeRendImpostoPago(id)
                                             ? f.rendimentos().rendImpostoPago(id)
                                             : RendImpostoPago(),
                                         *r17);
        grupo(std::move(r17));
        grupo(registro18(ctx, d));
        // In the simplified model the dependents follow "18"; in the complete one they follow
        // "24".
        escreverItens(ctx, adicionar, "25", *dependentes, mapaDependente(), true);
    }
    escreverItens(ctx, adicionar, "27", *f.bens().listarBens(id), mapaBem(), true);
    escreverItens(ctx, adicionar, "28", *f.bens().listarDividas(id), mapaDivida(), true);
    auto r29 = ctx.novo("29", true);
    mapaConjuge().escrever(f.identificacao().conjuge(id), *r29);
    grupo(std::move(r29));
    auto r30 = ctx.novo("30", true);
    mapaInventariante().escrever(f.identificacao().inventariante(id), *r30);
    grupo(std::move(r30));
    // The holder's legal-entity income is "31" in the simplified model and "21" in the complete
    // one; each has its reader.
    if (!completa)
        escreverItens(ctx, adicionar, "31", *f.rendimentos().listarRendPJ(id, Beneficiario::Titular),
                      mapaRendPJ("31"), true);
    // The only list passed false, so its records are not limited to those with data.
    escreverItens(ctx, adicionar, "32", *f.rendimentos().listarRendPJ(id, Beneficiario::Dependentes),
                  mapaRendPJ("32"), false);
    if (completa) {
        escreverItens(ctx, adicionar, "35", *f.deducoes().listarAlimentandos(id), mapaAlimentando(), true);
        // One "36" per CPF held by the dependents' individual-income list, read back by ler36.
        emLista([&](Lista& cpfs) {
            for (const std::string& cpf :
                 f.rendimentos().mesesRendimentosPF(id, Beneficiario::Dependentes)->cpfs()) {
                auto r = ctx.novo("36");
                ValorCampo::codigo(r->Campo("NR_CPF_DEPEND"), cpf);
                cpfs.push_back(std::move(r));
            }
        });
    }
    emLista([&](Lista& lista) { escreverRendaVariavel(ctx, lista); });
    // The demonstratives come last, in the same order in which lerDeclaracao reads them.
    daLista(RegistrosAtividadeRuralTXT::escrever(ctx));
    daLista(RegistrosGanhosCapitalTXT::escrever(ctx));
    daLista(RegistrosVariacaoCambialTXT::escrever(ctx));
}

DocumentoTXT::ListaRegistros FabricaDeclaracaoCentralTXT::registrosRecibo(const ContextoRegistrosTXT& ctx) {
    IFachadaORVA& f = ctx.fachada();
    const IdDeclaracao& id = ctx.id();
    Declaracao& d = f.declaracoes().recuperarDeclaracao(id);
    const Endereco& e = f.identificacao().contribuinte(id).endereco();
    Lista registros;
    // "HR" and "R9" are left as created; the adjustment document puts the chained hash into R9's
    // NR_HASH when it adds the receipt data.
    registros.push_back(ctx.novo("HR"));

    // The receipt data are not normalised with the other lines: their texts are
    // put in normalised form here, so that their control numbers hold as written.
    auto dr = ctx.novo("DR");
    texto(*dr, "NM_NOME ", id.nome());
    mapaEndereco().escrever(e, *dr);
    texto(*dr, "SG_UF", ufDoEndereco(e));
    mapaBancoRecibo().escrever(d.informacoesBancarias(), *dr);
    // Runs after every text is set, so name, address, state and bank fields are all rewritten
    // normalised; fields of other types, and those set below, are untouched.
    for (const TCampoReg& c : dr->campos())
        if (c.campo().tipo() == 'C')
            texto(*dr, c.campo().nome(), Formatador::normalizarNome(c.campo().GetConteudo()));
    dr->Campo("IN_COMPLETA").SetBooleano(id.completa());
    dr->Campo("IN_RETIFICADORA").SetBooleano(id.retificadora() == kSim);
    valor(*dr, "VR_TOTTRIB", d.totalRendimentosTributaveis());
    valor(*dr, "VR_IMPDEV", d.impostoDevido());
    const double saldo = d.saldoImposto();
    // A positive saldo is tax to pay; zero or negative goes to VR_IMPREST with its sign flipped.
    // Saldo −350 gives VR_IMPPAGAR 0 and VR_IMPREST 350; saldo 0 gives zero in both.
    valor(*dr, "VR_IMPPAGAR", saldo > 0 ? saldo : 0.0);
    valor(*dr, "VR_IMPREST", saldo > 0 ? 0.0 : -saldo);
    const Declaracao::Quotas quotas = d.quotas();
    valor(*dr, "VR_QUOTA", quotas.valor);
    dr->Campo("NR_QUOTAS").SetInteiro(quotas.numero);
    valor(*dr, "VR_GCIMPOSTOPAGO", d.impostoPagoGanhosCapital());
    // Tax on goods and on cash in foreign currency share one field.
    valor(*dr, "VR_VCMOEDAEST", d.impostoPagoMoedaEstrangeiraBens() + d.impostoPagoMoedaEstrangeiraEspecie());
    registros.push_back(std::move(dr));
    registros.push_back(ctx.novo("R9"));
    return registros;
}

// A view of the static array, valid for the program's life.
std::span<const std::string_view> FabricaDeclaracaoCentralTXT::tiposLidos() { return kTiposLidos; }

void FabricaDeclaracaoCentralTXT::lerDeclaracao(const ContextoRegistrosTXT& ctx, const RegistrosPorTipo& registros) {
    IFachadaORVA& f = ctx.fachada();
    // Called before any reader runs, for its effect on the store; the result is not kept here.
    f.declaracoes().recuperarDeclaracao(ctx.id());
    for (const TipoLido& t : kLeitura)
        if (const Lista& lista = ContextoRegistrosTXT::doTipo(registros, t.tipo); !lista.empty()) t.ler(ctx, lista);
    RegistrosAtividadeRuralTXT::ler(ctx, registros);
    RegistrosGanhosCapitalTXT::ler(ctx, registros);
    RegistrosVariacaoCambialTXT::ler(ctx, registros);
    // Saved once, after the table readers and the three demonstratives have all run.
    f.declaracoes().salvarDeclaracao(ctx.id());
}

IdDeclaracao FabricaDeclaracaoCentralTXT::identidadeDoHeader(const TRegistroTXT& header) {
    // The CPF is trimmed before it names the identity and is set as its CPF.
    const std::string cpf = TClasseStr::trim(header.Campo("NR_CPF").GetConteudo());
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome(header.Campo("NM_NOME").GetConteudo());
    id.setCompleta(header.Campo("IN_COMPLETA").GetBooleano());
    // Only "1" makes the return rectifying, the form header writes; anything else is read as not
    // rectifying.
    id.setRetificadora(header.Campo("IN_RETIFICADORA").GetConteudo() == "1" ? kSim : kNao);
    id.setGerada(header.Campo("IN_GERADA").GetBooleano());
    id.setRecibo(header.Campo("NR_RECIBO_ANT").GetConteudo());
    return id;
}

}  // namespace orva
