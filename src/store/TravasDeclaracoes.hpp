#pragma once
// The returns this store holds for writing, each by its lock (TravaDeclaracao),
// by identifier. A lock is taken (waiting its turn) when the store does not
// hold it yet, and kept until released; inside a group of writes a released
// lock is held until the group's files are in place.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "core/GrupoGravacao.hpp"
#include "store/TravaDeclaracao.hpp"

namespace orva {

class TravasDeclaracoes {
  public:
    explicit TravasDeclaracoes(std::chrono::milliseconds espera) : espera_(espera) {}

    // Held from now on; the return's folder is made first (a folder that cannot
    // be made is reported by the lock).
    void exigir(const std::string& pasta, const std::string& identificador);
    bool contem(const std::string& identificador) const { return travas_.contains(identificador); }

    // The locks of the returns named end.
    template <class Predicado>
    void soltar(Predicado quais) {
        GrupoGravacao* const grupo = GrupoGravacao::aberto();
        for (auto trava = travas_.begin(); trava != travas_.end();) {
            if (!quais(trava->first)) {
                ++trava;
                continue;
            }
            // Inside a group of writes the return's files are put in place
            // later: no other program may write it before then.
            if (grupo) grupo->reter(std::shared_ptr<TravaDeclaracao>(std::move(trava->second)));
            trava = travas_.erase(trava);
        }
    }
    void soltarTodas() {
        soltar([](const std::string&) { return true; });
    }

    // A return held goes with its folder; its lock files go with it, the lock
    // itself is held until the folder is gone. False when it is not held.
    bool excluirPasta(const std::string& identificador);

  private:
    const std::chrono::milliseconds espera_;
    std::map<std::string, std::unique_ptr<TravaDeclaracao>> travas_;
};

}  // namespace orva
