// What a screen reader and a voice-control user find in each ficha: walking
// the accessible tree, every input control has a name holding its visible
// caption and, as its description, the label its entity uses in verification
// (the same text the pending-issue jump matches); no two controls of a ficha
// share a description; the Tab key visits the fields in reading order.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "JanelaFichas.hpp"
#include "model/Conjuge.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendPJ.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/base/TabelaCampos.hpp"

using namespace orva;
using teste_ui::JanelaFichas;

namespace {

struct Controle {
    QWidget* widget;
    QString nome;
    QString descricao;
};

bool ehEntrada(QAccessible::Role papel) {
    switch (papel) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::SpinBox:
        case QAccessible::Table:
            return true;
        default:
            return false;
    }
}

// The input controls the user can reach, as the accessible tree shows them.
void visitar(QAccessibleInterface* no, std::vector<Controle>& controles) {
    if (!no || no->state().invisible) return;
    const bool entrada = ehEntrada(no->role()) && !no->state().readOnly && !no->state().disabled;
    if (entrada) {
        controles.push_back({qobject_cast<QWidget*>(no->object()), no->text(QAccessible::Name),
                             no->text(QAccessible::Description)});
        // The edit inside a drop-down or a grid is the same control.
        return;
    }
    for (int i = 0; i < no->childCount(); ++i) visitar(no->child(i), controles);
}

// The spouse's ficha asks its figures only of a separate return whose spouse
// is known and that declares the common assets.
void conjugeEmSeparado(IFachadaORVA& f, const IdDeclaracao& id) {
    Conjuge& c = f.identificacao().conjuge(id);
    c.setCpf("52998224725");
    c.setBensComunsInformados(kSim);
    c.setEhSimplificada(kSim);
    f.identificacao().salvarConjuge(id);
    f.declaracoes().recuperarDeclaracao(id).setDeclaracaoConjunta(kNao);
    f.declaracoes().salvarDeclaracao(id);
}

// The summary pages ask the refund's bank account only of a return with a refund.
void comRestituicao(IFachadaORVA& f, const IdDeclaracao& id) {
    auto item = std::make_unique<RendPJ>();
    item->setCgcCpf("11222333000181");
    item->setNomeFontePagadora("EMPRESA EXEMPLO LTDA");
    item->setRendimento(40000.0);
    item->setImpostoRetidoFonte(9000.0);
    f.rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
    f.rendimentos().salvarRendPJ(id, Beneficiario::Titular);
}
const char* const kRendPFTitular = "Rend. Trib. Receb. de PF/Exterior - pelo Titular";
const char* const kRendPFDependentes = "Rend. Trib. Receb. de PF/Exterior - pelos Dependentes";

QString semMarca(QString legenda) {
    legenda.remove(QLatin1Char('&'));
    legenda = legenda.trimmed();
    if (legenda.endsWith(QLatin1Char(':'))) legenda.chop(1);
    return legenda.trimmed();
}

}  // namespace

class TesteAcessibilidade : public QObject {
    Q_OBJECT
private slots:
    void fichaNomeiaEDescreveCadaCampo_data();
    void fichaNomeiaEDescreveCadaCampo();
};

void TesteAcessibilidade::fichaNomeiaEDescreveCadaCampo_data() {
    QTest::addColumn<QString>("no");  // the tree node
    QTest::addColumn<bool>("completa");
    QTest::addColumn<int>("minimo");  // input controls at least, as the ficha shows them
    for (const char* no : {"Identificação do Contribuinte", "Outras Informações Obrigatórias", "Bens e Direitos",
                           "pelo Titular", "pelos Dependentes", "Rend. Sujeitos à Trib. Exclusiva/Definitiva",
                           "Dependentes", "Dívidas e Ônus Reais", "Pagamentos e Doações Efetuados"}) {
        QTest::newRow(no) << QString::fromUtf8(no) << true << 4;
    }
    for (const char* no : {"Dados e Identificação do Imóvel Explorado - Brasil",
                           "Dados e Identificação do Imóvel Explorado - Exterior", "Receitas e Despesas - Exterior",
                           "Apuração do Resultado - Exterior", "Bens da Atividade Rural - Exterior",
                           "Dívidas Vinculadas à Atividade Rural - Brasil"}) {
        QTest::newRow(no) << QString::fromUtf8(no) << true << 1;
    }
    QTest::newRow("pelo Titular, simplificada") << QStringLiteral("pelo Titular") << false << 4;
    QTest::newRow("do Titular") << QStringLiteral("do Titular") << false << 4;
    QTest::newRow("dos Dependentes") << QStringLiteral("dos Dependentes") << false << 4;
    QTest::newRow("Imposto Pago") << QStringLiteral("Imposto Pago") << true << 2;
    QTest::newRow("Espólio") << QStringLiteral("Espólio") << true << 3;
    QTest::newRow("Informações do Cônjuge") << QStringLiteral("Informações do Cônjuge") << true << 4;
    // The imported demonstratives: the list of items (the read-only item pages
    // are checked by their own test).
    for (const char* no : {"Ganhos de Capital - Bens Imóveis", "Ganhos de Capital - Bens Móveis",
                           "Ganhos de Capital - Participações Societárias", "Rend. Auferidos em Reais",
                           "Rend. Auferidos em Moeda Estrangeira", "Rend. Auferidos em Reais e em Moeda Estrangeira",
                           "Espécie"}) {
        QTest::newRow(no) << QString::fromUtf8(no) << true << 1;
    }
    // The grid of the markets and the month's typed figures (January's carried ones too).
    QTest::newRow("Renda Variável") << QStringLiteral("Renda Variável") << true << 6;
    QTest::newRow("Cálculo do Imposto") << QStringLiteral("Cálculo do Imposto") << true << 5;
    QTest::newRow("Resumo da Declaração, simplificada") << QStringLiteral("Resumo da Declaração") << false << 5;
    QTest::newRow("Rend. Isentos e não-tributáveis") << QStringLiteral("Rend. Isentos e não-tributáveis") << true << 10;
    // The monthly income fichas share their nodes' captions with the income from legal entities.
    QTest::newRow("PF/Exterior pelo Titular") << QString::fromUtf8(kRendPFTitular) << true << 1;
    QTest::newRow("PF/Exterior pelos Dependentes") << QString::fromUtf8(kRendPFDependentes) << true << 1;
}

void TesteAcessibilidade::fichaNomeiaEDescreveCadaCampo() {
    QFETCH(QString, no);
    QFETCH(bool, completa);
    QFETCH(int, minimo);
    const bool conjuge = no == QStringLiteral("Informações do Cônjuge");
    const bool resumo = no == QStringLiteral("Cálculo do Imposto") || no == QStringLiteral("Resumo da Declaração");
    JanelaFichas j(conjuge  ? JanelaFichas::Preparo(conjugeEmSeparado)
                   : resumo ? JanelaFichas::Preparo(comRestituicao)
                            : JanelaFichas::Preparo(),
                   completa);
    // The notices some fichas show as they open.
    const teste_ui::RespostasModais avisos({{QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"), {QStringLiteral("&OK")}},
                                            {QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira"), {QStringLiteral("&OK")}}});
    if (no == QString::fromUtf8(kRendPFTitular) || no == QString::fromUtf8(kRendPFDependentes)) {
        QVERIFY(j.irParaRendPF(no == QString::fromUtf8(kRendPFDependentes)));
    } else {
        QVERIFY(j.janela->navegarPorTitulo(no));
    }
    TFrameGenerico* frame = j.janela->frameAtual();
    // A rectifying return shows the receipt too.
    for (auto* sim : frame->findChildren<QWidget*>(QStringLiteral("rbSimRetificadora"))) {
        QMetaObject::invokeMethod(sim, "click");
    }

    std::vector<Controle> controles;
    visitar(QAccessible::queryAccessibleInterface(frame), controles);
    QVERIFY(controles.size() >= static_cast<std::size_t>(minimo));
    std::set<QString> descricoes;
    for (const Controle& c : controles) {
        const QByteArray qual = c.widget ? c.widget->objectName().toUtf8() : QByteArray("?");
        QVERIFY2(!c.nome.isEmpty(), qual.constData());
        QVERIFY2(!c.descricao.isEmpty(), qual.constData());
        QVERIFY2(descricoes.insert(c.descricao).second, ("descrição repetida: " + c.descricao).toUtf8().constData());
    }
    // A caption beside a control is in its name.
    for (const QLabel* legenda : frame->findChildren<QLabel*>()) {
        QWidget* alvo = legenda->buddy();
        const bool entrada = std::any_of(controles.begin(), controles.end(),
                                         [alvo](const Controle& c) { return alvo && c.widget == alvo; });
        if (!entrada || !legenda->isVisibleTo(frame) || legenda->text().trimmed().isEmpty()) continue;
        QVERIFY2(alvo->accessibleName().contains(semMarca(legenda->text())),
                 (alvo->objectName() + ": " + alvo->accessibleName()).toUtf8().constData());
    }
    // Each field of the table is in the tree under its verification label.
    for (const VinculoCampo& v : frame->tabelaCampos().vinculos()) {
        if (!v.controle->isVisibleTo(frame) || !v.controle->isEnabled()) continue;
        QVERIFY2(descricoes.count(v.rotulo) == 1, v.rotulo.toUtf8().constData());
    }
    // Tab goes through the fields as they are read: row by row, left to right.
    std::vector<QWidget*> campos;
    for (const VinculoCampo& v : frame->tabelaCampos().vinculos()) {
        if (v.controle->isVisibleTo(frame) && v.controle->isEnabled() && (v.controle->focusPolicy() & Qt::TabFocus)) {
            campos.push_back(v.controle);
        }
    }
    const auto centro = [frame](const QWidget* w) { return w->mapTo(frame, w->rect().center()); };
    std::vector<QWidget*> lidos = campos;
    std::stable_sort(lidos.begin(), lidos.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = centro(a);
        const QPoint pb = centro(b);
        if (std::abs(pa.y() - pb.y()) > 8) return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    std::vector<QWidget*> tabulados;
    QWidget* w = frame;
    do {
        w = w->nextInFocusChain();
        if (std::find(campos.begin(), campos.end(), w) != campos.end() &&
            std::find(tabulados.begin(), tabulados.end(), w) == tabulados.end()) {
            tabulados.push_back(w);
        }
    } while (w != frame && tabulados.size() < campos.size());
    const auto nomes = [](const std::vector<QWidget*>& ws) {
        QStringList n;
        for (const QWidget* x : ws) n << x->objectName();
        return n;
    };
    QCOMPARE(nomes(tabulados), nomes(lidos));
    // Buttons have names too.
    for (const QAbstractButton* botao : frame->findChildren<QAbstractButton*>()) {
        if (!botao->isVisibleTo(frame)) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(botao));
        QVERIFY2(!i->text(QAccessible::Name).isEmpty(), botao->objectName().toUtf8().constData());
    }
}

int main(int argc, char** argv) {
    AplicacaoORVA aplicacao(argc, argv);
    TesteAcessibilidade teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "TesteAcessibilidade.moc"
