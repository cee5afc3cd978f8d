#pragma once
// The base of every ficha shown in the main window's ficha area, of the summary
// pages and of the quotas frame. It fixes how a ficha is shown with the open
// return, saved when it was changed, left, and focused on a pending issue's
// field. Each concrete frame class keeps at most one live object, shared by
// every node of the navigation tree that shows it.
#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/IdDeclaracao.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

class IFachadaORVA;
class TabelaCampos;

class TFrameGenerico : public QFrame {
    Q_OBJECT
public:
    using Criador = std::function<std::unique_ptr<TFrameGenerico>()>;

    // The one object of a frame class: made by the creator on first request,
    // afterwards the same object with one more holder.
    static TFrameGenerico& obterInstancia(const std::string& classe, const Criador& criar);
    // One holder less; the object is destroyed with its last holder.
    static void liberarInstancia(TFrameGenerico& frame);
    static int detentores(const std::string& classe);
    // Destroys every object still alive; at program exit.
    static void destruirTodas();

    ~TFrameGenerico() override;

    // Fills the controls from the return.
    virtual void carregar(const IdDeclaracao& id) = 0;
    // As carregar; a ficha with fields then makes the control of the issue's
    // field (by its identity) the first control, which takes the focus once the
    // frame shows. A ficha that does not have the field raises "O campo pendente
    // especificado não foi tratado pela ficha: " + its name.
    virtual void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia);
    virtual void setModificado(bool modificado) { modificado_ = modificado; }
    // Releases what the frame holds for the shown return.
    virtual void liberar() {}
    virtual void ativar(QWidget* pai, const IdDeclaracao& id);
    virtual void ativarComPendencia(QWidget* pai, const IdDeclaracao& id, const Pendencia& pendencia);
    // The ficha of the tree node about to show the frame: the rural fichas of
    // Brazil and abroad share a frame and take their place from it.
    virtual void escolherFicha(IdFicha ficha) { (void)ficha; }
    // Refresh after a verification run and when the main window is activated.
    virtual void atualizar() {}
    // Stores the controls into the return and saves it through the facade.
    virtual void gravar() = 0;
    // After the Tab key.
    virtual void aoTabular() {}
    // Asked before the main window leaves the ficha for another; false keeps
    // the user on it.
    virtual bool podeSair() { return true; }
    // The list fichas' keyboard short-cuts (Ctrl+Delete, Ctrl+Home, Ctrl+End,
    // Ctrl+Up, Ctrl+Down).
    virtual void excluirItem() {}
    virtual void primeiroItem() {}
    virtual void ultimoItem() {}
    virtual void itemAnterior() {}
    virtual void proximoItem() {}
    // The number of the item a list ficha shows, from 1; 0 for any other ficha.
    virtual int itemMostrado() const { return 0; }

    // Leaves the ficha: the field being edited stores its value, a modified
    // ficha saves, the frame releases what it holds and hides.
    void desativar();
    // Stores what was typed without leaving: the field being edited stores its
    // value and a modified ficha saves. A command that is about to change the
    // return under the ficha shown, and then show it again (which reloads it,
    // typed work and all), calls it first.
    void guardar();

    void setPrimeiroControle(QWidget* controle) { primeiroControle_ = controle; }
    QWidget* primeiroControle() const { return primeiroControle_; }
    const QString& nome() const { return nome_; }
    void setNome(const QString& nome) { nome_ = nome; }
    bool saiu() const { return saiu_; }
    bool modificado() const { return modificado_; }
    const std::string& classe() const { return classe_; }
    // The ficha's fields: caption, identity and label, control.
    const TabelaCampos& tabelaCampos() const { return *campos_; }

    // "O campo pendente especificado não foi tratado pela ficha: " + name.
    [[noreturn]] void campoPendenteDesconhecido() const;

signals:
    // The ficha changed what the navigation tree shows of the return: the
    // window that shows the tree draws it again.
    void arvoreDesatualizada();

protected:
    explicit TFrameGenerico(const QString& nome, QWidget* pai = nullptr);
    // Named after the ficha's title.
    explicit TFrameGenerico(IdFicha ficha, QWidget* pai = nullptr);
    // The facade, obtained at every activation.
    IFachadaORVA& fachada() const { return *fachada_; }
    TabelaCampos& campos() { return *campos_; }
    // After a field stored a new value in the entity.
    virtual void campoAlterado() { setModificado(true); }
    // The control of the field becomes the first control; a field the
    // ficha does not have raises the unknown-field failure.
    void focarCampoPendente(const Pendencia& pendencia);

private:
    void colocarEm(QWidget* pai);
    void focarPrimeiroControle(bool registrar);

    QPointer<QWidget> primeiroControle_;
    TabelaCampos* campos_ = nullptr;  // owned by the frame
    QString nome_;
    bool saiu_ = false;
    bool modificado_ = false;
    IFachadaORVA* fachada_ = nullptr;
    std::string classe_;
};

}  // namespace orva
