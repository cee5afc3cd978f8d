// "Como foi calculado?": every figure the summaries show is explained by the
// computation that made it. Each explanation is redone here from its operation
// and operands alone and must give its figure to the cent, over many generated
// returns of both models (rural activity and variable income included) and over
// the cases where a limit, a row of the table or a rounding decides.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "AtividadeRuralMemoria.hpp"
#include "DeclaracaoMemoria.hpp"
#include "calc/CalculosTransporte.hpp"
#include "calc/ControladorResumos.hpp"
#include "calc/LinhasResumo.hpp"
#include "core/TClasseStr.hpp"
#include "model/CadastroDeclaracoes.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "model/IRepositorioDeclaracao.hpp"
#include "model/RegrasCalculo.hpp"
#include "pending/CatalogoCampos.hpp"

namespace orva {
namespace {

using namespace teste_rural;
using F = FiguraCalculo;
constexpr auto kTitular = Beneficiario::Titular;
constexpr auto kDependentes = Beneficiario::Dependentes;

// The progressive table of 2003 as the law gives it: up to, rate, deduction.
struct Faixa {
    double ate;
    double aliquota;
    double parcela;
};
constexpr Faixa kTabela2003[] = {
    {12696.00, 0.0, 0.0},
    {25380.00, 0.15, 1904.40},
    {std::numeric_limits<double>::infinity(), 0.275, 5076.90},
};

// Rounds to whole cents so that comparisons ignore floating-point noise below a cent. For example,
// 6000.001 and 6000.00 both become 600000.
long long centavos(double v) {
    return std::llround(v * 100.0);
}

// Goes through the same rounding the program uses, so a redone figure matches a recorded one to
// the cent.
double arredondar(double v) {
    return TClasseStr::arredondar(v);
}

// The figure worked out again from what the explanation says, and nothing else.
double refazer(const Explicacao& e) {
    // Redoes the figure from only the operation, its operands and the explanation's own flags,
    // taxa, limite, tolerancia and faixa. It never reads the return, so a wrong or missing operand
    // shows up as a mismatch with e.valor.
    const auto& o = e.operandos;
    // Uses at(0), so an explanation with no operands throws instead of reading out of bounds.
    const auto primeiro = [&] { return o.at(0).valor; };
    switch (e.operacao) {
        // Each operand is added, or subtracted when subtrai is set. Rounding happens only when the
        // explanation says it was rounded.
        case OperacaoCalculo::Soma: {
            double total = 0.0;
            for (const Operando& p : o) {
                // An operand marked sePositivo counts only when it is positive. An operand of
                // -50.00 with that flag adds 0.00.
                const double v = p.sePositivo && p.valor < 0.0 ? 0.0 : p.valor;
                total = p.subtrai ? total - v : total + v;
            }
            // A total that must not be negative is held at zero, after all operands are summed and
            // before rounding.
            if (e.naoNegativa && total < 0.0) total = 0.0;
            return e.arredondada ? arredondar(total) : total;
        }
        case OperacaoCalculo::Produto:
            // Multiplies the first operand by taxa and always rounds, whatever arredondada says.
            return arredondar(primeiro() * e.taxa);
        case OperacaoCalculo::Limite: {
            // Takes the second operand, the ceiling, only when the first exceeds it by more than
            // tolerancia. With a tolerancia of at least 0.001, 6000.001 against 6000.00 keeps the
            // first operand, which the centavos comparison then matches to 6000.00.
            const double v = o.at(0).valor - o.at(1).valor > e.tolerancia ? o.at(1).valor : o.at(0).valor;
            return e.arredondada ? arredondar(v) : v;
        }
        case OperacaoCalculo::Minimo:
            // Caps the first operand at limite, with no rounding.
            return primeiro() > e.limite ? e.limite : primeiro();
        case OperacaoCalculo::SomaLimitadaCada: {
            double total = 0.0;
            // Each operand is capped on its own before the sum. With a limite of 1998.00, operands
            // 2500.00 and 1000.00 give 2998.00, not 2998.00 capped as a whole.
            for (const Operando& p : o) total += p.valor > e.limite ? e.limite : p.valor;
            return total;
        }
        case OperacaoCalculo::DescontoLimitado: {
            const double desconto = primeiro() * e.taxa;
            // A discount above limite returns the limit unrounded. Below it, the product is
            // rounded. With a taxa of 0.20, 10000.04 gives 2000.008, which is under a 9400.00
            // limit and so is rounded.
            return desconto > e.limite ? e.limite : arredondar(desconto);
        }
        case OperacaoCalculo::TabelaProgressiva: {
            const double base = primeiro();
            // Walks the rows while the base is above a row's upper bound. A base equal to ate
            // stays in that row, and the infinite last bound stops the walk for any finite base.
            const Faixa* faixa = &kTabela2003[0];
            while (base > faixa->ate) ++faixa;
            // The row shown is the row of the base.
            EXPECT_EQ(e.faixa.aliquota, faixa->aliquota) << RegrasCalculo::regra(e.figura).chave;
            EXPECT_EQ(e.faixa.parcela, faixa->parcela) << RegrasCalculo::regra(e.figura).chave;
            // The exempt row gives zero directly. Otherwise, for a base of 25380.01: 25380.01 ×
            // 0.275 − 5076.90 = 1902.60275, which rounds to the 1902.60 that the boundary cases
            // expect.
            return faixa->aliquota == 0.0 ? 0.0 : arredondar(base * faixa->aliquota - faixa->parcela);
        }
        case OperacaoCalculo::ParteAPagar:
            // Only a positive balance is owed. Zero or a negative balance gives 0.00.
            return primeiro() > 0.0 ? primeiro() : 0.0;
        case OperacaoCalculo::ParteARestituir:
            // A negative balance becomes the refund with its sign flipped, so −826.90 gives
            // 826.90.
            return primeiro() < 0.0 ? -primeiro() : 0.0;
        case OperacaoCalculo::Copia:
            return primeiro();
        case OperacaoCalculo::CompensacaoPaises: {
            // The first operand is Brazil and the second is abroad.
            const double brasil = o.at(0).valor, exterior = o.at(1).valor;
            // When one result is a profit and the other a loss, the loss does not reduce the
            // profit, so only the profit is kept. Brazil 10000.00 with abroad −3000.00 gives
            // 10000.00.
            if (brasil > 0.0 && exterior < 0.0) return arredondar(brasil);
            if (brasil < 0.0 && exterior > 0.0) return arredondar(exterior);
            // Same signs, or a zero on either side, are summed, so two losses give a combined
            // loss.
            return arredondar(brasil + exterior);
        }
        case OperacaoCalculo::Arbitramento: {
            const double aposCompensacao = o.at(0).valor, arbitrado = o.at(1).valor;
            // The arbitrated amount replaces the result only when it is non-zero and not greater
            // than the result after compensation. A zero arbitrated amount keeps the result.
            return aposCompensacao >= arbitrado && arbitrado != 0.0 ? arbitrado : aposCompensacao;
        }
    }
    // Reached only for an operation that no case above handles. The failure is recorded, and 0.0
    // is returned so the caller can go on.
    ADD_FAILURE() << "operação desconhecida";
    return 0.0;
}

// The store of one return, as the summaries' controller reaches it.
class UmaDeclaracao : public IRepositorioDeclaracao {
  public:
    // Keeps a reference to the owning pointer rather than to the return. It can therefore be built
    // before the return exists, and each recuperarDeclaracao reaches whatever the pointer holds at
    // call time.
    explicit UmaDeclaracao(const std::unique_ptr<Declaracao>& d) : d_(d) {}
    void salvarDeclaracao(const IdDeclaracao&) override {}
    bool podeAbrir(const IdDeclaracao&) override { return true; }
    // Every id maps to the single held return.
    Declaracao& recuperarDeclaracao(const IdDeclaracao&) override { return *d_; }
    // Listing and lookup by name are not served, and both answer nullptr.
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override { return nullptr; }
    std::unique_ptr<IdDeclaracao> localizarIdDeclaracao(const std::string&) override { return nullptr; }
    void reiniciar() override {}
    void excluirDeclaracao(const IdDeclaracao&) override {}

  private:
    // The referenced pointer must outlive this object. DeclaracaoExplicada declares dec before
    // repositorio to keep that order.
    const std::unique_ptr<Declaracao>& d_;
};

// A return whose rural activity and variable income are the real registries.
struct DeclaracaoExplicada {
    // Members are built in declaration order, so amb, rural and rendaVariavel already exist when
    // id is made and the body runs. The registries are copied from the environment, except that
    // rural activity and variable income are replaced with the real ones.
    explicit DeclaracaoExplicada(bool completa) : id(declaracao(completa)) {
        const CadastrosDeclaracao c = amb.cadastros();
        const CadastrosDeclaracao cadastros{.contribuintes = c.contribuintes,
                                            .conjuges = c.conjuges,
                                            .inventariantes = c.inventariantes,
                                            .dependentes = c.dependentes,
                                            .bens = c.bens,
                                            .dividas = c.dividas,
                                            .rendPJ = c.rendPJ,
                                            .alimentandos = c.alimentandos,
                                            .pagamentos = c.pagamentos,
                                            .rendimentosPF = c.rendimentosPF,
                                            .isentos = c.isentos,
                                            .exclusivos = c.exclusivos,
                                            .rendImpostoPago = c.rendImpostoPago,
                                            .atividadeRural = rural.demonstrativo,
                                            .ganhosCapital = c.ganhosCapital,
                                            .moedaEstrangeira = c.moedaEstrangeira,
                                            .rendaVariavel = rendaVariavel};
        // The model decides the concrete class, and summaries and explanations follow that class.
        if (completa)
            dec = std::make_unique<DeclaracaoCompleta>(id, cadastros);
        else
            dec = std::make_unique<DeclaracaoSimplificada>(id, cadastros);
        // Links the rural and variable-income demonstratives into the ficha of this id. Without
        // this, those figures would be missing from the explanations.
        amb.isentos.recuperar(id).setDemonstrativoAtividadeRural(id, rural.demonstrativo);
        amb.exclusivos.recuperar(id).setDemonstrativoRendaVariavel(id, rendaVariavel);
    }

    // Asks the summaries' controller for the explanations of this one return.
    MemoriaCalculo explicar() const { return resumos.explicar(id); }

    // Declaration order matters below: repRendaVariavel before rendaVariavel, dec before
    // repositorio, and repositorio before declaracoes and resumos, since each later member is
    // built on an earlier one.
    teste_declaracao::AmbienteDeclaracao amb;
    AmbienteRural rural;
    LinhasMemoria<IRepositorioRendaVariavel, 12> repRendaVariavel;
    CadastroRendaVariavel rendaVariavel{repRendaVariavel};
    IdDeclaracao id;
    std::unique_ptr<Declaracao> dec;
    UmaDeclaracao repositorio{dec};
    CadastroDeclaracoes declaracoes{repositorio};
    ControladorResumos resumos{declaracoes};
};

// Every explanation gives its figure again from its operands; every operand
// that names a field names a field of that ficha; every operand that is a
// recorded figure carries that figure's value.
void conferirExplicacoes(const MemoriaCalculo& memoria) {
    // Checks every recorded explanation, in the order the memory returns them.
    for (const Explicacao* e : memoria.todas()) {
        const char* chave = RegrasCalculo::regra(e->figura).chave;
        // The key of the rule names the figure in any failure message.
        EXPECT_EQ(centavos(refazer(*e)), centavos(e->valor)) << chave;
        for (const Operando& o : e->operandos) {
            // An operand read from a field must come from a field of the ficha it names.
            if (o.origem.tipo == OrigemOperando::Tipo::Campo) {
                EXPECT_TRUE(CatalogoCampos::daFicha(o.origem.campo, o.origem.ficha))
                    << chave << ": " << CatalogoCampos::rotulo(o.origem.campo);
            }
            if (o.origem.tipo != OrigemOperando::Tipo::Figura) continue;
            // A figure with no explanation of its own is not compared, and only recorded ones must
            // agree with their use as operands.
            if (const Explicacao* dela = memoria.explicacao(o.origem.figura))
                EXPECT_EQ(centavos(dela->valor), centavos(o.valor))
                    << chave << " <- " << RegrasCalculo::regra(o.origem.figura).chave;
        }
    }
}

// Every line the summaries show has the explanation of its figure, with the
// value the line shows when nothing is recorded.
void conferirLinhas(DeclaracaoExplicada& d, const MemoriaCalculo& memoria) {
    // ASSERT_NE inside the lambda returns from the lambda only, so a missing explanation fails
    // that line and the loop goes on to the next line.
    const auto conferir = [&](F figura, double mostrado, const char* texto) {
        const Explicacao* e = memoria.explicacao(figura);
        ASSERT_NE(e, nullptr) << texto;
        EXPECT_EQ(centavos(e->valor), centavos(mostrado)) << texto;
    };
    // The complete model is checked only against its own summary lines.
    if (d.id.completa()) {
        CalculosResumoCompleta r(d.id);
        d.resumos.preencherResumoCompleta(r);
        for (const auto& linha : LinhasResumo::completa())
            conferir(linha.figura, linha.valor(r), linha.texto);
        return;
    }
    // The simplified model also checks its transport lines and the two totals of assets and debts
    // taken from the return itself.
    CalculosResumoSimples r(d.id);
    d.resumos.preencherResumoSimples(r);
    for (const auto& linha : LinhasResumo::simplificada())
        conferir(linha.figura, linha.valor(r), linha.texto);
    CalculosTransporte t(d.id);
    d.resumos.preencherTransportes(t);
    for (const auto& linha : CalculosTransporte::linhas())
        conferir(linha.figura, t.*linha.valor, linha.descricao);
    conferir(F::BensAnoAnterior, d.dec->totalBensAnoAnterior(), "bens 2002");
    conferir(F::DividasAnoAtual, d.dec->totalDividasAnoAtual(), "dívidas 2003");
}

// --- Generated returns -------------------------------------------------------------

class Gerador {
  public:
    // The same seed always draws the same sequence, so a failing seed can be replayed.
    explicit Gerador(unsigned semente) : aleatorio_(semente) {}

    // An amount in cents up to the maximum, zero one time in `zeros`.
    double valor(double maximo, int zeros = 3) {
        // The value is zero when the first draw hits 0. With the default of 3, that is one time in
        // three.
        if (inteiro(0, zeros - 1) == 0) return 0.0;
        // Otherwise a whole number of cents is drawn, from 1 up to the maximum. For a maximum of
        // 500.00 that is 1 to 50000 cents, or 0.01 to 500.00.
        return static_cast<double>(inteiro(1, static_cast<long long>(maximo * 100))) / 100.0;
    }
    // Both ends are included.
    long long inteiro(long long de, long long ate) {
        return std::uniform_int_distribution<long long>(de, ate)(aleatorio_);
    }

    // Every draw happens in a fixed order, so a seed fixes the whole return.
    void preencher(DeclaracaoExplicada& d) {
        auto& amb = d.amb;
        const IdDeclaracao& id = d.id;
        // Zero to three dependents, also used below to key payments of code 2.
        const int dependentes = static_cast<int>(inteiro(0, 3));
        for (int i = 0; i < dependentes; ++i) amb.dependente(id);
        for (const Beneficiario quem : {kTitular, kDependentes})
            for (long long i = inteiro(0, 3); i > 0; --i) {
                // Zero to three income sources each for the holder and the dependents. Income is
                // zero one time in eight.
                RendPJ& r = amb.rendimentoPJ(id, quem, valor(60000.00, 8), valor(9000.00));
                r.setPrevidenciaOficial(valor(5000.00));
            }
        for (long long i = inteiro(0, 8); i > 0; --i) {
            // Codes 1 to 11 become the two-digit text 01 to 11.
            const int codigo = static_cast<int>(inteiro(1, 11));
            const std::string texto = (codigo < 10 ? "0" : "") + std::to_string(codigo);
            const int chave =
                (codigo == 2 && dependentes > 0) ? static_cast<int>(inteiro(1, dependentes)) : 0;
            amb.pagamento(id, texto, valor(9000.00, 10), valor(500.00, 2), chave);
        }
        for (int m = 1; m <= 12; ++m) {
            // Each month is skipped two times in three, so months with entries are scattered
            // across the year.
            if (inteiro(0, 2) != 0) continue;
            for (const Beneficiario quem : {kTitular, kDependentes}) {
                auto& mes = amb.mes(id, quem, m);
                mes.setRendPF(valor(4000.00));
                mes.setRendExterior(valor(3000.00, 4));
                mes.setPrevidenciaOficial(valor(300.00));
                mes.setLivroCaixa(valor(500.00, 4));
                mes.setCarneLeao(valor(400.00));
            }
        }
        // Rural activity: a profit or a loss in Brazil, a loss of previous years, results abroad.
        for (long long i = inteiro(0, 3); i > 0; --i)
            d.rural.mes(id, static_cast<int>(inteiro(1, 12)), valor(80000.00), valor(80000.00));
        d.rural.resultado.recuperar(id, kBrasil).setPrejuizoExercicioAnterior(valor(30000.00, 2));
        d.rural.resultado.recuperar(id, kBrasil).setReceitaVendaEntregaFutura(valor(5000.00, 2));
        d.rural.resultado.recuperar(id, kExterior).setPrejuizoExercicioAnterior(valor(3000.00, 2));
        d.rural.resultado.recuperar(id, kExterior).setOpcaoArbitramento(valor(2000.00, 2));
        // Half the time a row for country 23 is added, with a value that is negated when the draw
        // gives 0 (one time in three).
        if (inteiro(0, 1)) d.rural.pais(id, 23, 0, 0, valor(4000.00, 1) * (inteiro(0, 2) ? 1 : -1));
        // Variable income: common gains or losses in a few months, tax paid, withholding.
        for (long long i = inteiro(0, 3); i > 0; --i) {
            RendaVariavel* mes = d.rendaVariavel.mes(id, static_cast<int>(inteiro(1, 12)));
            // The gain is negated when the draw gives 0, which is one time in four.
            mes->comuns().setValor(MercadoRV::VistaAcoes, valor(20000.00, 1) * (inteiro(0, 3) ? 1 : -1));
            mes->setImpostoPago(valor(1000.00));
            mes->setIrFonteDayTradeMes(valor(50.00));
        }
        amb.ganhosCapital.exclusivo = valor(5000.00);
        amb.ganhosCapital.pequenoValor = valor(2000.00);
        amb.ganhosCapital.impostoPago = valor(700.00);
        amb.moedaEstrangeira.isento = valor(600.00);
        amb.moedaEstrangeira.exclusivoEspecieValor = valor(900.00);
        amb.moedaEstrangeira.impostoEspecieValor = valor(90.00);
        for (long long i = inteiro(0, 3); i > 0; --i) {
            auto b = std::make_unique<Bem>();
            b->setValorAnoAnterior(valor(90000.00));
            b->setValorAnoAtual(valor(90000.00));
            amb.bens.incluir(id, std::move(b));
        }
        for (long long i = inteiro(0, 2); i > 0; --i) {
            auto dv = std::make_unique<Divida>();
            dv->setValorAnoAnterior(valor(9000.00));
            dv->setValorAnoAtual(valor(9000.00));
            amb.dividas.incluir(id, std::move(dv));
        }
        // The cast is guarded by the model of the id, so it never meets a simplified return.
        if (id.completa()) {
            auto& c = dynamic_cast<DeclaracaoCompleta&>(*d.dec);
            c.setImpostoPagoExterior(valor(3000.00, 2));
            c.setImpostoComplementar(valor(800.00, 2));
            amb.exclusivos.recuperar(id).setRendAplicacoesFinanceiras(valor(3000.00));
        } else {
            // The simplified model takes its other incomes and taxes from this ficha instead.
            auto& demais = amb.rendImpostoPago.recuperar(id);
            demais.setRendTribPF(valor(30000.00));
            demais.setRendTribPFDependentes(valor(10000.00));
            demais.setImpComplementar(valor(900.00));
            demais.setRendIsentosNaoTributaveis(valor(4000.00));
            demais.setRendTribExclusiva(valor(2000.00));
        }
    }

  private:
    std::mt19937_64 aleatorio_;
};

class ExplicacaoGeradaTest : public ::testing::TestWithParam<bool> {};

// The return's model comes from the parameter, with true meaning complete. 150 seeds each give a
// fresh return.
TEST_P(ExplicacaoGeradaTest, EveryFigureOfManyReturnsIsItsExplanationRedone) {
    TabelasRurais tabelas;
    for (unsigned semente = 1; semente <= 150; ++semente) {
        // Names the seed in every failure message so that it can be replayed.
        SCOPED_TRACE("semente " + std::to_string(semente));
        DeclaracaoExplicada d(GetParam());
        Gerador(semente).preencher(d);
        const MemoriaCalculo memoria = d.explicar();
        conferirExplicacoes(memoria);
        conferirLinhas(d, memoria);
        // Stops at the first failing seed so one fault does not repeat 150 times.
        if (HasFailure()) return;
    }
}

// Names each instance after its model.
INSTANTIATE_TEST_SUITE_P(Modelos, ExplicacaoGeradaTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "completa" : "simplificada"; });

// --- Where a limit, a row of the table or a rounding decides -------------------------

struct Caso {
    const char* caso;
    bool completa;
    void (*preencher)(DeclaracaoExplicada&);
    F figura;
    double valor;
    // The flag the explanation must carry: whether a limit, rather than the plain computation, set
    // the figure.
    bool limiteAplicado;
};

// Lets gtest print the case name instead of the struct's bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.caso;
}

// Income from a company for the holder, with the other amounts left at their defaults.
void renda(DeclaracaoExplicada& d, double valor) {
    d.amb.rendimentoPJ(d.id, kTitular, valor);
}

const Caso kCasos[] = {
    {"instrução do titular no teto", true,
     [](DeclaracaoExplicada& d) {
         renda(d, 30000.00);
         // 2500.00 is over the ceiling, so the explanation must show 1998.00 with the limit
         // applied.
         d.amb.pagamento(d.id, "01", 2500.00);
     },
     F::InstrucaoTitular, 1998.00, true},
    {"instrução do titular abaixo do teto", true,
     [](DeclaracaoExplicada& d) {
         renda(d, 30000.00);
         // One cent below the ceiling keeps the amount and shows no limit.
         d.amb.pagamento(d.id, "01", 1997.99);
     },
     F::InstrucaoTitular, 1997.99, false},
    {"previdência privada acima de 12%", true,
     [](DeclaracaoExplicada& d) {
         // 12% of 50000.00 is 6000.00, so 7000.00 is cut to 6000.00.
         renda(d, 50000.00);
         d.amb.pagamento(d.id, "07", 7000.00);
     },
     F::PrevidenciaPrivada, 6000.00, true},
    {"previdência privada dentro da tolerância", true,
     [](DeclaracaoExplicada& d) {
         renda(d, 50000.00);
         // A thousandth over 6000.00 lies within the tolerance, so no limit is applied.
         d.amb.pagamento(d.id, "07", 6000.001);
     },
     F::PrevidenciaPrivada, 6000.00, false},
    {"desconto simplificado no teto", false, [](DeclaracaoExplicada& d) { renda(d, 47000.05); },
     F::DescontoSimplificado, 9400.00, true},
    {"desconto simplificado truncado ao centavo", false, [](DeclaracaoExplicada& d) { renda(d, 10000.04); },
     F::DescontoSimplificado, 2000.00, false},
    {"limite de 12% truncado ao centavo", true, [](DeclaracaoExplicada& d) { renda(d, 10000.08); },
     F::LimitePrevidenciaPrivada, 1200.00, false},
    {"incentivo acima de 6% do imposto", true,
     [](DeclaracaoExplicada& d) {
         renda(d, 40000.00);
         d.amb.pagamento(d.id, "10", 1000.00);
     },
     F::DeducaoIncentivo, 355.38, true},
    {"base no fim da faixa isenta", false, [](DeclaracaoExplicada& d) { renda(d, 15870.00); },
     F::ImpostoDevido, 0.00, false},
    {"base um centavo acima da faixa isenta", true, [](DeclaracaoExplicada& d) { renda(d, 12696.01); },
     F::ImpostoTabela, 0.00, false},
    {"base no fim da faixa de 15%", true, [](DeclaracaoExplicada& d) { renda(d, 25380.00); },
     F::ImpostoTabela, 1902.60, false},
    {"base um centavo acima da faixa de 15%", true, [](DeclaracaoExplicada& d) { renda(d, 25380.01); },
     F::ImpostoTabela, 1902.60, false},
    {"prejuízo rural de anos anteriores maior que o resultado", true,
     [](DeclaracaoExplicada& d) {
         // Receipts of 10000.00 less expenses of 4000.00 give 6000.00.
         d.rural.mes(d.id, 3, 10000.00, 4000.00);
         // A 9000.00 loss from earlier years exceeds the 6000.00 result, so the taxable result is
         // held at 0.00 with the limit applied.
         d.rural.resultado.recuperar(d.id, kBrasil).setPrejuizoExercicioAnterior(9000.00);
     },
     F::ResultadoTributavelAtividadeRural, 0.00, true},
    {"prejuízo rural compensado em parte", true,
     [](DeclaracaoExplicada& d) {
         d.rural.mes(d.id, 3, 10000.00, 4000.00);
         // 6000.00 less a 5000.00 loss leaves 1000.00.
         d.rural.resultado.recuperar(d.id, kBrasil).setPrejuizoExercicioAnterior(5000.00);
     },
     F::ResultadoTributavelARBrasil, 1000.00, false},
    {"parte não tributável quando o resultado tributável é prejuízo", false,
     [](DeclaracaoExplicada& d) {
         d.rural.mes(d.id, 3, 10000.00, 4000.00);
         d.rural.resultado.recuperar(d.id, kBrasil).setPrejuizoExercicioAnterior(9000.00);
     },
     F::ResultadoNaoTributavelARBrasil, 6000.00, false},
    {"resultado rural arbitrado", false,
     [](DeclaracaoExplicada& d) { d.rural.mes(d.id, 1, 100000.00, 10000.00); },
     F::ResultadoTributavelARBrasil, 20000.00, true},
    {"prejuízo no exterior não reduz o lucro do Brasil", true,
     [](DeclaracaoExplicada& d) {
         // 100000.00 less 90000.00 leaves 10000.00 in Brazil. The loss abroad must not reduce it.
         d.rural.mes(d.id, 2, 100000.00, 90000.00);
         d.rural.resultado.recuperar(d.id, kExterior).setPrejuizoExercicioAnterior(3000.00);
     },
     F::ResultadoAtividadeRural, 10000.00, true},
    {"saldo a restituir", true,
     [](DeclaracaoExplicada& d) { d.amb.rendimentoPJ(d.id, kTitular, 30000.00, 4000.00); },
     F::ImpostoARestituir, 826.90, false},
};

class ExplicacaoLimiteTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicacaoLimiteTest, TheLimitOrTheRowThatDecidesIsInTheExplanation) {
    // Each case builds its own return, then checks the one figure it names, and after that the
    // whole memory and every summary line.
    const Caso& c = GetParam();
    DeclaracaoExplicada d(c.completa);
    c.preencher(d);
    const MemoriaCalculo memoria = d.explicar();
    const Explicacao* e = memoria.explicacao(c.figura);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(centavos(e->valor), centavos(c.valor));
    EXPECT_EQ(e->limiteAplicado, c.limiteAplicado);
    conferirExplicacoes(memoria);
    conferirLinhas(d, memoria);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExplicacaoLimiteTest, ::testing::ValuesIn(kCasos));

// The progressive table's row is the one of the base, at both edges of each row.
TEST(ExplicacaoTabelaTest, TheRowOfTheBaseIsShown) {
    // acimaDe is the lower edge of the row, so 0.0 marks the exempt row.
    const struct {
        double renda;
        double acimaDe;
        double aliquota;
    } casos[] = {{12696.00, 0.0, 0.0},
                 {12696.01, 12696.00, 0.15},
                 {25380.00, 12696.00, 0.15},
                 {25380.01, 25380.00, 0.275}};
    for (const auto& c : casos) {
        // A fresh return for each income, so earlier cases leave nothing behind.
        DeclaracaoExplicada d(true);
        renda(d, c.renda);
        const MemoriaCalculo memoria = d.explicar();
        const Explicacao* e = memoria.explicacao(F::ImpostoTabela);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->operacao, OperacaoCalculo::TabelaProgressiva);
        EXPECT_EQ(e->faixa.acimaDe, c.acimaDe) << c.renda;
        EXPECT_EQ(e->faixa.aliquota, c.aliquota) << c.renda;
        // The base must be an operand that refers to the base-of-calculation figure, not a copied
        // number.
        EXPECT_EQ(e->operandos.at(0).origem.figura, F::BaseCalculo);
    }
}

// Nothing is recorded when nobody asks, and asking changes no figure.
TEST(ExplicacaoTest, WithoutAMemoryNothingIsRecordedAndTheFiguresAreTheSame) {
    DeclaracaoExplicada d(true);
    Gerador(7).preencher(d);
    // The return has no memory until one is attached, so plain computation records nothing.
    EXPECT_EQ(d.dec->memoria(), nullptr);
    const double antes = d.dec->saldoImposto();
    {
        MemoriaCalculo memoria;
        // Attaches the memory for this scope only, and leaving the scope detaches it again.
        const Declaracao::Memorizando memorizando(*d.dec, memoria);
        // Exact equality: recording must not change the computed balance even below a cent.
        EXPECT_EQ(d.dec->saldoImposto(), antes);
        EXPECT_NE(memoria.explicacao(F::SaldoImposto), nullptr);
    }
    EXPECT_EQ(d.dec->memoria(), nullptr);
}

// The items of a list are operands numbered in the list's order, from the ficha's field.
TEST(ExplicacaoTest, EachItemOfAListIsAnOperandFromItsField) {
    DeclaracaoExplicada d(true);
    d.amb.rendimentoPJ(d.id, kTitular, 1000.10);
    d.amb.rendimentoPJ(d.id, kTitular, 2000.20);
    const MemoriaCalculo memoria = d.explicar();
    const Explicacao* e = memoria.explicacao(F::RendimentosPJTitular);
    ASSERT_NE(e, nullptr);
    // Two sources give two operands.
    ASSERT_EQ(e->operandos.size(), 2u);
    EXPECT_EQ(e->operandos[1].origem.tipo, OrigemOperando::Tipo::Campo);
    EXPECT_EQ(e->operandos[1].origem.campo, IdCampo::RendPJRendimento);
    EXPECT_EQ(e->operandos[1].origem.ficha, IdFicha::RendPJTitular);
    // Items are numbered from 1 in list order, so the second source is item 2, read from its
    // income field with 2000.20, which is 200020 cents.
    EXPECT_EQ(e->operandos[1].origem.item, 2);
    EXPECT_EQ(centavos(e->operandos[1].valor), 200020);
}

}  // namespace
}  // namespace orva
