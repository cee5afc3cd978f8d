#include "LoteDeclaracoes.hpp"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include "DeclaracaoCli.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/GrupoGravacao.hpp"
#include "fachada/FabricaORVA.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva::cli {

namespace {

constexpr int kLarguraBarra = 30;
// Returns whose files are flushed to disk together: enough for the disk to
// take their flushes at once, few enough that a line is not long awaited.
constexpr std::size_t kDeclaracoesPorGrupo = 64;

// What one return's work printed, kept apart from the other returns' output.
class SaidaCapturada {
public:
    SaidaCapturada() : saida_(std::cout.rdbuf(textoSaida_.rdbuf())), erros_(std::cerr.rdbuf(textoErros_.rdbuf())) {}
    ~SaidaCapturada() {
        std::cout.rdbuf(saida_);
        std::cerr.rdbuf(erros_);
    }
    SaidaCapturada(const SaidaCapturada&) = delete;
    SaidaCapturada& operator=(const SaidaCapturada&) = delete;

    std::string saida() const { return textoSaida_.str(); }
    std::string erros() const { return textoErros_.str(); }

private:
    std::ostringstream textoSaida_;
    std::ostringstream textoErros_;
    std::streambuf* saida_;
    std::streambuf* erros_;
};

std::string ultimaLinha(const std::string& texto) {
    std::istringstream linhas(texto);
    std::string linha;
    std::string ultima;
    while (std::getline(linhas, linha)) {
        if (!linha.empty() && linha.find_first_not_of(' ') != std::string::npos) ultima = linha;
    }
    return ultima;
}

// A message of several lines read as one.
std::string emUmaLinha(std::string texto) {
    while (!texto.empty() && texto.back() == '\n') texto.pop_back();
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    return texto;
}

// Progress on standard error: a bar redrawn in place on a terminal, a plain
// line per return where the output is kept (a file, a pipe).
class Andamento {
public:
    explicit Andamento(std::size_t total) : total_(total), terminal_(::isatty(STDERR_FILENO) == 1) {}

    void avancar(std::size_t feitas, const std::string& cpf) const {
        if (!terminal_) {
            std::cerr << feitas << '/' << total_ << ' ' << cpf << '\n';
            return;
        }
        const int cheias = total_ == 0 ? kLarguraBarra : static_cast<int>(feitas * kLarguraBarra / total_);
        std::cerr << "\r[" << std::string(cheias, '#') << std::string(kLarguraBarra - cheias, ' ') << "] " << feitas
                  << '/' << total_ << ' ' << cpf << std::flush;
        if (feitas == total_) std::cerr << '\n';
    }

private:
    std::size_t total_;
    bool terminal_;
};

struct ResultadoDeclaracao {
    std::string cpf;
    int codigo;
    std::string saida;
    std::string erros;
    // The work ended in an exception: the model it leaves is not to be trusted.
    bool interrompida = false;
    std::size_t parte = 0;
};

// One return's work, whatever it prints kept apart. The model is shared by the
// returns of the run (building it reads the whole catalogue); each return is
// closed as the window closes it, its lock freed, before the next one.
ResultadoDeclaracao executarUma(const std::string& cpf, const LoteDeclaracoes::Trabalho& trabalho) {
    const SaidaCapturada captura;
    int codigo = kFalhaDeclaracao;
    bool interrompida = false;
    try {
        IFachadaORVA& fachada = FabricaORVA::fachada();
        codigo = trabalho(fachada, cpf);
        fachada.declaracoes().reiniciar();
        fachada.declaracoes().fecharParaEscrita();
    } catch (const std::exception& e) {
        std::cerr << textoTerminal(e.what()) << '\n';
        codigo = kFalhaDeclaracao;
        interrompida = true;
    }
    return {cpf, codigo, captura.saida(), captura.erros(), interrompida};
}

std::string linhaTexto(const std::string& cpf, const ResultadoDeclaracao& r) {
    std::string detalhe = r.codigo == 0 ? ultimaLinha(r.saida) : ultimaLinha(r.erros);
    if (detalhe.empty()) detalhe = ultimaLinha(r.codigo == 0 ? r.erros : r.saida);
    return Formatador::formatarCpf(cpf) + '\t' + std::to_string(r.codigo) + '\t' + detalhe;
}

// The return's CPF and exit code, then what the command printed as JSON: an
// object's members in place, any other value under "resultado"; a failure's
// message under "erro".
std::string linhaJson(const std::string& cpf, const ResultadoDeclaracao& r) {
    nlohmann::ordered_json objeto;
    objeto["cpf"] = Formatador::formatarCpf(cpf);
    objeto["codigo"] = r.codigo;
    const auto lido = nlohmann::ordered_json::parse(r.saida, nullptr, false);
    if (lido.is_object()) {
        for (const auto& [chave, valor] : lido.items()) objeto[chave] = valor;
    } else if (!lido.is_discarded()) {
        objeto["resultado"] = lido;
    }
    if (!r.erros.empty()) objeto["erro"] = emUmaLinha(r.erros);
    return jsonComDuasCasas(objeto);
}

std::vector<std::string> cpfsDeTodas() {
    std::vector<std::string> cpfs;
    const auto ids = FabricaORVA::fachada().declaracoes().listarIdDeclaracoes();
    for (const IdDeclaracao* id : ids->itens()) cpfs.push_back(id->identificador());
    return cpfs;
}

}  // namespace

void LoteDeclaracoes::adicionarAlvo(CLI::App& comando, Alvo& alvo) {
    auto* cpf = comando.add_option("CPF", alvo.cpf, "CPF da declaração");
    auto* todas = comando.add_flag("--todas", alvo.todas, "Todas as declarações da pasta de dados, uma linha cada");
    cpf->excludes(todas);
}

void LoteDeclaracoes::executarNoAlvo(ContextoCli& ctx, const Alvo& alvo, bool emJson, const Trabalho& trabalho) {
    if (!alvo.todas) {
        executarDeclaracao(ctx, [&](IFachadaORVA& fachada) {
            if (alvo.cpf.empty()) throw EErroOrva("Informe o CPF da declaração ou --todas.");
            return trabalho(fachada, alvo.cpf);
        });
        return;
    }
    cli::executar(ctx, kFalhaDeclaracao, [&] {
        const std::vector<std::string> cpfs = cpfsDeTodas();
        const Andamento andamento(cpfs.size());
        int codigo = 0;
        std::size_t feitas = 0;
        {
            // The returns' files are put in place a few dozen at a time, all
            // flushed to disk together, while the next returns are worked on; a
            // return's line is printed once its files are in place, and tells
            // when they could not be.
            GrupoGravacao grupo;
            std::vector<ResultadoDeclaracao> emGravacao;
            std::vector<ResultadoDeclaracao> aguardando;
            const auto publicar = [&](std::vector<ResultadoDeclaracao>& resultados, const GrupoGravacao::Falhas& falhas) {
                for (ResultadoDeclaracao& r : resultados) {
                    if (const auto falha = falhas.find(r.parte); falha != falhas.end()) {
                        r.codigo = kFalhaDeclaracao;
                        r.erros += textoTerminal(falha->second) + '\n';
                    }
                    std::cout << (emJson ? linhaJson(r.cpf, r) : linhaTexto(r.cpf, r)) << '\n' << std::flush;
                    andamento.avancar(++feitas, Formatador::formatarCpf(r.cpf));
                    codigo = pior(codigo, r.codigo);
                }
                resultados.clear();
            };
            const auto concluir = [&] {
                const GrupoGravacao::Conclusao conclusao = grupo.concluir();
                publicar(emGravacao, conclusao.falhas);
                publicar(aguardando, conclusao.falhas);
                if (!conclusao.falhaPasso.empty()) {
                    std::cerr << textoTerminal(conclusao.falhaPasso) << '\n';
                    codigo = kFalhaDeclaracao;
                }
            };
            for (const std::string& cpf : cpfs) {
                const std::size_t parte = grupo.novaParte();
                aguardando.push_back(executarUma(cpf, trabalho));
                aguardando.back().parte = parte;
                if (aguardando.back().interrompida) {
                    // After a failure the next return starts in a model of its
                    // own, once what this one wrote is in place.
                    grupo.registrarFalha();
                    concluir();
                    FabricaORVA::liberar();
                } else if (aguardando.size() == kDeclaracoesPorGrupo) {
                    publicar(emGravacao, grupo.despachar());
                    emGravacao = std::move(aguardando);
                    aguardando.clear();
                }
            }
            concluir();
        }
        // Pending changes are saved as the model of the run ends.
        FabricaORVA::liberar();
        return codigo;
    });
}

int LoteDeclaracoes::pior(int a, int b) {
    if (a == kFalhaDeclaracao || b == kFalhaDeclaracao) return kFalhaDeclaracao;
    return std::max(a, b);
}

}  // namespace orva::cli
