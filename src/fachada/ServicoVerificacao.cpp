/*
 * Runs a return's pending-issue check through the facade and keeps the issues together with the
 * identifier of the return they came from. pendencias(id) reuses the kept list only while that
 * identifier matches, and otherwise runs the check again. erros, avisos and resultado all count
 * over a list of issues, and linhas turns a list into the rows the list window shows, each issue
 * carrying a pointer back into that list.
 */
#include "fachada/ServicoVerificacao.hpp"

#include <algorithm>

#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

ResultadoVerificacao ServicoVerificacao::verificar(const IdDeclaracao& id) {
    TClasseStr::escreverLog("Verificando pendências de " + id.cpf());
    // A run that fails leaves no list behind: the next request runs again.
    verificada_ = false;
    // The list is emptied before being handed to the return, so no issue from a previous run stays
    // mixed with the new ones.
    pendencias_.clear();
    fachada_.declaracoes().recuperarDeclaracao(id).verificarPendencias(pendencias_);
    identificador_ = id.identificador();
    verificada_ = true;
    return resultado(pendencias_);
}

const ListaPendencias& ServicoVerificacao::pendencias(const IdDeclaracao& id) {
    // A cache hit needs both a finished run and the same identifier, so asking about a different
    // return always triggers a new check.
    if (!verificada_ || identificador_ != id.identificador()) verificar(id);
    return pendencias_;
}

int ServicoVerificacao::erros() const {
    return static_cast<int>(std::count_if(pendencias_.begin(), pendencias_.end(), [](const Pendencia& p) { return p.erro(); }));
}

// Every issue that is not an error counts as a warning: for example, 5 issues with 2 errors give 3
// warnings.
int ServicoVerificacao::avisos() const { return static_cast<int>(pendencias_.size()) - erros(); }

ResultadoVerificacao ServicoVerificacao::resultado(const ListaPendencias& lista) {
    if (lista.empty()) return kSemPendencias;
    // Any single error outweighs the warnings. Issues [aviso, erro, aviso] give kComErros, and
    // [aviso, aviso] give kSoAvisos.
    const bool algumErro = std::any_of(lista.begin(), lista.end(), [](const Pendencia& p) { return p.erro(); });
    return algumErro ? kComErros : kSoAvisos;
}

std::vector<LinhaPendencia> ServicoVerificacao::linhas(const ListaPendencias& lista) {
    std::vector<LinhaPendencia> resultado;
    const std::string* fichaAnterior = nullptr;
    for (const Pendencia& p : lista) {
        // Issues of one ficha that are not consecutive get a heading each time.
        if (!fichaAnterior || *fichaAnterior != p.ficha()) {
            resultado.push_back({true, p.ficha(), nullptr});
            // Points at the ficha string inside the list element rather than copying it, so every
            // row depends on the list staying unchanged while the rows are in use.
            fichaAnterior = &p.ficha();
        }
        // The message is an argument, not a format: a "%" in it stays as typed.
        resultado.push_back({false, TMsgErro::formatar("%s", p.mensagem()), &p});
    }
    return resultado;
}

const std::vector<std::string>& ServicoVerificacao::linhasSemPendencias() {
    static const std::vector<std::string> linhas = {
        "", "", "                    Não há erro nem aviso para esta declaração,",
        "            de acordo com as informações fornecidas até o momento."};
    return linhas;
}

}  // namespace orva
