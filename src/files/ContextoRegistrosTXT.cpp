#include "files/ContextoRegistrosTXT.hpp"

#include "model/IdDeclaracao.hpp"

namespace orva {

ContextoRegistrosTXT::ContextoRegistrosTXT(IFachadaORVA& fachada, IdDeclaracao& id, int familia)
    : fachada_(fachada), id_(id), familia_(familia) {}

std::unique_ptr<TRegistroORVATXT> ContextoRegistrosTXT::novo(std::string_view tipo, bool somenteComDados) const {
    auto registro = std::make_unique<TRegistroORVATXT>(familia_, std::string(tipo), somenteComDados);
    registro->Campo("NR_CPF").SetConteudo(id_.cpf());
    return registro;
}

const DocumentoTXT::ListaRegistros& ContextoRegistrosTXT::doTipo(const RegistrosPorTipo& registros,
                                                                 std::string_view tipo) {
    static const DocumentoTXT::ListaRegistros kNenhum;
    const auto it = registros.find(tipo);
    return it == registros.end() ? kNenhum : it->second;
}

}  // namespace orva
