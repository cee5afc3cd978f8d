// "Busca por Palavra-Chave": the words are looked for in the pages' text, never
// in their markup; case and accents do not matter; every word must appear; the
// topics that mention them most come first; the dialog lists them and answers
// the topic chosen. The shipped pages are searched too, as the user finds them.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/dialogos/BuscaAjuda.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmBuscaAjuda.hpp"

using namespace orva;

namespace {

// Title and body are written into markup with a style attribute and a link to 501.html. Searching
// "sans-serif" or "html" must then find only markup, which is never counted.
void escreverPagina(const QString& pasta, const QString& nome, const QString& titulo, const QString& corpo) {
    QFile arquivo(pasta + QLatin1Char('/') + nome);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                 "<body style=\"font-family: sans-serif\"><h2>%1</h2>%2"
                                 "<p><a href=\"501.html\">Conteúdo</a></p></body></html>")
                      .arg(titulo, corpo)
                      .toUtf8());
}

// The numbers keep the order buscar returned, so comparing the lists checks the ranking too.
QList<int> numeros(const std::vector<BuscaAjuda::Topico>& topicos) {
    QList<int> lista;
    for (const auto& t : topicos) lista << t.numero;
    return lista;
}

}  // namespace

class TesteBuscaAjuda : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void busca_data();
    void busca();
    void tituloDoTopico();
    void paginasDoPrograma();
    void dialogoListaERespondeOTopicoEscolhido();
    void dialogoSemResultado();

private:
    // The temporary folder lives as long as the test object and is removed when the object is
    // destroyed.
    QTemporaryDir pasta_;
};

// isValid is false when the folder could not be created, which would make every later search
// meaningless.
void TesteBuscaAjuda::initTestCase() {
    QVERIFY(pasta_.isValid());
    escreverPagina(pasta_.path(), QStringLiteral("3010.html"), QStringLiteral("Outras Informações Obrigatórias"),
                   QStringLiteral("<p>Esta declaração é <b>retificadora</b>? Informe o recibo da declaração "
                                  "anterior. Retificadora só corrige declaração entregue.</p>"));
    escreverPagina(pasta_.path(), QStringLiteral("3060.html"), QStringLiteral("Declaração de Bens e Direitos"),
                   QStringLiteral("<p>Informe os bens em 31/12/2002 e 31/12/2003.</p>"));
    // Not a topic: the welcome page is never listed.
    escreverPagina(pasta_.path(), QStringLiteral("entrada.html"), QStringLiteral("Bem-vindo"),
                   QStringLiteral("<p>Declaração retificadora e bens.</p>"));
}

void TesteBuscaAjuda::busca_data() {
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<QList<int>>("topicos");
    // "DECLARACAO" matches "Declaração" in both topics. 3010 comes first because it uses the word
    // more often.
    QTest::newRow("sem acento nem caixa") << "DECLARACAO" << QList<int>{3010, 3060};
    QTest::newRow("mais ocorrências primeiro") << "retificadora" << QList<int>{3010};
    QTest::newRow("todas as palavras") << "informe bens" << QList<int>{3060};
    QTest::newRow("uma palavra ausente") << "bens retificadora" << QList<int>{};
    // The dates are found in 3060's text even though they contain slashes.
    QTest::newRow("parte de palavra") << "31/12/2002" << QList<int>{3060};
    QTest::newRow("marcação não conta") << "sans-serif" << QList<int>{};
    QTest::newRow("link não conta") << "html" << QList<int>{};
    // Input made only of blanks finds nothing.
    QTest::newRow("nada digitado") << "   " << QList<int>{};
}

void TesteBuscaAjuda::busca() {
    QFETCH(QString, palavras);
    QFETCH(QList<int>, topicos);
    QCOMPARE(numeros(BuscaAjuda::buscar(pasta_.path(), palavras)), topicos);
}

void TesteBuscaAjuda::tituloDoTopico() {
    const auto achados = BuscaAjuda::buscar(pasta_.path(), QStringLiteral("declaração"));
    QCOMPARE(achados.size(), std::size_t{2});
    // 3010 says "declaração" more often than 3060.
    QCOMPARE(achados[0].titulo, QStringLiteral("Outras Informações Obrigatórias"));
    QVERIFY(achados[0].ocorrencias > achados[1].ocorrencias);
}

void TesteBuscaAjuda::paginasDoPrograma() {
    // Every shipped topic page has a title, and the main topics are found by their words.
    const QString pasta = QStringLiteral(ORVA_DATA_DIR "/ajuda");
    // The one-letter search lists every page containing an "a", and each of those must have a
    // title.
    for (const BuscaAjuda::Topico& t : BuscaAjuda::buscar(pasta, QStringLiteral("a")))
        QVERIFY2(!t.titulo.isEmpty(), qPrintable(QString::number(t.numero)));
    QVERIFY(numeros(BuscaAjuda::buscar(pasta, QStringLiteral("cópia de segurança"))).contains(11515));
    QVERIFY(numeros(BuscaAjuda::buscar(pasta, QStringLiteral("retificadora"))).contains(3010));
}

void TesteBuscaAjuda::dialogoListaERespondeOTopicoEscolhido() {
    // The folder is set statically, so the dialog searches the temporary pages.
    TfmAjuda::setPasta(pasta_.path());
    TfmBuscaAjuda dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QTest::keyClicks(dialogo.campoPalavras(), QStringLiteral("declaracao"));
    // Return runs the search. The list then shows each topic as "number - title" in rank order.
    QTest::keyClick(dialogo.campoPalavras(), Qt::Key_Return);
    QCOMPARE(dialogo.lista()->count(), 2);
    QCOMPARE(dialogo.lista()->item(0)->text(), QStringLiteral("3010 - Outras Informações Obrigatórias"));
    QCOMPARE(dialogo.situacao()->text(), QStringLiteral("2 tópico(s) encontrado(s)."));
    // After the results arrive, the focus moves to the list.
    QCOMPARE(dialogo.focusWidget(), static_cast<QWidget*>(dialogo.lista()));
    QVERIFY(dialogo.botaoExibir()->isEnabled());
    // Down moves the selection from 3010 to 3060, the topic Exibir then answers.
    QTest::keyClick(dialogo.lista(), Qt::Key_Down);
    dialogo.botaoExibir()->click();
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(dialogo.topicoEscolhido(), 3060);
    QVERIFY(dialogo.campoPalavras()->accessibleName().contains(QStringLiteral("Palavras-chave")));
    QVERIFY(dialogo.lista()->accessibleName().contains(QStringLiteral("Tópicos encontrados")));
}

void TesteBuscaAjuda::dialogoSemResultado() {
    TfmAjuda::setPasta(pasta_.path());
    TfmBuscaAjuda dialogo;
    // The search is run directly, without showing the dialog or typing.
    dialogo.campoPalavras()->setText(QStringLiteral("inexistente"));
    dialogo.buscar();
    QCOMPARE(dialogo.lista()->count(), 0);
    QCOMPARE(dialogo.situacao()->text(), QString::fromUtf8(TfmBuscaAjuda::kNenhum));
    // With no result, Exibir is disabled and the chosen topic stays 0.
    QVERIFY(!dialogo.botaoExibir()->isEnabled());
    QCOMPARE(dialogo.topicoEscolhido(), 0);
}

QTEST_MAIN(TesteBuscaAjuda)
#include "TesteBuscaAjuda.moc"
