#include "ui/demonstrativos/TfmVarCambialAmbasMoedas.hpp"

#include <QGroupBox>

#include "model/IFachadaORVA.hpp"

namespace orva {

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas()
    : TFichaVariacaoCambial(kNomeBens, QStringLiteral("fmVarCambialAmbasMoedas"), kTituloBens) {
    QWidget* identificacao = criarIdentificacao(QStringLiteral("A alienação foi a prestação?"));
    criarValores(identificacao, QStringLiteral("Aquisição - Rendimentos em reais"),
                 QStringLiteral("Valor de Aquisição (R$)"), QStringLiteral("Valor de Alienação (R$)"),
                 [this] { return &operacao_->parteReais(); });
    criarValores(identificacao, QStringLiteral("Aquisição - Rendimentos em moeda estrangeira"),
                 QStringLiteral("Valor de Aquisição (US$)"), QStringLiteral("Valor de Alienação (US$)"),
                 [this] { return &operacao_->parteEstrangeira(); });
    criarApuracaoReais(QStringLiteral("Apuração-Reais"), [this] { return &operacao_->parteReais(); }, true);
    criarAjuste(QStringLiteral("Ajuste-Reais"), [this] { return &operacao_->parteReais(); });
    criarApuracaoEstrangeira(QStringLiteral("Apuração-M. estrang."),
                             [this] { return &operacao_->parteEstrangeira(); }, true);
    criarConsolidado();
}

void TfmVarCambialAmbasMoedas::criarConsolidado() {
    QWidget* aba = novaAba(QStringLiteral("Imp. consolidado"));
    QGroupBox* porData = novoGrupo(aba, QStringLiteral("Imposto por data"));
    gradeLeitura(porData, QStringLiteral("grdConsolidado"),
                 {QStringLiteral("Data"), QStringLiteral("Imp. devido 1 (R$)(A)"),
                  QStringLiteral("Imp. devido 2 (R$)(B)"), QStringLiteral("Imp. consolidado devido (C=A+B)")},
                 [this] {
                     std::vector<QStringList> linhas;
                     for (const ImpostoConsolidadoMistoVC* i : operacao_->impostosConsolidados()) {
                         linhas.push_back({data(i->data()), valor(i->imposto1()), valor(i->imposto2()),
                                           valor(i->impostoConsolidado())});
                     }
                     return linhas;
                 });
    QGroupBox* vista = novoGrupo(aba, QString());
    // Not in instalments the first entry is the operation's tax; with none there is nothing to show.
    const std::pair<const char*, double (ImpostoConsolidadoMistoVC::*)() const> linhas[] = {
        {"Imposto devido 1", &ImpostoConsolidadoMistoVC::imposto1},
        {"Imposto devido 2", &ImpostoConsolidadoMistoVC::imposto2},
        {"Imposto consolidado devido", &ImpostoConsolidadoMistoVC::impostoConsolidado},
    };
    for (const auto& [legenda, ler] : linhas) {
        campoLeitura(vista, QString::fromUtf8(legenda), TipoValor::Dinheiro, [this, ler] {
            const ImpostoConsolidadoMistoVC* primeiro = operacao_->impostosConsolidados().primeiro();
            return primeiro ? valor((primeiro->*ler)()) : QString();
        });
    }
    aoMostrar([this, porData, vista] {
        porData->setVisible(identificacao_->indicadorPrestacao());
        vista->setVisible(!identificacao_->indicadorPrestacao());
    });
}

QList<TFichaDemonstrativo::LinhaLista> TfmVarCambialAmbasMoedas::listar() {
    operacao_ = nullptr;
    operacoes_ = fachada().variacaoCambialMistas(id());
    return linhasPorNumero(*operacoes_,
                           [](const VariacaoCambialMista& o) { return o.identificacao().descricaoBem(); });
}

bool TfmVarCambialAmbasMoedas::abrirItem(const QString& numero) {
    operacao_ = operacoes_->porNumeroItem(numero.toInt());
    if (!operacao_) return false;
    identificacao_ = &operacao_->identificacao();
    disponibilizar(2, operacao_->parteReais());
    mostrarItem(numero, texto(identificacao_->descricaoBem()));
    return true;
}

void TfmVarCambialAmbasMoedas::liberar() {
    TFichaVariacaoCambial::liberar();
    operacao_ = nullptr;
    operacoes_.reset();
}

}  // namespace orva
