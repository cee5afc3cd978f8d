#pragma once
// What every list ficha shares: one item of a list at a time, walked with the
// record navigator. Moving stores the item shown when it was changed; a new
// item never stored is dropped when the user moves back from it; insert,
// delete with the ficha's own confirmation text, the next (or previous) item
// after a delete, a new item when the list becomes empty, the walk to the item
// of a pending issue. A list ficha gives its list in the facade
// (IFachadaLista), its fields and what is truly its own; the mechanics live
// here once.
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "model/FachadaLista.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"
#include "ui/base/PesquisaLista.hpp"
#include "ui/base/TFrameGenerico.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TORVANavigator.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

template <class Item, class Lista>
class TFichaLista : public TFrameGenerico {
public:
    void carregarComPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        carregar(id);
        // The issues number the items in the order they were entered.
        if (Item* item = listarPorEntrada()->item(pendencia.item() - 1)) irPara(item, true);
        focarCampoPendente(pendencia);
    }
    void gravar() override {
        // A new item the user never typed into is dropped, never stored.
        if (novo_ && !novoDigitado_) descartarNovo();
        salvar();
        novo_ = false;
        novoDigitado_ = false;
        setModificado(false);
    }
    // The ficha changed: while the new item is shown (not while it is being
    // filled from the return), that is the user typing into it.
    void setModificado(bool modificado) override {
        TFrameGenerico::setModificado(modificado);
        if (modificado && novo_ && !mostrando_) novoDigitado_ = true;
    }
    void liberar() override {
        // A new item the user left untouched is not kept.
        descartarNovo();
        atual_ = nullptr;
        lista_.reset();
    }
    void excluirItem() override {
        if (!atual_ || !lista_ || lista_->vazia()) return;
        if (!TMsgErro::perguntar(textoExclusao_)) return;
        Item* seguinte = lista_->proximo(atual_);
        if (!seguinte) seguinte = lista_->anterior(atual_);
        Item* excluido = atual_;
        atual_ = nullptr;
        novo_ = false;
        excluir(excluido);
        salvar();
        setModificado(false);
        relistar();
        if (seguinte) {
            mostrar(seguinte);
        } else {
            inserirItem();
        }
    }
    void primeiroItem() override { irPara(lista_->primeiro(), true); }
    void ultimoItem() override { irPara(lista_->ultimo(), false); }
    void itemAnterior() override { irPara(lista_->anterior(atual_), true); }
    void proximoItem() override { irPara(lista_->proximo(atual_), false); }
    void inserirItem() {
        if (!guardarAtual()) return;
        if (!novo_) {
            auto item = criarItem();
            Item* incluido = item.get();
            incluir(std::move(item));
            relistar();
            novo_ = true;
            novoDigitado_ = false;
            mostrar(incluido);
        }
        if (campoInicial_) campoInicial_->setFocus();
    }

    // What tests look at.
    Item* itemAtual() const { return atual_; }
    int numeroAtual() const { return lista_ && atual_ ? lista_->indice(atual_) + 1 : 0; }  // from 1
    int itemMostrado() const override { return numeroAtual(); }
    int quantidade() const { return lista_ ? lista_->contar() : 0; }
    bool itemNovo() const { return novo_; }
    TORVANavigator* navegador() const { return navegador_; }

protected:
    // The ficha's list in the facade, asked for at each use (a ficha may
    // change its place or beneficiary).
    using Itens = IFachadaLista<Item, Lista>;
    using AcessoItens = std::function<Itens&()>;

    TFichaLista(const QString& nome, std::string textoExclusao, AcessoItens itens)
        : TFrameGenerico(nome), textoExclusao_(std::move(textoExclusao)), itens_(std::move(itens)) {
        campos().setAtivo([this] { return atual_ != nullptr; });
    }
    TFichaLista(IdFicha ficha, std::string textoExclusao, AcessoItens itens)
        : TFrameGenerico(ficha), textoExclusao_(std::move(textoExclusao)), itens_(std::move(itens)) {
        campos().setAtivo([this] { return atual_ != nullptr; });
    }

    Itens& itens() const { return itens_(); }

    // The list as the ficha shows it, and in the order its issues count.
    virtual std::shared_ptr<Lista> listar() { return itens().listar(id(), ordem()); }
    virtual std::shared_ptr<Lista> listarPorEntrada() { return itens().listar(id(), kOrdemDocumento); }
    virtual std::unique_ptr<Item> criarItem() { return itens().novo(id()); }
    void incluir(std::unique_ptr<Item> item) { itens().incluir(id(), std::move(item)); }
    void excluir(Item* item) { itens().excluir(id(), item); }
    // Saves the ficha's registry.
    void salvar() { itens().salvar(id()); }
    // Fills the controls from the item.
    virtual void mostrarItem(Item& item) = 0;
    // Asked before the item shown is left; false keeps the user on it.
    virtual bool podeDeixarItem() { return true; }

    // The navigator with the buttons of a list and one hint per button, in
    // the order first, prior, next, last, insert, delete.
    TORVANavigator* criarNavegador(const QString& nomeObjeto, const QStringList& dicas) {
        navegador_ = TORVANavigator::daLista(this, nomeObjeto, dicas);
        QObject::connect(navegador_, &TORVANavigator::antesDoBotao, this,
                         [this](TORVANavigator::Botao b) { botaoNavegador(b); });
        return navegador_;
    }
    // The heading row: the item's number on the left ("<texto> n° 3", shown
    // with every item) and the navigator on the right.
    void criarCabecalho(QBoxLayout& disposicao, const QString& nomeNumero, const QString& textoNumero,
                        const QString& nomeNavegador, const QStringList& dicas) {
        auto* topo = new QHBoxLayout;
        numero_ = TGUITools::criarNumeroItem(this, nomeNumero);
        textoNumero_ = textoNumero;
        topo->addWidget(numero_);
        topo->addStretch(1);
        topo->addWidget(criarNavegador(nomeNavegador, dicas));
        disposicao.addLayout(topo);
    }
    // Tab out of this field goes on to the next item, or to a new one.
    void setUltimoCampo(QWidget* campo) {
        ultimoCampo_ = campo;
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ultimoCampo_ && evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Tab) {
            avancarOuInserir();
            return true;
        }
        return TFrameGenerico::eventFilter(objeto, evento);
    }

    // The list of the return, its first item shown; an empty list starts a new item.
    void carregarLista(const IdDeclaracao& id) {
        // Reloaded while shown (an issue of this ficha): an untouched new item goes.
        if (lista_) descartarNovo();
        id_ = id;
        novo_ = false;
        atual_ = nullptr;
        relistar();
        setPrimeiroControle(campoInicial_);
        if (lista_->vazia()) {
            inserirItem();
        } else {
            mostrar(lista_->primeiro());
        }
    }

    void relistar() { lista_ = listar(); }
    void mostrar(Item* item) {
        mostrando_ = true;
        atual_ = item;
        if (numero_) numero_->setText(textoNumero_ + QString::number(numeroAtual()));
        mostrarItem(*item);
        mostrando_ = false;
    }

    // Moves to another item: the shown one is stored first when changed, and a
    // new item never stored is dropped when the user moves back from it.
    void irPara(Item* destino, bool voltando) {
        if (!destino || destino == atual_) return;
        // The user goes on typing in the same field of the next item.
        const QPointer<QWidget> foco = isAncestorOf(focusWidget()) ? focusWidget() : nullptr;
        if (!guardarAtual()) return;
        if (voltando) descartarNovo();
        mostrar(destino);
        if (foco && foco->isEnabled()) foco->setFocus();
    }
    // Tab out of the last field: the next item, or a new one at the end.
    void avancarOuInserir() {
        if (lista_->temProximo(atual_)) {
            proximoItem();
        } else {
            inserirItem();
        }
        if (campoInicial_) campoInicial_->setFocus();
    }

    // The search box of the ficha (owned by `pai`): by entry number, or by kind
    // code in the order `ordenarNaFachada` asks the registry for.
    PesquisaLista* criarPesquisa(QWidget* pai, const QString& opcaoCodigo, const QString& legendaCodigo,
                                 std::function<void(int)> ordenarNaFachada) {
        return new PesquisaLista(
            pai, opcaoCodigo, legendaCodigo,
            {[this, ordenar = std::move(ordenarNaFachada)](int ordem) { reordenar(ordem, ordenar); },
             [this](int n) {
                 if (Item* item = lista_->item(n - 1)) irPara(item, n < numeroAtual());
             },
             [this](const std::string& codigo) { mostrarCodigo(codigo); }});
    }
    // The order the list is shown in: kOrdemDocumento or kOrdemCodigo.
    int ordem() const { return ordem_; }

    // The field a new item starts in, and the ficha when it is shown.
    void setCampoInicial(QWidget* campo) { campoInicial_ = campo; }

    const IdDeclaracao& id() const { return id_; }
    bool mostrando() const { return mostrando_; }

    std::shared_ptr<Lista> lista_;
    Item* atual_ = nullptr;

private:
    bool guardarAtual() {
        // The field being edited stores its value before anything moves.
        if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
        if (atual_ && !podeDeixarItem()) return false;
        if (modificado()) gravar();
        return true;
    }
    void descartarNovo() {
        if (!novo_ || !atual_) return;
        Item* novo = atual_;
        atual_ = nullptr;
        novo_ = false;
        novoDigitado_ = false;
        excluir(novo);
        // The store took the item into the return's document when it was
        // included: saved now, the list leaves it there too, so that no later
        // save of the return writes it back.
        salvar();
        relistar();
    }
    void reordenar(int ordem, const std::function<void(int)>& ordenarNaFachada) {
        if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
        if (modificado()) gravar();
        ordem_ = ordem;
        ordenarNaFachada(ordem);
        Item* atual = atual_;
        relistar();
        if (atual) mostrar(atual);
    }
    // The first item of the kind; a kind with no item says so.
    void mostrarCodigo(const std::string& codigo) {
        try {
            if (Item* item = lista_->porCodigo(codigo)) irPara(item, lista_->indice(item) + 1 < numeroAtual());
        } catch (const Eorva& falha) {
            TMsgErro::mostrarAtencao("%s", std::string(falha.what()));
        }
    }
    void botaoNavegador(TORVANavigator::Botao botao) {
        switch (botao) {
            case TORVANavigator::nbFirst:
                primeiroItem();
                break;
            case TORVANavigator::nbPrior:
                itemAnterior();
                break;
            case TORVANavigator::nbNext:
                proximoItem();
                break;
            case TORVANavigator::nbLast:
                ultimoItem();
                break;
            case TORVANavigator::nbInsert:
                inserirItem();
                break;
            case TORVANavigator::nbDelete:
                excluirItem();
                break;
            default:
                break;
        }
    }

    IdDeclaracao id_;
    std::string textoExclusao_;
    AcessoItens itens_;
    TORVANavigator* navegador_ = nullptr;
    QLabel* numero_ = nullptr;
    QString textoNumero_;
    QPointer<QWidget> campoInicial_;
    QPointer<QWidget> ultimoCampo_;
    bool novo_ = false;
    bool novoDigitado_ = false;  // the new item got something typed
    bool mostrando_ = false;
    int ordem_ = kOrdemDocumento;
};

}  // namespace orva
