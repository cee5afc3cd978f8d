#pragma once
// The ficha "Bens e Direitos": one asset at a time, walked with the record
// navigator, with the totals of the whole list for both years. Only the asset
// shown has controls, so a list of thousands opens as fast as a list of one.
#include <memory>

#include "model/IdDeclaracao.hpp"
#include "ui/fichas/TFrameGenerico.hpp"
#include "ui/principal/TORVANavigator.hpp"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orva {

class Bem;
class ColecaoBens;

class TfmBens : public TFrameGenerico {
    Q_OBJECT
public:
    static constexpr const char* kNome = "Bens e Direitos";
    static constexpr int kTopicoAjuda = 3060;

    TfmBens();
    ~TfmBens() override;

    void carregar(const IdDeclaracao& id) override;
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void gravar() override;
    void liberar() override;
    void excluirItem() override;
    void primeiroItem() override;
    void ultimoItem() override;
    void itemAnterior() override;
    void proximoItem() override;
    void inserirItem();

    // What tests look at.
    Bem* bemAtual() const { return atual_; }
    int numeroAtual() const;  // from 1; 0 without an asset
    int quantidade() const;
    bool itemNovo() const { return novo_; }
    TORVANavigator* navegador() const { return navegador_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criarControles();
    void listar();
    void mostrar(Bem* bem);
    void mostrarTotais();
    // Moves to another asset: the shown one is stored first when changed, and a
    // new asset never stored is dropped when the user moves back from it.
    void irPara(Bem* destino, bool voltando);
    void guardarAtual();
    void descartarNovo();
    void botaoNavegador(TORVANavigator::Botao botao);
    void codigoDigitado();
    void aplicarCodigo();
    void localizacaoEscolhida(int localizacao);
    void paisEscolhido();
    void repetir();
    void procurarNumero();
    void procurarCodigo();
    void ordemEscolhida(int ordem);
    void alterado();

    IdDeclaracao id_;
    std::shared_ptr<ColecaoBens> lista_;
    Bem* atual_ = nullptr;
    bool novo_ = false;
    bool mostrando_ = false;
    int ordem_ = 0;

    QLabel* lbNumero_ = nullptr;
    QComboBox* cbCodigo_ = nullptr;
    QLabel* lbCodigo_ = nullptr;
    QRadioButton* rbBrasil_ = nullptr;
    QRadioButton* rbExterior_ = nullptr;
    QButtonGroup* grupoLocal_ = nullptr;
    QComboBox* cbPais_ = nullptr;
    QLabel* lbPais_ = nullptr;
    QPlainTextEdit* edDiscriminacao_ = nullptr;
    QLineEdit* edAnterior_ = nullptr;
    QLineEdit* edAtual_ = nullptr;
    QPushButton* btRepetir_ = nullptr;
    QLabel* lbTotalAnterior_ = nullptr;
    QLabel* lbTotalAtual_ = nullptr;
    QLabel* lbAnoAnterior_ = nullptr;
    QLabel* lbAnoAtual_ = nullptr;
    TORVANavigator* navegador_ = nullptr;
    QRadioButton* rbPorNumero_ = nullptr;
    QRadioButton* rbPorCodigo_ = nullptr;
    QLineEdit* edProcuraNumero_ = nullptr;
    QComboBox* cbProcuraCodigo_ = nullptr;
};

}  // namespace orva
