#pragma once
// The capital-gains demonstrative of the returns, in the return's document
// "GC<id>.xml" (root "GanhosCapital"): the properties ("BensImoveis"), the
// movable assets ("BensMoveis") and the shareholdings ("BensParticipacao"),
// each disposal an item of its list ("Bem", "Bem", "PS"), and the carried
// totals ("TransportesGCap").
#include "demonstratives/IRepositorioGanhosCapital.hpp"
#include "store/RepositorioDemonstrativoXML.hpp"

namespace orva {

class RepositorioGanhosCapitalXML final : public IRepositorioGanhosCapital {
public:
    explicit RepositorioGanhosCapitalXML(IRepositorioORVAXML& repositorio);

    IRepositorioListaImportada<BemImovelGanhoCapital>& bensImoveis() override { return imoveis_; }
    IRepositorioListaImportada<BemMovelGanhoCapital>& bensMoveis() override { return moveis_; }
    IRepositorioListaImportada<BemParticipacaoSocietariaGanhoCapital>& participacoes() override {
        return participacoes_;
    }
    IRepositorioUnico<TransportesGanhoCapital>& transportes() override { return transportes_; }
    void limpar(const IdDeclaracao& id) override { documento_.limpar(id); }

private:
    DocumentoDemonstrativoXML documento_;
    ListaImportadaXML<BemImovelGanhoCapital> imoveis_;
    ListaImportadaXML<BemMovelGanhoCapital> moveis_;
    ListaImportadaXML<BemParticipacaoSocietariaGanhoCapital> participacoes_;
    TotaisImportadosXML<TransportesGanhoCapital> transportes_;
};

}  // namespace orva
