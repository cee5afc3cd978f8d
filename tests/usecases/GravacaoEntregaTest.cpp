// "Gravar para entrega" with its questions answered from a script, over a
// data folder of its own: each case states the whole dialogue (questions and
// notices, in order), what came of it and whether the file was written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "ReciboTeste.hpp"
#include "Roteiros.hpp"
#include "calc/RegrasQuotas.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "core/Excecoes.hpp"
#include "files/GeradorTXT.hpp"
#include "files/MensagensGravacao.hpp"
#include "model/Declaracao.hpp"
#include "model/Endereco.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "usecases/GravacaoEntrega.hpp"

namespace orva::teste {
namespace {

namespace fs = std::filesystem;
using teste_usecases::Registro;
using teste_usecases::RoteiroConversao;
using teste_usecases::RoteiroGravacao;
using Desfecho = GravacaoEntrega::Desfecho;
using Tipo = DestinoEntrega::Tipo;

std::string informacao(const std::string& texto) { return "Informação: " + texto; }

InformacoesBancarias conta(const char* banco) {
    InformacoesBancarias c;
    c.setCodigoBanco(banco);
    c.setCodigoAgencia("1234");
    c.setDvAgencia("5");
    c.setContaCorrente("123456");
    c.setDvContaCorrente("7");
    return c;
}

std::string textoDaConta(const InformacoesBancarias& c) {
    return c.codigoBanco() + "/" + c.codigoAgencia() + "-" + c.dvAgencia() + "/" + c.contaCorrente() + "-" +
           c.dvContaCorrente();
}

// One run: a data folder of its own with the delivery folder in it, and the
// scripted ports writing into one record.
struct Cenario {
    Cenario() { fs::create_directories(pasta); }

    IFachadaORVA& fachada() { return ambiente.fachada(); }

    // An original return with only the warning of the blank voter title, its
    // income from one company: with 1000.00 withheld it has tax to pay, with
    // 9000.00 tax to refund. Simplified unless said otherwise: a complete one
    // with no deductions gets the offer of the simplified model. The identity
    // is the catalogue's, as the dialog's list and orvacli hold it.
    std::unique_ptr<IdDeclaracao> declaracao(double retido, bool completa = false) {
        auto id = ambiente.novaDeclaracao(kCpf, completa);
        ambiente.preencherSemErros(*id);
        ambiente.incluirRendPJ(*id, 30000.00, retido);
        return fachada().declaracoes().localizarIdDeclaracao(kCpf);
    }

    GravacaoEntrega caso() { return GravacaoEntrega(fachada(), perguntas, conversao); }
    GravacaoEntrega::Resultado gravar(IdDeclaracao& id) { return caso().executar(id, {pasta, Tipo::Escolhida}); }

    std::string arquivo(const IdDeclaracao& id) const {
        return GeradorTXT::nomeArquivo(id, pasta, GeradorTXT::kEntrega);
    }
    bool gravado(const IdDeclaracao& id) const { return fs::exists(arquivo(id)); }

    // The receipt the transmission leaves beside the delivered file.
    void receberRecibo(const IdDeclaracao& id) const {
        std::ofstream(GeradorTXT::nomeArquivo(id, pasta, GeradorTXT::kRecibo), std::ios::binary)
            << reciboDeEntrega(id.cpf());
    }

    AmbienteFachada ambiente;
    const std::string pasta = ambiente.raiz() + "/entregas";
    Registro registro;
    RoteiroGravacao perguntas{registro};
    RoteiroConversao conversao{registro};
};

TEST(GravacaoEntregaTest, SoAvisosCorrigirGravarOuCancelar) {
    const struct {
        const char* caso;
        EscolhaPendencias escolha;
        Desfecho desfecho;
        Registro registro;
    } casos[] = {
        {"gravar", EscolhaPendencias::Gravar, Desfecho::Gravada, {"numeroQuotas 1", "soAvisos"}},
        {"corrigir: a lista abre",
         EscolhaPendencias::Corrigir,
         Desfecho::Corrigir,
         {"numeroQuotas 1", "soAvisos", std::string("abrirPendencias ") + kCpf}},
        {"cancelar", EscolhaPendencias::Cancelar, Desfecho::Cancelada, {"numeroQuotas 1", "soAvisos"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        c.perguntas.escolha = k.escolha;
        auto id = c.declaracao(1000.00);
        const GravacaoEntrega::Resultado r = c.gravar(*id);
        EXPECT_EQ(r.desfecho, k.desfecho);
        EXPECT_EQ(c.registro, k.registro);
        EXPECT_EQ(c.perguntas.avisos, 1u);
        const bool gravada = k.desfecho == Desfecho::Gravada;
        EXPECT_EQ(c.gravado(*id), gravada);
        EXPECT_EQ(r.arquivo, gravada ? c.arquivo(*id) : "");
        EXPECT_EQ(c.fachada().declaracoes().localizarIdDeclaracao(kCpf)->gerada(), gravada);
    }
}

TEST(GravacaoEntregaTest, ErrosImpedemEAListaAbreQuandoPedida) {
    for (const bool abre : {false, true}) {
        SCOPED_TRACE(abre ? "abre a lista" : "não abre");
        Cenario c;
        c.perguntas.abreLista = abre;
        // A new return leaves the questions of "Outras Informações Obrigatórias" unanswered.
        auto id = c.ambiente.novaDeclaracao();
        EXPECT_EQ(c.gravar(*id).desfecho, Desfecho::ComErros);
        Registro esperado{"abrirPendenciasComErros"};
        if (abre) esperado.push_back(std::string("abrirPendencias ") + kCpf);
        EXPECT_EQ(c.registro, esperado);
        EXPECT_FALSE(c.gravado(*id));
        EXPECT_EQ(c.perguntas.gravacoes, 0);
    }
}

// Written once: written again only when the user says so, and a "no" asks nothing more.
TEST(GravacaoEntregaTest, JaGravadaSoGravaDeNovoComSim) {
    Cenario c;
    auto id = c.declaracao(1000.00);
    ASSERT_EQ(c.gravar(*id).desfecho, Desfecho::Gravada);
    EXPECT_TRUE(id->gerada());
    EXPECT_EQ(c.perguntas.gravacoes, 1);
    EXPECT_FALSE(c.perguntas.ocupadoAgora);
    fs::remove(c.arquivo(*id));
    id = c.fachada().declaracoes().localizarIdDeclaracao(kCpf);
    EXPECT_TRUE(id->gerada());

    c.registro.clear();
    EXPECT_EQ(c.gravar(*id).desfecho, Desfecho::Recusada);
    EXPECT_EQ(c.registro, (Registro{"gravarDeNovo"}));
    EXPECT_FALSE(c.gravado(*id));

    c.registro.clear();
    c.perguntas.gravaDeNovo = true;
    EXPECT_EQ(c.gravar(*id).desfecho, Desfecho::Gravada);
    EXPECT_EQ(c.registro, (Registro{"gravarDeNovo", "numeroQuotas 1", "soAvisos"}));
    EXPECT_TRUE(c.gravado(*id));
}

// The folder holds the return delivered with its receipt: an original is
// refused with the notice, a rectifying one asks before writing over it.
TEST(GravacaoEntregaTest, EntregueSoDaLugarARetificadora) {
    const std::string original = informacao(MensagensGravacao::kEntregueOriginal);
    const struct {
        const char* caso;
        TresValores retificadora;
        bool substitui;
        bool liberada;
        Registro registro;
    } casos[] = {
        {"original", kNao, true, false, {original}},
        {"retificadora, não", kSim, false, false, {"substituirEntregue"}},
        {"retificadora, sim", kSim, true, true, {"substituirEntregue"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        auto id = c.declaracao(1000.00);
        IdDeclaracao& propria = c.fachada().declaracoes().recuperarDeclaracao(*id).id();
        propria.setRetificadora(k.retificadora);
        c.fachada().declaracoes().salvarDeclaracao(propria);
        id->setRetificadora(k.retificadora);
        GeradorTXT(c.fachada()).gravarEntrega(*id, c.pasta);
        GravacaoEntrega caso(c.fachada(), c.perguntas, c.conversao);
        c.registro.clear();
        EXPECT_TRUE(caso.liberar(*id, c.pasta));  // written, not delivered: nothing asked
        EXPECT_TRUE(c.registro.empty());
        c.receberRecibo(*id);

        c.perguntas.substitui = k.substitui;
        EXPECT_EQ(caso.liberar(*id, c.pasta), k.liberada);
        EXPECT_EQ(c.registro, k.registro);
        if (k.liberada) continue;
        // The whole run stops there, before anything else is asked.
        c.registro.clear();
        EXPECT_EQ(caso.executar(*id, {c.pasta, Tipo::Escolhida}).desfecho, Desfecho::Recusada);
        EXPECT_EQ(c.registro, k.registro);
    }
}

TEST(GravacaoEntregaTest, RestituicaoPedeAConta) {
    const InformacoesBancarias vazia;
    const struct {
        const char* caso;
        std::optional<InformacoesBancarias> resposta;
        Desfecho desfecho;
        Registro registro;
        std::string guardada;
    } casos[] = {
        {"conta recusada", std::nullopt, Desfecho::Cancelada, {"contaRestituicao"}, textoDaConta(vazia)},
        {"conta dada", conta("001"), Desfecho::Gravada, {"contaRestituicao", "soAvisos"}, "001/1234-5/123456-7"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        c.perguntas.conta = k.resposta;
        auto id = c.declaracao(9000.00);
        EXPECT_EQ(c.gravar(*id).desfecho, k.desfecho);
        EXPECT_EQ(c.registro, k.registro);
        EXPECT_EQ(c.gravado(*id), k.desfecho == Desfecho::Gravada);
        c.fachada().declaracoes().reiniciar();  // as saved
        EXPECT_EQ(textoDaConta(c.fachada().declaracoes().recuperarDeclaracao(*id).informacoesBancarias()),
                  k.guardada);
    }
}

// A bank outside the banks table never reaches the return.
TEST(GravacaoEntregaTest, RestituicaoRecusaBancoForaDaTabela) {
    Cenario c;
    auto id = c.declaracao(9000.00);
    c.perguntas.conta = conta("999");
    try {
        c.gravar(*id);
        ADD_FAILURE() << "gravada com o banco 999";
    } catch (const EErroOrva& e) {
        EXPECT_EQ(e.mensagem(), RegrasRestituicao::kCodigoBancoInvalido);
    }
    EXPECT_EQ(c.fachada().declaracoes().recuperarDeclaracao(*id).informacoesBancarias().codigoBanco(), "");
    EXPECT_FALSE(c.gravado(*id));
}

// A taxpayer living abroad is told of the fixed account and asked nothing.
TEST(GravacaoEntregaTest, RestituicaoNoExteriorUsaAContaFixa) {
    Cenario c;
    auto id = c.declaracao(9000.00);
    c.fachada().identificacao().contribuinte(*id).endereco().setTipoEndereco(Endereco::kExterior);
    c.fachada().identificacao().salvarContribuinte(*id);
    EXPECT_TRUE(GravacaoEntrega(c.fachada(), c.perguntas, c.conversao).acertarRestituicao(*id));
    EXPECT_EQ(c.registro, (Registro{informacao("Os declarantes no exterior receberão sua restituição por meio da "
                                             "Agência Nova York do Banco do Brasil.\rBanco 001\rAgência 0686 DV 6.")}));
    c.fachada().declaracoes().reiniciar();
    EXPECT_EQ(textoDaConta(c.fachada().declaracoes().recuperarDeclaracao(*id).informacoesBancarias()),
              "001/0686-6/-");
}

TEST(GravacaoEntregaTest, QuotasAcimaDoMaximoVoltamAoMaximo) {
    const struct {
        const char* caso;
        int resposta;
        int guardada;
        Registro registro;
    } casos[] = {
        {"dentro do máximo", 2, 2, {"numeroQuotas 1", "soAvisos"}},
        {"acima do máximo",
         9,
         6,
         {"numeroQuotas 1", informacao(RegrasQuotas::kMensagemLimite), "soAvisos"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        c.perguntas.quotas = k.resposta;
        auto id = c.declaracao(1000.00);
        EXPECT_EQ(c.gravar(*id).desfecho, Desfecho::Gravada);
        EXPECT_EQ(c.registro, k.registro);
        c.fachada().declaracoes().reiniciar();
        EXPECT_EQ(c.fachada().declaracoes().recuperarDeclaracao(*id).numeroQuotas(), k.guardada);
    }
}

// An original complete return that the simplified model favours: 173.10 to
// pay as it is, 1304.40 refunded as simplified.
TEST(GravacaoEntregaTest, OfertaDaSimplificadaAntesDaGravacao) {
    const std::string convertida =
        informacao("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.");
    const struct {
        const char* caso;
        bool aceita;
        bool confirma;
        Registro registro;
        bool completa;
    } casos[] = {
        {"aceita", true, true, {"aceitarSimplificada", "confirmarConversao", convertida, "contaRestituicao", "soAvisos"},
         false},
        {"recusada", false, true, {"aceitarSimplificada", "numeroQuotas 1", "soAvisos"}, true},
        {"aceita, desistindo na confirmação",
         true,
         false,
         {"aceitarSimplificada", "confirmarConversao", "numeroQuotas 1", "soAvisos"},
         true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Cenario c;
        c.conversao.aceitaOferta = k.aceita;
        c.conversao.confirma = k.confirma;
        c.perguntas.conta = conta("001");
        auto id = c.declaracao(3000.00, true);
        EXPECT_EQ(c.gravar(*id).desfecho, Desfecho::Gravada);
        EXPECT_EQ(c.registro, k.registro);
        ASSERT_TRUE(c.conversao.oferta);
        EXPECT_DOUBLE_EQ(c.conversao.oferta->pagarCompleta, 173.10);
        EXPECT_DOUBLE_EQ(c.conversao.oferta->restituirSimplificada, 1304.40);
        EXPECT_EQ(id->completa(), k.completa);
        EXPECT_EQ(c.fachada().declaracoes().localizarIdDeclaracao(kCpf)->completa(), k.completa);
        EXPECT_TRUE(c.gravado(*id));
    }
}

TEST(GravacaoEntregaTest, RetificadoraNaoRecebeAOfertaDaSimplificada) {
    Cenario c;
    auto id = c.declaracao(3000.00, true);
    id->setRetificadora(kSim);
    c.gravar(*id);
    EXPECT_THAT(c.registro, ::testing::Not(::testing::Contains("aceitarSimplificada")));
    EXPECT_TRUE(id->completa());
}

// A removable volume is refused first, with its message, and nothing is asked.
TEST(GravacaoEntregaTest, VolumeRemovivelProtegidoOuComArquivos) {
    const struct {
        const char* caso;
        bool protegido;
        bool comArquivo;
        const char* mensagem;
    } casos[] = {
        {"protegido", true, false, MensagensGravacao::kVolumeProtegido},
        {"com arquivos", false, true, MensagensGravacao::kVolumeComArquivos},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // The superuser writes through any permission.
        if (k.protegido && ::geteuid() == 0) continue;
        Cenario c;
        const std::string volume = c.ambiente.raiz() + "/volume";
        fs::create_directories(volume);
        if (k.comArquivo) std::ofstream(volume + "/foto.jpg") << "x";
        if (k.protegido) fs::permissions(volume, fs::perms::owner_read | fs::perms::owner_exec);
        c.registro.clear();
        auto id = c.declaracao(1000.00);
        EXPECT_EQ(GravacaoEntrega(c.fachada(), c.perguntas, c.conversao).gravar(*id, {volume, Tipo::Removivel}).desfecho,
                  Desfecho::Recusada);
        EXPECT_EQ(c.registro, (Registro{std::string("Erro: ") + k.mensagem}));
        fs::permissions(volume, fs::perms::owner_all);
        EXPECT_EQ(std::distance(fs::directory_iterator(volume), fs::directory_iterator()), k.comArquivo ? 1 : 0);
    }
}

// The program's own folder is made when missing, private, and the user is told where the file goes.
TEST(GravacaoEntregaTest, PastaDoProgramaCriadaEAvisada) {
    Cenario c;
    auto id = c.declaracao(1000.00);
    const std::string gravadas = c.ambiente.raiz() + "/GRAVADAS";
    const GravacaoEntrega::Resultado r =
        GravacaoEntrega(c.fachada(), c.perguntas, c.conversao).gravar(*id, {gravadas, Tipo::PastaDoPrograma});
    EXPECT_EQ(r.desfecho, Desfecho::Gravada);
    EXPECT_EQ(c.registro,
              (Registro{"numeroQuotas 1", "soAvisos", informacao("A declaração será gravada na pasta " + gravadas + ".")}));
    EXPECT_EQ(r.arquivo, GeradorTXT::nomeArquivo(*id, gravadas, GeradorTXT::kEntrega));
    EXPECT_EQ(fs::status(gravadas).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
}  // namespace orva::teste
