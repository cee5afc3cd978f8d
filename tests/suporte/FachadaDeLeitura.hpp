#pragma once
// The facade the fuzz targets read through, made once per run: the shipped
// reference tables over a data folder of its own (on the memory file system
// when the machine has one, so that a return written into the store costs no
// disk), removed when the run ends. Nobody is there to answer: every question
// is answered with No, and the dialogs are forgotten before each input so that
// a long run does not pile them up.
#include <string>

namespace orva {
class IFachadaORVA;
}

namespace orva::teste_fuzz {

class FachadaDeLeitura {
public:
    static IFachadaORVA& fachada();
    // The data folder of the run, with its final "/".
    static const std::string& pastaDados();
    // Called before each input: the dialogs of the last one are forgotten.
    static void novaEntrada();
};

}  // namespace orva::teste_fuzz
