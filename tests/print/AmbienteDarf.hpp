#pragma once
// What the slip tests share: a private folder with its own store of returns
// behind the program's facade, and returns made in it as a user fills them:
// a telephone, one income from a company and its tax withheld, the number of
// quotas chosen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IdDeclaracao.hpp"
#include "model/RendPJ.hpp"

namespace orva::teste_print {

namespace fs = std::filesystem;

struct DadosDeclaracao {
    std::string cpf;
    std::string nome;
    double rendimento;  // from one company, to the holder
    double retido;      // tax withheld on it
    int quotas;         // as chosen on the summary page
};

class AmbienteDarf {
  public:
    AmbienteDarf() {
        std::string modelo = (fs::temp_directory_path() / "orva-darf-XXXXXX").string();
        pasta = fs::path(mkdtemp(modelo.data()));
        TIni::iniciar(pasta.string());
        TIni::instancia().sobreporDirDados((pasta / "Dados").string());
        FabricaORVA::liberar();
        TMsgErro::instalar(std::make_shared<ServicoMensagensRoteirizado>(false));
    }
    ~AmbienteDarf() {
        FabricaORVA::liberar();
        TMsgErro::instalar(nullptr);
        std::error_code ignorado;  // a temporary folder left behind harms nothing
        fs::remove_all(pasta, ignorado);
    }
    AmbienteDarf(const AmbienteDarf&) = delete;
    AmbienteDarf& operator=(const AmbienteDarf&) = delete;

    IFachadaORVA& fachada() { return FabricaORVA::fachada(); }

    // A complete return saved in the store, with the telephone (61) 3333-4444.
    std::unique_ptr<IdDeclaracao> novaDeclaracao(const DadosDeclaracao& d) {
        IFachadaORVA& f = fachada();
        auto id = f.declaracoes().iniciarNovaDeclaracao(d.cpf);
        f.declaracoes().confirmarNovaDeclaracao(*id, d.cpf, d.nome, true);
        Endereco& endereco = f.identificacao().contribuinte(*id).endereco();
        endereco.setDddFone("61");
        endereco.setNumeroFone("33334444");
        f.identificacao().salvarContribuinte(*id);
        if (d.rendimento > 0.0) {
            auto rend = std::make_unique<RendPJ>();
            rend->setCgcCpf("11222333000181");
            rend->setNomeFontePagadora("EMPRESA LTDA");
            rend->setRendimento(d.rendimento);
            rend->setImpostoRetidoFonte(d.retido);
            f.rendimentos().incluirRendPJ(*id, std::move(rend), Beneficiario::Titular);
            f.rendimentos().salvarRendPJ(*id, Beneficiario::Titular);
        }
        f.declaracoes().recuperarDeclaracao(*id).setNumeroQuotas(d.quotas);
        f.declaracoes().salvarDeclaracao(*id);
        return id;
    }

    fs::path pasta;
};

}  // namespace orva::teste_print
