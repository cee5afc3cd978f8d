#pragma once
// What the builders of declaration-file records share while they turn one
// return into records, or records back into one return: the facade through
// which the return is reached, its identity, the layout family, and the records
// of a file already read, by type code.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "files/DocumentoTXT.hpp"
#include "files/TRegistroORVATXT.hpp"

namespace orva {

class IFachadaORVA;
class IdDeclaracao;

// The records of a file by type code, each list in file order.
using RegistrosPorTipo = std::map<std::string, DocumentoTXT::ListaRegistros, std::less<>>;

class ContextoRegistrosTXT {
public:
    ContextoRegistrosTXT(IFachadaORVA& fachada, IdDeclaracao& id, int familia);

    IFachadaORVA& fachada() const { return fachada_; }
    IdDeclaracao& id() const { return id_; }
    int familia() const { return familia_; }

    // A new record of the family for the return: NR_CPF is the return's CPF.
    std::unique_ptr<TRegistroORVATXT> novo(std::string_view tipo, bool somenteComDados = false) const;
    // The model every new record of that type is a copy of; it lives as long as the context.
    const TRegistroORVATXT& modelo(std::string_view tipo, bool somenteComDados = false) const;

    // The records of that type read from a file; none when the file has none.
    static const DocumentoTXT::ListaRegistros& doTipo(const RegistrosPorTipo& registros, std::string_view tipo);

private:
    IFachadaORVA& fachada_;
    IdDeclaracao& id_;
    int familia_;
    // Records of one type for one return differ only in their values: each type
    // is made once (layout, type code, CPF) and copied for every record, apart
    // for records written only when they have data.
    mutable std::map<std::string, std::unique_ptr<TRegistroORVATXT>, std::less<>> modelos_[2];
};

}  // namespace orva
