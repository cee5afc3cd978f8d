#pragma once
// orvacli run as the user runs it: in a folder of the case, over a data folder
// and the shipped tables, with what it printed and its exit code.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "AmbienteFachada.hpp"

namespace orva::teste {

struct Execucao {
    int codigo;
    std::string saida;
    std::string erros;
};

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

// The model of this process is ended first, so that the two never hold the
// same return open, unless the case keeps it on purpose (as the window keeps
// the return it shows while orvacli runs beside it).
inline Execucao executarOrvacli(const std::string& raiz, const std::string& dados, const std::string& argumentos,
                                bool encerrarModelo = true) {
    if (encerrarModelo) FabricaORVA::liberar();
    const std::string saida = raiz + "/saida.txt";
    const std::string erros = raiz + "/erros.txt";
    const std::string comando = "cd '" + raiz + "' && '" ORVA_BIN_DIR "/orvacli' --dados '" + dados +
                                "' --tabelas '" + kTabelas + "' " + argumentos + " >'" + saida + "' 2>'" + erros +
                                "'";
    const int estado = std::system(comando.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lerArquivo(saida), lerArquivo(erros)};
}

}  // namespace orva::teste
