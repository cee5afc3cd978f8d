/*
 * Keeps the one installed table lookup in a function-local static pointer; atual raises
 * ECadastroTabelas until instalar has set a non-null one.
 */
#include "core/IConsultaTabelas.hpp"

#include "core/Excecoes.hpp"

namespace orva {

namespace {

IConsultaTabelas*& instalada() {
    static IConsultaTabelas* consulta = nullptr;
    return consulta;
}

}  // namespace

void IConsultaTabelas::instalar(IConsultaTabelas* consulta) {
    instalada() = consulta;
}

IConsultaTabelas& IConsultaTabelas::atual() {
    if (instalada() == nullptr) throw ECadastroTabelas("Singleton do Cadastro de Tabelas não configurado.");
    return *instalada();
}

}  // namespace orva
