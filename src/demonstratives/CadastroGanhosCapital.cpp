/*
 * Forwards every request to the four parts of the store, the three lists of disposals and the
 * carried totals, and keeps only a reference to that store. The lists come back as shared
 * collections and the totals as a reference held by the store. An import calls reiniciar, then
 * incluir for each item, the salvar of each list, and gravarTransportes for the totals. preenchido
 * reads all four parts, and salvar and carregar go through them in the same order: real estate,
 * movables, shareholdings, totals.
 */
#include "demonstratives/CadastroGanhosCapital.hpp"

namespace orva {

std::shared_ptr<const ColecaoBemGanhoCapital<BemImovelGanhoCapital>> CadastroGanhosCapital::bensImoveis(
    const IdDeclaracao& id) const {
    return repositorio_.bensImoveis().recuperar(id);
}

std::shared_ptr<const ColecaoBemGanhoCapital<BemMovelGanhoCapital>> CadastroGanhosCapital::bensMoveis(
    const IdDeclaracao& id) const {
    return repositorio_.bensMoveis().recuperar(id);
}

std::shared_ptr<const ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>>
CadastroGanhosCapital::participacoes(const IdDeclaracao& id) const {
    return repositorio_.participacoes().recuperar(id);
}

const TransportesGanhoCapital& CadastroGanhosCapital::transportes(const IdDeclaracao& id) const {
    return repositorio_.transportes().recuperar(id);
}

// The totals are checked first, and the three lists are fetched only when every total is exactly
// zero, because of short-circuit evaluation. For example, with all five totals at 0.0 and one
// movable asset imported, the result is true.
bool CadastroGanhosCapital::preenchido(const IdDeclaracao& id) const {
    const auto& t = transportes(id);
    // Totals never imported are exactly zero; any other value came from a file.
    const bool algumTotal = t.totalExclusivo() != 0.0 || t.totalPequenoValor() != 0.0 ||
                            t.totalUnicoImovel() != 0.0 || t.totalReducao() != 0.0 ||
                            t.totalImpostoPago() != 0.0;
    return algumTotal || !bensImoveis(id)->vazia() || !bensMoveis(id)->vazia() || !participacoes(id)->vazia();
}

// Clears the stored demonstrative of the return through the store's limpar, so an import that
// follows starts from nothing.
void CadastroGanhosCapital::reiniciar(const IdDeclaracao& id) const {
    repositorio_.limpar(id);
}

void CadastroGanhosCapital::incluir(const IdDeclaracao& id,
                                    std::unique_ptr<BemImovelGanhoCapital> bem) const {
    repositorio_.bensImoveis().incluir(id, std::move(bem));
}

void CadastroGanhosCapital::incluir(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) const {
    repositorio_.bensMoveis().incluir(id, std::move(bem));
}

void CadastroGanhosCapital::incluir(const IdDeclaracao& id,
                                    std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) const {
    repositorio_.participacoes().incluir(id, std::move(bem));
}

void CadastroGanhosCapital::salvarBensImoveis(const IdDeclaracao& id) const {
    repositorio_.bensImoveis().salvar(id);
}

void CadastroGanhosCapital::salvarBensMoveis(const IdDeclaracao& id) const {
    repositorio_.bensMoveis().salvar(id);
}

void CadastroGanhosCapital::salvarParticipacoes(const IdDeclaracao& id) const {
    repositorio_.participacoes().salvar(id);
}

void CadastroGanhosCapital::gravarTransportes(const IdDeclaracao& id,
                                              const TransportesGanhoCapital& totais) const {
    // The new totals are written into the reference the store returns before the save. In the
    // other order the save would write the previous totals.
    repositorio_.transportes().recuperar(id) = totais;
    repositorio_.transportes().salvar(id);
}

double CadastroGanhosCapital::totalExclusivo(const IdDeclaracao& id) const {
    // Each total is read straight from the stored totals, with no rounding or recomputation.
    return transportes(id).totalExclusivo();
}

double CadastroGanhosCapital::totalPequenoValor(const IdDeclaracao& id) const {
    return transportes(id).totalPequenoValor();
}

double CadastroGanhosCapital::totalUnicoImovel(const IdDeclaracao& id) const {
    return transportes(id).totalUnicoImovel();
}

double CadastroGanhosCapital::totalReducao(const IdDeclaracao& id) const {
    return transportes(id).totalReducao();
}

double CadastroGanhosCapital::totalImpostoPago(const IdDeclaracao& id) const {
    return transportes(id).totalImpostoPago();
}

void CadastroGanhosCapital::salvar(const IdDeclaracao& id) const {
    salvarBensImoveis(id);
    salvarBensMoveis(id);
    salvarParticipacoes(id);
    // The totals are saved as they are stored, without being replaced as gravarTransportes does.
    repositorio_.transportes().salvar(id);
}

// The results are discarded, so each call matters only for what its recuperar does in the store
// for this return.
void CadastroGanhosCapital::carregar(const IdDeclaracao& id) const {
    bensImoveis(id);
    bensMoveis(id);
    participacoes(id);
    transportes(id);
}

}  // namespace orva
