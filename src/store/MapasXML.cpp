// The element tables of the fichas. Each line names an attribute (or a child
// element) and its kind; the order of the lines is the order in which the
// element's attributes are written.
#include "store/MapasXML.hpp"

#include <array>

#include "model/Alimentando.hpp"
#include "model/Bem.hpp"
#include "model/CodigoTabela.hpp"
#include "model/Conjuge.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/DeclaracaoCompleta.hpp"
#include "model/Dependente.hpp"
#include "model/Divida.hpp"
#include "model/Endereco.hpp"
#include "model/IdDeclaracao.hpp"
#include "model/InformacoesBancarias.hpp"
#include "model/Inventariante.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "store/CamposCompostosXML.hpp"
#include "store/FabricaXML.hpp"

namespace orva {

using namespace campo;

namespace {

// A reference-table row kept by value (nature of occupation, main occupation, UF).
template <class T, auto Get, auto Set>
constexpr CampoXML<T> elementoTabela(const char* nome) {
    // The row travels as a child element named n, not as an attribute. The writer hands the
    // getter's row to FabricaXML<CodigoTabela>::acrescentar under that name. The reader fills a
    // fresh row from e.child(n) and moves it into the setter.
    return {nome,
            [](pugi::xml_node e, const char* n, const T& o) { FabricaXML<CodigoTabela>::acrescentar(e, n, (o.*Get)()); },
            [](pugi::xml_node e, const char* n, T& o, pugi::xml_attribute&) {
                // A new default row is filled on every read, so nothing from the object's previous
                // row survives into the one stored. The setter is called even when no child named
                // n exists; pugixml then gives lerEm an empty node, and whatever lerEm makes of it
                // is what gets stored.
                CodigoTabela linha;
                FabricaXML<CodigoTabela>::lerEm(e.child(n), linha);
                (o.*Set)(std::move(linha));
            }};
}

// One money column of a month of income from individuals and abroad.
template <ColunaPF C>
constexpr CampoXML<RendimentoPFExterior> coluna(const char* nome) {
    // Every money column shares this one pair of functions. They are picked at compile time by the
    // ColunaPF argument C, so the seven monthly entries differ only in the enum value and the
    // attribute name.
    return {nome,
            [](pugi::xml_node e, const char* n, const RendimentoPFExterior& o) {
                // TextoValor is the buffer that CodecXML::real formats into. The text it returns
                // is passed to set_value while t is still alive in this scope.
                TextoValor t;
                e.append_attribute(n).set_value(CodecXML::real(o.valor(C), t));
            },
            [](pugi::xml_node e, const char* n, RendimentoPFExterior& o, pugi::xml_attribute& d) {
                // A value is stored only when lerReal yields one; otherwise the column keeps what
                // the object already held. The attribute d is passed on to lerReal unchanged.
                if (const auto v = lerReal(e, n, d)) o.setValor(C, *v);
            }};
}

// These accessors are handed to filho as its third argument. The const overload reaches the
// address from a const taxpayer, which is what the writers receive. The mutable overload reaches
// it from the taxpayer that the readers fill in place.
struct EnderecoDoContribuinte {
    static const Endereco& de(const Contribuinte& c) { return c.endereco(); }
    static Endereco& de(Contribuinte& c) { return c.endereco(); }
};
// This follows the same pattern for the bank details held by the declaration, which are written as
// the child element InformacoesBancarias.
struct BancoDaDeclaracao {
    static const InformacoesBancarias& de(const Declaracao& d) { return d.informacoesBancarias(); }
    static InformacoesBancarias& de(Declaracao& d) { return d.informacoesBancarias(); }
};
// This follows the same pattern for the spouse, whose own table below becomes the child element
// Conjuge of the taxpayer.
struct ConjugeDoContribuinte {
    static const Conjuge& de(const Contribuinte& c) { return c.conjuge(); }
    static Conjuge& de(Contribuinte& c) { return c.conjuge(); }
};

}  // namespace

// Each table is a function-local static constexpr array, built once. The returned span points into
// storage that outlives the call, so callers may keep it. The pointer parameter is unnamed and
// never read; it only selects the overload.
std::span<const CampoXML<IdDeclaracao>> camposXML(const IdDeclaracao*) {
    using I = IdDeclaracao;
    // The line order is the write order: IDDeclaracao is written first and Recibo last. Moving a
    // line moves its attribute in the output.
    static constexpr std::array campos{
        texto<&I::identificador, &I::setIdentificador>("IDDeclaracao"),
        texto<&I::cpf, &I::setCpf>("CPF"),
        texto<&I::nome, &I::setNome>("Nome"),
        flag<&I::gerada, &I::setGerada>("Gerada"),
        tresValores<&I::retificadora, &I::setRetificadora>("Retificadora"),
        flag<&I::completa, &I::setCompleta>("Completa"),
        texto<&I::recibo, &I::setRecibo>("Recibo"),
    };
    return campos;
}

// The last entry nests the bank details as a child element through BancoDaDeclaracao, instead of
// adding them as flat attributes of this element.
std::span<const CampoXML<Declaracao>> camposXML(const Declaracao*) {
    using D = Declaracao;
    static constexpr std::array campos{
        tresValores<&D::declaracaoConjunta, &D::setDeclaracaoConjunta>("DeclaracaoConjunta"),
        tresValores<&D::mudancaEndereco, &D::setMudancaEndereco>("MudancaEndereco"),
        inteiro<&D::numeroQuotas, &D::setNumeroQuotas>("NumeroQuotas"),
        texto<&D::numeroReciboDeclaracaoAnterior, &D::setNumeroReciboDeclaracaoAnterior>(
            "NumeroReciboDeclaracaoAnterior"),
        filho<D, InformacoesBancarias, BancoDaDeclaracao>("InformacoesBancarias"),
    };
    return campos;
}

std::span<const CampoXML<DeclaracaoCompleta>> camposXML(const DeclaracaoCompleta*) {
    using D = DeclaracaoCompleta;
    // Writing takes impostoPagoExteriorInformado, while reading stores through
    // setImpostoPagoExterior. The getter and setter names differ, but both sides use the attribute
    // ImpostoPagoExterior.
    static constexpr std::array campos{
        real<&D::impostoPagoExteriorInformado, &D::setImpostoPagoExterior>("ImpostoPagoExterior"),
        real<&D::impostoComplementar, &D::setImpostoComplementar>("ImpostoComplementar"),
    };
    return campos;
}

// These five bank fields are plain text, so leading zeros in codes and check digits pass through
// unchanged.
std::span<const CampoXML<InformacoesBancarias>> camposXML(const InformacoesBancarias*) {
    using B = InformacoesBancarias;
    static constexpr std::array campos{
        texto<&B::codigoBanco, &B::setCodigoBanco>("CodigoBanco"),
        texto<&B::codigoAgencia, &B::setCodigoAgencia>("CodigoAgencia"),
        texto<&B::dvAgencia, &B::setDvAgencia>("DVAgencia"),
        texto<&B::contaCorrente, &B::setContaCorrente>("ContaCorrente"),
        texto<&B::dvContaCorrente, &B::setDvContaCorrente>("DVContaCorrente"),
    };
    return campos;
}

// A reference row is two text attributes, Codigo and Descricao. They are copied to and from the
// row's public strings with no conversion.
std::span<const CampoXML<CodigoTabela>> camposXML(const CodigoTabela*) {
    // The element type and count are spelled out because the entries are raw braced initialisers
    // holding lambdas. std::array's deduction cannot infer CampoXML<CodigoTabela> from those.
    static constexpr std::array<CampoXML<CodigoTabela>, 2> campos{{
        {"Codigo", [](pugi::xml_node e, const char* n, const CodigoTabela& o) { e.append_attribute(n).set_value(o.codigo.c_str()); },
         [](pugi::xml_node e, const char* n, CodigoTabela& o, pugi::xml_attribute& d) { o.codigo = valorDe(e, n, d); }},
        {"Descricao", [](pugi::xml_node e, const char* n, const CodigoTabela& o) { e.append_attribute(n).set_value(o.descricao.c_str()); },
         [](pugi::xml_node e, const char* n, CodigoTabela& o, pugi::xml_attribute& d) { o.descricao = valorDe(e, n, d); }},
    }};
    return campos;
}

// This table mixes attributes with child elements. NaturezaOcupacao and OcupacaoPrincipal go
// through elementoTabela, and Endereco and Conjuge go through filho, so each of these four becomes
// a child of the taxpayer's element.
std::span<const CampoXML<Contribuinte>> camposXML(const Contribuinte*) {
    using C = Contribuinte;
    static constexpr std::array campos{
        data<&C::dataNascimento, &C::setDataNascimento>("DataNascimento"),
        texto<&C::tituloEleitoral, &C::setTituloEleitoral>("TituloEleitoral"),
        elementoTabela<C, &C::naturezaOcupacao, &C::setNaturezaOcupacao>("NaturezaOcupacao"),
        elementoTabela<C, &C::ocupacaoPrincipal, &C::setOcupacaoPrincipal>("OcupacaoPrincipal"),
        filho<C, Endereco, EnderecoDoContribuinte>("Endereco"),
        filho<C, Conjuge, ConjugeDoContribuinte>("Conjuge"),
    };
    return campos;
}

std::span<const CampoXML<Endereco>> camposXML(const Endereco*) {
    using E = Endereco;
    // The CEP is cut to the length of the address's country, so the kind of
    // address is read before it, although it is written last.
    static constexpr CampoXML<E> cep{
        "CEP", [](pugi::xml_node e, const char* n, const E& o) { e.append_attribute(n).set_value(o.cep().c_str()); },
        [](pugi::xml_node e, const char* n, E& o, pugi::xml_attribute& d) {
            // The type is read straight from the element's attribute, whatever the position of its
            // own entry in the table. When lerInt yields nothing, the type the object already had
            // stays in force for the cut.
            if (const auto tipo = CodecXML::lerInt(e.attribute("TipoEndereco").value())) o.setTipoEndereco(*tipo);
            // valorDe receives the same d as every other reader. The cut itself happens inside
            // setCep, so the stored CEP can be shorter than the text in the file.
            o.setCep(valorDe(e, n, d));
        }};
    // The last entry reads TipoEndereco a second time through inteiro. UF is a reference row, so
    // it is written as a child element; the other fields are attributes.
    static constexpr std::array campos{
        texto<&E::logradouro, &E::setLogradouro>("Logradouro"),
        texto<&E::numero, &E::setNumero>("Numero"),
        texto<&E::complemento, &E::setComplemento>("Complemento"),
        texto<&E::bairro, &E::setBairro>("Bairro"),
        cep,
        texto<&E::cidade, &E::setCidade>("Cidade"),
        texto<&E::dddFone, &E::setDddFone>("DDDFone"),
        texto<&E::numeroFone, &E::setNumeroFone>("NumeroFone"),
        texto<&E::dddFax, &E::setDddFax>("DDDFax"),
        texto<&E::numeroFax, &E::setNumeroFax>("NumeroFax"),
        texto<&E::email, &E::setEmail>("Email"),
        flag<&E::contactarViaEmail, &E::setContactarViaEmail>("ContactarViaEmail"),
        elementoTabela<E, &E::uf, &E::setUf>("UF"),
        texto<&E::codigoExterior, &E::setCodigoExterior>("CodigoExterior"),
        texto<&E::codigoPais, &E::setCodigoPais>("CodigoPais"),
        inteiro<&E::tipoEndereco, &E::setTipoEndereco>("TipoEndereco"),
    };
    return campos;
}

// The spouse's totals are real-valued attributes. BensComunsInformados and EhSimplificada use the
// same three-valued kind as Retificadora and DeclaracaoConjunta.
std::span<const CampoXML<Conjuge>> camposXML(const Conjuge*) {
    using C = Conjuge;
    static constexpr std::array campos{
        texto<&C::cpf, &C::setCpf>("CPF"),
        real<&C::baseCalculo, &C::setBaseCalculo>("BaseCalculo"),
        real<&C::impostoRetidoFonte, &C::setImpostoRetidoFonte>("ImpostoRetidoFonte"),
        real<&C::carneLeao, &C::setCarneLeao>("CarneLeao"),
        real<&C::rendIsentos, &C::setRendIsentos>("RendIsentos"),
        real<&C::rendTribExclusiva, &C::setRendTribExclusiva>("RendTribExclusiva"),
        tresValores<&C::bensComunsInformados, &C::setBensComunsInformados>("BensComunsInformados"),
        tresValores<&C::ehSimplificada, &C::setEhSimplificada>("EhSimplificada"),
    };
    return campos;
}

// Each record is one paying source. The income is written and read under the attribute name
// RedimentoPJ as it stands, so both sides must keep that exact spelling.
std::span<const CampoXML<RendPJ>> camposXML(const RendPJ*) {
    using R = RendPJ;
    static constexpr std::array campos{
        texto<&R::cgcCpf, &R::setCgcCpf>("CGCCPF"),
        texto<&R::nomeFontePagadora, &R::setNomeFontePagadora>("NomeFontePagadora"),
        real<&R::rendimento, &R::setRendimento>("RedimentoPJ"),
        real<&R::impostoRetidoFonte, &R::setImpostoRetidoFonte>("ImpostoRetidoFonte"),
        real<&R::decimoTerceiro, &R::setDecimoTerceiro>("DecimoTerceiro"),
        real<&R::previdenciaOficial, &R::setPrevidenciaOficial>("PrevidenciaOficial"),
        flag<&R::ehDependente, &R::setEhDependente>("EhDependente"),
        texto<&R::cpfBeneficiario, &R::setCpfBeneficiario>("CpfBeneficiario"),
    };
    return campos;
}

// Each record is one month. Mes is a plain integer, and the seven money columns go through coluna,
// each bound to its ColunaPF value.
std::span<const CampoXML<RendimentoPFExterior>> camposXML(const RendimentoPFExterior*) {
    using R = RendimentoPFExterior;
    static constexpr std::array campos{
        inteiro<&R::mes, &R::setMes>("Mes"),
        coluna<ColunaPF::RendPF>("RendPF"),
        coluna<ColunaPF::RendExterior>("RendExterior"),
        coluna<ColunaPF::PrevidenciaOficial>("PrevidenciaOficial"),
        coluna<ColunaPF::DeducaoDependentes>("DeducaoDependentes"),
        coluna<ColunaPF::PensaoAlimenticia>("PensaoAlimenticia"),
        coluna<ColunaPF::LivroCaixa>("LivroCaixa"),
        coluna<ColunaPF::CarneLeao>("CarneLeao"),
    };
    return campos;
}

// Only the description is text; the other thirteen amounts are real-valued attributes, in the
// order listed.
std::span<const CampoXML<RendIsentosNaoTributaveis>> camposXML(const RendIsentosNaoTributaveis*) {
    using R = RendIsentosNaoTributaveis;
    static constexpr std::array campos{
        texto<&R::isentoDescricao, &R::setIsentoDescricao>("IsentoDescricao"),
        real<&R::isentoLucros, &R::setIsentoLucros>("IsentoLucros"),
        real<&R::isentoIndenizacao, &R::setIsentoIndenizacao>("IsentoIndenizacao"),
        real<&R::isentoPeculio, &R::setIsentoPeculio>("IsentoPeculio"),
        real<&R::isentoAposentadoria, &R::setIsentoAposentadoria>("IsentoAposentadoria"),
        real<&R::isentoPoupanca, &R::setIsentoPoupanca>("IsentoPoupanca"),
        real<&R::isentoPensao, &R::setIsentoPensao>("IsentoPensao"),
        real<&R::isentoPatrimonio, &R::setIsentoPatrimonio>("IsentoPatrimonio"),
        real<&R::isentoOutros, &R::setIsentoOutros>("IsentoOutros"),
        real<&R::avisoUnico, &R::setAvisoUnico>("AvisoUnico"),
        real<&R::avisoMoeda, &R::setAvisoMoeda>("AvisoMoeda"),
        real<&R::avisoPequeno, &R::setAvisoPequeno>("AvisoPequeno"),
        real<&R::avisoOutros, &R::setAvisoOutros>("AvisoOutros"),
        real<&R::rendDependentes, &R::setRendDependentes>("RendDependentes"),
    };
    return campos;
}

// DescricaoOutros sits between the Outros amount and the dependents' amount, and it is written in
// that position.
std::span<const CampoXML<RendTribExclusiva>> camposXML(const RendTribExclusiva*) {
    using R = RendTribExclusiva;
    static constexpr std::array campos{
        real<&R::rendAplicacoesFinanceiras, &R::setRendAplicacoesFinanceiras>("RendAplicacoesFinanceiras"),
        real<&R::outros, &R::setOutros>("Outros"),
        texto<&R::descricaoOutros, &R::setDescricaoOutros>("DescricaoOutros"),
        real<&R::rendDependentes, &R::setRendDependentes>("RendDependentes"),
    };
    return campos;
}

// The dependent's key is written and read under the attribute ChaveBeneficiario, not under the
// field's own name.
std::span<const CampoXML<Dependente>> camposXML(const Dependente*) {
    using D = Dependente;
    static constexpr std::array campos{
        texto<&D::codigo, &D::setCodigo>("Codigo"),
        inteiro<&D::chave, &D::setChave>("ChaveBeneficiario"),
        texto<&D::cpf, &D::setCpf>("CPF"),
        texto<&D::nome, &D::setNome>("Nome"),
        data<&D::dataNascimento, &D::setDataNascimento>("DataNascimento"),
    };
    return campos;
}

// An alimentando record is only its integer key and its name.
std::span<const CampoXML<Alimentando>> camposXML(const Alimentando*) {
    using A = Alimentando;
    static constexpr std::array campos{
        inteiro<&A::chave, &A::setChave>("Chave"),
        texto<&A::nome, &A::setNome>("Nome"),
    };
    return campos;
}

// The reimbursed amount from the model is written and read under the attribute ValorDedutivel.
std::span<const CampoXML<Pagamento>> camposXML(const Pagamento*) {
    using P = Pagamento;
    static constexpr std::array campos{
        texto<&P::nome, &P::setNome>("Nome"),
        inteiro<&P::chaveDependente, &P::setChaveDependente>("ChaveDependente"),
        texto<&P::codigo, &P::setCodigo>("Codigo"),
        texto<&P::niBeneficiario, &P::setNiBeneficiario>("NIBeneficiario"),
        real<&P::valorPago, &P::setValorPago>("ValorPago"),
        real<&P::valorReembolsado, &P::setValorReembolsado>("ValorDedutivel"),
    };
    return campos;
}

// Localizacao and CodigoPais are integers here, whereas Endereco keeps its CodigoPais as text.
std::span<const CampoXML<Bem>> camposXML(const Bem*) {
    using B = Bem;
    static constexpr std::array campos{
        texto<&B::discriminacao, &B::setDiscriminacao>("Discriminacao"),
        texto<&B::codigo, &B::setCodigo>("Codigo"),
        inteiro<&B::localizacao, &B::setLocalizacao>("Localizacao"),
        inteiro<&B::codigoPais, &B::setCodigoPais>("CodigoPais"),
        real<&B::valorAnoAnterior, &B::setValorAnoAnterior>("ValorAnoAnterior"),
        real<&B::valorAnoAtual, &B::setValorAnoAtual>("ValorAnoAtual"),
    };
    return campos;
}

// A debt has the same columns as a Bem except for the location and country, which it lacks.
std::span<const CampoXML<Divida>> camposXML(const Divida*) {
    using D = Divida;
    static constexpr std::array campos{
        texto<&D::discriminacao, &D::setDiscriminacao>("Discriminacao"),
        texto<&D::codigo, &D::setCodigo>("Codigo"),
        real<&D::valorAnoAnterior, &D::setValorAnoAnterior>("ValorAnoAnterior"),
        real<&D::valorAnoAtual, &D::setValorAnoAtual>("ValorAnoAtual"),
    };
    return campos;
}

// There are three text attributes. The inventory holder's address is a single string here, not an
// Endereco record.
std::span<const CampoXML<Inventariante>> camposXML(const Inventariante*) {
    using I = Inventariante;
    static constexpr std::array campos{
        texto<&I::cpf, &I::setCpf>("CPFInventariante"),
        texto<&I::nome, &I::setNome>("NomeInventariante"),
        texto<&I::endereco, &I::setEndereco>("EndInventariante"),
    };
    return campos;
}

// The ten money columns, covering the holder and the dependents, are real attributes named with
// the file's ImpPago-style names rather than the getter names.
std::span<const CampoXML<RendImpostoPago>> camposXML(const RendImpostoPago*) {
    using R = RendImpostoPago;
    // The dependents' exempt income has no detail of its own in the model: its
    // element is kept empty so that the record has the shape of the file.
    static constexpr CampoXML<R> isentosDependente{
        "IsentosDependente", [](pugi::xml_node e, const char* n, const R&) { e.append_child(n); },
        [](pugi::xml_node, const char*, R&, pugi::xml_attribute&) {}};
    // isentosDependente comes last, so its empty child element is appended after the money
    // attributes. Its reader does nothing, so any content found inside that element on reading is
    // dropped.
    static constexpr std::array campos{
        real<&R::rendTribPF, &R::setRendTribPF>("RendTribPFImpPago"),
        real<&R::impComplementar, &R::setImpComplementar>("ImpComplementarPFImpPago"),
        real<&R::rendIsentosNaoTributaveis, &R::setRendIsentosNaoTributaveis>("RendTribIsenNTribPFImpPago"),
        real<&R::rendTribExclusiva, &R::setRendTribExclusiva>("RendTribExclPFImpPago"),
        real<&R::decimoTerceiroTitular, &R::setDecimoTerceiroTitular>("RendTribExcl13Titular"),
        real<&R::decimoTerceiroDependentes, &R::setDecimoTerceiroDependentes>("RendTribExcl13Dependentes"),
        real<&R::rendTribExclusivaDependentes, &R::setRendTribExclusivaDependentes>("RendTribExclDependentes"),
        real<&R::rendIsentosNaoTributaveisDependentes, &R::setRendIsentosNaoTributaveisDependentes>(
            "RendTribIsenNTribDependentes"),
        real<&R::rendTribPFDependentes, &R::setRendTribPFDependentes>("RendTribPFImpPagoDependentes"),
        real<&R::impComplementarDependentes, &R::setImpComplementarDependentes>("ImpComplementarPFImpPagoDependentes"),
        isentosDependente,
    };
    return campos;
}

}  // namespace orva
