#pragma once
// The element tables of the fichas: for each kind of object, its attributes and
// child elements in writing order. Found by overload on the object's type.
#include <span>

#include "store/CampoXML.hpp"

namespace orva {

class Alimentando;
class Bem;
class Conjuge;
class Declaracao;
class DeclaracaoCompleta;
class Contribuinte;
class Dependente;
class Divida;
class Endereco;
class IdDeclaracao;
class InformacoesBancarias;
class Inventariante;
class Pagamento;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;
class RendimentoPFExterior;
struct CodigoTabela;

std::span<const CampoXML<Alimentando>> camposXML(const Alimentando*);
std::span<const CampoXML<Bem>> camposXML(const Bem*);
std::span<const CampoXML<CodigoTabela>> camposXML(const CodigoTabela*);
std::span<const CampoXML<Conjuge>> camposXML(const Conjuge*);
// The general data of a return ("DadosDeclaracao") and the complete model's own part ("Completa").
std::span<const CampoXML<Declaracao>> camposXML(const Declaracao*);
std::span<const CampoXML<DeclaracaoCompleta>> camposXML(const DeclaracaoCompleta*);
std::span<const CampoXML<Contribuinte>> camposXML(const Contribuinte*);
std::span<const CampoXML<Dependente>> camposXML(const Dependente*);
std::span<const CampoXML<Divida>> camposXML(const Divida*);
std::span<const CampoXML<Endereco>> camposXML(const Endereco*);
std::span<const CampoXML<IdDeclaracao>> camposXML(const IdDeclaracao*);
std::span<const CampoXML<InformacoesBancarias>> camposXML(const InformacoesBancarias*);
std::span<const CampoXML<Inventariante>> camposXML(const Inventariante*);
std::span<const CampoXML<Pagamento>> camposXML(const Pagamento*);
std::span<const CampoXML<RendImpostoPago>> camposXML(const RendImpostoPago*);
std::span<const CampoXML<RendIsentosNaoTributaveis>> camposXML(const RendIsentosNaoTributaveis*);
std::span<const CampoXML<RendPJ>> camposXML(const RendPJ*);
std::span<const CampoXML<RendTribExclusiva>> camposXML(const RendTribExclusiva*);
std::span<const CampoXML<RendimentoPFExterior>> camposXML(const RendimentoPFExterior*);

}  // namespace orva
