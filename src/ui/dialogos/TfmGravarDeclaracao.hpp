#pragma once
// "Gravaçao de Declaração": the delivery file of one return, written into the
// "GRAVADAS" folder of the program or onto a removable volume. The writing is
// the use case GravacaoEntrega, which asks its questions through the window's
// port (PerguntasGravacaoJanela); the dialog chooses the return and the place,
// and, once the file is written, offers to transmit it or says how to deliver it.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "files/MensagensGravacao.hpp"
#include "model/IdDeclaracao.hpp"
#include "ui/dialogos/PerguntasTransmissaoJanela.hpp"

class QButtonGroup;
class QPushButton;

namespace orva {

class TfrListaIdDeclaracoes;

// Where the delivery file may go.
struct DestinoGravacao {
    QString rotulo;
    std::string pasta;
    bool removivel = false;  // a volume that must be writable and empty
};

class TfmGravarDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15516;
    using AbrirPendencias = std::function<void(const IdDeclaracao&)>;

    static constexpr const char* kTitulo = "Gravaçao de Declaração";
    static constexpr const char* kVolumeProtegido = MensagensGravacao::kVolumeProtegido;
    static constexpr const char* kVolumeComArquivos = MensagensGravacao::kVolumeComArquivos;
    static constexpr const char* kErrosImpedem = MensagensGravacao::kErrosImpedem;
    static constexpr const char* kConcluida = "Gravação concluída com sucesso";
    static constexpr const char* kComoEntregar =
        "Para entregar a declaração, utilize a opção \"Transmitir via internet\" ou compareça com o "
        "disquete-declaração a um Banco autorizado. Na entrega, o recibo será gravado no disco rígido ou no disquete";

    // The destinations: the program's "GRAVADAS" folder, then every removable
    // volume mounted for the user, in name order.
    static std::vector<DestinoGravacao> destinosDisponiveis();

    TfmGravarDeclaracao(AbrirPendencias abrirPendencias, std::vector<DestinoGravacao> destinos,
                        QWidget* pai = nullptr);
    static void executar(QWidget* pai, AbrirPendencias abrirPendencias,
                         PerguntasTransmissaoJanela::ImprimirRecibo imprimir = {});
    // When the transmission program is installed, a file just written may be
    // transmitted at once; its receipt is printed through this.
    void setImprimirRecibo(PerguntasTransmissaoJanela::ImprimirRecibo imprimir) {
        imprimirRecibo_ = std::move(imprimir);
    }

    TfrListaIdDeclaracoes* lista() const { return lista_; }
    QPushButton* botaoGravar() const { return gravar_; }
    QButtonGroup* grupoDestinos() const { return grupoDestinos_; }
    // The full name of the file written last, or empty.
    const std::string& arquivoGravado() const { return arquivoGravado_; }

    // "&Gravar": true when the file was written.
    bool gravar();

private:
    void aoSelecionar();
    const DestinoGravacao& destino() const;
    void transmitirGravada();

    AbrirPendencias abrirPendencias_;
    std::vector<DestinoGravacao> destinos_;
    TfrListaIdDeclaracoes* lista_ = nullptr;
    QButtonGroup* grupoDestinos_ = nullptr;
    QPushButton* gravar_ = nullptr;
    std::string arquivoGravado_;
    PerguntasTransmissaoJanela::ImprimirRecibo imprimirRecibo_;
};

}  // namespace orva
