#pragma once
// The store's side of the capital-gains demonstrative: the three lists of a
// return and its carried totals, kept in the return's capital-gains document,
// and clearing that document before an import fills it again.
#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/IRepositorioListaImportada.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "model/IRepositorioLista.hpp"

namespace orva {

class IRepositorioGanhosCapital {
public:
    virtual ~IRepositorioGanhosCapital() = default;

    virtual IRepositorioListaImportada<BemImovelGanhoCapital>& bensImoveis() = 0;  // "BensImoveis"
    virtual IRepositorioListaImportada<BemMovelGanhoCapital>& bensMoveis() = 0;    // "BensMoveis"
    virtual IRepositorioListaImportada<BemParticipacaoSocietariaGanhoCapital>&
    participacoes() = 0;                                                    // "BensParticipacao"
    virtual IRepositorioUnico<TransportesGanhoCapital>& transportes() = 0;  // "TransportesGCap"

    // Empties the return's document: no item in any list, every total zero.
    virtual void limpar(const IdDeclaracao& id) = 0;
};

}  // namespace orva
