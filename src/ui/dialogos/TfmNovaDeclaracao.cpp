/*
 * Runs the new-return command. First comes the import question; the answer leads to the import of
 * the previous exercise's files or to the CPF-and-name dialog. The dialog watches the
 * application's focus changes. It checks the CPF when focus goes from it to the name or OK, and
 * the name when focus goes from it to the CPF or OK; a failed check sends the focus back. accept
 * repeats the checks in order, asks for the model, and only then confirms the new return in the
 * store and keeps its identity for resultado().
 */
#include "ui/dialogos/TfmNovaDeclaracao.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "core/Validador.hpp"
#include "fachada/FabricaORVA.hpp"
#include "imports/ImportaExercicioAnterior.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/base/AplicacaoORVA.hpp"
#include "ui/dialogos/PerguntasImportacaoJanela.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrOpcaoDeclaracao.hpp"

namespace orva {

namespace {

constexpr int kContextoImportacao = ImportaExercicioAnterior::kContextoAjuda;

enum class Importar { Sim, Nao, Desistiu };

// Help shows the topic and loops back to the same question; Yes and No end it; any other answer,
// such as closing the box, counts as giving up.
Importar perguntarImportacao() {
    for (;;) {
        PedidoDialogo pedido;
        pedido.tipo = TipoMensagem::Confirmacao;
        pedido.titulo = TfmNovaDeclaracao::kTituloImportacao;
        pedido.texto = TfmNovaDeclaracao::kPerguntaImportacao;
        pedido.botoes = {BotaoMsg::Sim, BotaoMsg::Nao, BotaoMsg::Ajuda};
        pedido.contextoAjuda = kContextoImportacao;
        switch (TMsgErro::mostrarDialogo(pedido)) {
            case BotaoMsg::Sim: return Importar::Sim;
            case BotaoMsg::Nao: return Importar::Nao;
            case BotaoMsg::Ajuda: TfmAjuda::mostrar(kContextoImportacao); break;  // then asked again
            default: return Importar::Desistiu;
        }
    }
}

}  // namespace

const char* const TfmNovaDeclaracao::kPerguntaImportacao =
    "O programa permite a importação de determinados dados da Declaração de Ajuste Anual do exercício de 2003, "
    "inclusive a declaração de bens.\r\r"
    "Para saber que  dados podem ser   importados,  clique  no botão <Ajuda> ou pressione a tecla F1.\r\r"
    "A  importação  é   feita  para  o  mesmo  modelo  de  declaração utilizado em 2003, Completo ou "
    "Simplificado.\r\r"
    "Após  a  importação  dos  dados,  se  desejar  mudar de modelo, escolha, no menu Ferramentas, a opção "
    "Converter para ...\r\r"
    "Deseja importar dados da declaração de 2003?";

TfmNovaDeclaracao::TfmNovaDeclaracao(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfmNovaDeclaracao"));
    setWindowTitle(QStringLiteral("Nova declaração"));
    auto* contribuinte = new QGroupBox(QStringLiteral("Contribuinte"), this);
    cpf_ = new QLineEdit(contribuinte);
    cpf_->setObjectName(QStringLiteral("edCPF"));
    // Each 9 is a required digit; the text read later still holds the dots and dash, which
    // cpfDigitado removes.
    cpf_->setInputMask(QStringLiteral("999.999.999-99"));
    cpf_->setFixedWidth(120);
    nome_ = new QLineEdit(contribuinte);
    nome_->setObjectName(QStringLiteral("edNome"));
    nome_->setMaxLength(60);
    nome_->setToolTip(QStringLiteral("O nome deve ser digitado sem abreviações"));
    nome_->setMinimumWidth(380);
    auto* campos = new QFormLayout(contribuinte);
    campos->addRow(QStringLiteral("CPF"), cpf_);
    campos->addRow(QStringLiteral("Nome"), nome_);

    auto* botoes = new QDialogButtonBox(this);
    ok_ = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("btOK"));
    ok_->setDefault(true);
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TfmAjuda::ligar(*this, *ajuda, kTopicoAjuda);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(contribuinte);
    disposicao->addWidget(botoes);
    // The connection is application-wide, so a move to any widget is seen; the destructor drops
    // it.
    connect(qApp, &QApplication::focusChanged, this, &TfmNovaDeclaracao::aoMudarFoco);
    cpf_->setFocus();
}

// The fields go after this part of the object; their last focus changes must
// not reach the checks.
TfmNovaDeclaracao::~TfmNovaDeclaracao() { disconnect(qApp, nullptr, this, nullptr); }

std::unique_ptr<IdDeclaracao> TfmNovaDeclaracao::executar(QWidget* pai, const EscolherArquivos& escolherArquivos) {
    switch (perguntarImportacao()) {
        case Importar::Desistiu: return nullptr;
        case Importar::Sim: {
            // A missing chooser counts as choosing no files.
            const std::vector<std::string> arquivos = escolherArquivos ? escolherArquivos() : std::vector<std::string>{};
            // Choosing no file ends the command; it does not go on to the dialog.
            if (arquivos.empty()) return nullptr;
            // The return imported is opened at once: that says it, no message of success.
            PerguntasImportacaoJanela perguntas;
            const auto importado =
                ImportaExercicioAnterior::importar(FabricaORVA::fachada(), arquivos, false, perguntas);
            // Only a return the import left open is reported; otherwise the result is none.
            return importado.aberta ? std::make_unique<IdDeclaracao>(*importado.aberta) : nullptr;
        }
        case Importar::Nao: break;
    }
    TfmNovaDeclaracao dialogo(pai);
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    return dialogo.resultado();
}

std::string TfmNovaDeclaracao::cpfDigitado() const {
    IdDeclaracao id;
    id.setCpf(cpf_->text().toStdString());  // the mask goes
    return id.cpf();
}

void TfmNovaDeclaracao::aoMudarFoco(QWidget* antes, QWidget* agora) {
    // verificando_ stops re-entry, since the message boxes and the setFocus calls below change
    // focus again and would run the checks in a loop.
    if (verificando_ || !isVisible()) return;
    verificando_ = true;
    // Leaving the CPF for any other widget, such as "&Cancelar", runs no check.
    if (antes == cpf_ && (agora == nome_ || agora == ok_)) {
        if (!verificarCpf()) cpf_->setFocus();
    } else if (antes == nome_ && (agora == cpf_ || agora == ok_)) {
        if (!verificarNome()) nome_->setFocus();
    }
    verificando_ = false;
}

bool TfmNovaDeclaracao::verificarCpf() {
    IdDeclaracao id;
    id.setCpf(cpfDigitado());
    try {
        // The format is checked first, and its failure is shown as an error.
        id.verificarCpf();
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return false;
    }
    try {
        // The result is not kept here; what matters is only whether the store accepts this CPF,
        // and a refusal is shown as a warning.
        FabricaORVA::fachada().declaracoes().iniciarNovaDeclaracao(id.cpf());
    } catch (const std::exception& e) {
        // A CPF already kept: the user may open that return or correct the CPF.
        TMsgErro::mostrarAviso("%s", std::string(e.what()));
        return false;
    }
    return true;
}

bool TfmNovaDeclaracao::verificarNome() {
    try {
        Validador::validarNome(nome_->text().toStdString());
    } catch (const ENomeEspolioInvalido& e) {
        TMsgErro::mostrarAviso("%s", std::string(e.what()));
        return false;
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return false;
    }
    return true;
}

void TfmNovaDeclaracao::accept() {
    // Held true until accept returns by any path, so the message boxes and setFocus calls here do
    // not set off aoMudarFoco's checks; the old value comes back on exit.
    const QScopedValueRollback<bool> verificando(verificando_, true);

    IdDeclaracao digitado;
    digitado.setCpf(cpfDigitado());
    try {
        digitado.verificarCpf();
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        cpf_->setFocus();
        return;
    }
    std::unique_ptr<IdDeclaracao> id;
    try {
        // Here the store's result is kept, and it becomes the return confirmed below.
        id = FabricaORVA::fachada().declaracoes().iniciarNovaDeclaracao(digitado.cpf());
    } catch (...) {
        // A duplicate found at this point is the program's general failure; the dialog stays.
        AplicacaoORVA::tratarExcecao(std::current_exception());
        cpf_->setFocus();
        return;
    }
    // The name is checked after the CPF, so a bad CPF is always reported first.
    if (!verificarNome()) {
        nome_->setFocus();
        return;
    }
    const std::optional<bool> completa = TfrOpcaoDeclaracao::perguntar(this);
    // Giving up on the model question closes the whole dialog as cancelled, not just the question.
    if (!completa) {
        reject();
        return;
    }
    // The name goes to the store as typed, without trimming.
    FabricaORVA::fachada().declaracoes().confirmarNovaDeclaracao(*id, digitado.cpf(),
                                                                 nome_->text().toStdString(), *completa);
    // Set before QDialog::accept, so resultado() has it once exec returns Accepted.
    resultado_ = std::move(id);
    QDialog::accept();
}

}  // namespace orva
