#pragma once
// The window "Verificação de Pendências": the issues of the open return in the
// order found, under a heading whenever the ficha changes, errors and warnings
// counted apart. A click on an issue takes the user to its ficha and field.
// There is one list for the program's whole life; it is shown in a window of
// its own or, when the user asks for it (preference PendenciaAberta), in the
// main window's side panel.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "fachada/ServicoVerificacao.hpp"
#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

class QLabel;
class QListWidget;
class QPushButton;
class QShortcut;

namespace orva {

class TFMPrincipal;

class TFMPendencias : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Verificação de Pendências";
    static constexpr int kTopicoAjuda = 15540;

    // Runs the verification of the return and shows its issues, in the main
    // window's panel when naJanela, otherwise in the list window.
    static void verificar(TFMPrincipal& janela, const IdDeclaracao& id, bool naJanela);
    // The one list, once made; nothing before the first verification.
    static TFMPendencias* instancia();

    explicit TFMPendencias(TFMPrincipal& janela);

    // Runs the check of the return and shows what it found.
    ResultadoVerificacao executar(const IdDeclaracao& id);
    // As a click on a line of the list: an issue takes the user to its field,
    // a heading does nothing.
    void clicarLinha(int linha);
    // Whether an issue of the list is of that ficha.
    bool listaFicha(IdFicha ficha) const;
    // The return last verified.
    const IdDeclaracao& verificada() const { return id_; }

    // The printout's rows, one per line of the list: the kind ("ERRO  - ",
    // "AVISO - ", eight blanks for a heading) and the text.
    struct LinhaRelatorio {
        QString tipo;
        QString texto;
        bool cabecalho;
    };
    std::vector<LinhaRelatorio> linhasRelatorio() const;

    QListWidget* lista() const { return lista_; }
    int erros() const { return erros_; }
    int avisos() const { return avisos_; }
    const ListaPendencias& pendencias() const { return pendencias_; }

private:
    void mostrarLista();
    void imprimir();

    TFMPrincipal* janela_;
    IdDeclaracao id_;
    ListaPendencias pendencias_;
    int erros_ = 0;
    int avisos_ = 0;

    QLabel* lbErros_ = nullptr;
    QLabel* lbAvisos_ = nullptr;
    QLabel* lbAviso_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QPushButton* btImprimir_ = nullptr;
    // F1 of the list's own window; docked, the main window's key serves.
    QShortcut* teclaAjuda_ = nullptr;
};

}  // namespace orva
