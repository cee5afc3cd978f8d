// The import windows of the companion programs' files: each selection screen
// lists the files of its name, imports what the user chose and closes with the
// success; a damaged file shows the import's own message as an error and
// leaves the return as it was, byte for byte in the store. The introduction
// forms ask before a filled ficha is replaced, and the capital-gains screen
// skips a file the user declines.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

#include "AmbienteUi.hpp"
#include "ArquivosTeste.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "demonstratives/TransportesVariacaoCambial.hpp"
#include "imports/ImportadorGanhoCapital.hpp"
#include "imports/ImportadorVariacaoCambial.hpp"
#include "imports/ImportarAtividadeRural.hpp"
#include "imports/ImportarCarneLeao.hpp"
#include "imports/MensagensImportacao.hpp"
#include "model/Beneficiario.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaGanhosCapital.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/FachadaVariacaoCambial.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendimentoPFExterior.hpp"
#include "ui/importacao/TFMImportacaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoAtividadeRural.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoCarneLeao.hpp"
#include "ui/importacao/TFMImportacaoTelaSelecaoGanhoCapital.hpp"

using namespace orva;
using namespace orva::teste_imports;
using teste_ui::AmbienteUi;

namespace {

// The taxpayer of every return here and of the demonstrative files' headers and lines; the files
// to be listed are named with its first eight digits, "11144477.".
const std::string kCpf = "11144477735";

// The facade returned by FabricaORVA, used for every import and every check below.
IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

using Tela = std::function<std::unique_ptr<TFMImportacaoTelaSelecaoGenerica>(const IdDeclaracao&)>;

// One import: its screen, its file (name and lines), the figure the file puts
// in the return, and the headless import whose message a damaged file shows.
struct Importacao {
    // Builds the selection screen for a return; all four entries pass a null parent.
    Tela tela;
    QString arquivo;
    std::vector<std::string> linhas;
    // Reads one value back from the return after the import; esperado is what the file's lines
    // should put there.
    std::function<double(const IdDeclaracao&)> figura;
    double esperado;
    // The import without a screen, run straight on the damaged file to get the exception text the
    // screen should show.
    void (*importar)(IFachadaORVA&, const IdDeclaracao&, const std::string&);
};

const std::map<QString, Importacao>& importacoes() {
    // Built once on first use and keyed by the test rows' names. The expected figures follow from
    // the lines. Carnê-leão's 1600.00 is 1500.25 + 99.75 from the first two lines, leaving out the
    // third line's 120.00. Atividade rural's 1200.00 is the second line's value. Ganhos de
    // capital's total is the VR_EXCLUSIVO 1500.00 without the VR_PEQUENO 200.00, and moeda
    // estrangeira's is the VR_BENSEXCLUSIVO 2000.00.
    static const std::map<QString, Importacao> tabela = {
        {"carnê-leão",
         {[](const IdDeclaracao& id) {
              return std::make_unique<TFMImportacaoTelaSelecaoCarneLeao>(nullptr, id);
          },
          "11144477.le3",
          {linhaCarneLeao("0201", "3", "1500.25"), linhaCarneLeao("0202", "3", "99.75"),
           linhaCarneLeao("0210", "3", "120.00")},
          [](const IdDeclaracao& id) {
              return fachada()
                  .rendimentos()
                  .mesesRendimentosPF(id, Beneficiario::Titular)
                  ->mes(3)
                  ->valor(ColunaPF::RendPF);
          },
          1600.00,
          &ImportarCarneLeao::importar}},
        {"atividade rural",
         {[](const IdDeclaracao& id) {
              return std::make_unique<TFMImportacaoTelaSelecaoAtividadeRural>(nullptr, id);
          },
          "11144477.ae3",
          {linhaRural("105", "01", "02", "5000.00"), linhaRural("105", "02", "02", "1200.00"),
           linhaRural("249", "01", "01", "700.00")},
          [](const IdDeclaracao& id) {
              return fachada().atividadeRural().mesReceitasDespesasAR(id, 2)->despesasCusteioInvestimento();
          },
          1200.00,
          &ImportarAtividadeRural::importar}},
        {"ganhos de capital",
         {[](const IdDeclaracao& id) {
              return std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(
                  nullptr, id, TFMImportacaoTelaSelecaoGanhoCapital::kGanhoCapital);
          },
          "11144477.ge3",
          {headerGanhoCapital(kCpf),
           linhaGanhoCapital("16", kCpf, {{"VR_EXCLUSIVO", 1500.00}, {"VR_PEQUENO", 200.00}})},
          [](const IdDeclaracao& id) {
              return fachada().ganhosCapital().transportesGanhoCapital(id).totalExclusivo();
          },
          1500.00,
          &ImportadorGanhoCapital::importar}},
        {"moeda estrangeira",
         {[](const IdDeclaracao& id) {
              return std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(
                  nullptr, id, TFMImportacaoTelaSelecaoGanhoCapital::kMoedaEstrangeira);
          },
          "11144477.me3",
          {headerVariacaoCambial(kCpf),
           linhaVariacaoCambial("78", kCpf, {{"VR_BENSEXCLUSIVO", 2000.00}, {"VR_ESPECIEIMPOSTO", 15.00}})},
          [](const IdDeclaracao& id) {
              return fachada().variacaoCambial().transportesVariacaoCambial(id).exclusivoBens();
          },
          2000.00,
          &ImportadorVariacaoCambial::importar}},
    };
    return tabela;
}

// Writes the lines joined by arquivoDeLinhas. WriteOnly truncates, so writing the same path again
// replaces the file, as ganhoCapitalRecusadoFicaComoEstava does.
void gravar(const QString& caminho, const std::vector<std::string>& linhas) {
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray::fromStdString(arquivoDeLinhas(linhas)));
}

// Every file of the store, by name.
std::map<QString, QByteArray> loja() {
    std::map<QString, QByteArray> arquivos;
    QDirIterator it(QString::fromStdString(TIni::instancia().dirDados()), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile arquivo(it.next());
        arquivo.open(QIODevice::ReadOnly);
        arquivos[it.filePath()] = arquivo.readAll();
    }
    return arquivos;
}

// The texts of the messages shown so far, in order, as QStrings.
QStringList textos(const AmbienteUi& ambiente) {
    QStringList t;
    for (const std::string& s : ambiente.mensagens->textos()) t << QString::fromStdString(s);
    return t;
}

}  // namespace

class TesteImportacoes : public QObject {
    Q_OBJECT
private slots:
    void importaArquivoEscolhido_data();
    void importaArquivoEscolhido();
    void arquivoDanificadoNaoMudaADeclaracao_data();
    void arquivoDanificadoNaoMudaADeclaracao();
    void introducaoPerguntaAntesDeSubstituir_data();
    void introducaoPerguntaAntesDeSubstituir();
    void ganhoCapitalRecusadoFicaComoEstava();

private:
    void linhasDasImportacoes();
};

// One data row per table entry, named after it; the test looks its case up with at() under that
// same name, so the lookup always finds it.
void TesteImportacoes::linhasDasImportacoes() {
    QTest::addColumn<QString>("importacao");
    for (const auto& [nome, importacao] : importacoes()) QTest::newRow(nome.toUtf8().constData()) << nome;
}

void TesteImportacoes::importaArquivoEscolhido_data() { linhasDasImportacoes(); }

void TesteImportacoes::importaArquivoEscolhido() {
    QFETCH(QString, importacao);
    const Importacao& caso = importacoes().at(importacao);
    AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, kCpf);
    QDir pasta(ambiente.pasta.path());
    // The empty subfolder is there to check the screen's empty state before the real folder is
    // opened.
    QVERIFY(pasta.mkpath(QStringLiteral("exportados/vazia")));
    gravar(pasta.filePath(QStringLiteral("exportados/") + caso.arquivo), caso.linhas);
    // Another taxpayer's file and another program's file are not listed.
    gravar(pasta.filePath(QStringLiteral("exportados/99999999.") + caso.arquivo.section('.', 1)), caso.linhas);
    gravar(pasta.filePath(QStringLiteral("exportados/11144477.xx3")), caso.linhas);

    const auto tela = caso.tela(id);
    // Empty folder: no items, the no-files label shown and Importar disabled.
    tela->abrirPasta(pasta.filePath(QStringLiteral("exportados/vazia")));
    QCOMPARE(tela->arquivos()->count(), 0);
    QVERIFY(!tela->semArquivos()->isHidden());
    QVERIFY(!tela->botaoImportar()->isEnabled());
    // Of the three files written, only the one with the taxpayer's prefix and this import's
    // extension is listed, and Importar stays disabled until an item is selected.
    tela->abrirPasta(pasta.filePath(QStringLiteral("exportados")));
    QCOMPARE(tela->arquivos()->count(), 1);
    QCOMPARE(tela->arquivos()->item(0)->text(), caso.arquivo);
    QVERIFY(tela->semArquivos()->isHidden());
    QVERIFY(!tela->botaoImportar()->isEnabled());
    tela->arquivos()->item(0)->setSelected(true);
    QVERIFY(tela->botaoImportar()->isEnabled());

    // The click runs the import, and the dialog is expected to close accepted with one message
    // that starts with the success text of its kind. Carnê-leão and atividade rural have their own
    // success text; the two demonstratives share kSucessoDemonstrativo.
    QTest::mouseClick(tela->botaoImportar(), Qt::LeftButton);
    QCOMPARE(tela->result(), static_cast<int>(QDialog::Accepted));
    QVERIFY2(textos(ambiente).size() == 1 && textos(ambiente).front().startsWith(
                                                 QString::fromUtf8(importacao == "carnê-leão"
                                                                       ? mensagens_importacao::kSucessoCarneLeao
                                                                   : importacao == "atividade rural"
                                                                       ? mensagens_importacao::kSucessoAtividadeRural
                                                                       : mensagens_importacao::kSucessoDemonstrativo)),
             qPrintable(textos(ambiente).join('|')));
    // The figure is read after reiniciar, so the value checked is the one found once the facade
    // restarts.
    fachada().declaracoes().reiniciar();
    QCOMPARE(caso.figura(id), caso.esperado);
}

void TesteImportacoes::arquivoDanificadoNaoMudaADeclaracao_data() {
    QTest::addColumn<QString>("importacao");
    QTest::addColumn<int>("linha");     // the line damaged
    QTest::addColumn<QString>("troca");  // its new text: the line cut short, or one figure changed
    QTest::newRow("carnê-leão, linha curta") << "carnê-leão" << 1 << "0202031";
    QTest::newRow("atividade rural, linha curta") << "atividade rural" << 2 << "02249";
    QTest::newRow("ganhos de capital, valor alterado") << "ganhos de capital" << 1 << "1500>9500";
    QTest::newRow("moeda estrangeira, valor alterado") << "moeda estrangeira" << 1 << "2000>7000";
}

void TesteImportacoes::arquivoDanificadoNaoMudaADeclaracao() {
    QFETCH(QString, importacao);
    QFETCH(int, linha);
    QFETCH(QString, troca);
    const Importacao& caso = importacoes().at(importacao);
    AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, kCpf);
    std::vector<std::string> linhas = caso.linhas;
    // Changing the copy keeps the shared static table intact for later rows.
    std::string& danificada = linhas[static_cast<std::size_t>(linha)];
    if (troca.contains('>')) {
        const std::string de = troca.section('>', 0, 0).toStdString();
        const auto onde = danificada.find(de);
        QVERIFY(onde != std::string::npos);
        // For "1500>9500", section 0 gives "1500", which is found in the line and overwritten in
        // place by "9500"; the import is expected to reject the altered file.
        danificada.replace(onde, de.size(), troca.section('>', 1).toStdString());
    } else {
        danificada = troca.toStdString();
    }
    const QString caminho = QDir(ambiente.pasta.path()).filePath(caso.arquivo);
    gravar(caminho, linhas);
    // Taken after the damaged file is written, so that file belongs to the snapshot and only the
    // import's effects could make the two differ.
    const auto antes = loja();

    const auto tela = caso.tela(id);
    tela->abrirPasta(ambiente.pasta.path());
    tela->arquivos()->selectAll();
    QTest::mouseClick(tela->botaoImportar(), Qt::LeftButton);
    // On a rejected import the dialog stays open with Importar enabled for another try. Exactly
    // one message is recorded, it is an error, and no stored byte has changed.
    QVERIFY(tela->result() != QDialog::Accepted);
    QVERIFY(tela->botaoImportar()->isEnabled());
    const auto& registro = ambiente.mensagens->registro();
    QCOMPARE(registro.size(), std::size_t{1});
    QCOMPARE(registro.front().tipo, TipoMensagem::Erro);
    QVERIFY(loja() == antes);
    // The message is the import's own.
    try {
        // The same file through the import alone must throw; the shown text only has to start with
        // the exception text minus a final period.
        caso.importar(fachada(), id, caminho.toStdString());
        QFAIL("o arquivo danificado foi aceito");
    } catch (const std::exception& falha) {
        QString mensagem = QString::fromUtf8(falha.what());
        if (mensagem.endsWith('.')) mensagem.chop(1);
        QVERIFY2(QString::fromStdString(registro.front().texto).startsWith(mensagem),
                 qPrintable(QString::fromStdString(registro.front().texto) + " / " + mensagem));
    }
}

// seleciona is true when the ficha was empty, where no question is asked and the queued answer
// goes unused, or when the user said Sim to replacing it.
void TesteImportacoes::introducaoPerguntaAntesDeSubstituir_data() {
    QTest::addColumn<QString>("importacao");
    QTest::addColumn<bool>("preenchida");
    QTest::addColumn<bool>("resposta");
    QTest::addColumn<bool>("seleciona");  // the selection screen opens
    QTest::newRow("carnê-leão vazio") << "carnê-leão" << false << false << true;
    QTest::newRow("carnê-leão preenchido, não") << "carnê-leão" << true << false << false;
    QTest::newRow("carnê-leão preenchido, sim") << "carnê-leão" << true << true << true;
    QTest::newRow("atividade rural preenchida, não") << "atividade rural" << true << false << false;
    QTest::newRow("atividade rural preenchida, sim") << "atividade rural" << true << true << true;
}

void TesteImportacoes::introducaoPerguntaAntesDeSubstituir() {
    QFETCH(QString, importacao);
    QFETCH(bool, preenchida);
    QFETCH(bool, resposta);
    QFETCH(bool, seleciona);
    AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, kCpf);
    const bool carneLeao = importacao == "carnê-leão";
    // A value of 10.0 in month 5, saved to the store, is enough for the ficha to count as filled.
    if (preenchida && carneLeao) {
        fachada()
            .rendimentos()
            .mesesRendimentosPF(id, Beneficiario::Titular)
            ->mes(5)
            ->setValor(ColunaPF::RendPF, 10.0);
        fachada().rendimentos().salvarRendimentosPF(id, Beneficiario::Titular);
    } else if (preenchida) {
        fachada().atividadeRural().mesReceitasDespesasAR(id, 5)->setReceitaBrutaMensal(10.0);
        fachada().atividadeRural().salvarReceitasDespesasAR(id);
    }
    // Queued before the click, so the introduction's question takes this answer instead of waiting
    // for the user.
    ambiente.mensagens->enfileirar(resposta ? BotaoMsg::Sim : BotaoMsg::Nao);
    std::unique_ptr<TFMImportacaoIntroducao> introducao;
    if (carneLeao)
        introducao = std::make_unique<TFMImportacaoCarneLeao>(nullptr, id);
    else
        introducao = std::make_unique<TFMImportacaoAtividadeRural>(nullptr, id);
    introducao->show();
    // The selection screen, when it opens, is closed at once.
    teste_ui::RespostasModais respostas(
        teste_ui::RespostasModais::Mapa{{introducao->windowTitle(), QStringList{QStringLiteral("&Fechar")}}});
    introducao->botaoSelecionar()->click();
    // vistos counts the selection screens that opened, and the filled-ficha question appears
    // exactly when the ficha was filled.
    QCOMPARE(respostas.vistos.size(), seleciona ? 1 : 0);
    QCOMPARE(textos(ambiente).contains(QString::fromUtf8(mensagens_importacao::kFichaPreenchida)), preenchida);
}

// Over a filled demonstrative the screen asks file by file; "Não" skips the
// file, nothing is imported, and the screen stays open.
void TesteImportacoes::ganhoCapitalRecusadoFicaComoEstava() {
    // The demonstrative is first filled for real from the original file, with VR_EXCLUSIVO
    // 1500.00. The file is then overwritten with a 9.00 version, and that version is the one
    // offered to the screen.
    const Importacao& caso = importacoes().at(QStringLiteral("ganhos de capital"));
    AmbienteUi ambiente;
    const IdDeclaracao id = ambiente.novaDeclaracao(true, kCpf);
    const QString caminho = QDir(ambiente.pasta.path()).filePath(caso.arquivo);
    gravar(caminho, caso.linhas);
    ImportadorGanhoCapital::importar(fachada(), id, caminho.toStdString());
    gravar(caminho, {headerGanhoCapital(kCpf), linhaGanhoCapital("16", kCpf, {{"VR_EXCLUSIVO", 9.00}})});
    const auto antes = loja();
    // The answer Não to the question about the filled demonstrative.
    ambiente.mensagens->enfileirar(BotaoMsg::Nao);

    const auto tela = caso.tela(id);
    tela->abrirPasta(ambiente.pasta.path());
    tela->arquivos()->selectAll();
    QTest::mouseClick(tela->botaoImportar(), Qt::LeftButton);
    QVERIFY(tela->result() != QDialog::Accepted);
    // The only message is the filled-demonstrative question, compared trimmed. The store's bytes
    // and the 1500.00 figure read after a restart are unchanged.
    QCOMPARE(textos(ambiente), QStringList{QString::fromUtf8(mensagens_importacao::kGanhoCapitalPreenchido).trimmed()});
    QVERIFY(loja() == antes);
    fachada().declaracoes().reiniciar();
    QCOMPARE(caso.figura(id), caso.esperado);
}

int main(int argc, char** argv) {
    // A QApplication is built before the test object, which then runs through qExec with the
    // command-line arguments.
    QApplication aplicacao(argc, argv);
    TesteImportacoes teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteImportacoes.moc"
