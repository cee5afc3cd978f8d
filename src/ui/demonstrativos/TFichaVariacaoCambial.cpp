/*
 * Builds the read-only tabs that the foreign-currency fichas share: identification, cost and
 * disposal values, the computation in reais with its adjustment, and the computation in US
 * dollars. Each field and grid gets a lambda that reads through identificacao_ or through a getter
 * callback each time it is called. So identificacao_ and the getters must point at a live item
 * before any page is filled. Each computation tab builds both an at-once panel and an instalment
 * grid, and alternar registers an aoMostrar callback that shows one of them according to
 * indicadorPrestacao. disponibilizar then enables or disables the adjustment tab from the
 * computation in reais.
 */
#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

namespace orva {

namespace {

// The one-line headings sit lower, beside the headings of two or three lines.
QString embaixo(const char* titulo) {
    // For example, embaixo("Imposto devido") gives "\nImposto devido": the first heading line is
    // blank and the text sits on the second.
    return QLatin1Char('\n') + QString::fromUtf8(titulo);
}

}  // namespace

// The base receives the names converted from UTF-8, the shared help topic kTopicoAjuda and the
// import command for foreign-currency operations, so every derived ficha offers the same import.
TFichaVariacaoCambial::TFichaVariacaoCambial(const char* nome, const QString& nomeObjeto,
                                             const char* tituloLista)
    : TFichaDemonstrativo(QString::fromUtf8(nome), nomeObjeto, QString::fromUtf8(tituloLista), kTopicoAjuda,
                          ComandosJanela::Comando::ImportarLucrinoCambial) {}

// Returns the tab so the caller can add more groups to it. Every reader lambda dereferences
// identificacao_, which is still nullptr until the derived ficha sets it.
QWidget* TFichaVariacaoCambial::criarIdentificacao(const QString& pergunta) {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    QGroupBox* adquirente = novoGrupo(aba, QStringLiteral("Adquirente"), 2);
    campoLeitura(adquirente, QStringLiteral("Nome"), TipoValor::Texto,
                 [this] { return texto(identificacao_->nomeAdquirente()); });
    campoLeitura(adquirente, QStringLiteral("CPF/CNPJ"), TipoValor::Identificador,
                 [this] { return cpfCnpj(identificacao_->numeroAdquirente()); });
    QGroupBox* bem = novoGrupo(aba, QStringLiteral("Dados do Bem, Direito ou Aplicação Financeira "), 2);
    campoLeitura(
        bem, QStringLiteral("Especificação"), TipoValor::Texto,
        [this] { return texto(identificacao_->descricaoBem()); }, true);
    campoLeitura(
        bem, QStringLiteral("Endereço do imóvel"), TipoValor::Texto,
        [this] { return texto(identificacao_->enderecoBem()); }, true);
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(
        operacao, QStringLiteral("Descrição"), TipoValor::Texto,
        [this] { return texto(identificacao_->descricaoOperacao()); }, true);
    campoLeitura(operacao, QStringLiteral("Data de Aquisição"), TipoValor::Data,
                 [this] { return data(identificacao_->dataAquisicao()); });
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(identificacao_->dataAlienacao()); });
    // The yes/no answer reads indicadorPrestacao, the same flag alternar uses to choose between
    // the instalment grid and the at-once panel.
    simNao(operacao, pergunta, QStringLiteral("SIM"), QStringLiteral("Não"),
           [this] { return identificacao_->indicadorPrestacao(); });
    return aba;
}

void TFichaVariacaoCambial::criarValores(QWidget* aba, const QString& titulo, const QString& aquisicao,
                                         const QString& alienacao,
                                         std::function<const ApuracaoVC*()> apuracao) {
    QGroupBox* g = novoGrupo(aba, titulo, 2);
    // The std::function is captured by value, so the readers stay valid after this call and call
    // the getter again on each read, following whatever item it returns then.
    campoLeitura(g, aquisicao, TipoValor::Dinheiro, [apuracao] { return valor(apuracao()->aquisicao()); });
    campoLeitura(g, alienacao, TipoValor::Dinheiro, [apuracao] { return valor(apuracao()->alienacao()); });
}

void TFichaVariacaoCambial::alternar(QGroupBox* parcelas, QGroupBox* vista, QTableWidget* grade,
                                     bool sempreCabecalhos, std::function<int()> quantidade) {
    // The visibility is not set here: the callback goes to aoMostrar, and the base runs it later,
    // so the panel choice follows the item shown at that time.
    aoMostrar([this, parcelas, vista, grade, sempreCabecalhos, quantidade] {
        const bool prestacao = identificacao_->indicadorPrestacao();
        parcelas->setVisible(prestacao);
        vista->setVisible(!prestacao);
        // With sempreCabecalhos false and no instalment (quantidade() == 0), the headings are
        // hidden; one or more instalments always show them.
        grade->horizontalHeader()->setVisible(sempreCabecalhos || quantidade() > 0);
        // Returns to the first row so the next item is not shown scrolled to where the previous
        // one was left.
        grade->scrollToTop();
    });
}

void TFichaVariacaoCambial::criarApuracaoReais(const QString& titulo,
                                               std::function<const ApuracaoVCReal*()> apuracao,
                                               bool sempreCabecalhos) {
    QWidget* aba = novaAba(titulo);
    QGroupBox* vista = novoGrupo(aba, QString());
    // The member pointers are ApuracaoVC's, applied to the ApuracaoVCReal that the getter returns.
    // The order of the pairs is the order of the fields on the panel.
    const std::pair<const char*, double (ApuracaoVC::*)() const> linhas[] = {
        {"Valor da Alienação, Liquidação ou Resgate (R$)", &ApuracaoVC::alienacao},
        {"Custo de Aquisição ou Valor Original (R$)", &ApuracaoVC::aquisicao},
        {"Ganho de capital 1 em Reais", &ApuracaoVC::ganhoCapital1},
        {"Valor da Redução (R$)", &ApuracaoVC::totalReducao},
        {"Ganho de capital 2 em Reais", &ApuracaoVC::ganhoCapital2},
        {"Imposto devido (R$)", &ApuracaoVC::totalImpostoDevido},
        {"Imposto pago (R$)", &ApuracaoVC::totalImpostoPago},
    };
    for (const auto& [legenda, ler] : linhas) {
        campoLeitura(vista, QString::fromUtf8(legenda), TipoValor::Dinheiro,
                     [apuracao, ler] { return valor((apuracao()->*ler)()); });
    }
    QGroupBox* parcelas = novoGrupo(aba, QStringLiteral("Valores em Reais"));
    // Eight columns. The row lambda rebuilds every row from prazos() each time it is called, so
    // nothing is cached between items.
    QTableWidget* grade = gradeLeitura(
        parcelas, QStringLiteral("grdParcelasReais"),
        {QStringLiteral("Data do recebimento, liquid. ou resgate"),
         QStringLiteral("Valor da parcela recebida"), QStringLiteral("Custo de aquisição ou valor original"),
         embaixo("Ganho de capital 1"), QStringLiteral("Valor da redução (apurado à parte se houver)"),
         embaixo("Ganho de capital 2"), embaixo("Imposto devido"), embaixo("Imposto pago")},
        [apuracao] {
            const ApuracaoVCReal& a = *apuracao();
            std::vector<LinhaGrade> linhas;
            for (const PrazoVC* p : a.prazos()) {
                QStringList celulas{data(p->dataRecebimentoParcela()), valor(p->recebidoParcela()),
                                    valor(p->custoParcela())};
                // The adjustment page gives the final figures of the last instalment.
                if (!(a.indFichaAjuste() && p == a.prazos().ultimo())) {
                    // When the row is skipped, it has only its first three cells. For example,
                    // with three instalments and an adjustment page, rows 1 and 2 carry eight
                    // cells and row 3 carries three.
                    celulas << valor(p->ganhoCapital1Parcela()) << valor(p->reducaoParcela())
                            << valor(p->ganhoCapital2Parcela()) << valor(p->impostoDevidoParcela())
                            << valor(p->impostoPagoParcela());
                }
                linhas.push_back({celulas});
            }
            // The TOTAL row takes the computation's own aggregates rather than summing the cells
            // above. So the trimmed last instalment does not change it.
            linhas.push_back(
                {{QStringLiteral("TOTAL"), valor(a.totalRecebidoParcelas()), valor(a.totalCustoParcelas()),
                  valor(a.ganhoCapital1()), valor(a.totalReducao()), valor(a.ganhoCapital2()),
                  valor(a.totalImpostoDevido()), valor(a.totalImpostoPago())},
                 true});
            return linhas;
        });
    // The instalment count that decides whether the headings stay visible is prazos().contar().
    alternar(parcelas, vista, grade, sempreCabecalhos, [apuracao] { return apuracao()->prazos().contar(); });
}

void TFichaVariacaoCambial::criarAjuste(const QString& titulo,
                                        std::function<const ApuracaoVCReal*()> apuracao) {
    QGroupBox* g = novoGrupo(novaAba(titulo), QStringLiteral("Valores em Reais"));
    // Nine rows, all from ApuracaoVCReal. "Imposto devido relativo às parcelas anteriores" reuses
    // totalImpostoDevido, the same getter as the "Imposto devido" row on the computation page.
    const std::pair<const char*, double (ApuracaoVCReal::*)() const> linhas[] = {
        {"Valor total da alienação", &ApuracaoVCReal::totalRecebidoParcelas},
        {"Custo total de aquisição", &ApuracaoVCReal::totalCustoParcelas},
        {"Ganho de Capital 3", &ApuracaoVCReal::ganhoCapital3},
        {"Valor total da redução", &ApuracaoVCReal::reducaoAjuste},
        {"Ganho de Capital 4", &ApuracaoVCReal::ganhoCapital4},
        {"Imposto total devido", &ApuracaoVCReal::impostoAjuste},
        {"Imposto devido relativo às parcelas anteriores", &ApuracaoVCReal::totalImpostoDevido},
        {"Saldo de imposto devido", &ApuracaoVCReal::saldoImpostoAjuste},
        {"Imposto pago relativo ao ajuste", &ApuracaoVCReal::impostoPagoAjuste},
    };
    // Without its adjustment page the operation has no adjustment to show.
    for (const auto& [legenda, ler] : linhas) {
        campoLeitura(g, QString::fromUtf8(legenda), TipoValor::Dinheiro, [apuracao, ler] {
            // With no adjustment page every field is an empty string. disponibilizar also disables
            // this tab in that case.
            return apuracao()->indFichaAjuste() ? valor((apuracao()->*ler)()) : QString();
        });
    }
}

void TFichaVariacaoCambial::criarApuracaoEstrangeira(const QString& titulo,
                                                     std::function<const ApuracaoVCEstrangeira*()> apuracao,
                                                     bool sempreCabecalhos) {
    QWidget* aba = novaAba(titulo);
    QGroupBox* vista = novoGrupo(aba, QString());
    using E = ApuracaoVCEstrangeira;
    // Nine rows. The exchange rate cotacaoVista is shown with the money type like the other
    // figures.
    const std::pair<const char*, double (E::*)() const> linhas[] = {
        {"Valor da Alienação, Liquidação ou Resgate em US$", &E::alienacao},
        {"Custo de Aquisição ou Valor Original em US$", &E::aquisicao},
        {"Ganho de capital 1 (US$)", &E::ganhoCapital1},
        {"Cotação US$ / R$", &E::cotacaoVista},
        {"Ganho de capital 1 (R$)", &E::ganhoCapital1Reais},
        {"Valor da Redução (R$)", &E::totalReducao},
        {"Ganho de capital 2 (R$)", &E::ganhoCapital2},
        {"Imposto devido (R$)", &E::totalImpostoDevido},
        {"Imposto pago (R$)", &E::totalImpostoPago},
    };
    for (const auto& [legenda, ler] : linhas) {
        campoLeitura(vista, QString::fromUtf8(legenda), TipoValor::Dinheiro,
                     [apuracao, ler] { return valor((apuracao()->*ler)()); });
    }
    QGroupBox* parcelas = novoGrupo(aba, QStringLiteral("Valores em Dólares"));
    QTableWidget* grade = gradeLeitura(
        parcelas, QStringLiteral("grdParcelasDolar"),
        {QStringLiteral("Data do recebimento, liquid. ou resgate"),
         QStringLiteral("Valor da parcela recebida US$"),
         QStringLiteral("Custo de aquisição ou valor original US$"), QStringLiteral("Ganho de capital 1 US$"),
         embaixo("Cotação US$/R$"), QStringLiteral("Ganho de capital 1 R$"),
         QStringLiteral("Valor da redução (apurado à parte se houver)R$"),
         QStringLiteral("Ganho de capital 2 R$"), embaixo("Imposto devido R$"), embaixo("Imposto pago R$")},
        [apuracao] {
            const E& a = *apuracao();
            std::vector<LinhaGrade> linhas;
            for (const PrazoVCEstrangeira* p : a.prazos()) {
                // Unlike the reais grid, each instalment row always carries all ten cells, because
                // no adjustment page trims the last one.
                linhas.push_back({{data(p->dataRecebimentoParcela()), valor(p->recebidoParcela()),
                                   valor(p->custoParcela()), valor(p->ganhoCapital1Parcela()),
                                   valor(p->cotacaoDolar()), valor(p->ganhoCapital1Real()),
                                   valor(p->reducaoParcela()), valor(p->ganhoCapital2Parcela()),
                                   valor(p->impostoDevidoParcela()), valor(p->impostoPagoParcela())}});
            }
            // The exchange-rate column has no total, so it gets an empty QString that keeps the
            // ten cells aligned with the headings.
            linhas.push_back(
                {{QStringLiteral("TOTAL"), valor(a.totalRecebidoParcelas()), valor(a.totalCustoParcelas()),
                  valor(a.ganhoCapital1()), QString(), valor(a.ganhoCapital1Reais()), valor(a.totalReducao()),
                  valor(a.ganhoCapital2()), valor(a.totalImpostoDevido()), valor(a.totalImpostoPago())},
                 true});
            return linhas;
        });
    alternar(parcelas, vista, grade, sempreCabecalhos, [apuracao] { return apuracao()->prazos().contar(); });
}

// Each tab is enabled except abaAjuste when indFichaAjuste() is false. For example, with abaAjuste
// 3 and no adjustment page, only tab 3 is disabled. An abaAjuste outside the tab range leaves
// every tab enabled.
void TFichaVariacaoCambial::disponibilizar(int abaAjuste, const ApuracaoVCReal& reais) {
    for (int i = 0; i < abas()->count(); ++i)
        abas()->setTabEnabled(i, i != abaAjuste || reais.indFichaAjuste());
}

}  // namespace orva
