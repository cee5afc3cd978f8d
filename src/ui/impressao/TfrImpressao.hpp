#pragma once
// "ORVA 2004 Impressão": the print dialog of the returns and of their payment
// slips. For the list of returns it starts on the list (several may be
// chosen); for one return it goes straight to that return's page: the choice
// of the whole return or of its parts (one box per section of its model, the
// summary, the demonstratives), or the quotas whose slips are printed (by
// report, or the first quota with bar code through the payment-slip library).
#include <functional>
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "print/DocumentoRelatorio.hpp"
#include "ui/dialogos/SaidaImpressao.hpp"
#include "ui/impressao/Impressao.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace orva {

class EscolhaImpressaoDarf;

class SrVisible;
class TfrListaIdDeclaracoes;

class TfrImpressao : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kTitulo = "ORVA 2004 Impressão";
    static constexpr const char* kSelecioneContribuintes = "Selecione os contribuintes cujos dados deseja imprimir !";
    static constexpr const char* kSelecioneImprimir = "Selecione o que deseja imprimir";
    static constexpr const char* kFim = "Fim da impressão.";
    static constexpr const char* kAvisoCodigoBarras =
        "O Darf com código de barras somente poderá ser impresso para pagamento da primeira quota ou quota única. "
        "Este Darf somente poderá ser utilizado para pagamento dentro do prazo legal.\r"
        "ATENÇÃO : Para a impressão do Darf é necessário que o \"driver\" de impressão configurado seja EXATAMENTE o "
        "da impressora em uso.";
    static constexpr const char* kAvisoSelic =
        "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas "
        "demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2004 até "
        "o mês anterior ao do pgto e 1% no mês do pgto.";
    static constexpr int kAjudaDeclaracao = 15513;
    static constexpr int kAjudaDarf = 15522;
    static constexpr int kAjudaDificuldade = SaidaImpressao::kAjudaDificuldade;
    static constexpr int kAjudaSelic = 7004;

    // The pages of the dialog.
    enum Pagina { Lista, Selecao, Partes, Imprimindo, Quotas };

    // For the open return, or for the list of returns when there is none.
    TfrImpressao(Impressao modo, const IdDeclaracao* declaracao, QWidget* pai = nullptr);
    ~TfrImpressao() override;
    static void executar(QWidget* pai, Impressao modo, const IdDeclaracao* declaracao);

    // The opening of a return's slips (the warnings, the quotas it has): false
    // when the dialog has nothing to show and was closed.
    bool iniciar();

    Pagina pagina() const;
    TfrListaIdDeclaracoes* lista() const { return lista_; }
    QPushButton* botaoImprimir() const { return imprimir_; }
    QPushButton* botaoOk() const { return ok_; }
    QRadioButton* todaDeclaracao() const { return toda_; }
    QRadioButton* partesDeclaracao() const { return partes_; }
    // The section boxes of the return's model, "RESUMO" last.
    const std::vector<QCheckBox*>& caixasSecoes() const { return secoes_; }
    // "Renda variável", "Atividade rural (Brasil)", "Atividade rural (Exterior)".
    const std::array<QCheckBox*, 3>& caixasDemonstrativos() const { return demonstrativos_; }
    const std::array<QCheckBox*, 6>& caixasQuotas() const { return quotas_; }
    QCheckBox* todasQuotas() const { return todasQuotas_; }
    QCheckBox* marcarQuadros() const { return marcarQuadros_; }
    QCheckBox* marcarDemonstrativos() const { return marcarDemonstrativos_; }
    QString cpfSelecionado() const;

    // The reports of a return as the dialog prints them: the return (whole or
    // as selected, none when no section is) and then its demonstratives.
    static std::vector<DocumentoRelatorio> relatorios(const IdDeclaracao& id, const SrVisible* selecao,
                                                      bool rendaVariavel, bool ruralBrasil, bool ruralExterior,
                                                      bool comDeclaracao = true);

  private:
    QWidget* criarLista();
    QWidget* criarSelecao();
    QWidget* criarPartes();
    QWidget* criarImprimindo();
    QWidget* criarQuotas();
    void mostrar(Pagina p);
    void confirmarLista();
    void aoImprimir();
    void imprimirDeclaracao();
    void imprimirQuotas();
    // Several returns from the list, each whole (or all its slips).
    void imprimirVarias(const std::vector<IdDeclaracao*>& ids);
    void escolher(const IdDeclaracao& id);
    void marcarGrupo(const std::vector<QCheckBox*>& caixas, bool marcar);
    // The bar-code slip of the first quota, through the slip library; false
    // (with the library's failure shown) when it was not printed.
    bool imprimirDarfCodigoBarras(const IdDeclaracao& id);
    // One printing: a failure raised is shown and closes the dialog; pages that
    // went out (true) end with the closing message; nothing printed (a cancel,
    // or a failure already shown) leaves the dialog on the page it was.
    void imprimirOuFalhar(const std::function<bool()>& impressao);
    void concluir();
    // Which slips of the return this dialog prints (with bar code: the first quota only).
    EscolhaImpressaoDarf escolhaDarf(const IdDeclaracao& id) const;

    Impressao modo_;
    std::unique_ptr<IdDeclaracao> escolhida_;
    int quotasEscolhida_ = 0;
    QStackedWidget* paginas_ = nullptr;
    TfrListaIdDeclaracoes* lista_ = nullptr;
    QLabel* cpf_ = nullptr;
    QLabel* cpfImprimindo_ = nullptr;
    QLabel* cpfQuotas_ = nullptr;
    QRadioButton* toda_ = nullptr;
    QRadioButton* partes_ = nullptr;
    QGroupBox* grupoDeclaracao_ = nullptr;
    std::vector<QCheckBox*> secoes_;
    QCheckBox* resumo_ = nullptr;
    QCheckBox* marcarQuadros_ = nullptr;
    std::array<QCheckBox*, 3> demonstrativos_{};
    QCheckBox* marcarDemonstrativos_ = nullptr;
    std::array<QCheckBox*, 6> quotas_{};
    QCheckBox* todasQuotas_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* imprimir_ = nullptr;
};

}  // namespace orva
