#pragma once
// The screen that chooses the companion programs' export files to import: a
// drive list, a folder list and a list of the files of the folder that match
// the import's name (the taxpayer's CPF and the extension of the program), of
// which several may be chosen. "&Importar" works only with a file chosen and
// imports the chosen files in list order, with a progress bar while each file
// is read; the first failure is shown as an error and leaves the screen open;
// when the files were handled and at least one was imported the success is
// shown and the screen closes. Each import gives its profile to this screen.
#include <QDialog>
#include <functional>
#include <string>

#include "model/IdDeclaracao.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace orva {

class IFachadaORVA;

class TFMImportacaoTelaSelecaoGenerica : public QDialog {
    Q_OBJECT
public:
    struct Perfil {
        QString titulo;
        QString extensao;     // "le3", "ae3", "ge3", "me3"
        QString programa;     // the companion program, named in the empty folder's text
        int topicoAjuda = 0;
        QString sucesso;
        // Imports one file into the return; false when the user declined it at
        // the import's question. A failure raises its message.
        std::function<bool(const IdDeclaracao&, const std::string&)> importar;
    };
    // An import without a question of its own, into the program's return.
    using Importar = void (*)(IFachadaORVA&, const IdDeclaracao&, const std::string&);
    static std::function<bool(const IdDeclaracao&, const std::string&)> semPergunta(Importar importar);

    // Opens on the root of the program's drive.
    TFMImportacaoTelaSelecaoGenerica(QWidget* pai, const IdDeclaracao& id, Perfil perfil);

    // "12345678.le3": the first 8 digits of the CPF and the program's extension.
    QString mascara() const;
    QString pasta() const { return pasta_; }
    void abrirPasta(const QString& pasta);
    // Changing to a drive that is not ready says so and goes back to the program's drive.
    void escolherDrive(const QString& raiz);
    // The chosen files, in list order.
    QStringList escolhidos() const;
    void importar();

    QListWidget* arquivos() const { return lwArquivos_; }
    QPushButton* botaoImportar() const { return btImportar_; }
    QLabel* semArquivos() const { return lbSemArquivos_; }

private:
    void escolhaMudou();
    void habilitar(bool habilitado);

    IdDeclaracao id_;
    Perfil perfil_;
    QString pasta_;
    QString driveAplicacao_;
    QComboBox* cbDrives_ = nullptr;
    QLabel* lbPasta_ = nullptr;
    QListWidget* lwPastas_ = nullptr;
    QListWidget* lwArquivos_ = nullptr;
    QLabel* lbSemArquivos_ = nullptr;
    QLabel* lbProgresso_ = nullptr;
    QProgressBar* pbProgresso_ = nullptr;
    QPushButton* btImportar_ = nullptr;
    QPushButton* btFechar_ = nullptr;
};

}  // namespace orva
