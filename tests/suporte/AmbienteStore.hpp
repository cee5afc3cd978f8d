/*
 * Gives each test a temporary data folder and builds the XML store the way the program does.
 * PastaDados makes a unique folder under the system temp directory, starts TIni on it, and deletes
 * it when destroyed. Its path helpers build the DEC, GC and VC files of a return and the index
 * from TIni's data folder. Execucao builds the store, then the ficha repositories on it, then the
 * registries on those, and hands the store the registries it needs for each return. Free helpers
 * build an identity, read a whole file, and write a file.
 */
#pragma once
// A data folder of its own and the store wired as the program wires it: the
// store, its ficha repositories, the registries on them and the registries
// handed to every return. reabrir() ends the run and starts a new one on the
// same folder (the store reconciles its index at start-up).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/TIni.hpp"
#include "model/CadastroAlimentandos.hpp"
#include "model/CadastroBens.hpp"
#include "model/CadastroConjuges.hpp"
#include "model/CadastroContribuintes.hpp"
#include "model/CadastroDependentes.hpp"
#include "model/CadastroDividas.hpp"
#include "model/CadastroInventariantes.hpp"
#include "model/CadastroPagamentos.hpp"
#include "model/CadastroRendImpostoPago.hpp"
#include "model/CadastroRendIsentosNaoTributaveis.hpp"
#include "model/CadastroRendPJ.hpp"
#include "model/CadastroRendTribExclusiva.hpp"
#include "model/CadastroRendimentosPFExterior.hpp"
#include "model/CadastrosDeclaracao.hpp"
#include "store/RepositorioORVAXML.hpp"
#include "store/RepositoriosFichasXML.hpp"

namespace orva::teste {

class PastaDados {
public:
    PastaDados() {
        std::string molde = (std::filesystem::temp_directory_path() / "orva-store-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a non-const
        // string.
        raiz_ = ::mkdtemp(molde.data());
        // dados() asks TIni for its data folder, so every path helper below depends on this call.
        TIni::iniciar(raiz_);
    }
    ~PastaDados() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code erro;
        std::filesystem::remove_all(raiz_, erro);
    }
    PastaDados(const PastaDados&) = delete;
    PastaDados& operator=(const PastaDados&) = delete;

    const std::string& raiz() const { return raiz_; }
    // The data folder, ending in "/".
    std::string dados() const { return TIni::instancia().dirDados(); }
    // For id "123" this gives dados() + "123/DEC123.xml"; gc and vc differ only in the prefix.
    std::string dec(const std::string& id) const { return dados() + id + "/DEC" + id + ".xml"; }
    std::string gc(const std::string& id) const { return dados() + id + "/GC" + id + ".xml"; }
    std::string vc(const std::string& id) const { return dados() + id + "/VC" + id + ".xml"; }
    std::string indice() const { return dados() + "declaracoes.xml"; }

private:
    std::string raiz_;
};

// The registries of one run, built on the ficha repositories.
struct Cadastros {
    // Members are built in declaration order, so pagamentos exists before dependentes and
    // alimentandos receive it; moving its field below theirs would hand them an unbuilt object.
    explicit Cadastros(RepositoriosFichasXML& r)
        : contribuintes(r.contribuinte),
          conjuges(r.conjuge),
          inventariantes(r.inventariante),
          pagamentos(r.pagamentos),
          dependentes(r.dependentes, pagamentos),
          alimentandos(r.alimentandos, pagamentos),
          bens(r.bens),
          dividas(r.dividas),
          rendPJ(r.rendPJ),
          rendimentosPF(r.rendPF, r.rendPFDependente),
          isentos(r.isentos),
          exclusivos(r.exclusivos),
          rendImpostoPago(r.rendImpostoPago) {}

    // Passes the thirteen registries in the order CadastrosDeclaracao takes them, which differs
    // from the order of the fields.
    CadastrosDeclaracao daDeclaracao() {
        return CadastrosDeclaracao{contribuintes, conjuges,   inventariantes, dependentes, bens,
                                   dividas,       rendPJ,     alimentandos,   pagamentos,  rendimentosPF,
                                   isentos,       exclusivos, rendImpostoPago};
    }

    CadastroContribuintes contribuintes;
    CadastroConjuges conjuges;
    CadastroInventariantes inventariantes;
    CadastroPagamentos pagamentos;
    CadastroDependentes dependentes;
    CadastroAlimentandos alimentandos;
    CadastroBens bens;
    CadastroDividas dividas;
    CadastroRendPJ rendPJ;
    CadastroRendimentosPFExterior rendimentosPF;
    CadastroRendIsentosNaoTributaveis isentos;
    CadastroRendTribExclusiva exclusivos;
    CadastroRendImpostoPago rendImpostoPago;
};

// One run of the program over the data folder.
class Execucao {
public:
    // The fields are declared in the same order as this list, so each object is built on one that
    // already exists.
    Execucao()
        : store(std::make_unique<RepositorioORVAXML>()),
          repositorios(std::make_unique<RepositoriosFichasXML>(*store)),
          cadastros(std::make_unique<Cadastros>(*repositorios)) {
        store->setCadastros(cadastros->daDeclaracao());
    }
    // Calling encerrar() again here does no harm, because reset on an empty pointer does nothing.
    ~Execucao() { encerrar(); }
    // The repositories go before the store they save into.
    void encerrar() {
        // The registries go first because they were built on the repositories.
        cadastros.reset();
        repositorios.reset();
        store.reset();
    }

    std::unique_ptr<RepositorioORVAXML> store;
    std::unique_ptr<RepositoriosFichasXML> repositorios;
    std::unique_ptr<Cadastros> cadastros;
};

inline IdDeclaracao novaIdentidade(const std::string& cpf, const std::string& nome, bool completa) {
    IdDeclaracao id(cpf);
    id.setCpf(cpf);
    id.setNome(nome);
    id.setCompleta(completa);
    return id;
}

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    // A missing or unreadable file yields an empty string, because the iterator over a failed
    // stream equals the end.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void escreverArquivo(const std::string& caminho, const std::string& conteudo) {
    // Creates the parent folder so a return's file can be written before its folder exists.
    std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

}  // namespace orva::teste
