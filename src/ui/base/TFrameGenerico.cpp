/*
 * Keeps one shared object per frame class in a registry keyed by class name, counting its holders,
 * and drives each ficha's life cycle: placing it in the ficha area, loading it from the return,
 * focusing its first or pending control, saving when modified, releasing and hiding it. The
 * registry and the destructor cooperate so that a frame is deleted once, whether the registry
 * drops it or its parent window destroys it first. Activation takes the facade again each time and
 * clears the modified flag before loading, so loading never counts as an edit.
 */
#include "ui/base/TFrameGenerico.hpp"

#include <QLayout>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "fachada/FabricaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// A registry entry: the owned frame and how many callers currently hold it.
struct Instancia {
    std::unique_ptr<TFrameGenerico> frame;
    int detentores = 0;
};

// A function-local static, so the map exists before first use from any static-time caller.
std::map<std::string, Instancia>& instancias() {
    static std::map<std::string, Instancia> mapa;
    return mapa;
}

void registrarLog(const QString& texto) { TClasseStr::escreverLog(texto.toStdString()); }

}  // namespace

TFrameGenerico& TFrameGenerico::obterInstancia(const std::string& classe, const Criador& criar) {
    // operator[] adds an empty entry for an unknown class, which the check below then fills.
    Instancia& instancia = instancias()[classe];
    if (!instancia.frame) {
        instancia.frame = criar();
        instancia.frame->classe_ = classe;
        // The new frame starts hidden; it shows only when activated.
        instancia.frame->hide();
    }
    ++instancia.detentores;
    return *instancia.frame;
}

void TFrameGenerico::liberarInstancia(TFrameGenerico& frame) {
    auto& mapa = instancias();
    const auto it = mapa.find(frame.classe_);
    // A frame not in the registry, or a different object under the same class name, is left alone.
    if (it == mapa.end() || it->second.frame.get() != &frame) return;
    if (--it->second.detentores > 0) return;
    // Out of the registry first, so that the frame's destructor finds nothing to forget.
    const auto frameLiberado = std::move(it->second.frame);
    mapa.erase(it);
}

int TFrameGenerico::detentores(const std::string& classe) {
    const auto& mapa = instancias();
    const auto it = mapa.find(classe);
    return it == mapa.end() ? 0 : it->second.detentores;
}

void TFrameGenerico::destruirTodas() {
    std::vector<std::unique_ptr<TFrameGenerico>> frames;
    // Frames are moved out and the map cleared before the vector goes out of scope, so each
    // destructor finds the map empty and does not touch it while it is being cleared.
    for (auto& [classe, instancia] : instancias()) frames.push_back(std::move(instancia.frame));
    instancias().clear();
}

TFrameGenerico::TFrameGenerico(const QString& nome, QWidget* pai)
    : QFrame(pai), campos_(new TabelaCampos(this, [this] { campoAlterado(); })), nome_(nome) {
    // The frame itself takes the focus when it is left, so that the control
    // being edited runs its exit handling first.
    setFocusPolicy(Qt::ClickFocus);
}

TFrameGenerico::TFrameGenerico(IdFicha ficha, QWidget* pai)
    : TFrameGenerico(QString::fromStdString(CatalogoFichas::titulo(ficha)), pai) {}

// The destructor must not let the unique_ptr delete the object a second time, hence release before
// erase.
TFrameGenerico::~TFrameGenerico() {
    // A frame destroyed with its parent window leaves the registry at once.
    auto& mapa = instancias();
    const auto it = mapa.find(classe_);
    if (it != mapa.end() && it->second.frame.get() == this) {
        (void)it->second.frame.release();
        mapa.erase(it);
    }
}

void TFrameGenerico::carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    carregar(id);
    // A ficha with no field bindings only loads; one with bindings makes the issue's control the
    // first control.
    if (!campos_->vinculos().empty()) focarCampoPendente(pendencia);
}

void TFrameGenerico::colocarEm(QWidget* pai) {
    // Reparenting happens only on a real change, and the layout and the add below are guarded so
    // that repeated activations never stack the frame twice in the same area.
    if (parentWidget() != pai) setParent(pai);
    if (!pai->layout()) {
        auto* disposicao = new QVBoxLayout(pai);  // owned by the parent widget
        disposicao->setContentsMargins(0, 0, 0, 0);
    }
    if (pai->layout()->indexOf(this) < 0) pai->layout()->addWidget(this);
}

void TFrameGenerico::focarPrimeiroControle(bool registrar) {
    // Does nothing when there is no first control, when it was destroyed (the guarded pointer is
    // then null), disabled, or hidden inside the frame.
    if (!primeiroControle_ || !primeiroControle_->isEnabled() || !primeiroControle_->isVisibleTo(this)) return;
    primeiroControle_->setFocus(Qt::OtherFocusReason);
    if (registrar) registrarLog(QStringLiteral("Chamando ") + primeiroControle_->objectName() + QStringLiteral(".setFocus"));
}

void TFrameGenerico::ativar(QWidget* pai, const IdDeclaracao& id) {
    registrarLog(QStringLiteral("Ativando ") + nome_);
    colocarEm(pai);
    // Cleared before loading, so values written into the controls by carregar do not count as user
    // edits.
    modificado_ = false;
    saiu_ = false;
    fachada_ = &FabricaORVA::fachada();
    show();
    carregar(id);
    focarPrimeiroControle(false);
}

void TFrameGenerico::ativarComPendencia(QWidget* pai, const IdDeclaracao& id, const Pendencia& pendencia) {
    // An issue of the ficha being shown reloads it: what was typed is saved first.
    if (isVisible() && !saiu_ && modificado_) gravar();
    colocarEm(pai);
    modificado_ = false;
    fachada_ = &FabricaORVA::fachada();
    carregarComPendencia(id, pendencia);
    show();
    focarPrimeiroControle(true);
}

void TFrameGenerico::guardar() {
    // Moving the focus to the frame makes the control being edited lose it and store its value
    // before modificado_ is read.
    if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
    if (modificado_) gravar();
}

void TFrameGenerico::desativar() {
    setFocus(Qt::OtherFocusReason);
    registrarLog(QStringLiteral("Desativando ") + nome_);
    setFocus(Qt::OtherFocusReason);
    saiu_ = true;
    if (modificado_) gravar();
    liberar();
    hide();
}

void TFrameGenerico::focarCampoPendente(const Pendencia& pendencia) {
    QWidget* controle = campos_->controle(pendencia.idCampo());
    // That call never returns, so the first control is only ever set to a control that exists.
    if (!controle) campoPendenteDesconhecido();
    setPrimeiroControle(controle);
}

void TFrameGenerico::campoPendenteDesconhecido() const {
    throw EErroOrva("O campo pendente especificado não foi tratado pela ficha: " + nome_.toStdString());
}

}  // namespace orva
