/*
 * Fronts a single store that keeps, per return, four operation lists and one record of imported
 * totals. The lists hold operations in reais, in foreign currency, mixed operations and currency
 * species. Each accessor, inclusion and save goes to the matching sub-store. The totals record is
 * read by reference and replaced whole by gravarTransportes. carregar only asks each sub-store to
 * recover the return and discards what comes back.
 */
#include "demonstratives/CadastroVariacaoCambial.hpp"

namespace orva {

std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialReais>> CadastroVariacaoCambial::reais(
    const IdDeclaracao& id) const {
    return repositorio_.reais().recuperar(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMEstrangeira>>
CadastroVariacaoCambial::estrangeiras(const IdDeclaracao& id) const {
    return repositorio_.estrangeiras().recuperar(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<VariacaoCambialMista>> CadastroVariacaoCambial::mistas(
    const IdDeclaracao& id) const {
    return repositorio_.mistas().recuperar(id);
}

std::shared_ptr<const ColecaoVariacaoCambial<Especie>> CadastroVariacaoCambial::especies(
    const IdDeclaracao& id) const {
    return repositorio_.especies().recuperar(id);
}

const TransportesVariacaoCambial& CadastroVariacaoCambial::transportes(const IdDeclaracao& id) const {
    return repositorio_.transportes().recuperar(id);
}

bool CadastroVariacaoCambial::preenchido(const IdDeclaracao& id) const {
    // A reference to the record held by the store, not a copy.
    const auto& t = transportes(id);
    // Totals never imported are exactly zero; any other value came from a file.
    const bool algumTotal = t.isentoBens() != 0.0 || t.exclusivoBens() != 0.0 ||
                            t.exclusivoEspecie() != 0.0 || t.impostoBens() != 0.0 ||
                            t.impostoEspecie() != 0.0;
    // Short-circuit order: the four lists are fetched only when every imported total is zero.
    return algumTotal || !reais(id)->vazia() || !estrangeiras(id)->vazia() || !mistas(id)->vazia() ||
           !especies(id)->vazia();
}

void CadastroVariacaoCambial::reiniciar(const IdDeclaracao& id) const {
    // The whole return is handed to the store's limpar, not list by list.
    repositorio_.limpar(id);
}

void CadastroVariacaoCambial::incluir(const IdDeclaracao& id,
                                      std::unique_ptr<VariacaoCambialReais> operacao) const {
    // The operation's ownership passes to the store through the moved unique_ptr.
    repositorio_.reais().incluir(id, std::move(operacao));
}

void CadastroVariacaoCambial::incluir(const IdDeclaracao& id,
                                      std::unique_ptr<VariacaoCambialMEstrangeira> operacao) const {
    repositorio_.estrangeiras().incluir(id, std::move(operacao));
}

void CadastroVariacaoCambial::incluir(const IdDeclaracao& id,
                                      std::unique_ptr<VariacaoCambialMista> operacao) const {
    repositorio_.mistas().incluir(id, std::move(operacao));
}

void CadastroVariacaoCambial::incluir(const IdDeclaracao& id, std::unique_ptr<Especie> moeda) const {
    repositorio_.especies().incluir(id, std::move(moeda));
}

void CadastroVariacaoCambial::salvarReais(const IdDeclaracao& id) const {
    repositorio_.reais().salvar(id);
}

void CadastroVariacaoCambial::salvarEstrangeiras(const IdDeclaracao& id) const {
    repositorio_.estrangeiras().salvar(id);
}

void CadastroVariacaoCambial::salvarMistas(const IdDeclaracao& id) const {
    repositorio_.mistas().salvar(id);
}

void CadastroVariacaoCambial::salvarEspecies(const IdDeclaracao& id) const {
    repositorio_.especies().salvar(id);
}

void CadastroVariacaoCambial::gravarTransportes(const IdDeclaracao& id,
                                                const TransportesVariacaoCambial& totais) const {
    // The stored record is overwritten in place and only then saved; saving first would write the
    // old totals.
    repositorio_.transportes().recuperar(id) = totais;
    repositorio_.transportes().salvar(id);
}

// The totals are read straight from the imported record, not summed from the lists.
double CadastroVariacaoCambial::isentoBens(const IdDeclaracao& id) const {
    return transportes(id).isentoBens();
}

double CadastroVariacaoCambial::exclusivoBens(const IdDeclaracao& id) const {
    return transportes(id).exclusivoBens();
}

double CadastroVariacaoCambial::exclusivoEspecie(const IdDeclaracao& id) const {
    return transportes(id).exclusivoEspecie();
}

double CadastroVariacaoCambial::impostoBens(const IdDeclaracao& id) const {
    return transportes(id).impostoBens();
}

double CadastroVariacaoCambial::impostoEspecie(const IdDeclaracao& id) const {
    return transportes(id).impostoEspecie();
}

void CadastroVariacaoCambial::salvar(const IdDeclaracao& id) const {
    salvarReais(id);
    salvarEstrangeiras(id);
    salvarMistas(id);
    salvarEspecies(id);
    // The totals have no salvar wrapper of their own, so their sub-store is called directly, as in
    // gravarTransportes.
    repositorio_.transportes().salvar(id);
}

void CadastroVariacaoCambial::carregar(const IdDeclaracao& id) const {
    // The recovered values are discarded; only the recovery itself is wanted, for each of the five
    // parts.
    reais(id);
    estrangeiras(id);
    mistas(id);
    especies(id);
    transportes(id);
}

}  // namespace orva
