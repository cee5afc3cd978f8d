#pragma once
// What the window tests share: a private application folder with its own
// ORVA2004.INI (activity log on), the scripted message service, a door to
// returns kept in memory, and a helper that answers the next modal dialog.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeclaracaoMemoria.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "ui/PortaFachada.hpp"

namespace orva::teste_ui {

class AmbienteUi {
public:
    explicit AmbienteUi(bool mostrarExcecoes = true) {
        configurar(mostrarExcecoes);
        mensagens = std::make_shared<ServicoMensagensRoteirizado>(true);
        TMsgErro::instalar(mensagens);
    }
    ~AmbienteUi() { TMsgErro::instalar(nullptr); }

    // A fresh ORVA2004.INI and configuration object.
    void configurar(bool mostrarExcecoes) {
        QFile ini(pasta.filePath(QStringLiteral("ORVA2004.INI")));
        ini.open(QIODevice::WriteOnly);
        ini.write(QByteArray("[Preferencias]\nEfetuarLog=1\n[Excecao]\nStatus=") + (mostrarExcecoes ? "1" : "0") +
                  "\n");
        ini.close();
        TIni::iniciar(pasta.path().toStdString());
    }

    QString log() const {
        QFile arquivo(pasta.filePath(QStringLiteral("ORVA.TXT")));
        arquivo.open(QIODevice::ReadOnly);
        return QString::fromUtf8(arquivo.readAll());
    }

    QTemporaryDir pasta;
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens;
};

// Returns kept in memory, computed by the model's own classes.
class PortaMemoria : public PortaFachada {
public:
    PortaMemoria() { PortaFachada::instalar(this); }
    ~PortaMemoria() override { PortaFachada::instalar(nullptr); }

    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override {
        std::vector<std::unique_ptr<IdDeclaracao>> copias;
        for (const auto& id : ids) copias.push_back(std::make_unique<IdDeclaracao>(id));
        return std::make_shared<ColecaoIdDeclaracoes>(std::move(copias));
    }
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override {
        if (!declaracao || idAberta.identificador() != id.identificador()) {
            idAberta = id;
            declaracao = ambiente.declaracao(idAberta);
        }
        return *declaracao;
    }
    void salvarDeclaracao(const IdDeclaracao&) override {}
    void reiniciar() override { ++reinicios; }

    std::vector<IdDeclaracao> ids;
    teste_declaracao::AmbienteDeclaracao ambiente;
    IdDeclaracao idAberta;
    std::unique_ptr<Declaracao> declaracao;
    int reinicios = 0;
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

}  // namespace orva::teste_ui
