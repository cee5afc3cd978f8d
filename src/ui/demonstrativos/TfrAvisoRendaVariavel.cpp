/*
 * Builds the notice about the variable-income demonstrative. It has a bold, enlarged, centred
 * title taken from kTitulo. Below it sits a word-wrapped label holding the paragraph and its
 * items, separated by blank lines, and then an OK button that accepts the dialog. abrir shows the
 * notice with open(), which returns at once. The dialog deletes itself when closed, and the
 * caller's callback runs from its finished signal.
 */
#include "ui/demonstrativos/TfrAvisoRendaVariavel.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/demonstrativos/TfmRendaVariavel.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// The paragraph and its four items, separated by empty lines.
const char* const kTexto[] = {
    "Este demonstrativo deve ser preenchido pelo contribuinte pessoa física,  residente ou domiciliado no Brasil, "
    "que durante o ano-calendário de 2003 efetuou no Brasil:",
    "a) alienação de ações no mercado à vista em bolsa de valores;",
    "b) alienação de ouro, ativo financeiro, no mercado disponível ou à vista em bolsa de mercadorias, de futuro ou "
    "diretamente junto a instituições financeiras;",
    "c) operações nos mercados a termo, de opções e futuro, realizadas em bolsa de valores, de mercadorias e de "
    "futuros, com qualquer ativo;",
    "d) operações realizadas em mercados de liquidação futura, fora de bolsa, inclusive com opções flexíveis.",
};

}  // namespace

TfrAvisoRendaVariavel::TfrAvisoRendaVariavel(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frAvisoRendaVariavel"));
    setWindowTitle(QStringLiteral("ORVA 2004"));
    // F1 on the notice opens the help topic of the variable-income ficha.
    TfmAjuda::ligar(*this, TfmRendaVariavel::kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8(kTitulo), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    // Example: a 10 pt font becomes 12 pt.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(titulo);
    QStringList paragrafos;
    for (const char* p : kTexto) paragrafos << QString::fromUtf8(p);
    auto* texto = new QLabel(paragrafos.join(QStringLiteral("\n\n")), this);
    texto->setObjectName(QStringLiteral("lbTexto"));
    texto->setWordWrap(true);
    // Without a minimum width, a word-wrapped label can be laid out as a narrow, tall column.
    texto->setMinimumWidth(460);
    disposicao->addWidget(texto);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    disposicao->addWidget(ok, 0, Qt::AlignHCenter);
    // The whole text becomes the accessible description, so assistive tools read it along with the
    // dialog.
    setAccessibleDescription(texto->text());
}

TfrAvisoRendaVariavel* TfrAvisoRendaVariavel::abrir(QWidget* pai, std::function<void()> aoFechar) {
    auto* aviso = new TfrAvisoRendaVariavel(pai);  // deletes itself when closed
    // The dialog frees itself once closed, so the returned pointer must not be used after that.
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setWindowModality(Qt::ApplicationModal);
    // finished is emitted on OK and on Esc alike, so aoFechar runs however the notice is closed.
    // An empty function is skipped.
    connect(aviso, &QDialog::finished, aviso, [aoFechar = std::move(aoFechar)] {
        if (aoFechar) aoFechar();
    });
    // open() does not block, unlike exec(). The caller goes on while the notice is up.
    aviso->open();
    return aviso;
}

}  // namespace orva
