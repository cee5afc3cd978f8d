#pragma once
// The general data of a return ("DadosDeclaracao"): the answers of "Outras
// Informações Obrigatórias", the number of quotas, the previous receipt, the
// bank data and, for the complete model, its own amounts under "Completa".
// Reading builds the return of the model that the identity names.
#include <memory>
#include <pugixml.hpp>

namespace orva {

class Declaracao;
class IdDeclaracao;
struct CadastrosDeclaracao;

class FabricaDadosDeclaracao {
public:
    static constexpr const char* kElemento = "DadosDeclaracao";
    static constexpr const char* kCompleta = "Completa";

    static void escrever(pugi::xml_node elemento, const Declaracao& declaracao);
    // A DeclaracaoCompleta or a DeclaracaoSimplificada after the identity's
    // complete flag; the identity must outlive the return.
    static std::unique_ptr<Declaracao> ler(pugi::xml_node elemento, IdDeclaracao& id,
                                           const CadastrosDeclaracao& cadastros);
    // A new empty return of the identity's model.
    static std::unique_ptr<Declaracao> nova(IdDeclaracao& id, const CadastrosDeclaracao& cadastros);
};

}  // namespace orva
