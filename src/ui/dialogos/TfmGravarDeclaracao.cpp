/*
 * Lets the user pick one return and one destination, and writes the return's delivery file there.
 * destinosDisponiveis builds the destinations from the program folder plus the removable volumes
 * found in the system's mount table. The constructor turns them into radio buttons whose ids are
 * vector indexes. Each change of return or destination asks GravacaoEntrega whether writing may be
 * offered, and that answer enables "&Gravar". gravar then runs the same use case for real,
 * refreshes the list icon and keeps the written file's name. After that it offers transmission or
 * explains how to deliver.
 */
#include "ui/dialogos/TfmGravarDeclaracao.hpp"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "files/MensagensGravacao.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/VolpexAdaptor.hpp"
#include "model/IFachadaORVA.hpp"
#include "ui/dialogos/PerguntasGravacaoJanela.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaIdDeclaracoes.hpp"
#include "usecases/GravacaoEntrega.hpp"
#include "usecases/PerguntasConversaoMensagens.hpp"
#include "usecases/TransmissaoDeclaracao.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

// The mount points listed by the system decode "\040" and its kin.
QString pontoDeMontagem(const QByteArray& campo) {
    // Mount table fields escape some characters as a backslash followed by three octal digits, and
    // each group becomes one byte: "DISCO\040A" gives "DISCO A", because octal 040 is 32. A
    // backslash too near the end to have three characters after it is copied as is.
    QByteArray r;
    for (int i = 0; i < campo.size(); ++i) {
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            r.append(static_cast<char>(campo.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
        } else {
            r.append(campo[i]);
        }
    }
    // The bytes are decoded as UTF-8 only after every escape has been replaced.
    return QString::fromUtf8(r);
}

}  // namespace

// The program's folder is always the first entry, so index 0 exists in any list built here and is
// the default choice.
std::vector<DestinoGravacao> TfmGravarDeclaracao::destinosDisponiveis() {
    const std::string gravadas =
        (fs::path(TIni::instancia().dirAplicacao()) / MensagensGravacao::kPastaGravadas).string();
    std::vector<DestinoGravacao> destinos{
        {QStringLiteral("Pasta do programa (%1)").arg(QString::fromStdString(gravadas)), gravadas, false}};

    const QString usuario = qEnvironmentVariable("USER");
    // Without USER no per-user mount root can be formed, so only the program folder is offered.
    if (usuario.isEmpty()) return destinos;
    const QStringList raizes = {QStringLiteral("/media/") + usuario + '/', QStringLiteral("/run/media/") + usuario + '/'};
    QFile montagens(QStringLiteral("/proc/self/mounts"));
    // An unreadable mount table also leaves just the program folder.
    if (!montagens.open(QIODevice::ReadOnly)) return destinos;
    QStringList volumes;
    for (const QByteArray& linha : montagens.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        // Field 1 of each line is the mount point; blank or short lines are skipped.
        if (campos.size() < 2) continue;
        const QString ponto = pontoDeMontagem(campos[1]);
        for (const QString& raiz : raizes) {
            // Only points strictly below a root count: "/media/u/" itself is skipped,
            // "/media/u/PEN" is taken, and a point that shows up twice is listed once.
            if (ponto.startsWith(raiz) && ponto.size() > raiz.size() && !volumes.contains(ponto)) volumes << ponto;
        }
    }
    // Sorting puts the volumes in name order, after the program folder.
    volumes.sort();
    for (const QString& volume : volumes)
        destinos.push_back({QStringLiteral("Unidade removível %1").arg(volume), volume.toStdString(), true});
    return destinos;
}

TfmGravarDeclaracao::TfmGravarDeclaracao(AbrirPendencias abrirPendencias, std::vector<DestinoGravacao> destinos,
                                         QWidget* pai)
    : QDialog(pai), abrirPendencias_(std::move(abrirPendencias)), destinos_(std::move(destinos)) {
    setObjectName(QStringLiteral("TfmGravarDeclaracao"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    lista_ = new TfrListaIdDeclaracoes(this);
    // One return at a time, so selecionada() gives the single one chosen.
    lista_->setSelecaoMultipla(false);
    lista_->preencher();

    auto* unidades = new QGroupBox(this);
    auto* linhasUnidades = new QVBoxLayout(unidades);
    auto* explicacao = new QLabel(QStringLiteral("Selecione a unidade onde será feita a gravação. Se disco flexível, "
                                                 "coloque um disquete formatado e vazio na unidade escolhida."),
                                  unidades);
    explicacao->setWordWrap(true);
    linhasUnidades->addWidget(explicacao);
    grupoDestinos_ = new QButtonGroup(this);
    // A button's id equals its index in destinos_, which destino() relies on.
    for (std::size_t i = 0; i < destinos_.size(); ++i) {
        auto* opcao = new QRadioButton(destinos_[i].rotulo, unidades);
        grupoDestinos_->addButton(opcao, static_cast<int>(i));
        linhasUnidades->addWidget(opcao);
    }
    // The first destination starts checked; with an empty list no button exists and nothing is
    // checked.
    if (!destinos_.empty()) grupoDestinos_->button(0)->setChecked(true);

    auto* botoes = new QDialogButtonBox(this);
    gravar_ = botoes->addButton(QStringLiteral("&Gravar"), QDialogButtonBox::ActionRole);
    // Stays off until aoSelecionar finds a return and the use case frees the writing.
    gravar_->setEnabled(false);
    botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(gravar_, &QPushButton::clicked, this, &TfmGravarDeclaracao::gravar);
    TfmAjuda::ligar(*this, *ajuda, kTopicoAjuda);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this, &TfmGravarDeclaracao::aoSelecionar);
    // Both signals run the same check, so the button follows the return and the destination
    // together; the id sent by idClicked is dropped.
    connect(grupoDestinos_, &QButtonGroup::idClicked, this, &TfmGravarDeclaracao::aoSelecionar);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(new QLabel(QStringLiteral("Selecione o CPF da declaração a ser gravada:"), this));
    disposicao->addWidget(lista_, 1);
    disposicao->addWidget(unidades);
    disposicao->addWidget(botoes);
    resize(620, 480);
}

void TfmGravarDeclaracao::executar(QWidget* pai, AbrirPendencias abrirPendencias,
                                   PerguntasTransmissaoJanela::ImprimirRecibo imprimir) {
    // The destinations are read once, when the dialog opens; a volume mounted later shows up only
    // on the next run.
    TfmGravarDeclaracao dialogo(std::move(abrirPendencias), destinosDisponiveis(), pai);
    dialogo.setImprimirRecibo(std::move(imprimir));
    dialogo.exec();
}

const DestinoGravacao& TfmGravarDeclaracao::destino() const {
    // checkedId() is -1 when no button is checked, and max turns that into 0; at() throws on an
    // empty vector, so callers check destinos_ first.
    return destinos_.at(static_cast<std::size_t>(std::max(0, grupoDestinos_->checkedId())));
}

void TfmGravarDeclaracao::aoSelecionar() {
    const IdDeclaracao* id = lista_->selecionada();
    // Disabled at once when nothing is selected; with a selection, the final state is whatever
    // liberar returns for that return and folder.
    gravar_->setEnabled(id != nullptr);
    if (!id || destinos_.empty()) return;
    PerguntasGravacaoJanela perguntas(this);
    PerguntasConversaoMensagens conversao;
    // A fresh question port and converter are built on every change, and liberar gets the chosen
    // folder only.
    gravar_->setEnabled(GravacaoEntrega(FabricaORVA::fachada(), perguntas, conversao).liberar(*id, destino().pasta));
}

bool TfmGravarDeclaracao::gravar() {
    const IdDeclaracao* selecionada = lista_->selecionada();
    if (!selecionada || destinos_.empty()) return false;
    // A copy of the id, so the icon refresh below does not depend on the list's selection after
    // the use case and its questions have run.
    IdDeclaracao id = *selecionada;
    const DestinoGravacao& alvo = destino();
    // The list of pending issues opens in the main window, and the dialog gives way to it.
    PerguntasGravacaoJanela perguntas(this, [this](const IdDeclaracao& comPendencias) {
        // The opener is optional; the dialog closes through reject() even when none was given.
        if (abrirPendencias_) abrirPendencias_(comPendencias);
        reject();
    });
    PerguntasConversaoMensagens conversao;
    // Starts as Recusada, so a thrown exception is handled like a refused writing: the message is
    // shown, the icon is refreshed and false is returned.
    GravacaoEntrega::Resultado resultado{GravacaoEntrega::Desfecho::Recusada, {}};
    try {
        resultado = GravacaoEntrega(FabricaORVA::fachada(), perguntas, conversao)
                        .gravar(id, {alvo.pasta, alvo.removivel ? DestinoEntrega::Tipo::Removivel
                                                                : DestinoEntrega::Tipo::PastaDoPrograma});
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
    }
    // A conversion or the writing changed the return's icon, whatever came after.
    lista_->atualizarIcone(id);
    // Only Gravada goes on; every other outcome returns false with no success message here.
    if (resultado.desfecho != GravacaoEntrega::Desfecho::Gravada) return false;
    // Kept for transmitirGravada and for arquivoGravado().
    arquivoGravado_ = resultado.arquivo;
    if (VolpexAdaptor::instalado()) {
        // Yes transmits now; No shows only the delivery instructions, without the success text
        // used in the branch below.
        if (TMsgErro::perguntar(MensagensTransmissao::kTransmitirAgora))
            transmitirGravada();
        else
            TMsgErro::mostrarInformacao("%s", std::string(kComoEntregar));
        return true;
    }
    // Without the transmission program the user is told how to deliver.
    TMsgErro::mostrarInformacao("%s. %s", std::string(kConcluida), std::string(kComoEntregar));
    return true;
}

void TfmGravarDeclaracao::transmitirGravada() {
    try {
        // The receipt printer given through setImprimirRecibo goes with the transmission
        // questions.
        PerguntasTransmissaoJanela perguntas(this, imprimirRecibo_);
        const TransmissaoDeclaracao::Resultado entrega =
            TransmissaoDeclaracao(FabricaORVA::fachada(), perguntas, 0, this).entregar(arquivoGravado_, true);
        // The icon is refreshed only when the transmission result names a return.
        if (entrega.id) lista_->atualizarIcone(*entrega.id);
    } catch (const std::exception& e) {
        // A transmission failure is shown and ends here; the file stays written, and gravar still
        // returns true.
        TMsgErro::mostrarErro("%s", std::string(e.what()));
    }
}

}  // namespace orva
