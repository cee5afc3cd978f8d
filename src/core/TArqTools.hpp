#pragma once
// Where a return's files lie in the data folder, listing and deleting them, and
// testing a folder (a "drive") before writing to it.
#include <string>
#include <vector>

namespace orva {

enum class TipoArquivoDeclaracao { DEC, GC, VC };

struct ResultadoTesteGravacao {
    bool falhou = false;
    int codigo = 0;  // 3: folder not found; anything else: faulty or write-protected
};

class TArqTools {
public:
    static std::string dirDados();
    static std::vector<std::string> listarDeclaracoes();         // subfolder names
    static std::vector<std::string> listarArquivosDeclaracoes();  // full paths of the DEC files
    static std::string caminhoArquivo(const std::string& identificador, TipoArquivoDeclaracao tipo);
    static std::string caminhoExistente(const std::string& identificador, TipoArquivoDeclaracao tipo);
    static std::string caminhoIndice();
    static void excluirArquivos(const std::string& identificador);  // swallows every failure
    static bool discoPronto(const std::string& pasta);
    static ResultadoTesteGravacao testeGravacao(const std::string& arquivo);
    static std::string caminhoTabela(const std::string& nomeTabela);
    static bool discoVazio(const std::string& pasta);
};

}  // namespace orva
