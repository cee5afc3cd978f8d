#pragma once
// What the ficha tests share: a return kept in the store, prepared by the test,
// open in a shown main window whose verification command runs the program's
// own pending-issue list; typing into a field as the user does, and finding
// the list's line of an issue.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "AmbienteUi.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/principal/DialogosPrincipal.hpp"
#include "ui/principal/TFMPendencias.hpp"
#include "ui/principal/TFMPrincipal.hpp"

namespace orva::teste_ui {

// The verification command runs the program's list.
class DialogosVerificacao : public DialogosPrincipal {
public:
    void verificarPendencias(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela) override {
        TFMPendencias::verificar(janela, id, naJanela);
    }
};

inline IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

class JanelaFichas {
public:
    using Preparo = std::function<void(IFachadaORVA&, const IdDeclaracao&)>;

    explicit JanelaFichas(const Preparo& preparar = {}, bool completa = true) {
        id = ambiente.novaDeclaracao(completa);
        if (preparar) preparar(fachada(), id);
        fachada().declaracoes().reiniciar();
        janela = std::make_unique<TFMPrincipal>(std::make_unique<DialogosVerificacao>());
        janela->resize(1024, 740);
        janela->show();
        (void)QTest::qWaitForWindowExposed(janela.get());
        janela->abrirDeclaracao(id);
        ambiente.mensagens->limpar();
    }
    ~JanelaFichas() {
        janela.reset();
        TFrameGenerico::destruirTodas();
    }

    template <class W>
    W* controle(const char* nome) const {
        return janela->frameAtual()->findChild<W*>(QString::fromLatin1(nome));
    }
    // The monthly income fichas' nodes bear the captions of those of the income
    // from legal entities ("pelo Titular", "pelos Dependentes"); they are the
    // two fichas after the latter.
    bool irParaRendPF(bool dependentes) const {
        if (!janela->navegarPorTitulo(QStringLiteral("pelos Dependentes"))) return false;
        janela->proximaFicha();
        if (dependentes) janela->proximaFicha();
        return true;
    }
    // Types into the field as the user does; leaving it is up to the test.
    void digitar(QWidget* campo, const QString& texto) const {
        campo->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(campo)) edit->selectAll();
        QTest::keyClicks(campo, texto);
    }
    // Types into the field of that name as the user does (into the edit of a
    // drop-down; nothing typed erases what was there) and leaves it; answers
    // the text the field then shows.
    QString digitarESair(const QString& nome, const QString& texto) const {
        QWidget* campo = janela->frameAtual()->findChild<QWidget*>(nome);
        if (!campo) return QStringLiteral("(sem o campo ") + nome + QLatin1Char(')');
        auto* grade = qobject_cast<QComboBox*>(campo);
        digitar(grade ? static_cast<QWidget*>(grade->lineEdit()) : campo, texto);
        if (grade) grade->lineEdit()->selectAll();
        if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Delete);
        janela->frameAtual()->setFocus();
        return grade ? grade->currentText() : qobject_cast<QLineEdit*>(campo)->text();
    }
    // Opens the issue of that ficha, field and item as the list's jump does, in
    // the active window; the control that then has the focus (the drop-down,
    // not its edit), or nothing when none took it.
    QWidget* abrirPendencia(IdFicha ficha, IdCampo campo, int item) const {
        janela->activateWindow();
        if (!QTest::qWaitForWindowActive(janela.get())) return nullptr;
        janela->irParaPendencia(id, Pendencia(false, item, "x", campo, ficha));
        // The frame takes the focus once it shows.
        const auto naFicha = [this] {
            QWidget* f = QApplication::focusWidget();
            return f && janela->frameAtual() && janela->frameAtual()->isAncestorOf(f);
        };
        for (int espera = 0; espera < 100 && !naFicha(); ++espera) QTest::qWait(20);
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco->accessibleDescription().isEmpty() && foco->parentWidget()) foco = foco->parentWidget();
        return foco;
    }
    // The line of the list that shows the issue of that ficha, field and item.
    int linhaDaPendencia(const std::string& ficha, const std::string& campo, int item = 0) const {
        const TFMPendencias* lista = TFMPendencias::instancia();
        for (int i = 0; i < lista->lista()->count(); ++i) {
            const QVariant indice = lista->lista()->item(i)->data(Qt::UserRole);
            if (!indice.isValid()) continue;
            const Pendencia& p = lista->pendencias().at(static_cast<std::size_t>(indice.toInt()));
            if (p.ficha() == ficha && p.campo() == campo && (item == 0 || p.item() == item)) return i;
        }
        return -1;
    }
    QStringList textos() const {
        QStringList lista;
        for (const std::string& t : ambiente.mensagens->textos()) lista << QString::fromStdString(t);
        return lista;
    }

    AmbienteUi ambiente;
    IdDeclaracao id;
    std::unique_ptr<TFMPrincipal> janela;
};

// The columns of a table of typed fields (ficha, control, what is typed, what
// the field shows after the user left it, what the store keeps, the message
// said, if any) and one row of it.
inline void colunasDigitado() {
    for (const char* coluna : {"ficha", "controle", "digitado", "mostrado", "esperado", "mensagem"})
        QTest::addColumn<QString>(coluna);
}
inline void linhaDigitado(const char* nome, const char* ficha, const char* controle, const char* digitado,
                          const char* mostrado, const char* esperado, const char* mensagem = "") {
    QTest::newRow(nome) << QString::fromUtf8(ficha) << QString::fromLatin1(controle) << QString::fromUtf8(digitado)
                        << QString::fromUtf8(mostrado) << QString::fromUtf8(esperado) << QString::fromUtf8(mensagem);
}

// The current row of such a table, over a return the test prepares: typed,
// left, and the ficha left for another; `guardado` then answers what the store
// keeps for the control.
inline void verificarDigitado(const JanelaFichas::Preparo& preparar,
                              const std::function<QString(const IdDeclaracao&, const QString&)>& guardado) {
    const auto coluna = [](const char* nome) { return *static_cast<QString*>(QTest::qData(nome, QMetaType::QString)); };
    const QString ficha = coluna("ficha");
    const QString controle = coluna("controle");
    const QString mensagem = coluna("mensagem");
    JanelaFichas j(preparar);
    QVERIFY(j.janela->navegarPorTitulo(ficha));
    QCOMPARE(j.janela->tituloFicha(), ficha);
    // Leaving the field stores it.
    QCOMPARE(j.digitarESair(controle, coluna("digitado")), coluna("mostrado"));
    QCOMPARE(j.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // Leaving the ficha saves it.
    QVERIFY(j.janela->navegarPorTitulo(QStringLiteral("Bens e Direitos")));
    QCOMPARE(guardado(j.id, controle), coluna("esperado"));
}

}  // namespace orva::teste_ui
