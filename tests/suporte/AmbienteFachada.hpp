#pragma once
// A data folder of its own for each case, the shipped reference tables, a
// scripted message service, and the model built afresh over them; and the
// returns the cases start from, made through the facade as the program does.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Data.hpp"
#include "core/ServicoMensagensRoteirizado.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/RendPJ.hpp"

namespace orva::teste {

inline constexpr const char* kCpf = "52998224725";
inline constexpr const char* kCpfFormatado = "529.982.247-25";
inline constexpr const char* kNome = "FULANO DE TAL";
inline const std::string kTabelas = std::string(ORVA_DATA_DIR) + "/TabelasBase/";

class AmbienteFachada {
public:
    AmbienteFachada() {
        std::string molde = (std::filesystem::temp_directory_path() / "orva-fachada-XXXXXX").string();
        raiz_ = ::mkdtemp(molde.data());
        TIni::iniciar(raiz_);
        TIni::instancia().sobreporDirTabelas(kTabelas);
        mensagens_ = std::make_shared<ServicoMensagensRoteirizado>(false);
        anterior_ = TMsgErro::instalar(mensagens_);
        FabricaORVA::liberar();
    }
    ~AmbienteFachada() {
        FabricaORVA::liberar();
        TMsgErro::instalar(anterior_);
        std::error_code erro;
        std::filesystem::remove_all(raiz_, erro);
    }
    AmbienteFachada(const AmbienteFachada&) = delete;
    AmbienteFachada& operator=(const AmbienteFachada&) = delete;

    const std::string& raiz() const { return raiz_; }
    std::string dados() const { return TIni::instancia().dirDados(); }
    IFachadaORVA& fachada() const { return FabricaORVA::fachada(); }
    ServicoMensagensRoteirizado& mensagens() const { return *mensagens_; }

    // A new empty return, made as the new-return dialog makes it.
    std::unique_ptr<IdDeclaracao> novaDeclaracao(const std::string& cpf = kCpf, bool completa = true) const {
        auto id = fachada().declaracoes().iniciarNovaDeclaracao(cpf);
        id->setNome(kNome);
        fachada().declaracoes().confirmarNovaDeclaracao(*id, cpf, kNome, completa);
        return id;
    }

    // One item of income from a legal entity, saved.
    void incluirRendPJ(const IdDeclaracao& id, double rendimento, double imposto, double decimoTerceiro = 0.0) const {
        auto item = std::make_unique<RendPJ>();
        item->setCgcCpf("11222333000181");
        item->setNomeFontePagadora("EMPRESA LTDA");
        item->setRendimento(rendimento);
        item->setImpostoRetidoFonte(imposto);
        item->setDecimoTerceiro(decimoTerceiro);
        fachada().rendimentos().incluirRendPJ(id, std::move(item), Beneficiario::Titular);
        fachada().rendimentos().salvarRendPJ(id, Beneficiario::Titular);
    }

    // The identification ficha and the mandatory answers filled so that the
    // only issue left is the warning of the blank voter title.
    void preencherSemErros(const IdDeclaracao& id) const {
        Contribuinte& c = fachada().identificacao().contribuinte(id);
        c.setDataNascimento(*Data::ler("10/05/1960"));
        c.setNaturezaOcupacao({"11", ""});
        c.setOcupacaoPrincipal({"102", ""});
        c.endereco().setTipoEndereco(0);
        c.endereco().setLogradouro("RUA DAS FLORES");
        c.endereco().setNumero("10");
        c.endereco().setCidade("SAO PAULO");
        c.endereco().setUf({"SP", ""});
        c.endereco().setCep("01001000");
        fachada().identificacao().salvarContribuinte(id);
        Declaracao& d = fachada().declaracoes().recuperarDeclaracao(id);
        d.setMudancaEndereco(kNao);
        d.setDeclaracaoConjunta(kNao);
        d.id().setRetificadora(kNao);
        fachada().declaracoes().salvarDeclaracao(d.id());
    }

private:
    std::string raiz_;
    std::shared_ptr<ServicoMensagensRoteirizado> mensagens_;
    std::shared_ptr<IServicoMensagens> anterior_;
};

}  // namespace orva::teste
