// The ficha frame base: one object per frame class, a ficha saves when it is
// left only if it was changed, and the field being edited stores its value
// before the ficha saves.
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include "AmbienteUi.hpp"
#include "core/Excecoes.hpp"
#include "ui/base/TFrameGenerico.hpp"

using namespace orva;

namespace {

// A ficha of one field whose exit handler stores the typed text in the
// "return" and marks the ficha changed, as the fichas' fields do.
class FichaDeUmCampo : public TFrameGenerico {
public:
    // The field is the ficha's first control, which the activation tests expect to get focus. The
    // exit handler stores the text and marks the ficha changed only when the text differs from
    // valorNaDeclaracao. So leaving the field with the value it was loaded with changes nothing:
    // loaded "100,00" and left as "100,00", the early return keeps modificado unset.
    FichaDeUmCampo() : TFrameGenerico(QStringLiteral("Ficha de Teste")) {
        auto* disposicao = new QVBoxLayout(this);
        campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("edCampo"));
        disposicao->addWidget(campo);
        setPrimeiroControle(campo);
        connect(campo, &QLineEdit::editingFinished, this, [this] {
            if (campo->text() == valorNaDeclaracao) return;
            valorNaDeclaracao = campo->text();
            setModificado(true);
        });
    }
    // Counts each load and shows the stored value in the field; deixarFichaAlteradaGrava expects
    // exactly one load per ativar.
    void carregar(const IdDeclaracao&) override {
        ++carregamentos;
        campo->setText(valorNaDeclaracao);
    }
    // Loads as usual, then accepts only ContribuinteNome as the pending field. For any other
    // field, campoPendenteDesconhecido is expected to raise EErroOrva naming the ficha, so focus
    // is set on the field only for the known one. The log line "Chamando edCampo.setFocus"
    // confirms that focus.
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        carregar(id);
        // Its one field stands for the holder's name.
        if (pendencia.idCampo() != IdCampo::ContribuinteNome) campoPendenteDesconhecido();
        setPrimeiroControle(campo);
    }
    // gravar copies what the exit handler stored into gravado, and liberar only counts; the tests
    // read these counters to see whether leaving the ficha saved and released it.
    void gravar() override { gravado = valorNaDeclaracao; ++gravacoes; }
    void liberar() override { ++liberacoes; }

    QLineEdit* campo = nullptr;
    QString valorNaDeclaracao;
    QString gravado;
    int carregamentos = 0, gravacoes = 0, liberacoes = 0;
};

// Factory handed to obterInstancia; a second call under the same key gets back the first object.
std::unique_ptr<TFrameGenerico> criarFicha() { return std::make_unique<FichaDeUmCampo>(); }

}  // namespace

class TesteFrameGenerico : public QObject {
    Q_OBJECT
private slots:
    void umObjetoPorClasse();
    void deixarFichaAlteradaGrava();
    void deixarFichaIntactaNaoGrava();
    void pendenciaDeCampoDesconhecido();
    void frameDestruidoComAJanela();
};

// Two holders of one key share one frame. Each liberarInstancia drops one holder, and the QPointer
// shows the frame is deleted only when the count reaches zero, not at the first release.
void TesteFrameGenerico::umObjetoPorClasse() {
    TFrameGenerico& primeiro = TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha);
    TFrameGenerico& segundo = TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha);
    QCOMPARE(&primeiro, &segundo);
    QCOMPARE(TFrameGenerico::detentores("FichaDeUmCampo"), 2);
    QPointer<TFrameGenerico> vigia(&primeiro);
    TFrameGenerico::liberarInstancia(primeiro);
    QVERIFY(vigia);
    TFrameGenerico::liberarInstancia(segundo);
    QVERIFY(!vigia);
    QCOMPARE(TFrameGenerico::detentores("FichaDeUmCampo"), 0);
}

// The window is shown and made active first, so that QApplication::focusWidget can report the
// field once ativar has run.
void TesteFrameGenerico::deixarFichaAlteradaGrava() {
    teste_ui::AmbienteUi ambiente;
    QWidget janela;
    auto* area = new QWidget(&janela);
    janela.resize(300, 100);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    auto& ficha = dynamic_cast<FichaDeUmCampo&>(TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha));
    ficha.ativar(area, teste_ui::identidade(true));
    QCOMPARE(ficha.carregamentos, 1);
    QVERIFY(ficha.isVisible());
    QCOMPARE(QApplication::focusWidget(), ficha.campo);
    // Typed, not yet left: the exit handler runs when the ficha is left.
    QTest::keyClicks(ficha.campo, "12.345,67");
    QCOMPARE(ficha.valorNaDeclaracao, QString());
    // desativar has to end the edit before saving: gravado holds "12.345,67" only because the exit
    // handler ran first and marked the ficha changed, and liberar then follows once.
    ficha.desativar();
    QCOMPARE(ficha.gravado, QStringLiteral("12.345,67"));
    QCOMPARE(ficha.gravacoes, 1);
    QCOMPARE(ficha.liberacoes, 1);
    QVERIFY(ficha.saiu());
    QVERIFY(!ficha.isVisible());
    QVERIFY(ambiente.log().contains("Ativando Ficha de Teste"));
    QVERIFY(ambiente.log().contains("Desativando Ficha de Teste"));
    TFrameGenerico::liberarInstancia(ficha);
}

// A second ativar over the same frame clears the flag set by hand. The field still shows "100,00",
// so the exit handler has nothing new to store, and desativar saves nothing.
void TesteFrameGenerico::deixarFichaIntactaNaoGrava() {
    teste_ui::AmbienteUi ambiente;
    QWidget area;
    auto& ficha = dynamic_cast<FichaDeUmCampo&>(TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha));
    ficha.valorNaDeclaracao = QStringLiteral("100,00");
    ficha.ativar(&area, teste_ui::identidade(true));
    ficha.setModificado(true);
    // Activation starts unchanged, whatever happened before.
    ficha.ativar(&area, teste_ui::identidade(true));
    QVERIFY(!ficha.modificado());
    ficha.desativar();
    QCOMPARE(ficha.gravacoes, 0);
    TFrameGenerico::liberarInstancia(ficha);
}

// The first pending field is the ficha's own and only moves focus; the second, ContribuinteCep, is
// expected to raise with the ficha's title in the message.
void TesteFrameGenerico::pendenciaDeCampoDesconhecido() {
    teste_ui::AmbienteUi ambiente;
    QWidget area;
    auto& ficha = dynamic_cast<FichaDeUmCampo&>(TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha));
    ficha.ativarComPendencia(&area, teste_ui::identidade(true),
                             Pendencia(true, 0, "m", IdCampo::ContribuinteNome, IdFicha::Identificacao));
    QVERIFY(ambiente.log().contains("Chamando edCampo.setFocus"));
    try {
        ficha.ativarComPendencia(&area, teste_ui::identidade(true),
                                 Pendencia(true, 0, "m", IdCampo::ContribuinteCep, IdFicha::Identificacao));
        QFAIL("an unknown field must raise");
    } catch (const EErroOrva& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("O campo pendente especificado não foi tratado pela ficha: Ficha de Teste"));
    }
    TFrameGenerico::liberarInstancia(ficha);
}

void TesteFrameGenerico::frameDestruidoComAJanela() {
    // A frame that goes with its parent window leaves the registry with it.
    auto area = std::make_unique<QWidget>();
    TFrameGenerico& ficha = TFrameGenerico::obterInstancia("FichaDeUmCampo", criarFicha);
    ficha.ativar(area.get(), teste_ui::identidade(true));
    // Destroying the parent given to ativar takes the frame with it, and the holder count drops to
    // zero without any liberarInstancia.
    area.reset();
    QCOMPARE(TFrameGenerico::detentores("FichaDeUmCampo"), 0);
    TFrameGenerico::destruirTodas();
}

QTEST_MAIN(TesteFrameGenerico)
#include "TesteFrameGenerico.moc"
