#pragma once
// The twelve months of income from individuals and abroad of one list (the
// holder's, or the dependents' with the CPFs of the dependents who received
// such income): "RendimentoPFExterior" items, months 1 to 12, and for the
// dependents' list the CPFs as "CPFDependente" items of the same container.
#include <memory>
#include <vector>

#include "model/ColecaoRendimentosPF.hpp"
#include "model/IdDeclaracao.hpp"
#include "store/FabricaColecaoXML.hpp"
#include "store/RepositorioFichaXML.hpp"

namespace orva {

template <class Interface, bool kComCpfs>
class RepositorioMensalXML : public Interface, protected RepositorioFichaXML {
public:
    static constexpr const char* kItem = "RendimentoPFExterior";
    static constexpr const char* kCpfDependente = "CPFDependente";
    static constexpr const char* kCpf = "CPF";
    static constexpr int kMeses = 12;

    RepositorioMensalXML(IRepositorioORVAXML& repositorio, const DescritorFichaXML& descritor)
        : RepositorioFichaXML(repositorio, descritor) {}
    ~RepositorioMensalXML() override { esvaziarColecao(); }

    std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) override {
        esvaziarSeNaoCorrente(id);
        carregarCache(id);
        return colecao_;
    }

    void salvar(const IdDeclaracao& id) override {
        exigirCarregado(id, mensagens().salvarAntes());
        executarOperacaoXML(mensagens().salvando(), [&] {
            gravarContainer([&](pugi::xml_node novo) {
                FabricaColecaoXML<RendimentoPFExterior>::escrever(novo, meses_, kItem);
                if constexpr (kComCpfs)
                    for (const std::string& cpf : colecao_->cpfs())
                        novo.append_child(kCpfDependente).append_attribute(kCpf).set_value(cpf.c_str());
            });
        });
    }

protected:
    // The months found, in month order, with any month missing added empty.
    void lerDoDom(pugi::xml_node container) override {
        auto meses = FabricaColecaoXML<RendimentoPFExterior>::ler(container, kItem);
        completarLinhasNumeradas(meses, kMeses, &RendimentoPFExterior::mes);
        auto cpfs = std::make_shared<ListaCpfs>();
        if constexpr (kComCpfs)
            for (pugi::xml_node e : container.children(kCpfDependente))
                cpfs->push_back(e.attribute(kCpf).value());
        trocar(std::move(meses), std::move(cpfs));
    }
    void esvaziarCache() override { trocar({}, std::make_shared<ListaCpfs>()); }

private:
    void esvaziarColecao() {
        // Whoever still holds the old collection sees it empty, never freed months.
        if (colecao_) colecao_->substituirMeses({});
    }
    void trocar(std::vector<std::unique_ptr<RendimentoPFExterior>> meses, std::shared_ptr<ListaCpfs> cpfs) {
        esvaziarColecao();
        meses_ = std::move(meses);
        std::vector<RendimentoPFExterior*> vista;
        for (const auto& m : meses_) vista.push_back(m.get());
        colecao_ = std::make_shared<ColecaoMeses>(std::move(vista), std::move(cpfs));
    }

    // The model's collection with its months open to the repository that fills it.
    class ColecaoMeses : public ColecaoRendimentosPF {
    public:
        using ColecaoRendimentosPF::ColecaoRendimentosPF;
        void substituirMeses(std::vector<RendimentoPFExterior*> meses) { itens_ = std::move(meses); }
    };

    std::vector<std::unique_ptr<RendimentoPFExterior>> meses_;
    std::shared_ptr<ColecaoMeses> colecao_ = std::make_shared<ColecaoMeses>();
};

}  // namespace orva
