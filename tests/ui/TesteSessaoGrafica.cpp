// Whether the desktop program may open its window: a display of X or Wayland,
// or a platform chosen on purpose in the environment or on the command line.
// Without any of them it must not start Qt at all.
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "ui/principal/SessaoGrafica.hpp"

using namespace orva;

class TesteSessaoGrafica : public QObject {
    Q_OBJECT
private slots:
    void disponivel_data();
    void disponivel();
};

void TesteSessaoGrafica::disponivel_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("plataforma");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("nada") << "" << "" << "" << QStringList{} << false;
    QTest::newRow("DISPLAY vazio") << "" << "" << "" << QStringList{"--qualquer"} << false;
    QTest::newRow("X") << ":0" << "" << "" << QStringList{} << true;
    QTest::newRow("Wayland") << "" << "wayland-0" << "" << QStringList{} << true;
    QTest::newRow("QT_QPA_PLATFORM") << "" << "" << "offscreen" << QStringList{} << true;
    QTest::newRow("-platform") << "" << "" << "" << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform") << "" << "" << "" << QStringList{"--platform", "vnc"} << true;
}

void TesteSessaoGrafica::disponivel() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, plataforma);
    QFETCH(QStringList, argumentos);
    QFETCH(bool, esperado);
    // An empty value counts as absent, as it does for Qt.
    qputenv("DISPLAY", display.toUtf8());
    qputenv("WAYLAND_DISPLAY", wayland.toUtf8());
    qputenv("QT_QPA_PLATFORM", plataforma.toUtf8());
    std::vector<QByteArray> textos{QByteArray("orva2002")};
    for (const QString& a : argumentos) textos.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& t : textos) argv.push_back(t.data());
    QCOMPARE(SessaoGrafica::disponivel(static_cast<int>(argv.size()), argv.data()), esperado);
}

// The application object is not needed: the answer must come before Qt starts.
QTEST_APPLESS_MAIN(TesteSessaoGrafica)
#include "TesteSessaoGrafica.moc"
