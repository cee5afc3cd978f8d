#include "LeiturasImportacao.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FachadaDeLeitura.hpp"
#include "core/Excecoes.hpp"
#include "demonstratives/ColecaoReceitasDespesasAR.hpp"
#include "demonstratives/ResultadoAR.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/ContextoRegistrosTXT.hpp"
#include "files/RegistrosVariacaoCambialTXT.hpp"
#include "imports/DeclaracaoAnterior.hpp"
#include "imports/ImportadorExercicioAnteriorTXT.hpp"
#include "imports/RepositorioImportacaoAtividadeRuralTXT.hpp"
#include "imports/RepositorioImportacaoCarneLeaoTXT.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "imports/RepositorioImportacaoVariacaoCambialTXT.hpp"
#include "model/ColecaoRendimentosPF.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva::teste_imports {

namespace {

constexpr char kCpf[] = "12345678909";

// Runs one step of a reader: a refusal with the program's message is an
// answer, not a fault.
bool semRecusa(const std::function<void()>& passo) {
    try {
        passo();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// Twelve months of their own, as a return's.
template <class Linha, class Colecao>
class Meses {
public:
    Meses() {
        for (int mes = 1; mes <= 12; ++mes) linhas_.emplace_back(mes);
        for (Linha& linha : linhas_) enderecos_.push_back(&linha);
    }
    Colecao colecao() const { return Colecao(enderecos_); }

private:
    std::vector<Linha> linhas_;
    std::vector<Linha*> enderecos_;
};

// The facade the previous exercise's reader looks codes up in: the shipped
// tables over a data folder of the run's own.
IFachadaORVA& fachadaDeTabelas() { return teste_fuzz::FachadaDeLeitura::fachada(); }

// The return the foreign-currency records are built into, made once.
IdDeclaracao& declaracaoDasLeituras() {
    static const std::unique_ptr<IdDeclaracao> id = [] {
        IFachadaORVA& fachada = fachadaDeTabelas();
        auto nova = fachada.declaracoes().iniciarNovaDeclaracao(kCpf);
        fachada.declaracoes().confirmarNovaDeclaracao(*nova, kCpf, "FULANO DE TAL", true);
        return nova;
    }();
    return *id;
}

}  // namespace

bool lerCarneLeao(std::string_view bytes) {
    RepositorioImportacaoCarneLeaoTXT repositorio("FUZZ.le3");
    repositorio.carregar(bytes);
    const Meses<RendimentoPFExterior, ColecaoRendimentosPF> meses;
    ColecaoRendimentosPF colecao = meses.colecao();
    return semRecusa([&] { repositorio.preencher(colecao); });
}

bool lerAtividadeRural(std::string_view bytes) {
    RepositorioImportacaoAtividadeRuralTXT repositorio("FUZZ.ae3");
    repositorio.carregar(bytes);
    const Meses<ReceitasDespesasAR, ColecaoReceitasDespesasAR> meses;
    ColecaoReceitasDespesasAR colecao = meses.colecao();
    ResultadoAR resultado;
    const bool brasil = semRecusa([&] { repositorio.preencherBrasil(colecao, resultado); });
    return semRecusa([&] { repositorio.paisesExterior(); }) && brasil;
}

bool lerGanhoCapital(std::string_view bytes) {
    RepositorioImportacaoGanhoCapitalTXT repositorio("FUZZ.ge3");
    repositorio.carregar(bytes);
    IdDeclaracao id(kCpf);
    id.setCpf(kCpf);
    // The records are read even when the checks refuse the file, so that a
    // damaged file still reaches every builder.
    const bool conferido = semRecusa([&] { repositorio.conferir(id); });
    return semRecusa([&] { repositorio.ler(); }) && conferido;
}

bool lerVariacaoCambial(std::string_view bytes) {
    RepositorioImportacaoVariacaoCambialTXT repositorio("FUZZ.me3");
    repositorio.carregar(bytes);
    IdDeclaracao& id = declaracaoDasLeituras();
    const bool conferido = semRecusa([&] { repositorio.conferir(id); });
    RegistrosPorTipo registros;
    if (!semRecusa([&] { registros = repositorio.ler(); })) return false;
    // The records of this file become operations only inside a return: they are
    // built into the readers' own, which each file starts afresh.
    const ContextoRegistrosTXT contexto(fachadaDeTabelas(), id, CatalogoLayouts::kFamiliaDeclaracao);
    return semRecusa([&] { RegistrosVariacaoCambialTXT::ler(contexto, registros); }) && conferido;
}

bool lerExercicioAnterior(std::string_view bytes) {
    ImportadorExercicioAnteriorTXT importador(fachadaDeTabelas(), "FUZZ.F2B");
    importador.carregar(bytes);
    return semRecusa([&] { importador.ler(); });
}

}  // namespace orva::teste_imports
