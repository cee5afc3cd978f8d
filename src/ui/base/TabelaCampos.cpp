#include "ui/base/TabelaCampos.hpp"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include "core/TClasseStr.hpp"
#include "pending/CatalogoCampos.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

std::string limpo(const QString& q) { return TClasseStr::trim(q.toStdString()); }

// The caption as a screen reader reads it: without the mnemonic mark and the colon.
QString nomeAcessivel(QString legenda) {
    legenda.remove(QLatin1Char('&'));
    legenda = legenda.trimmed();
    if (legenda.endsWith(QLatin1Char(':'))) legenda.chop(1);
    return legenda.trimmed();
}

}  // namespace

RotuloCampo::RotuloCampo(IdCampo id) : campo(id), texto(QString::fromStdString(CatalogoCampos::rotulo(id))) {}

TabelaCampos::TabelaCampos(QObject* pai, std::function<void()> alterado)
    : QObject(pai), alterado_(std::move(alterado)) {}

void TabelaCampos::adicionar(VinculoCampo vinculo) {
    QWidget* controle = vinculo.controle;
    controle->setAccessibleName(nomeAcessivel(vinculo.legenda));
    controle->setAccessibleDescription(vinculo.rotulo);
    if (auto* edit = qobject_cast<QLineEdit*>(controle); edit && vinculo.gravar) aoSair(edit, vinculo);
    if (vinculo.lerSemMarcas) controle->installEventFilter(this);
    vinculos_.push_back(std::move(vinculo));
}

void TabelaCampos::adicionar(const RotuloCampo& rotulo, VinculoCampo vinculo) {
    vinculo.rotulo = rotulo.texto;
    vinculo.campo = rotulo.campo;
    adicionar(std::move(vinculo));
}

void TabelaCampos::aoSair(QLineEdit* edit, const VinculoCampo& vinculo) {
    const auto ler = vinculo.ler;
    const auto gravar = vinculo.gravar;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, ler, gravar] {
        if (!edit->isModified() || !ativo_()) return;
        edit->setModified(false);
        const QString antes = ler ? ler() : QString();
        // A failure is shown at once and the typed text stays for the user to
        // correct; a setter that stored before it complained still counts.
        const bool aceito = TGUITools::aplicar([&] { gravar(edit->text()); });
        const QString depois = ler ? ler() : QString();
        if (aceito && ler) edit->setText(depois);
        if (ler ? depois != antes : aceito) alterado_();
    });
}

void TabelaCampos::dinheiro(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                            std::function<double()> ler, std::function<void(double)> gravar) {
    adicionar(rotulo, {legenda, {}, edit, TipoValor::Dinheiro, [ler] { return TGUITools::textoValor(ler()); },
               [gravar](const QString& t) { gravar(TGUITools::lerValor(t)); }, {}});
}

void TabelaCampos::texto(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                         std::function<std::string()> ler, std::function<void(const std::string&)> gravar) {
    adicionar(rotulo, {legenda, {}, edit, TipoValor::Texto, [ler] { return qtexto(ler()); },
               [gravar](const QString& t) { gravar(limpo(t)); }, {}});
}

void TabelaCampos::identificador(const QString& legenda, const RotuloCampo& rotulo, QLineEdit* edit,
                                 std::function<std::string()> semMarcas, std::function<std::string()> formatado,
                                 std::function<void(const std::string&)> gravar) {
    adicionar(rotulo, {legenda,
                       {},
                       edit,
                       TipoValor::Identificador,
                       [formatado] { return qtexto(formatado()); },
                       [gravar](const QString& t) { gravar(TClasseStr::tirarMascara(limpo(t))); },
                       [semMarcas] { return qtexto(semMarcas()); }});
}

void TabelaCampos::proprio(const QString& legenda, const RotuloCampo& rotulo, QWidget* controle,
                           TipoValor tipo) {
    adicionar(rotulo, {legenda, {}, controle, tipo, {}, {}, {}});
}

void TabelaCampos::mostrar() const {
    if (!ativo_()) return;
    for (const VinculoCampo& v : vinculos_) {
        auto* edit = qobject_cast<QLineEdit*>(v.controle.data());
        if (!edit || !v.ler) continue;
        edit->setText(edit->hasFocus() && v.lerSemMarcas ? v.lerSemMarcas() : v.ler());
        edit->setModified(false);
    }
}

void TabelaCampos::outroCampo(IdCampo campo, QWidget* controle) {
    outrosCampos_.emplace_back(campo, controle);
}

QWidget* TabelaCampos::controle(IdCampo campo) const {
    for (const VinculoCampo& v : vinculos_) {
        if (v.campo == campo) return v.controle;
    }
    for (const auto& [outro, controle] : outrosCampos_) {
        if (outro == campo) return controle;
    }
    return nullptr;
}

const VinculoCampo* TabelaCampos::vinculoDe(const QObject* controle) const {
    for (const VinculoCampo& v : vinculos_) {
        if (v.controle == controle) return &v;
    }
    return nullptr;
}

bool TabelaCampos::eventFilter(QObject* objeto, QEvent* evento) {
    // An identifier is typed without its marks: entering the field shows the
    // bare digits, unless the user already changed them.
    // Left unchanged, it shows its marks again.
    const bool entrando = evento->type() == QEvent::FocusIn;
    if (entrando || evento->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        const VinculoCampo* v = vinculoDe(objeto);
        if (edit && v && !edit->isModified() && ativo_()) {
            edit->setText(entrando ? v->lerSemMarcas() : v->ler());
            edit->setModified(false);
        }
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace orva
