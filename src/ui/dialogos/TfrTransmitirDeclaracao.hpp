#pragma once
// "Transmissão via Internet": the delivery files found in a chosen place (the
// program's "GRAVADAS" folder, a removable volume, another folder) listed by
// return, the details of the one selected, and their hand-off to the
// transmission program one after the other.
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogos/PerguntasTransmissaoJanela.hpp"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace orva {

class TfrListaId;
class TransmissaoDeclaracao;

class TfrTransmitirDeclaracao : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 15532;
    static constexpr const char* kTitulo = "Transmissão via Internet";
    static constexpr const char* kInstrucoes =
        "Selecione a unidade de onde será feita a Transmissão. Se disco flexível, coloque  o disquete com a "
        "declaração na respectiva unidade. Selecione a declaração que será transmitida. Clique no botão Transmitir.";

    // A place to list: its button's caption and the folder (the program's own
    // folder lists its "GRAVADAS"); an empty folder asks the user for one.
    struct Unidade {
        QString rotulo;
        std::string pasta;
    };
    // The program's folder, every removable volume mounted for the user, and another folder.
    static std::vector<Unidade> unidadesDisponiveis();
    // The "Unidade" box: one checkable button a place, the group's ids being
    // the places' positions.
    static QGroupBox* criarCaixaUnidades(const std::vector<Unidade>& unidades, QButtonGroup* grupo, QWidget* pai);

    TfrTransmitirDeclaracao(std::vector<Unidade> unidades, PerguntasTransmissaoJanela::ImprimirRecibo imprimir,
                            QWidget* pai = nullptr);
    ~TfrTransmitirDeclaracao() override;
    static void executar(QWidget* pai, PerguntasTransmissaoJanela::ImprimirRecibo imprimir);

    // A place's button: the files found there fill the list; exactly one is selected at once.
    void escolherUnidade(int indice);
    // "&Transmitir".
    void transmitir();

    TfrListaId* lista() const { return lista_; }
    QPushButton* botaoTransmitir() const { return transmitir_; }
    QPushButton* botaoUnidade(int indice) const;
    QString detalhes() const;

private:
    void aoSelecionar();
    // The details of the file shown, and the file checked; false when it may
    // not be transmitted.
    bool mostrarDetalhes(std::size_t indice);
    void limparDetalhes();
    void preencherLista(bool selecionarUnica);

    std::vector<Unidade> unidades_;
    PerguntasTransmissaoJanela perguntas_;
    std::unique_ptr<TransmissaoDeclaracao> transmissao_;
    TfrListaId* lista_ = nullptr;
    QButtonGroup* grupoUnidades_ = nullptr;
    QLabel* detalhes_ = nullptr;
    QPushButton* transmitir_ = nullptr;
};

}  // namespace orva
