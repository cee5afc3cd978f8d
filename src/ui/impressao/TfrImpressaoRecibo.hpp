#pragma once
// "Impressão do Recibo": the delivery files of a chosen place (the program's
// "GRAVADAS" folder, a removable volume, another folder) that have a receipt
// file beside them, listed by return; the receipt of each one selected, once
// checked, is printed.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogos/TfrTransmitirDeclaracao.hpp"
#include "ui/impressao/PerguntasImpressaoReciboJanela.hpp"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace orva {

class ImpressaoRecibo;
class TfrListaId;

class TfrImpressaoRecibo : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kTitulo = "Impressão do Recibo";
    static constexpr const char* kInstrucoes =
        "Selecione a unidade de onde será feita a Impressão. Se disco flexível, coloque o disquete com a declaração "
        "na respectiva unidade.  Selecione a declaração cujo recibo será impresso. Clique no botão Imprimir.";
    static constexpr int kAjuda = 15530;

    TfrImpressaoRecibo(std::vector<TfrTransmitirDeclaracao::Unidade> unidades, QWidget* pai = nullptr);
    ~TfrImpressaoRecibo() override;
    static void executar(QWidget* pai);
    // The receipt of one declaration file (just transmitted), checked and
    // printed without the dialog; whether it went out.
    static bool imprimirArquivo(QWidget* pai, const std::string& arquivo);

    // A place's button: the files with a receipt found there fill the list.
    void escolherUnidade(int indice);
    // "&Imprimir": the receipt of every entry selected, in list order.
    void imprimir();

    TfrListaId* lista() const { return lista_; }
    QPushButton* botaoImprimir() const { return imprimir_; }
    QPushButton* botaoUnidade(int indice) const;
    QString detalhes() const;
    QLabel* legenda() const { return legenda_; }

  private:
    void aoSelecionar();

    std::vector<TfrTransmitirDeclaracao::Unidade> unidades_;
    PerguntasImpressaoReciboJanela perguntas_;
    std::unique_ptr<ImpressaoRecibo> recibos_;
    TfrListaId* lista_ = nullptr;
    QButtonGroup* grupoUnidades_ = nullptr;
    QLabel* detalhes_ = nullptr;
    QLabel* legenda_ = nullptr;
    QPushButton* imprimir_ = nullptr;
};

}  // namespace orva
