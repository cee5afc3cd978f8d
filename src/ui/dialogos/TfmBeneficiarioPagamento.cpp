/*
 * Lets the user pick one dependent or alimony recipient from a two-column tree whose hidden first
 * column holds each person's key. The constructor chooses the text, title and help topic by the
 * list kind, and adds the include, alter and exclude buttons only for recipients. preencher
 * rebuilds the rows from the facade and reselects a given key. escolher runs the dialog modally,
 * saves the recipients' list whatever the answer, and returns the key read by chaveEscolhida only
 * when the dialog was accepted. Each change to the recipients goes through TGUITools::aplicar and
 * is followed by a refill, so the rows follow the facade.
 */
#include "ui/dialogos/TfmBeneficiarioPagamento.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "core/Validador.hpp"
#include "model/Alimentando.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfmNomeAlimentando.hpp"

namespace orva {

namespace {

constexpr int kColunaChave = 0;
constexpr int kColunaNome = 1;

const char* const kTextoDependentes =
    "Escolha o dependente cujas despesas com instrução foram pagas. A lista vem da ficha \"Dependentes\": para "
    "incluir, alterar ou excluir um dependente, use aquela ficha.";
const char* const kTextoAlimentandos =
    "Escolha o alimentando cujas despesas com instrução foram pagas. Use os botões para incluir um alimentando, "
    "alterar o seu nome ou excluí-lo.";

// Adds a button with the given role to the box and names its object. The box, as its parent, owns
// the button.
QPushButton* criarBotao(QDialogButtonBox& caixa, const QString& texto, const QString& nomeObjeto,
                        QDialogButtonBox::ButtonRole papel) {
    QPushButton* botao = caixa.addButton(texto, papel);
    botao->setObjectName(nomeObjeto);
    return botao;
}

}  // namespace

TfmBeneficiarioPagamento::TfmBeneficiarioPagamento(IFachadaORVA& fachada, const IdDeclaracao& id, Lista lista,
                                                   int chaveAtual, QWidget* pai)
    : QDialog(pai), fachada_(fachada), id_(id), lista_(lista), pessoas_(new QTreeWidget(this)) {
    const bool alimentandos = lista == Lista::Alimentandos;
    const int topico = alimentandos ? kTopicoAlimentandos : kTopicoDependentes;
    setObjectName(QStringLiteral("fmBeneficiarioPagamento"));
    setWindowTitle(QString::fromUtf8(alimentandos ? kTituloAlimentandos : kTituloDependentes));

    auto* texto = new QLabel(QString::fromUtf8(alimentandos ? kTextoAlimentandos : kTextoDependentes), this);
    texto->setWordWrap(true);
    pessoas_->setObjectName(QStringLiteral("lvBeneficiarios"));
    pessoas_->setColumnCount(2);
    pessoas_->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Nome")});
    // The key column is there only to carry each person's key. Hiding it shows names alone, and
    // chaveEscolhida reads the key back from column 0.
    pessoas_->setColumnHidden(kColunaChave, true);
    pessoas_->setRootIsDecorated(false);
    pessoas_->setAccessibleName(alimentandos ? QStringLiteral("Alimentandos") : QStringLiteral("Dependentes"));
    pessoas_->setAccessibleDescription(QStringLiteral("Nome do Dependente / Alimentando"));
    texto->setBuddy(pessoas_);
    // A double click on a row accepts the dialog, as OK does.
    connect(pessoas_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* edicao = new QDialogButtonBox(Qt::Vertical, this);
    // Dependents are edited in their own ficha, so only the recipients' list gets editing buttons.
    if (alimentandos) {
        connect(criarBotao(*edicao, QStringLiteral("&Incluir"), QStringLiteral("btIncluir"),
                           QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, [this] { incluir(); });
        connect(criarBotao(*edicao, QStringLiteral("&Alterar"), QStringLiteral("btAlterar"),
                           QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, [this] { alterar(); });
        connect(criarBotao(*edicao, QStringLiteral("E&xcluir"), QStringLiteral("btExcluir"),
                           QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, [this] { excluir(); });
    }
    auto* botoes = new QDialogButtonBox(this);
    // OK is the default button, so Enter accepts the dialog.
    criarBotao(*botoes, QStringLiteral("&OK"), QStringLiteral("btOK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    criarBotao(*botoes, QStringLiteral("&Cancelar"), QStringLiteral("btCancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda =
        criarBotao(*botoes, QStringLiteral("A&juda"), QStringLiteral("btAjuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TfmAjuda::ligar(*this, *ajuda, topico);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(texto);
    auto* meio = new QHBoxLayout;
    meio->addWidget(pessoas_, 1);
    meio->addWidget(edicao);
    disposicao->addLayout(meio, 1);
    disposicao->addWidget(botoes);
    resize(520, 340);
    // preencher selects the row of chaveAtual. When no person has that key, no row starts
    // selected, and OK answers nothing until the user picks a row.
    preencher(chaveAtual);
    pessoas_->setFocus();
}

std::optional<int> TfmBeneficiarioPagamento::escolher(IFachadaORVA& fachada, const IdDeclaracao& id, Lista lista,
                                                      int chaveAtual, QWidget* pai) {
    TfmBeneficiarioPagamento dialogo(fachada, id, lista, chaveAtual, pai);
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    // The recipients are saved even when the dialog was cancelled. incluir, alterar and excluir
    // have already changed the facade's list while the dialog was open.
    if (lista == Lista::Alimentandos) TGUITools::aplicar([&] { fachada.deducoes().salvarAlimentandos(id); });
    return aceito ? dialogo.chaveEscolhida() : std::nullopt;
}

std::optional<int> TfmBeneficiarioPagamento::chaveEscolhida() const {
    const QTreeWidgetItem* linha = pessoas_->currentItem();
    // A current item that is not selected counts as no choice, the same as having no current item
    // at all.
    if (!linha || !linha->isSelected()) return std::nullopt;
    return linha->text(kColunaChave).toInt();
}

void TfmBeneficiarioPagamento::preencher(int chaveSelecionada) {
    // The tree is always rebuilt from scratch, so the rows match the facade after any edit.
    pessoas_->clear();
    const auto acrescentar = [this, chaveSelecionada](int chave, const std::string& nome) {
        auto* linha = new QTreeWidgetItem(pessoas_, {QString::number(chave), QString::fromStdString(nome)});
        // Only the row whose key equals chaveSelecionada becomes current and selected. With 0, as
        // excluir passes, nothing is selected unless some person has key 0.
        if (chave == chaveSelecionada) {
            pessoas_->setCurrentItem(linha);
            linha->setSelected(true);
        }
    };
    if (lista_ == Lista::Dependentes) {
        for (const Dependente* d : *fachada_.deducoes().listarDependentes(id_))
            acrescentar(d->chave(), d->nome());
    } else {
        for (const Alimentando* a : *fachada_.deducoes().listarAlimentandos(id_))
            acrescentar(a->chave(), a->nome());
    }
}

void TfmBeneficiarioPagamento::incluir() {
    // The number is the list's next one, shown before the name is typed.
    auto novo = fachada_.deducoes().novoAlimentando(id_);
    const int chave = novo->chave();
    const auto nome = TfmNomeAlimentando::editar(chave, QString(), this);
    // Cancelling the name dialog or leaving the name empty drops the new recipient; it is never
    // passed to incluirAlimentando.
    if (!nome || nome->isEmpty()) return;
    novo->setNome(nome->toStdString());
    TGUITools::aplicar([&] {
        // Ownership of the new recipient moves to the facade here. That is why its key was read
        // into chave beforehand, for the refill below.
        fachada_.deducoes().incluirAlimentando(id_, std::move(novo));
        fachada_.deducoes().salvarAlimentandos(id_);
    });
    preencher(chave);
}

void TfmBeneficiarioPagamento::alterar() {
    const auto chave = chaveEscolhida();
    Alimentando* alimentando = chave ? fachada_.deducoes().alimentandoPorChave(id_, *chave) : nullptr;
    // With no row chosen, or no recipient under that key, nothing changes.
    if (!alimentando) return;
    const auto nome = TfmNomeAlimentando::editar(*chave, QString::fromStdString(alimentando->nome()), this);
    // Cancelling keeps the old name. Unlike in incluir, an empty name goes on to validation and is
    // then stored.
    if (!nome) return;
    try {
        Validador::validarNome(nome->toStdString());
    } catch (const EInvalido& falha) {
        TMsgErro::mostrarErro("%s", std::string(falha.what()));
    }
    // The name is kept as typed all the same: the verification reports it.
    alimentando->setNome(nome->toStdString());
    TGUITools::aplicar([&] { fachada_.deducoes().atualizarAlimentandos(id_); });
    preencher(*chave);
}

void TfmBeneficiarioPagamento::excluir() {
    const auto chave = chaveEscolhida();
    Alimentando* alimentando = chave ? fachada_.deducoes().alimentandoPorChave(id_, *chave) : nullptr;
    // Nothing is deleted unless a recipient is chosen and the user confirms.
    if (!alimentando || !TMsgErro::perguntar("Deseja excluir este alimentando?")) return;
    // The payments that name the recipient no longer name anybody.
    TGUITools::aplicar([&] { fachada_.deducoes().excluirAlimentando(id_, alimentando); });
    // The deleted recipient's pointer is not touched again. The refill with 0 leaves no row
    // selected.
    preencher(0);
}

}  // namespace orva
