#include "demonstratives/DividaAR.hpp"

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "demonstratives/LugarAtividadeRural.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

void DividaAR::validarDiscriminacao() const {
    if (TClasseStr::trim(discriminacao_).empty())
        throw EErroOrva(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");
}

void DividaAR::verificarPendencias(ListaPendencias& lista, LocalAtividadeRural local, int item) const {
    ColetorPendencias c(lista, LugarAtividadeRural::ficha(kFicha, local), item);
    c.verificar("Descricao da Dívida", [this] { validarDiscriminacao(); });
    c.verificarValor("Contraídas até 2002 R$:", contraidaAnoAnterior_);
    c.verificarValor("Contraídas em 2003 R$:", contraidaAnoAtual_);
    // The label has two blanks after "em", as the ficha shows it.
    c.verificarValor("Efetivamente Pagas em  2003 R$:", pagaAnoAtual_);
}

}  // namespace orva
