/*
 * Shows the rural activity result for one place, Brazil or abroad, which escolherFicha picks
 * before carregar runs. Twelve lines share one set of widgets: carregar swaps each line's number
 * and caption for the place and hides any line with no number there. Four lines are typed amounts
 * bound through campos() to the facade's ResultadoAR for id_ and lugar_; the rest are labels
 * recomputed from the facade after each change. On activation, a return outside the complete model
 * with a negative taxable result is offered a conversion, and if it converts, the window reopens
 * it.
 */
#include "ui/demonstrativos/TfmResultadoAR.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "demonstratives/ResultadoAR.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoCampos.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/ComandosJanela.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"
#include "usecases/ConversaoModelo.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"

namespace orva {

namespace {

// The lines in the ficha's order; the headings come before lines 08 and 11.
enum IndiceLinha {
    // Indexes into linhas_, in the order of its initialiser; kLinhas is their count, 12.
    kReceita, kDespesas, kResultadoDolar, kResultadoI, kPrejuizo, kAposCompensacao, kArbitramento, kTributavel,
    kACompensar, kEntregaFutura, kAdiantamento, kNaoTributavel, kLinhas
};

const char* const kRotuloArbitramento = "Opção pelo Arbitramento Sobre a Receita Bruta";

// The captions of Brazil's lines that are the labels the checks name them by.
const char* legendaDoCampo(IdCampo campo) { return CatalogoCampos::rotulo(campo).c_str(); }

}  // namespace

TfmResultadoAR::TfmResultadoAR() : TFrameGenerico(IdFicha::ResultadoARBrasil) {
    setObjectName(QStringLiteral("fmResultadoAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    // Each entry gives Brazil's number and caption, then the exterior's. An empty number hides the
    // line in that place, as with the US$ line in Brazil.
    linhas_ = {
        {"01", "Receita Bruta Total", "", ""},
        {"02", "Despesas de Custeio e Investimento", "", ""},
        {"", "", "01", "Resultado I - US$"},
        {"03", "Resultado I", "02", "Resultado I - R$ (Linha 01 Multiplicada por 2,8884)"},
        {"04", legendaDoCampo(IdCampo::ResultadoARPrejuizo), "03", "Prejuízo de Exercício Anterior - R$"},
        {"05", "Resultado Após Compensação do Prejuízo", "04", "Resultado Após Compensação do Prejuízo - R$"},
        {"06", kRotuloArbitramento, "05", "Opção pelo Arbitramento Sobre a Receita Bruta - R$"},
        {"07", "Resultado Tributável", "06", "Resultado Tributável - R$"},
        {"08", "Prejuízo a Compensar", "07", "Prejuízo a Compensar - R$"},
        {"09", legendaDoCampo(IdCampo::ResultadoARVendaFutura), "08",
         "Receita Recebida em 2003 por Conta de Venda para Entrega Futura - R$"},
        {"10",
         "Valor do Adiantamento até 2002 Referente a Produtos Entregues em 2003 (Linha 9 do Demonstrativo de "
         "Atividade Rural do Exercício de 2003)",
         "09",
         "Valor do Adiantamento até 2002 Referente a Produtos Entregues em 2003 (Linha 8 do Demonstrativo de "
         "Atividade Rural do Exercício de 2003) - R$"},
        {"11", "Resultado Não-Tributável", "10", "Resultado Não-Tributável - R$"},
    };
    criarControles();
}

void TfmResultadoAR::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int fila = 0;
    // Bold heading spanning all three columns. It uses up a grid row, so fila advances past it.
    const auto cabecalho = [&](const char* texto) {
        auto* titulo = new QLabel(QString::fromUtf8(texto), this);
        QFont fonte = titulo->font();
        fonte.setBold(true);
        titulo->setFont(fonte);
        g->addWidget(titulo, fila++, 0, 1, 3);
    };
    auto& c = campos();
    const auto resultado = [this]() -> ResultadoAR& {
        return fachada().atividadeRural().resultadoAR(id_, lugar_);
    };
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        if (i == kACompensar) cabecalho("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE");
        if (i == kNaoTributavel) cabecalho("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL");
        Linha& l = linhas_[i];
        l.numero = new QLabel(this);
        l.legenda = new QLabel(this);
        l.legenda->setWordWrap(true);
        // A long caption wraps in the room left by the figures instead of widening the ficha.
        l.legenda->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        const bool digitada = i == kPrejuizo || i == kEntregaFutura || i == kAdiantamento || i == kArbitramento;
        if (digitada) {
            auto* edit = TGUITools::criarEditValor(this, QStringLiteral("edLinha%1").arg(i));
            edit->setMaximumWidth(160);
            l.valor = edit;
            l.legenda->setBuddy(edit);
        } else {
            auto* total = TGUITools::criarTotal(this, QStringLiteral("lbLinha%1").arg(i));
            total->setMinimumWidth(160);
            l.valor = total;
        }
        g->addWidget(l.numero, fila, 0);
        g->addWidget(l.legenda, fila, 1);
        g->addWidget(l.valor, fila++, 2);
        // Fields are registered under the Brazil caption whatever the place, so checks and linha()
        // find them by the same name.
        const QString legenda = QString::fromUtf8(l.legendaBrasil);
        auto* edit = qobject_cast<QLineEdit*>(l.valor);
        if (i == kPrejuizo) {
            edPrejuizo_ = edit;
            c.dinheiro(legenda, IdCampo::ResultadoARPrejuizo, edit,
                       [resultado] { return resultado().prejuizoExercicioAnterior(); },
                       [resultado](double v) { resultado().setPrejuizoExercicioAnterior(v); });
        } else if (i == kArbitramento) {
            edArbitramento_ = edit;
            // The getter reads the facade's computed arbitration rather than the stored option, so
            // the edit shows the figure that applies; a typed value is stored as the option.
            c.dinheiro(
                legenda, QString::fromUtf8(kRotuloArbitramento), edit,
                [this] { return fachada().atividadeRural().arbitramentoAR(id_, lugar_); },
                [resultado](double v) { resultado().setOpcaoArbitramento(v); });
        } else if (i == kEntregaFutura) {
            c.dinheiro(legenda, IdCampo::ResultadoARVendaFutura, edit,
                       [resultado] { return resultado().receitaVendaEntregaFutura(); },
                       [resultado](double v) { resultado().setReceitaVendaEntregaFutura(v); });
        } else if (i == kAdiantamento) {
            c.dinheiro(legenda, IdCampo::ResultadoARAdiantamento, edit,
                       [resultado] { return resultado().valorAdiantamento(); },
                       [resultado](double v) { resultado().setValorAdiantamento(v); });
        }
    }
    g->setColumnStretch(1, 1);
    disposicao->addLayout(g);
    disposicao->addStretch(1);
}

// Must run before carregar, because lugar_ selects the numbers, captions and facade records used
// by every other method.
void TfmResultadoAR::escolherFicha(IdFicha ficha) {
    lugar_ = LugarAtividadeRural::daFicha(ficha);
    setNome(QString::fromStdString(CatalogoFichas::titulo(ficha)));
}

void TfmResultadoAR::carregar(const IdDeclaracao& id) {
    id_ = id;
    const bool exterior = lugar_ == LocalAtividadeRural::Exterior;
    for (Linha& l : linhas_) {
        const char* numero = exterior ? l.numeroExterior : l.numeroBrasil;
        const QString legenda = QString::fromUtf8(exterior ? l.legendaExterior : l.legendaBrasil);
        // In Brazil the US$ line has an empty number and is hidden; abroad, any line without an
        // exterior number is hidden.
        const bool visivel = *numero != '\0';
        for (QWidget* w : {static_cast<QWidget*>(l.numero), static_cast<QWidget*>(l.legenda), l.valor}) {
            w->setVisible(visivel);
        }
        l.numero->setText(QString::fromUtf8(numero));
        l.legenda->setText(legenda);
        // Only edits take their accessible name from the caption; labels show figures only.
        if (qobject_cast<QLineEdit*>(l.valor)) l.valor->setAccessibleName(legenda);
    }
    // The previous loss is carried only in the complete model; Brazil's
    // arbitration is computed.
    edPrejuizo_->setEnabled(fachada().declaracoes().recuperarDeclaracao(id).id().completa());
    edArbitramento_->setEnabled(exterior);
    campos().mostrar();
    mostrarLinhas();
    setPrimeiroControle(edPrejuizo_->isEnabled() ? edPrejuizo_ : linhas_[kEntregaFutura].valor);
}

// The base class shows the ficha first, and only then is the question about the loss asked.
void TfmResultadoAR::ativar(QWidget* pai, const IdDeclaracao& id) {
    TFrameGenerico::ativar(pai, id);
    perguntarPrejuizo();
}

// Typed lines fall to 0.0, but mostrarLinhas only writes labels, so that value is never shown. The
// US$ total is read without lugar_.
double TfmResultadoAR::valorDaLinha(std::size_t indice) {
    IFachadaORVA& f = fachada();
    switch (indice) {
        case kReceita:
            return f.atividadeRural().receitaBrutaAR(id_, lugar_);
        case kDespesas:
            return f.atividadeRural().despesasAR(id_, lugar_);
        case kResultadoDolar:
            return f.atividadeRural().totalResultadoDolarExteriorAR(id_);
        case kResultadoI:
            return f.atividadeRural().resultadoIAR(id_, lugar_);
        case kAposCompensacao:
            return f.atividadeRural().resultadoAposCompensacaoAR(id_, lugar_);
        case kTributavel:
            return f.atividadeRural().resultadoTributavelAR(id_, lugar_);
        case kACompensar:
            return f.atividadeRural().prejuizoACompensarAR(id_, lugar_);
        case kNaoTributavel:
            return f.atividadeRural().resultadoNaoTributavelAR(id_, lugar_);
        default: return 0.0;
    }
}

// Rewrites every label from the facade, then the arbitration edit unless it has focus, so a value
// being typed is not replaced.
void TfmResultadoAR::mostrarLinhas() {
    for (std::size_t i = 0; i < linhas_.size(); ++i) {
        if (auto* figura = qobject_cast<QLabel*>(linhas_[i].valor)) figura->setText(TGUITools::textoValor(valorDaLinha(i)));
    }
    // Brazil's arbitration follows the receipts.
    if (!edArbitramento_->hasFocus())
        edArbitramento_->setText(
            TGUITools::textoValor(fachada().atividadeRural().arbitramentoAR(id_, lugar_)));
}

// Returns the text shown on the visible line with this Brazil caption, or an empty QString when no
// visible line matches.
QString TfmResultadoAR::linha(const QString& legendaBrasil) const {
    for (const Linha& l : linhas_) {
        if (QString::fromUtf8(l.legendaBrasil) != legendaBrasil || !l.valor->isVisibleTo(this)) continue;
        if (auto* figura = qobject_cast<QLabel*>(l.valor)) return figura->text();
        return qobject_cast<QLineEdit*>(l.valor)->text();
    }
    return {};
}

// Any typed change marks the ficha unsaved and refreshes every computed line.
void TfmResultadoAR::campoAlterado() {
    setModificado(true);
    mostrarLinhas();
}

void TfmResultadoAR::gravar() {
    fachada().atividadeRural().salvarResultadoAR(id_, lugar_);
    setModificado(false);
}

// Asks only when the return is not in the complete model and its taxable result is below zero; a
// result of 0 or more returns at once.
void TfmResultadoAR::perguntarPrejuizo() {
    IFachadaORVA& f = fachada();
    if (f.declaracoes().recuperarDeclaracao(id_).id().completa() ||
        f.atividadeRural().resultadoTributavelAR(id_, lugar_) >= 0.0)
        return;
    // The conversion is given a local copy of id_, and it is that copy the window reopens.
    IdDeclaracao id = id_;
    PerguntasConversaoMensagens perguntas;
    if (ConversaoModelo(f, perguntas).opcaoPrejuizoRural(id, lugar_) !=
        ConversaoModelo::OpcaoPrejuizoRural::ConvertidaCompleta) {
        // Without a conversion to the complete model, the ficha stays open and only its lines are
        // refreshed.
        mostrarLinhas();
        return;
    }
    // The return is now complete: the window opens it again in its new model.
    if (ComandosJanela* janela = ComandosJanela::da(this)) janela->reabrirDeclaracao(id);
}

}  // namespace orva
