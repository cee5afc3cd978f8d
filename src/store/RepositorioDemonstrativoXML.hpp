#pragma once
// The store of an imported demonstrative kept in a document of its own (the
// capital-gains and the foreign-currency documents of the open return): its
// lists and its carried totals, read together into one cache when the model
// first asks for any of them, and the clearing of the whole document before an
// import fills it again.
//
// An include writes the new item's element into the document at once (its
// container is made when missing) and keeps the object; an exclude takes the
// item's element out at the same time, so the document always holds what the
// cache holds; saving a list writes the document to its file, saving the totals
// writes their element anew first. Reading never changes the document: a
// missing container reads as an empty list.
#include <memory>
#include <string>
#include <vector>

#include "demonstratives/IRepositorioListaImportada.hpp"
#include "model/IRepositorioLista.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/FabricaXML.hpp"
#include "store/ListaCacheXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

// The messages of one list or of the totals of a demonstrative.
struct MensagensParteXML {
    std::string recuperando;
    std::string incluindo;
    std::string excluirAntes;
    std::string salvarAntes;
    std::string salvando;
};

// What the document's cache asks of each of its parts.
class ParteDemonstrativoXML {
public:
    virtual ~ParteDemonstrativoXML() = default;
    // Replaces the part's objects by those of the document's root.
    virtual void ler(pugi::xml_node raiz) = 0;
    virtual void esvaziar() = 0;
};

// The cache protocol for one whole document: its slot in the store says whether
// the parts still hold the data of the current return.
class DocumentoDemonstrativoXML : protected RepositorioFichaXML {
public:
    // The descriptor names the document, its slot, its noun and its root element.
    DocumentoDemonstrativoXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor,
                              const char* elementoRaiz, std::string mensagemLimpando)
        : RepositorioFichaXML(repositorio, descritor),
          elementoRaiz_(elementoRaiz),
          mensagemLimpando_(std::move(mensagemLimpando)) {}

    // The parts are members of the demonstrative's repository, registered once.
    void registrar(ParteDemonstrativoXML& parte) { partes_.push_back(&parte); }

    // The store loads the return when it is not current; the parts read the
    // document when their data are not this return's.
    void garantirCache(const IdDeclaracao& id) {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
    }
    void exigir(const IdDeclaracao& id, const std::string& mensagem) const { exigirCarregado(id, mensagem); }
    pugi::xml_node raizDocumento() const { return raiz(); }
    void salvar() const { salvarDocumento(); }

    // The document becomes its root alone, with the namespace declaration, and
    // every part is empty. The file is written by the next save.
    void limpar(const IdDeclaracao& id);

protected:
    void lerDoDom(pugi::xml_node raiz) override {
        for (ParteDemonstrativoXML* p : partes_) p->ler(raiz);
    }
    void esvaziarCache() override {
        for (ParteDemonstrativoXML* p : partes_) p->esvaziar();
    }

private:
    const char* elementoRaiz_;
    const std::string mensagemLimpando_;
    std::vector<ParteDemonstrativoXML*> partes_;
};

// One list of the demonstrative: a container of the root with one item element
// per object, in import order.
template <class T>
class ListaImportadaXML final : public IRepositorioListaImportada<T>, public ParteDemonstrativoXML {
public:
    using C = typename IRepositorioListaImportada<T>::ColecaoItens;

    ListaImportadaXML(DocumentoDemonstrativoXML& documento, const char* container, const char* item,
                      MensagensParteXML mensagens)
        : documento_(documento), container_(container), item_(item), mensagens_(std::move(mensagens)) {
        documento_.registrar(*this);
    }

    std::shared_ptr<const C> recuperar(const IdDeclaracao& id) override {
        executarOperacaoXML(mensagens_.recuperando, [&] { documento_.garantirCache(id); });
        return lista_.colecao();
    }

    void incluir(const IdDeclaracao& id, std::unique_ptr<T> item) override {
        executarOperacaoXML(mensagens_.incluindo, [&] {
            documento_.garantirCache(id);
            pugi::xml_node raiz = documento_.raizDocumento();
            pugi::xml_node container = raiz.child(container_);
            if (!container) container = raiz.append_child(container_);
            FabricaXML<T>::acrescentar(container, item_, *item);
            lista_.acrescentar(std::move(item));
        });
    }

    void excluir(const IdDeclaracao& id, const T* item) override {
        documento_.exigir(id, mensagens_.excluirAntes);
        const auto& itens = lista_.itens();
        std::size_t posicao = 0;
        while (posicao < itens.size() && itens[posicao].get() != item) ++posicao;
        if (posicao == itens.size()) return;
        // The document holds the list's items in the cache's order.
        pugi::xml_node container = documento_.raizDocumento().child(container_);
        pugi::xml_node elemento = container.child(item_);
        for (std::size_t i = 0; i < posicao && elemento; ++i) elemento = elemento.next_sibling(item_);
        if (elemento) container.remove_child(elemento);
        lista_.remover(item);
    }

    void salvar(const IdDeclaracao& id) override {
        documento_.exigir(id, mensagens_.salvarAntes);
        executarOperacaoXML(mensagens_.salvando, [&] { documento_.salvar(); });
    }

    void ler(pugi::xml_node raiz) override { lista_.ler(raiz.child(container_), item_); }
    void esvaziar() override { lista_.esvaziar(); }

private:
    DocumentoDemonstrativoXML& documento_;
    const char* container_;
    const char* item_;
    const MensagensParteXML mensagens_;
    ListaCacheXML<T, C> lista_;
};

// The carried totals: one element of the root, read into the same object every
// time so that a reference handed out stays valid.
template <class T>
class TotaisImportadosXML final : public IRepositorioUnico<T>, public ParteDemonstrativoXML {
public:
    TotaisImportadosXML(DocumentoDemonstrativoXML& documento, const char* elemento,
                        MensagensParteXML mensagens)
        : documento_(documento), elemento_(elemento), mensagens_(std::move(mensagens)) {
        documento_.registrar(*this);
    }

    T& recuperar(const IdDeclaracao& id) override {
        executarOperacaoXML(mensagens_.recuperando, [&] { documento_.garantirCache(id); });
        return objeto_;
    }

    void salvar(const IdDeclaracao& id) override {
        documento_.exigir(id, mensagens_.salvarAntes);
        executarOperacaoXML(mensagens_.salvando, [&] {
            pugi::xml_node raiz = documento_.raizDocumento();
            pugi::xml_node antigo = raiz.child(elemento_);
            pugi::xml_node novo = DomXML::novoNoLugar(raiz, antigo, elemento_, nullptr);
            FabricaXML<T>::escrever(novo, objeto_);
            if (antigo) raiz.remove_child(antigo);
            documento_.salvar();
        });
    }

    void ler(pugi::xml_node raiz) override {
        objeto_ = T();
        FabricaXML<T>::lerEm(raiz.child(elemento_), objeto_);
    }
    void esvaziar() override { objeto_ = T(); }

private:
    DocumentoDemonstrativoXML& documento_;
    const char* elemento_;
    const MensagensParteXML mensagens_;
    T objeto_;
};

}  // namespace orva
