#pragma once
// The foreign-currency demonstrative of the returns, in the return's document
// "VC<id>.xml" (root "VariacaoCambial"): one container per kind of operation,
// "REAIS", "ESTRANGEIRAS", "MISTAS" and "ESPECIES", each operation a "Variacao"
// item, and the carried totals ("TransportesVC").
#include "demonstratives/IRepositorioVariacaoCambial.hpp"
#include "store/RepositorioDemonstrativoXML.hpp"

namespace orva {

class RepositorioVariacaoCambialXML final : public IRepositorioVariacaoCambial {
public:
    explicit RepositorioVariacaoCambialXML(IRepositorioORVAXML& repositorio);

    IRepositorioListaImportada<VariacaoCambialReais>& reais() override { return reais_; }
    IRepositorioListaImportada<VariacaoCambialMEstrangeira>& estrangeiras() override { return estrangeiras_; }
    IRepositorioListaImportada<VariacaoCambialMista>& mistas() override { return mistas_; }
    IRepositorioListaImportada<Especie>& especies() override { return especies_; }
    IRepositorioUnico<TransportesVariacaoCambial>& transportes() override { return transportes_; }
    void limpar(const IdDeclaracao& id) override { documento_.limpar(id); }

private:
    DocumentoDemonstrativoXML documento_;
    ListaImportadaXML<VariacaoCambialReais> reais_;
    ListaImportadaXML<VariacaoCambialMEstrangeira> estrangeiras_;
    ListaImportadaXML<VariacaoCambialMista> mistas_;
    ListaImportadaXML<Especie> especies_;
    TotaisImportadosXML<TransportesVariacaoCambial> transportes_;
};

}  // namespace orva
