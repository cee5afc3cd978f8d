#pragma once
// The spouse of the returns: kept inside the taxpayer ("Conjuge" in
// "Contribuinte"), so both operations go through the taxpayer's repository.
#include <string>

#include "model/IRepositorioConjuge.hpp"
#include "store/FalhaRepositorioXML.hpp"
#include "store/RepositorioContribuinteXML.hpp"

namespace orva {

class RepositorioConjugeXML : public IRepositorioConjuge {
public:
    explicit RepositorioConjugeXML(RepositorioContribuinteXML& contribuintes)
        : contribuintes_(contribuintes) {}

    Conjuge& recuperar(const IdDeclaracao& id) override {
        return executarOperacaoXML(kErroRecuperando,
                                   [&]() -> Conjuge& { return contribuintes_.recuperar(id).conjuge(); });
    }
    void salvar(const IdDeclaracao& id) override {
        executarOperacaoXML(kErroSalvando, [&] { contribuintes_.salvar(id); });
    }

private:
    static constexpr const char* kErroRecuperando = "Repositório XML - Erro recuperando repositório Conjuge!";
    static constexpr const char* kErroSalvando = "Repositório XML - Erro salvando repositório Conjuge!";
    RepositorioContribuinteXML& contribuintes_;
};

}  // namespace orva
