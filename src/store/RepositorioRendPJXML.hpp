#pragma once
// The income from legal entities of the returns: "RendsPJ" with the holder's
// list "Titular" and the dependents' list "Dependente", each of "RendPJ" items.
// Both lists are one ficha: they are read, checked and saved together.
#include <array>
#include <memory>

#include "model/IRepositorioRendPJ.hpp"
#include "store/ListaCacheXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

class RepositorioRendPJXML : public IRepositorioRendPJ, protected RepositorioFichaXML {
public:
    static constexpr DescritorFichaXML kDescritor{"RendsPJ", "Contribuinte", TipoFicha::RendPJ,
                                                  "Rendimentos PJ Titular", "Rendimento PJ"};

    explicit RepositorioRendPJXML(IRepositorioORVAXML& repositorio);
    ~RepositorioRendPJXML() override;

    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, Beneficiario lista) override;
    void salvar(const IdDeclaracao& id) override;
    void incluir(const IdDeclaracao& id, Beneficiario lista, std::unique_ptr<RendPJ> item) override;
    void excluir(const IdDeclaracao& id, RendPJ* item) override;
    void atualizar(const IdDeclaracao& id) override;

protected:
    void lerDoDom(pugi::xml_node container) override;
    void esvaziarCache() override;

private:
    using Lista = ListaCacheXML<RendPJ, ColecaoRendPJ>;
    static constexpr const char* kItem = "RendPJ";

    // The preconditions of exclude and save: the return must be the current
    // one, and the lists must have been recovered for it.
    void exigirAtiva(const IdDeclaracao& id, const char* inativa, const std::string& antesDeRecuperar) const;

    std::array<Lista, 2> listas_;
    const MensagensFichaXML mensagensDependente_;
    bool modificado_ = false;
};

}  // namespace orva
