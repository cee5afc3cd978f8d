#include "core/GrupoGravacao.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <set>
#include <system_error>
#include <thread>

#include "core/GravacaoAtomica.hpp"

namespace orva {

namespace {

// How many files are written and flushed at once: enough for the disk to take
// their flushes together, few enough to be cheap threads that mostly wait.
constexpr std::size_t kFlushesSimultaneos = 16;

thread_local GrupoGravacao* grupoAberto = nullptr;

// Runs tarefa(0..n-1) on a few threads; where no thread can be started, the
// calling one does it all.
template <class F>
void emParalelo(std::size_t n, const F& tarefa) {
    std::atomic<std::size_t> proxima{0};
    const auto trabalhar = [&] {
        for (std::size_t i = proxima++; i < n; i = proxima++) tarefa(i);
    };
    std::vector<std::thread> fios;
    const std::size_t quantos = std::min(n, kFlushesSimultaneos);
    for (std::size_t k = 1; k < quantos; ++k) {
        try {
            fios.emplace_back(trabalhar);
        } catch (const std::system_error&) {
            break;  // the threads started, and this one, share the work
        }
    }
    trabalhar();
    for (std::thread& fio : fios) fio.join();
}

std::string pastaDe(const std::string& caminho) {
    const std::filesystem::path alvo(caminho);
    return alvo.has_parent_path() ? alvo.parent_path().string() : std::string(".");
}

}  // namespace

GrupoGravacao::GrupoGravacao() : anterior_(grupoAberto) { grupoAberto = this; }

GrupoGravacao::~GrupoGravacao() {
    try {
        concluir();
    } catch (const std::exception&) {
        // Nobody is left to tell; every file is still its old or its whole new self.
    }
    grupoAberto = anterior_;
}

GrupoGravacao* GrupoGravacao::aberto() { return grupoAberto; }

std::size_t GrupoGravacao::novaParte() { return ++parte_; }

void GrupoGravacao::aoConcluir(const void* dono, std::function<void(bool)> passo) {
    esquecer(dono);
    passos_.emplace_back(dono, std::move(passo));
}

void GrupoGravacao::esquecer(const void* dono) {
    std::erase_if(passos_, [&](const auto& passo) { return passo.first == dono; });
}

void GrupoGravacao::registrarFalha() { algumaFalha_ = true; }

void GrupoGravacao::reter(std::shared_ptr<void> objeto) { retidos_.push_back(std::move(objeto)); }

void GrupoGravacao::incluir(std::string alvo, std::string conteudo) {
    // What the part wrote before to the same target is replaced before it reached the disk.
    const auto anterior = std::find_if(arquivos_.begin(), arquivos_.end(), [&](const Arquivo& a) {
        return a.parte == parte_ && a.alvo == alvo;
    });
    if (anterior != arquivos_.end()) arquivos_.erase(anterior);
    arquivos_.push_back({std::move(alvo), std::move(conteudo), parte_});
}

const std::string* GrupoGravacao::pendente(const std::string& alvo) const {
    const auto ultimo =
        std::find_if(arquivos_.rbegin(), arquivos_.rend(), [&](const Arquivo& a) { return a.alvo == alvo; });
    return ultimo == arquivos_.rend() ? nullptr : &ultimo->conteudo;
}

GrupoGravacao::Falhas GrupoGravacao::efetivar(Remessa remessa) {
    const std::vector<Arquivo>& arquivos = remessa.arquivos;
    // Written and flushed all at once.
    std::vector<std::string> temporarios(arquivos.size());
    std::vector<std::string> falhaEscrita(arquivos.size());
    emParalelo(arquivos.size(), [&](std::size_t i) {
        try {
            temporarios[i] = GravacaoAtomica::escreverTemporario(arquivos[i].alvo, arquivos[i].conteudo);
        } catch (const std::exception& e) {
            falhaEscrita[i] = e.what();
        }
    });

    // Each part's files in the order written, the parts side by side (a rename
    // that frees the old file's blocks waits for the disk): a part stops at
    // its first file that fails.
    std::map<std::size_t, std::vector<std::size_t>> porParte;
    for (std::size_t i = 0; i < arquivos.size(); ++i) porParte[arquivos[i].parte].push_back(i);
    const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> partes(porParte.begin(), porParte.end());
    std::vector<std::string> falhaParte(partes.size());
    emParalelo(partes.size(), [&](std::size_t k) {
        for (const std::size_t i : partes[k].second) {
            if (!falhaParte[k].empty() || !falhaEscrita[i].empty()) {
                if (!temporarios[i].empty()) ::unlink(temporarios[i].c_str());
                if (falhaParte[k].empty()) falhaParte[k] = falhaEscrita[i];
                continue;
            }
            try {
                GravacaoAtomica::porNoLugar(temporarios[i], arquivos[i].alvo);
            } catch (const std::exception& e) {
                falhaParte[k] = e.what();
            }
        }
    });

    Falhas falhas;
    std::set<std::string> pastas;
    for (std::size_t k = 0; k < partes.size(); ++k)
        if (!falhaParte[k].empty()) falhas.emplace(partes[k].first, falhaParte[k]);
    for (const Arquivo& a : arquivos) pastas.insert(pastaDe(a.alvo));
    const std::vector<std::string> lista(pastas.begin(), pastas.end());
    emParalelo(lista.size(), [&](std::size_t i) { GravacaoAtomica::sincronizarPasta(lista[i]); });
    // What was kept until now goes, side by side too (a return's lock removes its holder's file).
    emParalelo(remessa.retidos.size(), [&](std::size_t i) { remessa.retidos[i].reset(); });
    return falhas;
}

GrupoGravacao::Falhas GrupoGravacao::aguardarRemessa() {
    Falhas falhas;
    if (remessa_.valid()) falhas = remessa_.get();
    if (!falhas.empty()) algumaFalha_ = true;
    return falhas;
}

GrupoGravacao::Remessa GrupoGravacao::retirarRemessa() {
    Remessa remessa{std::move(arquivos_), std::move(retidos_)};
    arquivos_.clear();
    retidos_.clear();
    return remessa;
}

GrupoGravacao::Falhas GrupoGravacao::despachar() {
    Falhas falhas = aguardarRemessa();
    const auto remessa = std::make_shared<Remessa>(retirarRemessa());
    try {
        remessa_ = std::async(std::launch::async, [remessa] { return efetivar(std::move(*remessa)); });
    } catch (const std::system_error&) {
        // No thread to spare: they are put in place now.
        std::promise<Falhas> feitas;
        feitas.set_value(efetivar(std::move(*remessa)));
        remessa_ = feitas.get_future();
    }
    return falhas;
}

GrupoGravacao::Conclusao GrupoGravacao::concluir() {
    Conclusao conclusao;
    conclusao.falhas = aguardarRemessa();
    conclusao.falhas.merge(efetivar(retirarRemessa()));
    if (!conclusao.falhas.empty()) algumaFalha_ = true;
    const bool algumaFalha = algumaFalha_;
    algumaFalha_ = false;

    // The steps write after the parts' files are in place, as one part of their own.
    const auto passos = std::move(passos_);
    passos_.clear();
    novaParte();
    for (const auto& [dono, passo] : passos) {
        try {
            passo(algumaFalha);
        } catch (const std::exception& e) {
            if (conclusao.falhaPasso.empty()) conclusao.falhaPasso = e.what();
        }
    }
    const Falhas falhasPassos = efetivar(retirarRemessa());
    if (conclusao.falhaPasso.empty() && !falhasPassos.empty()) conclusao.falhaPasso = falhasPassos.begin()->second;
    return conclusao;
}

}  // namespace orva
