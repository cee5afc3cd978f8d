/*
 * Works out the deduction for dependents from their count, and checks each dependent of a return
 * one item at a time under the ficha "Dependentes".
 */
#include "model/CadastroDependentes.hpp"

#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {


// Text made only of spaces counts as blank.
bool preenchido(const std::string& texto) { return !TClasseStr::trim(texto).empty(); }

void verificarDependente(const Dependente& d, ColetorPendencias& ficha) {
    ficha.verificar(IdCampo::DependenteCodigo, [&] { d.validarCodigo(); });

    if (!preenchido(d.nome()))
        ficha.erro(IdCampo::DependenteNome, "Falta nome do dependente");
    else
        ficha.verificar(IdCampo::DependenteNome, [&] { d.validarNome(); });

    // A missing birth date is reported only when the row has a name or a code, so a fully blank
    // row gets no date issue.
    if (!d.dataNascimento().ehVazia())
        ficha.verificar(IdCampo::DependenteNascimento, [&] { d.validarDataNascimento(); });
    else if (preenchido(d.nome()) || preenchido(d.codigo()))
        ficha.erro(IdCampo::DependenteNascimento, "Data deve ser informada");

    // The CPF is optional and is checked only when something is typed.
    if (preenchido(d.cpf())) ficha.verificar(IdCampo::DependenteCpf, [&] { d.validarCpf(); });
}

}  // namespace

CadastroDependentes::CadastroDependentes(IRepositorioDependente& repositorio, const CadastroPagamentos& pagamentos)
    : CadastroNumerado(repositorio, pagamentos, Pagamento::kInstrucaoDependente) {}

double CadastroDependentes::deducaoDependentes(const IdDeclaracao& id) const {
    // Three dependents, for example, give 3 × 1272 = 3816 reais.
    return quantidade(id) * kDeducaoPorDependente;
}

void CadastroDependentes::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, IdFicha::Dependentes);
    const auto dependentes = listar(id);
    int item = 0;
    for (const Dependente* d : *dependentes) {
        // Items are numbered from 1 in the listed order, so each issue points at its row.
        ficha.setItem(++item);
        verificarDependente(*d, ficha);
    }
}

}  // namespace orva
