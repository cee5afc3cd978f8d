#pragma once
// "Restauração de cópia de segurança": backup copies (".DBK") and delivery
// files (".DEC") read back into the store, written once for the window's menu
// (the files chosen in its open-file dialog) and `orvacli restaurar`. A return
// of the same CPF kept in the store is replaced only when the user agrees; the
// file is checked whole before the kept return is removed, and a failure while
// it is read puts the kept return back (ImportadorTXT).
#include <string>
#include <vector>

#include "usecases/PerguntasRestauracaoCopia.hpp"

namespace orva {

class IFachadaORVA;

class RestauracaoCopia {
public:
    struct Resultado {
        bool restaurada;       // false: the kept return stays
        std::string mensagem;  // the success, as the program tells it
    };

    // The facade and the port must outlive the use case.
    RestauracaoCopia(IFachadaORVA& fachada, PerguntasRestauracaoCopia& perguntas);

    // One file. Failures raise their message.
    Resultado restaurar(const std::string& arquivo);

    // The files chosen, in order: each success is told; the first failure is
    // told as an error and ends the run (files restored before it stay restored).
    void restaurarArquivos(const std::vector<std::string>& arquivos);

private:
    IFachadaORVA& fachada_;
    PerguntasRestauracaoCopia& perguntas_;
};

}  // namespace orva
