/*
 * Implements the complete model by handing nearly every figure to a fresh ApuracaoCompleta
 * worksheet built from this return, so each call reads the fichas again. The exempt and exclusive
 * totals are the exception: they first run ligarTransportes, which tells those two records which
 * demonstratives and which income from legal entities they carry amounts from, and then record one
 * operand in the memory. Verifying, saving and loading each run the base class's work first and
 * then this model's fichas in a fixed order. ligarTransportes runs before every read of the exempt
 * or exclusive records.
 */
#include "model/DeclaracaoCompleta.hpp"

#include <string>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendTribExclusiva.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/ColetorPendencias.hpp"
#include "model/ContaExplicada.hpp"

namespace orva {

namespace {

using beneficiario::kDependentes;
using beneficiario::kTitular;


}  // namespace

// Each figure is worked out on a worksheet of its own: nothing is kept between calls.
double DeclaracaoCompleta::rendimentosPF(Beneficiario quem) const {
    // Each call builds a whole worksheet, so a caller that needs several figures should take one
    // apuracao() and read them all from it rather than call these one by one.
    return apuracao().rendimentosPF(quem);
}
double DeclaracaoCompleta::rendimentosExterior(Beneficiario quem) const {
    return apuracao().rendimentosExterior(quem);
}
double DeclaracaoCompleta::carneLeao(Beneficiario quem) const {
    return apuracao().carneLeao(quem);
}
double DeclaracaoCompleta::carneLeaoTotal() const {
    return apuracao().carneLeaoTotal();
}
double DeclaracaoCompleta::livroCaixaTotal() const {
    return apuracao().livroCaixaTotal();
}
double DeclaracaoCompleta::totalRendimentosTributaveis() const {
    return apuracao().totalRendimentos();
}
double DeclaracaoCompleta::deducaoPrevidenciaOficial() const {
    return apuracao().previdenciaOficial();
}
double DeclaracaoCompleta::deducaoDependentes() const {
    return apuracao().dependentes();
}
double DeclaracaoCompleta::deducaoInstrucao() const {
    return apuracao().instrucao();
}
double DeclaracaoCompleta::deducaoDespesasMedicas() const {
    return apuracao().despesasMedicas();
}
double DeclaracaoCompleta::deducaoPensaoAlimenticia() const {
    return apuracao().pensaoAlimenticia();
}
double DeclaracaoCompleta::deducaoLivroCaixa(Beneficiario quem) const {
    return apuracao().livroCaixa(quem);
}
double DeclaracaoCompleta::totalFAPI() const {
    return apuracao().fapi();
}
double DeclaracaoCompleta::totalPrevidenciaPrivada() const {
    return apuracao().previdenciaPrivadaInformada();
}
double DeclaracaoCompleta::deducaoPrevidenciaPrivada() const {
    return apuracao().previdenciaPrivada();
}
double DeclaracaoCompleta::totalDeducoes() const {
    return apuracao().totalDeducoes();
}
double DeclaracaoCompleta::baseCalculo() const {
    return apuracao().base();
}
double DeclaracaoCompleta::totalIncentivos() const {
    return apuracao().totalIncentivos();
}
double DeclaracaoCompleta::deducaoIncentivo() const {
    return apuracao().incentivo();
}
double DeclaracaoCompleta::impostoDevido() const {
    return apuracao().impostoDevido();
}
double DeclaracaoCompleta::impostoComRendimentosExterior() const {
    return apuracao().impostoComRendimentosExterior();
}
double DeclaracaoCompleta::impostoSemRendimentosExterior() const {
    return apuracao().impostoSemRendimentosExterior();
}
double DeclaracaoCompleta::limiteImpostoExterior() const {
    return apuracao().limiteImpostoExterior();
}
double DeclaracaoCompleta::impostoPagoExterior() const {
    return apuracao().impostoPagoExterior();
}
double DeclaracaoCompleta::totalImpostoPago() const {
    return apuracao().totalImpostoPago();
}
double DeclaracaoCompleta::saldoImposto() const {
    return apuracao().saldo();
}

void DeclaracaoCompleta::ligarTransportes() const {
    // The exempt and the exclusive income carry amounts over from other fichas
    // (the 13th salaries of the income from legal entities, the demonstratives);
    // the return tells each record where they are before it is read.
    const auto& c = cadastros();
    // recuperar hands back a reference, so the settings below change the record the registry holds
    // and stay on it until the next call sets them again.
    RendIsentosNaoTributaveis& isentos = c.isentos.recuperar(id());
    isentos.setDemonstrativosGanhosCapital(id(), c.ganhosCapital, c.moedaEstrangeira);
    isentos.setDemonstrativoAtividadeRural(id(), c.atividadeRural);
    RendTribExclusiva& exclusivos = c.exclusivos.recuperar(id());
    // Only the exclusive income takes origins from the income from legal entities; both records
    // take the capital-gains and foreign-currency demonstratives.
    exclusivos.setOrigens(id(), c.rendPJ);
    exclusivos.setDemonstrativosGanhosCapital(id(), c.ganhosCapital, c.moedaEstrangeira);
    exclusivos.setDemonstrativoRendaVariavel(id(), c.rendaVariavel);
}

double DeclaracaoCompleta::totalIsentos() const {
    // Wired before each read so the total reflects the demonstratives as they stand at this
    // moment.
    ligarTransportes();
    // A single operand attributed to the Isentos ficha, so the memory shows the whole total as
    // coming from that ficha.
    return ContaExplicada::soma(
        memoria(), FiguraCalculo::RendimentosIsentos,
        {{cadastros().isentos.totalIsentos(id()), OrigemOperando::deFicha(IdFicha::Isentos)}});
}

double DeclaracaoCompleta::totalTributacaoExclusiva() const {
    ligarTransportes();
    return ContaExplicada::soma(memoria(), FiguraCalculo::TributacaoExclusiva,
                                {{cadastros().exclusivos.totalTributacaoExclusiva(id()),
                                  OrigemOperando::deFicha(IdFicha::Exclusivos)}});
}

void DeclaracaoCompleta::verificarPendencias(ListaPendencias& lista) const {
    // This order is the order of the issues in the list: the base checks, the monthly income, the
    // exempt and exclusive records once wired, the two typed tax amounts, the cash-book limit, and
    // the payments last.
    Declaracao::verificarPendencias(lista);
    cadastros().rendimentosPF.verificarPendencias(id(), lista);
    // Wired after the monthly income is checked and just before the two records whose totals carry
    // amounts over.
    ligarTransportes();
    cadastros().isentos.verificarPendencias(id(), lista);
    cadastros().exclusivos.verificarPendencias(id(), lista);
    verificarImpostoPago(lista);
    verificarLivroCaixa(lista);
    cadastros().pagamentos.verificarPendencias(id(), lista);
}

void DeclaracaoCompleta::verificarImpostoPago(ListaPendencias& lista) const {
    struct ValorDigitado {
        IdCampo campo;
        const char* prefixo;
        double valor;
    };
    // Each typed amount has its own prefix, so an invalid complementary tax reads "Imposto
    // Complementar: " followed by the validator's message.
    const ValorDigitado valores[] = {
        {IdCampo::ImpostoPagoExterior, "Imposto Pago no Exterior: ", impostoPagoExterior_},
        {IdCampo::ImpostoComplementar, "Imposto Complementar: ", impostoComplementar_},
    };
    ColetorPendencias ficha(lista, IdFicha::ImpostoPago);
    for (const auto& v : valores) {
        // Only an invalid monetary value becomes an issue, and the second value is checked even
        // when the first fails; any other exception leaves the loop and reaches the caller.
        try {
            Validador::validarValor(v.valor);
        } catch (const EValorMonetarioInvalido& e) {
            ficha.erro(v.campo, std::string(v.prefixo) + e.what());
        }
    }
}

void DeclaracaoCompleta::verificarLivroCaixa(ListaPendencias& lista) const {
    // One worksheet supplies both figures, so they come from a single reading of the fichas.
    ApuracaoCompleta folha = apuracao();
    // Equal amounts pass; only a cash book strictly above the income it may be deducted from is an
    // error, reported on the holder's monthly-income ficha.
    if (folha.livroCaixaInformado() > folha.rendimentosDoLivroCaixa())
        ColetorPendencias(lista, IdFicha::RendPFTitular, 1)
            .erro(IdCampo::RendPFLivroCaixa,
                  "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do "
                  "exterior");
}

void DeclaracaoCompleta::salvarTudo() const {
    // The base registries save first; an exception from any save leaves the fichas of this model
    // below it unsaved.
    Declaracao::salvarTudo();
    cadastros().rendimentosPF.salvar(id(), kTitular);
    cadastros().rendimentosPF.salvar(id(), kDependentes);
    cadastros().pagamentos.salvar(id());
    // The alimony recipients are named by the payments for their education.
    cadastros().alimentandos.salvar(id());
    cadastros().isentos.salvar(id());
    cadastros().exclusivos.salvar(id());
}

void DeclaracaoCompleta::carregarTudo() const {
    Declaracao::carregarTudo();
    // meses and listar are called only so that they load their items; their results are discarded.
    for (const Beneficiario quem : {kTitular, kDependentes}) cadastros().rendimentosPF.meses(id(), quem);
    cadastros().pagamentos.listar(id());
    cadastros().alimentandos.listar(id());
    // Wiring last also recovers the exempt and exclusive records, so they are in memory along with
    // the rest.
    ligarTransportes();
}

}  // namespace orva
