/*
 * Keeps the income from legal entities as two cached lists, the holder's and the dependents', read
 * from and written to the "Titular" and "Dependente" children of "RendsPJ" as one ficha. Recover
 * and include load the return into the cache, leaving another return first. Exclude and save
 * demand the current return, already recovered. Include writes the item into the DOM at once,
 * exclude and update only mark the cache modified, and save rebuilds the whole container from both
 * lists.
 */
#include "store/RepositorioRendPJXML.hpp"

#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

// The two lists, in the order the container keeps them.
constexpr const char* kSublista[] = {"Titular", "Dependente"};
// Used only for mensagensDependente_, so errors on the dependents' list carry its names; it keeps
// the holder's ficha kind, RendPJ.
constexpr DescritorFichaXML kDescritorDependente{"RendsPJ", "Contribuinte", TipoFicha::RendPJ,
                                                 "Rendimentos PJ Dependente", "Rendimento PJ"};

const char* const kExcluirInativa = "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa";
const char* const kSalvarInativa = "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa";

// Any value other than Dependentes, for example the holder, selects index 0, "Titular".
std::size_t indice(Beneficiario lista) {
    return lista == Beneficiario::Dependentes ? 1 : 0;
}

}  // namespace

RepositorioRendPJXML::RepositorioRendPJXML(IRepositorioORVAXML& repositorio)
    : RepositorioFichaXML(repositorio, kDescritor), mensagensDependente_(kDescritorDependente) {}

RepositorioRendPJXML::~RepositorioRendPJXML() {
    const IdDeclaracao* corrente = repositorio().idCorrente();
    if (!modificado_ || !corrente) return;
    try {
        salvar(IdDeclaracao(*corrente));
    } catch (const std::exception&) {
        // A destructor cannot report: the changes of a return that is no longer
        // the one in the cache are left unsaved, as they would be on reset.
    }
}

std::shared_ptr<ColecaoRendPJ> RepositorioRendPJXML::recuperar(const IdDeclaracao& id, Beneficiario lista) {
    esvaziarSeNaoCorrente(id);
    carregarCache(id);
    return listas_[indice(lista)].colecao();
}

void RepositorioRendPJXML::exigirAtiva(const IdDeclaracao& id, const char* inativa,
                                       const std::string& antesDeRecuperar) const {
    if (!repositorio().ehCorrente(id)) throw ERepositorioXMLError(inativa);
    exigirCarregado(id, antesDeRecuperar);
}

void RepositorioRendPJXML::salvar(const IdDeclaracao& id) {
    exigirAtiva(id, kSalvarInativa, mensagens().salvarAntes());
    gravarContainer([&](pugi::xml_node novo) {
        for (std::size_t i = 0; i < listas_.size(); ++i) {
            const MensagensFichaXML& m = i == 0 ? mensagens() : mensagensDependente_;
            // Each list is written under its own messages, so a failure while writing the
            // dependents is reported with the dependents' names.
            executarOperacaoXML(m.salvando(),
                                [&] { listas_[i].escrever(novo.append_child(kSublista[i]), kItem); });
        }
    });
    modificado_ = false;
}

void RepositorioRendPJXML::incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) {
    executarOperacaoXML(mensagens().incluindo(), [&] {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
        const std::size_t i = indice(lista);
        // The item reaches the DOM before the cache, so if writing throws the list is left without
        // it and modificado_ stays unchanged. A missing "Dependente" element is created with
        // "Titular" as its reference, keeping kSublista's order.
        FabricaXML<RendPJ>::acrescentar(
            DomXML::filhoOuNovo(container(), kSublista[i], i == 0 ? nullptr : kSublista[0]), kItem, *item);
        listas_[i].acrescentar(std::move(item));
        modificado_ = true;
    });
}

void RepositorioRendPJXML::excluir(const IdDeclaracao& id, RendPJ* item) {
    exigirAtiva(id, kExcluirInativa, mensagens().excluirAntes());
    for (Lista& lista : listas_)
        if (lista.remover(item)) modificado_ = true;
}

void RepositorioRendPJXML::atualizar(const IdDeclaracao& id) {
    exigirCarregado(id, mensagens().atualizarAntes());
    modificado_ = true;
}

void RepositorioRendPJXML::lerDoDom(pugi::xml_node container) {
    for (std::size_t i = 0; i < listas_.size(); ++i) listas_[i].ler(container.child(kSublista[i]), kItem);
    modificado_ = false;
}

void RepositorioRendPJXML::esvaziarCache() {
    for (Lista& lista : listas_) lista.esvaziar();
    modificado_ = false;
}

}  // namespace orva
