#include "files/RecuperarCopia.hpp"

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "files/ImportadorTXT.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

std::string RecuperarCopia::filtro() {
    std::string filtro;
    for (const char* final : {"-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC"})
        filtro += (filtro.empty() ? "" : ";") + std::string(11, '?') + "-ORVA-2004-2003" + final;
    return filtro;
}

RecuperarCopia::Resultado RecuperarCopia::restaurar(IFachadaORVA& fachada, const std::string& arquivo,
                                                    std::string& mensagem) {
    ImportadorTXT importador(fachada);
    IdDeclaracao id = importador.identidade(arquivo);
    const std::string cpf = Formatador::formatarCpf(id.cpf());
    const bool existe = fachada.localizarIdDeclaracao(id.identificador()) != nullptr;
    if (existe && !TMsgErro::perguntar("Já existe declaração para o CPF %s em sua base de dados. Estas informações "
                                       "serão apagadas caso se opte por restaurar a cópia de segurança. Deseja "
                                       "continuar?",
                                       cpf))
        return Resultado::Mantida;
    importador.lerDeclaracao(arquivo, id, existe);
    mensagem = TMsgErro::formatar("Restauração da declaração de %s, CPF: %s realizada com sucesso.",
                                  TClasseStr::trim(id.nome()), cpf);
    return Resultado::Restaurada;
}

void RecuperarCopia::executar(IFachadaORVA& fachada, const std::vector<std::string>& arquivos) {
    try {
        for (const std::string& arquivo : arquivos) {
            std::string mensagem;
            if (restaurar(fachada, arquivo, mensagem) == Resultado::Restaurada) TMsgErro::mostrarInformacao("%s", mensagem);
        }
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
    }
}

}  // namespace orva
