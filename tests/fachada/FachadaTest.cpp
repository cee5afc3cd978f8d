// The facade over a real store in a folder of its own: one model per run, the
// life of a return from creation to deletion, and the amounts carried from one
// ficha to another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <pugixml.hpp>

#include "AmbienteFachada.hpp"
#include "ExecucaoOrvacli.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ReceitasDespesasAR.hpp"
#include "model/ColecaoDependentes.hpp"
#include "model/Dependente.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva::teste {
namespace {

using ::testing::HasSubstr;

class FachadaTest : public ::testing::Test {
protected:
    AmbienteFachada ambiente;
};

TEST_F(FachadaTest, DuasRequisicoesAtendemOMesmoObjetoAteSerLiberada) {
    IFachadaORVA* primeira = &FabricaORVA::fachada();
    EXPECT_EQ(primeira, &FabricaORVA::fachada());
    // One model per run: a return made through the first request is seen by the second.
    ambiente.novaDeclaracao();
    EXPECT_EQ(FabricaORVA::fachada().declaracoes().listarIdDeclaracoes()->contar(), 1);

    // Released, the model is built again over the folders configured now.
    AmbienteFachada outra;
    EXPECT_EQ(outra.fachada().declaracoes().listarIdDeclaracoes()->contar(), 0);
}

TEST_F(FachadaTest, DeclaracaoCujosArquivosForamApagadosNaoExiste) {
    const auto id = ambiente.novaDeclaracao();
    ASSERT_TRUE(ambiente.fachada().declaracoes().podeAbrir(*id));
    std::filesystem::remove_all(ambiente.dados() + kCpf);
    EXPECT_FALSE(ambiente.fachada().declaracoes().podeAbrir(*id));
}

TEST_F(FachadaTest, AtividadeRuralNaoEstaPreenchidaNumaDeclaracaoNova) {
    for (const bool completa : {true, false}) {
        AmbienteFachada a;
        const auto id = a.novaDeclaracao(kCpf, completa);
        EXPECT_FALSE(a.fachada().atividadeRural().atividadeRuralPreenchida(*id))
            << (completa ? "completa" : "simplificada");
    }
}

TEST_F(FachadaTest, CriarAbrirSalvarFecharEExcluir) {
    IFachadaORVA& f = ambiente.fachada();
    const auto id = ambiente.novaDeclaracao("529.982.247-25");
    EXPECT_EQ(id->identificador(), kCpf);
    EXPECT_TRUE(std::filesystem::exists(ambiente.dados() + kCpf + "/DEC" + kCpf + ".xml"));

    // A dependent saved through its group is there when the return is opened again
    // (closed, and in the next run).
    auto dependente = f.deducoes().novoDependente(*id);
    dependente->setNome("BELTRANO");
    f.deducoes().incluirDependente(*id, std::move(dependente));
    f.deducoes().salvarDependentes(*id);
    f.declaracoes().salvarDeclaracao(*id);
    f.declaracoes().reiniciar();
    EXPECT_EQ(f.deducoes().listarDependentes(*id)->contar(), 1);
    FabricaORVA::liberar();

    IFachadaORVA& g = FabricaORVA::fachada();
    const auto aberta = g.declaracoes().localizarIdDeclaracao(kCpf);
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->nome(), kNome);
    EXPECT_TRUE(aberta->completa());
    EXPECT_EQ(g.declaracoes().recuperarDeclaracao(*aberta).id().cpf(), kCpf);
    EXPECT_EQ(g.deducoes().listarDependentes(*aberta)->contar(), 1);
    EXPECT_DOUBLE_EQ(g.deducoes().deducaoDependentes(*aberta), 1272.0);

    g.declaracoes().excluirDeclaracao(*aberta);
    EXPECT_FALSE(g.declaracoes().localizarIdDeclaracao(kCpf));
    EXPECT_FALSE(std::filesystem::exists(ambiente.dados() + kCpf));
}

// A taxpayer's data is for the owner's eyes only, whatever the umask: the
// folders the program makes, and every file it writes in them.
TEST_F(FachadaTest, DadosDoContribuinteSoDoDono) {
    const mode_t umaskAnterior = ::umask(022);
    const auto id = ambiente.novaDeclaracao();
    ambiente.preencherSemErros(*id);
    const auto modo = [](const std::string& caminho) {
        struct stat info {};
        return ::stat(caminho.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777u;
    };
    const std::string dados = ambiente.dados();
    const std::string pasta = dados + kCpf + "/";
    EXPECT_EQ(modo(dados), 0700u);
    EXPECT_EQ(modo(pasta), 0700u);
    for (const std::string& arquivo : {dados + "declaracoes.xml", pasta + "DEC" + kCpf + ".xml",
                                       pasta + "GC" + kCpf + ".xml", pasta + "VC" + kCpf + ".xml"})
        EXPECT_EQ(modo(arquivo), 0600u) << arquivo;

    // The delivery file and the backup copy, into the program's own folder.
    const Execucao gravada = executarOrvacli(ambiente.raiz(), dados, std::string("gravar ") + kCpf);
    EXPECT_EQ(gravada.codigo, 0) << gravada.erros;
    const Execucao copia = executarOrvacli(ambiente.raiz(), dados, std::string("copia ") + kCpf);
    EXPECT_EQ(copia.codigo, 0) << copia.erros;
    const std::string gravadas = ambiente.raiz() + "/GRAVADAS/";
    EXPECT_EQ(modo(gravadas), 0700u);
    for (const char* final : {"-ORVA-2004-2003-ORIGI.DEC", "-ORVA-2004-2003-ORIGI.DBK"})
        EXPECT_EQ(modo(gravadas + kCpf + final), 0600u) << final;
    ::umask(umaskAnterior);
}

// A dependent with nothing typed in it (a new item the user left) is never
// written: not when it is included, not when another ficha saves the return,
// not when the list is saved.
TEST_F(FachadaTest, DependenteSemNadaNaoEhEscrito) {
    IFachadaORVA& f = ambiente.fachada();
    const auto id = ambiente.novaDeclaracao();
    const std::string documento = ambiente.dados() + kCpf + "/DEC" + kCpf + ".xml";
    const auto dependentesNoArquivo = [&] {
        pugi::xml_document dec;
        EXPECT_TRUE(dec.load_file(documento.c_str()));
        int n = 0;
        for (const pugi::xpath_node d : dec.select_nodes("//Dependentes/Dependente")) n += d.node() ? 1 : 0;
        return n;
    };
    f.deducoes().incluirDependente(*id, f.deducoes().novoDependente(*id));
    f.declaracoes().salvarDeclaracao(*id);
    EXPECT_EQ(dependentesNoArquivo(), 0) << "included";
    f.deducoes().salvarDependentes(*id);
    EXPECT_EQ(dependentesNoArquivo(), 0) << "saved";
    auto nomeado = f.deducoes().novoDependente(*id);
    nomeado->setNome("BELTRANO");
    f.deducoes().incluirDependente(*id, std::move(nomeado));
    f.deducoes().salvarDependentes(*id);
    EXPECT_EQ(dependentesNoArquivo(), 1);
}

TEST_F(FachadaTest, NovaDeclaracaoRecusaCpfInvalidoOuRepetido) {
    EXPECT_THROW(ambiente.fachada().declaracoes().iniciarNovaDeclaracao("529.982.247-26"), EErroOrva);
    ambiente.novaDeclaracao();
    try {
        ambiente.fachada().declaracoes().iniciarNovaDeclaracao("529.982.247-25");
        FAIL() << "um segundo CPF igual foi aceito";
    } catch (const EErroOrva& e) {
        EXPECT_STREQ(e.what(),
                     "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.");
    }
}

TEST_F(FachadaTest, TributacaoExclusivaLevaODecimoTerceiroDaDeclaracaoAberta) {
    const auto id = ambiente.novaDeclaracao();
    ambiente.incluirRendPJ(*id, 30000.0, 1000.0, 2500.0);
    const RendTribExclusiva* registro = nullptr;
    {
        // The caller's copy of the identity dies before the record is read: the
        // record must be tied to the open return's own identity.
        const IdDeclaracao copia = *id;
        registro = &ambiente.fachada().rendimentos().rendTribExclusiva(copia);
    }
    EXPECT_DOUBLE_EQ(registro->decimoTerceiroTitular(), 2500.0);
    EXPECT_DOUBLE_EQ(registro->totalTributacaoExclusiva(), 2500.0);
}

TEST_F(FachadaTest, AtividadeRuralDigitadaFicaPreenchidaEPassaSuaParteIsentaAosIsentos) {
    const auto id = ambiente.novaDeclaracao();
    ReceitasDespesasAR* marco = ambiente.fachada().atividadeRural().mesReceitasDespesasAR(*id, 3);
    ASSERT_NE(marco, nullptr);
    marco->setReceitaBrutaMensal(50000.0);
    marco->setDespesasCusteioInvestimento(10000.0);
    ambiente.fachada().atividadeRural().salvarReceitasDespesasAR(*id);
    FabricaORVA::liberar();  // the next run reads it from the store

    IFachadaORVA& f = FabricaORVA::fachada();
    EXPECT_TRUE(f.atividadeRural().atividadeRuralPreenchida(*id));
    // Result I of 40000.00 is taxed by the arbitration (20% of the receipts);
    // the rest is the exempt part carried to the exempt income.
    EXPECT_DOUBLE_EQ(f.atividadeRural().resultadoTributavelAR(*id, LocalAtividadeRural::Brasil), 10000.0);
    EXPECT_DOUBLE_EQ(f.rendimentos().rendIsentos(*id).parcelaIsentaAtividadeRural(), 30000.0);
    EXPECT_DOUBLE_EQ(f.declaracoes().recuperarDeclaracao(*id).resultadoTributavelAtividadeRural(), 10000.0);
}

TEST_F(FachadaTest, ArquivoDeIntercambioRecriaADeclaracaoExcluida) {
    IFachadaORVA& f = ambiente.fachada();
    const auto id = ambiente.novaDeclaracao(kCpf, false);
    ambiente.incluirRendPJ(*id, 20000.0, 500.0);
    const std::string arquivo = ambiente.raiz() + "/intercambio.xml";
    f.declaracoes().exportarDeclaracaoXML(*id, arquivo);
    f.declaracoes().excluirDeclaracao(*id);
    ASSERT_EQ(f.declaracoes().listarIdDeclaracoes()->contar(), 0);

    const auto importada = f.declaracoes().importarDeclaracaoXML(arquivo);
    EXPECT_EQ(importada->cpf(), kCpf);
    EXPECT_FALSE(importada->completa());
    ASSERT_EQ(f.declaracoes().listarIdDeclaracoes()->contar(), 1);
    EXPECT_DOUBLE_EQ(f.rendimentos().rendimentosRendPJ(*importada, Beneficiario::Titular), 20000.0);
}

TEST_F(FachadaTest, ArquivoDeIntercambioDanificadoNaoTocaODepositoDeDeclaracoes) {
    const std::string arquivo = ambiente.raiz() + "/danificado.xml";
    std::FILE* f = std::fopen(arquivo.c_str(), "w");
    std::fputs("<REPOSITORIOS><Declaracao><IdDecl", f);
    std::fclose(f);
    try {
        ambiente.fachada().declaracoes().importarDeclaracaoXML(arquivo);
        FAIL() << "o arquivo danificado foi aceito";
    } catch (const ERepositorioXMLError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Repositório XML - Erro Fatal, arquivo está corrompido. Linha : "));
    }
    EXPECT_EQ(ambiente.fachada().declaracoes().listarIdDeclaracoes()->contar(), 0);
}

}  // namespace
}  // namespace orva::teste
