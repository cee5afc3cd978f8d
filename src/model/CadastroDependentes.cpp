#include "model/CadastroDependentes.hpp"

#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

constexpr const char* kRotuloCodigoDependente = "Código do Dependente";
constexpr const char* kRotuloNomeDependente = "Nome do Dependente";
constexpr const char* kRotuloData = "Data de Nascimento";
constexpr const char* kRotuloCpf = "CPF do Dependente";

bool preenchido(const std::string& texto) { return !TClasseStr::trim(texto).empty(); }

void verificarDependente(const Dependente& d, ColetorPendencias& ficha) {
    ficha.verificar(kRotuloCodigoDependente, [&] { d.validarCodigo(); });

    if (!preenchido(d.nome()))
        ficha.erro(kRotuloNomeDependente, "Falta nome do dependente");
    else
        ficha.verificar(kRotuloNomeDependente, [&] { d.validarNome(); });

    if (!d.dataNascimento().ehVazia())
        ficha.verificar(kRotuloData, [&] { d.validarDataNascimento(); });
    else if (preenchido(d.nome()) || preenchido(d.codigo()))
        ficha.erro(kRotuloData, "Data deve ser informada");

    if (preenchido(d.cpf())) ficha.verificar(kRotuloCpf, [&] { d.validarCpf(); });
}

}  // namespace

CadastroDependentes::CadastroDependentes(IRepositorioDependente& repositorio, const CadastroPagamentos& pagamentos)
    : CadastroNumerado(repositorio, pagamentos, Pagamento::kInstrucaoDependente) {}

double CadastroDependentes::deducaoDependentes(const IdDeclaracao& id) const {
    return quantidade(id) * kDeducaoPorDependente;
}

void CadastroDependentes::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista) const {
    ColetorPendencias ficha(lista, kFicha);
    const auto dependentes = listar(id);
    int item = 0;
    for (const Dependente* d : *dependentes) {
        ficha.setItem(++item);
        verificarDependente(*d, ficha);
    }
}

}  // namespace orva
