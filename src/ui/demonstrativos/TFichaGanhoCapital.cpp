/*
 * Builds the parts of the item page that the capital-gains fichas share: the acquirer group, the
 * instalment question, the first lines of "Apuração" and the "Cálculo do imposto" tab. Each
 * builder registers read-only fields, grids and show actions with the demonstrative base and does
 * not read the item itself. The readers run only when the base fills the fields, and they read
 * whichever disposal `bem_` points to at that moment. So a derived ficha sets `bem_` before the
 * item page is shown or refreshed.
 */
#include "ui/demonstrativos/TFichaGanhoCapital.hpp"

#include <QGroupBox>
#include <QTabWidget>

#include "ui/base/TGUITools.hpp"

namespace orva {

// Every capital-gains ficha shares one help topic and imports through the same window command.
TFichaGanhoCapital::TFichaGanhoCapital(const char* nome, const QString& nomeObjeto,
                                       const QString& tituloLista)
    : TFichaDemonstrativo(QString::fromUtf8(nome), nomeObjeto, tituloLista, kTopicoAjuda,
                          ComandosJanela::Comando::ImportarLucrino) {}

void TFichaGanhoCapital::criarAdquirente(QWidget* aba) {
    // Two columns, so "Nome" and "CPF/CNPJ" sit side by side in one row.
    QGroupBox* g = novoGrupo(aba, QStringLiteral("Adquirente"), 2);
    campoLeitura(g, QStringLiteral("Nome"), TipoValor::Texto,
                 [this] { return texto(bem_->nomeAdquirente()); });
    campoLeitura(g, QStringLiteral("CPF/CNPJ"), TipoValor::Identificador,
                 [this] { return cpfCnpj(bem_->cgcCpfAdquirente()); });
}

void TFichaGanhoCapital::criarPerguntaPrazo(QGroupBox* grupo, const QString& sim) {
    // Only the word for yes changes from ficha to ficha; the word for no is always "Não".
    simNao(grupo, QStringLiteral("A alienação foi a prazo?"), sim, QStringLiteral("Não"),
           [this] { return bem_->indAlienacaoPrazo(); });
}

QGroupBox* TFichaGanhoCapital::criarApuracao() {
    // An untitled group on its own tab; it is returned so a ficha can append more fields below
    // these three.
    QGroupBox* g = novoGrupo(novaAba(QStringLiteral("Apuração")), QString());
    campoLeitura(g, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->alienacao()); });
    campoLeitura(g, QStringLiteral("Custo de Aquisição"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->custo()); });
    campoLeitura(g, QStringLiteral("Ganho de capital - Resultado 1"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->resultado1()); });
    return g;
}

void TFichaGanhoCapital::criarCalculo(std::function<double()> ganhoTotal) {
    QWidget* aba = novaAba(QString::fromUtf8(kAbaCalculo));
    QGroupBox* prazo = novoGrupo(aba, QStringLiteral("Alienação a prazo"));
    gradeLeitura(
        prazo, QStringLiteral("grdPrazo"),
        {QStringLiteral("Mês"), QStringLiteral("Valor Recebido em Reais"),
         QStringLiteral("Percentual de Diferimento (%)"), QStringLiteral("Ganho de Capital Resultado 3"),
         QStringLiteral("Imposto Devido (Res. 3 x 15% )"), QStringLiteral("Imposto Pago em Reais")},
        [this, ganhoTotal] {
            // The rows are rebuilt from the item each time the grid is filled: one row per month
            // of instalments, then the totals.
            std::vector<LinhaGrade> linhas;
            for (const CalculoPrazoGanhoCapital& m : bem_->calculosPrazo()) {
                linhas.push_back(
                    {{TGUITools::mes(m.mesRecebimento()), valor(m.recebido()), valor(m.percentDiferimento()),
                      valor(m.ganhoCapital()), valor(m.impostoDevido()), valor(m.impostoPago())}});
            }
            // The totals row leaves the percentage column blank. Its gain comes from the ficha's
            // `ganhoTotal`, not from the item, and `true` draws the row in bold.
            linhas.push_back({{QStringLiteral("Totais"), valor(bem_->totalRecebidoPrazo()), QString(),
                               valor(ganhoTotal()), valor(bem_->impostoDevido()), valor(bem_->impostoPago())},
                              true});
            return linhas;
        });
    QGroupBox* vista = novoGrupo(aba, QStringLiteral("Alienação à vista"));
    campoLeitura(vista, QStringLiteral("Ganho de Capital"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->ganhoCapital()); });
    // The rate is fixed text and is not read from the item.
    campoLeitura(vista, QStringLiteral("Alíquota"), TipoValor::Texto, [] { return QStringLiteral("15%"); });
    campoLeitura(vista, QStringLiteral("Imposto Devido em Reais"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->impostoDevido()); });
    campoLeitura(vista, QStringLiteral("Imposto Pago em Reais"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->impostoPago()); });
    QGroupBox* rendimentos = novoGrupo(aba, QStringLiteral("Rendimentos"));
    campoLeitura(rendimentos, QStringLiteral("Rendimento Isento e Não-Tributável"), TipoValor::Dinheiro,
                 [this] { return valor(bem_->isento()); });
    campoLeitura(rendimentos, QStringLiteral("Rendimento Sujeito à Tributação Exclusiva"),
                 TipoValor::Dinheiro, [this] { return valor(bem_->exclusivo()); });
    // Months of instalments, or the gain at once.
    aoMostrar([this, prazo, vista] {
        // Both groups follow the same flag, so exactly one of them shows.
        prazo->setVisible(bem_->indFichaPrazo());
        vista->setVisible(!bem_->indFichaPrazo());
    });
}

void TFichaGanhoCapital::disponibilizar(std::initializer_list<bool> disponiveis) {
    // Flags match tabs by creation order: {true, false, true} enables tabs 0 and 2 and disables
    // tab 1. Tabs past the end of the list keep their state.
    int i = 0;
    for (const bool disponivel : disponiveis) abas()->setTabEnabled(i++, disponivel);
}

}  // namespace orva
