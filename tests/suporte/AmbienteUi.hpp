#pragma once
// What the window tests share: a private application folder with its own
// ORVA2004.INI (activity log on) and its own store of returns behind the
// program's facade, the scripted message service, and a helper that acts on
// the next modal dialog.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::teste_ui {

class AmbienteUi {
public:
    explicit AmbienteUi(bool mostrarExcecoes = true) {
        configurar(mostrarExcecoes);
        mensagens = std::make_shared<ServicoMensagensRoteirizado>(true);
        TMsgErro::instalar(mensagens);
    }
    ~AmbienteUi() {
        FabricaORVA::liberar();
        TMsgErro::instalar(nullptr);
    }

    // A fresh ORVA2004.INI and configuration object.
    void configurar(bool mostrarExcecoes) {
        QFile ini(pasta.filePath(QStringLiteral("ORVA2004.INI")));
        ini.open(QIODevice::WriteOnly);
        ini.write(QByteArray("[Preferencias]\nEfetuarLog=1\n[Excecao]\nStatus=") + (mostrarExcecoes ? "1" : "0") +
                  "\n");
        ini.close();
        TIni::iniciar(pasta.path().toStdString());
        // The fichas fill their drop-down grids from the program's own reference tables.
        TIni::instancia().sobreporDirTabelas(ORVA_DATA_DIR "/TabelasBase/");
        // The model is built anew over this folder's store.
        FabricaORVA::liberar();
    }

    // A new empty return kept in the store, as the new-return dialog makes it.
    IdDeclaracao novaDeclaracao(bool completa, const std::string& cpf = "11144477735",
                                const std::string& nome = "MARIA DA SILVA") {
        IFachadaORVA& fachada = FabricaORVA::fachada();
        auto id = fachada.declaracoes().iniciarNovaDeclaracao(cpf);
        fachada.declaracoes().confirmarNovaDeclaracao(*id, cpf, nome, completa);
        fachada.declaracoes().reiniciar();
        return *id;
    }

    QString log() const {
        QFile arquivo(pasta.filePath(QStringLiteral("ORVA.TXT")));
        arquivo.open(QIODevice::ReadOnly);
        return QString::fromUtf8(arquivo.readAll());
    }

    QTemporaryDir pasta;
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens;
};

inline IdDeclaracao identidade(bool completa, const std::string& cpf = "11144477735",
                               const std::string& nome = "MARIA DA SILVA") {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome(nome);
    id.setCompleta(completa);
    return id;
}

// Runs the action on the next modal widget as soon as it shows.
inline void quandoModal(std::function<void(QWidget&)> acao) {
    auto* relogio = new QTimer;  // deleted by itself below
    relogio->setInterval(10);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        relogio->stop();
        relogio->deleteLater();
        acao(*modal);
    });
    relogio->start();
}

inline QAbstractButton* botaoComTexto(QWidget& janela, const QString& texto) {
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->text() == texto) return b;
    }
    return nullptr;
}

// Answers every modal window whose title it knows by pressing the button of
// that title (the next one of its list when there are several, the last one
// again when the list is spent), for as long as it lives; records the titles met.
class RespostasModais {
public:
    using Mapa = std::map<QString, QStringList>;
    explicit RespostasModais(Mapa respostas) : respostas_(std::move(respostas)) {
        relogio_.setInterval(10);
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == respondido_) return;
            const auto it = respostas_.find(modal->windowTitle());
            if (it == respostas_.end()) return;
            const QString texto = it->second.size() > 1 ? it->second.takeFirst() : it->second.front();
            if (QAbstractButton* b = botaoComTexto(*modal, texto); b && b->isEnabled()) {
                vistos << modal->windowTitle();
                respondido_ = modal;
                b->click();
            }
        });
        relogio_.start();
    }
    QStringList vistos;

private:
    std::map<QString, QStringList> respostas_;
    QPointer<QWidget> respondido_;  // a box closing is not answered twice
    QTimer relogio_;
};

}  // namespace orva::teste_ui
