/*
 * Builds and runs the screen that picks export files to import. It holds a drive combo, a folder
 * list and a list of the files that match the import's name mask, with a progress label and bar
 * below. Choosing a drive and activating a folder both end in abrirPasta, which sets pasta_ and
 * refills both lists, and every selection change resets the Importar button through escolhaMudou.
 * importar walks the chosen paths, calls the profile's import function for each while habilitar
 * locks the buttons, and closes the screen only when no file failed and at least one was imported.
 */
#include "ui/importacao/TFMImportacaoTelaSelecaoGenerica.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <exception>

#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "ui/base/CursorTemporario.hpp"
#include "ui/dialogos/TfmAjuda.hpp"

namespace orva {

namespace {

// This entry is listed above the folders of any non-root folder; activating it moves to the
// parent.
const QString kPastaAcima = QStringLiteral("..");

}  // namespace

TFMImportacaoTelaSelecaoGenerica::TFMImportacaoTelaSelecaoGenerica(QWidget* pai, const IdDeclaracao& id,
                                                                   Perfil perfil)
    : QDialog(pai), id_(id), perfil_(std::move(perfil)) {
    setObjectName(QStringLiteral("FMImportacaoTelaSelecao"));
    setWindowTitle(perfil_.titulo);
    setProperty("contextoAjuda", perfil_.topicoAjuda);
    resize(620, 420);
    auto* disposicao = new QVBoxLayout(this);
    auto* g = new QGridLayout;

    cbDrives_ = new QComboBox(this);
    cbDrives_->setObjectName(QStringLiteral("cbDrives"));
    // One entry per mounted volume, by its root path.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) cbDrives_->addItem(volume.rootPath());
    // The application directory's drive is added when the mounted list lacks it. It is both the
    // starting drive and the fallback when another drive is not ready.
    driveAplicacao_ = QStorageInfo(QString::fromStdString(TIni::instancia().dirAplicacao())).rootPath();
    if (cbDrives_->findText(driveAplicacao_) < 0) cbDrives_->addItem(driveAplicacao_);
    auto* lbDrives = new QLabel(QStringLiteral("&Unidade:"), this);
    lbDrives->setBuddy(cbDrives_);
    cbDrives_->setAccessibleName(QStringLiteral("Unidade"));

    lwPastas_ = new QListWidget(this);
    lwPastas_->setObjectName(QStringLiteral("lwPastas"));
    lwPastas_->setAccessibleName(QStringLiteral("Pastas"));
    lwPastas_->setAccessibleDescription(QStringLiteral("Enter abre a pasta escolhida"));
    auto* lbPastas = new QLabel(QStringLiteral("&Pastas:"), this);
    lbPastas->setBuddy(lwPastas_);
    lbPasta_ = new QLabel(this);
    lbPasta_->setObjectName(QStringLiteral("lbPasta"));

    lwArquivos_ = new QListWidget(this);
    lwArquivos_->setObjectName(QStringLiteral("lwArquivos"));
    lwArquivos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // mascara reads id_ and perfil_, which the initializer list has already set, so it can be
    // called while the widgets are built.
    lwArquivos_->setAccessibleName(QStringLiteral("Arquivos ") + mascara());
    auto* lbArquivos = new QLabel(QStringLiteral("&Arquivos (") + mascara() + QStringLiteral("):"), this);
    lbArquivos->setBuddy(lwArquivos_);
    // The notice names the profile's companion program; abrirPasta shows it only when the folder
    // has no matching file.
    lbSemArquivos_ = new QLabel(
        QStringLiteral("Esta unidade/pasta não contém arquivos exportados. Para gerá-los, utilize a opção "
                       "\"Exportar para o ORVA2004\" do menu Ferramentas do programa ") +
            perfil_.programa + QStringLiteral("."),
        this);
    lbSemArquivos_->setObjectName(QStringLiteral("lbSemArquivos"));
    lbSemArquivos_->setWordWrap(true);
    lbSemArquivos_->setFrameShape(QFrame::StyledPanel);

    g->addWidget(lbDrives, 0, 0);
    g->addWidget(cbDrives_, 1, 0);
    g->addWidget(lbPastas, 2, 0);
    g->addWidget(lbPasta_, 3, 0);
    g->addWidget(lwPastas_, 4, 0);
    // The left column holds the drive and the folders. The files caption spans rows 0 to 2 aligned
    // to the bottom, the file list spans rows 3 and 4 beside the folders, and the notice spans
    // both columns in row 5.
    g->addWidget(lbArquivos, 0, 1, 3, 1, Qt::AlignBottom);
    g->addWidget(lwArquivos_, 3, 1, 2, 1);
    g->addWidget(lbSemArquivos_, 5, 0, 1, 2);
    disposicao->addLayout(g, 1);

    lbProgresso_ = new QLabel(this);
    lbProgresso_->setObjectName(QStringLiteral("lbProgresso"));
    pbProgresso_ = new QProgressBar(this);
    pbProgresso_->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso_->setAccessibleName(QStringLiteral("Progresso da importação"));
    // The bar stays hidden until habilitar(false) shows it during an import.
    pbProgresso_->setVisible(false);
    disposicao->addWidget(lbProgresso_);
    disposicao->addWidget(pbProgresso_);

    auto* botoes = new QHBoxLayout;
    btImportar_ = new QPushButton(QStringLiteral("&Importar"), this);
    btImportar_->setObjectName(QStringLiteral("btImportar"));
    btImportar_->setDefault(true);
    btFechar_ = new QPushButton(QStringLiteral("&Fechar"), this);
    btFechar_->setObjectName(QStringLiteral("btFechar"));
    auto* btAjuda = new QPushButton(QStringLiteral("A&juda"), this);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    botoes->addStretch(1);
    for (QPushButton* b : {btImportar_, btFechar_, btAjuda}) botoes->addWidget(b);
    disposicao->addLayout(botoes);

    TfmAjuda::ligar(*this, *btAjuda, perfil_.topicoAjuda);
    connect(btFechar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btImportar_, &QPushButton::clicked, this, &TFMImportacaoTelaSelecaoGenerica::importar);
    connect(lwArquivos_, &QListWidget::itemSelectionChanged, this, &TFMImportacaoTelaSelecaoGenerica::escolhaMudou);
    // ".." is resolved through absoluteFilePath here, and abrirPasta's cleanPath then collapses
    // it. Any other name is joined to the current folder.
    connect(lwPastas_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        abrirPasta(item->text() == kPastaAcima ? QDir(pasta_).absoluteFilePath(kPastaAcima)
                                               : QDir(pasta_).filePath(item->text()));
    });
    // QComboBox::activated fires only on the user's choice, so the setCurrentText in escolherDrive
    // does not call back into this.
    connect(cbDrives_, &QComboBox::activated, this, [this](int i) { escolherDrive(cbDrives_->itemText(i)); });

    // This comes last because abrirPasta fills lists and labels that must already exist.
    escolherDrive(driveAplicacao_);
}

// The wrapped importer has no way to decline, so each call returns true. Its exceptions pass
// through unchanged to the catch in importar.
std::function<bool(const IdDeclaracao&, const std::string&)> TFMImportacaoTelaSelecaoGenerica::semPergunta(
    Importar importar) {
    return [importar](const IdDeclaracao& id, const std::string& arquivo) {
        importar(FabricaORVA::fachada(), id, arquivo);
        return true;
    };
}

// The first eight characters of the CPF, a dot and the extension. For example, a CPF starting
// "12345678" with extension "le3" gives "12345678.le3", which is then used as a name filter.
QString TFMImportacaoTelaSelecaoGenerica::mascara() const {
    return QString::fromStdString(id_.cpf()).left(8) + QLatin1Char('.') + perfil_.extensao;
}

// A drive that is not ready shows an error and retries with the application's drive. A ready drive
// is selected in the combo and opened at its root.
void TFMImportacaoTelaSelecaoGenerica::escolherDrive(const QString& raiz) {
    if (!QStorageInfo(raiz).isReady()) {
        TMsgErro::mostrarErro("Erro de acesso ao drive %s:", raiz.toStdString());
        escolherDrive(driveAplicacao_);
        return;
    }
    cbDrives_->setCurrentText(raiz);
    abrirPasta(raiz);
}

// pasta_ is kept absolute and cleaned, so "a/b/.." becomes "a". Both lists are cleared and
// refilled on every call.
void TFMImportacaoTelaSelecaoGenerica::abrirPasta(const QString& pasta) {
    const QDir dir(pasta);
    pasta_ = QDir::cleanPath(dir.absolutePath());
    lbPasta_->setText(QDir::toNativeSeparators(pasta_));
    lwPastas_->clear();
    if (!dir.isRoot()) lwPastas_->addItem(kPastaAcima);
    // Subfolders only, sorted without regard to case, with "." and ".." left out.
    lwPastas_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    lwArquivos_->clear();
    // Names match whatever their case, as the companion programs' disks wrote them.
    lwArquivos_->addItems(dir.entryList({mascara()}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    lbSemArquivos_->setVisible(lwArquivos_->count() == 0);
    // Refilling the file list drops any selection, so the Importar button is reset here.
    escolhaMudou();
}

// Full paths made from pasta_ and each selected name, in the list's order rather than the order of
// selection.
QStringList TFMImportacaoTelaSelecaoGenerica::escolhidos() const {
    QStringList caminhos;
    for (int i = 0; i < lwArquivos_->count(); ++i) {
        if (lwArquivos_->item(i)->isSelected()) caminhos << QDir(pasta_).filePath(lwArquivos_->item(i)->text());
    }
    return caminhos;
}

// Importar is enabled exactly when at least one file is selected.
void TFMImportacaoTelaSelecaoGenerica::escolhaMudou() { btImportar_->setEnabled(!escolhidos().isEmpty()); }

// With false, both buttons are disabled and the bar is shown. With true, Fechar returns, Importar
// returns only if files are still chosen, the bar hides and the progress text is cleared.
void TFMImportacaoTelaSelecaoGenerica::habilitar(bool habilitado) {
    btImportar_->setEnabled(habilitado && !escolhidos().isEmpty());
    btFechar_->setEnabled(habilitado);
    pbProgresso_->setVisible(!habilitado);
    if (habilitado) lbProgresso_->clear();
}

// Files are imported one by one, stopping at the first exception. For example, with three files
// where the second throws, the first stays imported, the third is not tried, the error is shown
// and the screen stays open. If every file was declined, the screen also stays open without a
// message.
void TFMImportacaoTelaSelecaoGenerica::importar() {
    const QStringList caminhos = escolhidos();
    if (caminhos.isEmpty()) return;
    habilitar(false);
    bool importou = false;
    bool falhou = false;
    {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        for (int i = 0; i < caminhos.size() && !falhou; ++i) {
            // The file is read in one go: the bar shows which file and that work goes on.
            lbProgresso_->setText(QStringLiteral("Lendo o arquivo %1 (%2 de %3)...")
                                      .arg(QDir::toNativeSeparators(caminhos[i]))
                                      .arg(i + 1)
                                      .arg(caminhos.size()));
            // Equal minimum and maximum of zero make QProgressBar show a busy indicator instead of
            // a percentage.
            pbProgresso_->setRange(0, 0);
            // User input is excluded so the text and bar repaint without letting clicks in during
            // the import.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            try {
                // The import call comes before the ||, so every file is still imported after one
                // succeeded; in the other order, short-circuiting would skip the remaining files.
                importou = perfil_.importar(id_, caminhos[i].toStdString()) || importou;
            } catch (const std::exception& falha) {
                // Ends the loop; later files are not attempted.
                falhou = true;
                // The message is shown with the normal cursor back.
                QApplication::restoreOverrideCursor();
                TMsgErro::mostrarErro("%s", std::string(falha.what()));
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
        }
    }
    habilitar(true);
    // A failure, even after earlier files were imported, or no file accepted at all, keeps the
    // screen open with no success message.
    if (falhou || !importou) return;
    TMsgErro::mostrarInformacao("%s", perfil_.sucesso.toStdString());
    accept();
}

}  // namespace orva
