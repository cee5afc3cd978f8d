#include "ui/resumo/TfmResumo.hpp"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "ui/base/TGUITools.hpp"

namespace orva {

TfmResumo::TfmResumo(const QString& nome, const char* objeto, int topicoAjuda) : TFrameGenerico(nome) {
    setObjectName(QString::fromLatin1(objeto));
    setProperty("contextoAjuda", topicoAjuda);
}

QLabel* TfmResumo::adicionarLinha(QBoxLayout& onde, const char* grupo, const char* texto, std::function<double()> valor) {
    const QString nomeGrupo = QString::fromUtf8(grupo);
    if (!caixa_ || nomeGrupo != grupoAtual_) {
        caixa_ = new QGroupBox(nomeGrupo, this);
        caixa_->setObjectName(QStringLiteral("gbGrupo%1").arg(linhas_.size()));
        grade_ = new QGridLayout(caixa_);
        grade_->setColumnStretch(0, 1);
        grade_->setVerticalSpacing(2);
        onde.addWidget(caixa_);
        grupoAtual_ = nomeGrupo;
    }
    const QString legenda = QString::fromUtf8(texto);
    auto* rotulo = new QLabel(legenda, caixa_);
    // Short captions on one line; only the long ones wrap.
    rotulo->setWordWrap(true);
    rotulo->setMinimumWidth(std::min(rotulo->fontMetrics().horizontalAdvance(legenda) + 4, 220));
    // The totals and the lines that stand alone read as headings.
    if (legenda == legenda.toUpper() || legenda == QStringLiteral("Subtotal")) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    QLabel* figura = TGUITools::criarTotal(caixa_, QStringLiteral("lbLinha%1").arg(linhas_.size()));
    figura->setMinimumWidth(110);
    figura->setAccessibleName(nomeGrupo.isEmpty() ? legenda : nomeGrupo + QStringLiteral(" - ") + legenda);
    const int n = grade_->rowCount();
    grade_->addWidget(rotulo, n, 0);
    grade_->addWidget(figura, n, 1);
    linhas_.push_back({nomeGrupo, legenda, rotulo, figura, std::move(valor)});
    return figura;
}

void TfmResumo::mostrarLinhas() {
    for (const Linha& l : linhas_) l.valor->setText(TGUITools::textoValor(l.ler()));
}

const TfmResumo::Linha* TfmResumo::procurar(const QString& grupo, const QString& texto) const {
    for (const Linha& l : linhas_)
        if (l.grupo == grupo && l.texto == texto) return &l;
    return nullptr;
}

void TfmResumo::mostrarLinha(const QString& grupo, const QString& texto, bool visivel) {
    if (const Linha* l = procurar(grupo, texto)) {
        l->legenda->setVisible(visivel);
        l->valor->setVisible(visivel);
    }
}

QString TfmResumo::linha(const QString& grupo, const QString& texto) const {
    const Linha* l = procurar(grupo, texto);
    return l && l->valor->isVisibleTo(this) ? l->valor->text() : QString();
}

QGroupBox* TfmResumo::grupo(const QString& titulo) const {
    for (const Linha& l : linhas_)
        if (l.grupo == titulo) return qobject_cast<QGroupBox*>(l.valor->parentWidget());
    return nullptr;
}

}  // namespace orva
