/*
 * Writes the general data of a return and reads it back: the common fields go on the element
 * itself, and only a DeclaracaoCompleta adds its own fields in a Completa child.
 */
#include "store/FabricaDadosDeclaracao.hpp"

#include "model/DeclaracaoCompleta.hpp"
#include "model/DeclaracaoSimplificada.hpp"
#include "store/FabricaXML.hpp"

namespace orva {

void FabricaDadosDeclaracao::escrever(pugi::xml_node elemento, const Declaracao& declaracao) {
    FabricaXML<Declaracao>::escrever(elemento, declaracao);
    if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&declaracao))
        FabricaXML<DeclaracaoCompleta>::acrescentar(elemento, kCompleta, *completa);
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::nova(IdDeclaracao& id,
                                                         const CadastrosDeclaracao& cadastros) {
    if (id.completa()) return std::make_unique<DeclaracaoCompleta>(id, cadastros);
    return std::make_unique<DeclaracaoSimplificada>(id, cadastros);
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::ler(pugi::xml_node elemento, IdDeclaracao& id,
                                                        const CadastrosDeclaracao& cadastros) {
    // The model comes from the identity, not from the element, so under a simplified identity a
    // Completa child is never read.
    auto declaracao = nova(id, cadastros);
    FabricaXML<Declaracao>::lerEm(elemento, *declaracao);
    // If the Completa child is missing, lerEm changes nothing and the complete return keeps its
    // defaults.
    if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(declaracao.get()))
        FabricaXML<DeclaracaoCompleta>::lerEm(elemento.child(kCompleta), *completa);
    return declaracao;
}

}  // namespace orva
